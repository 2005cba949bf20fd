#include "core/cue_bindings.h"

#include <algorithm>
#include <string>

#include "core/game_root.h"
#include "core/gameplay/cue_operations.h"
#include "core/gameplay/level_access.h"
#include "runtime/clip.h"
#include "runtime/stage.h"

namespace qm::cues {

namespace {

using core::GameRoot;
using core::gameRoot;
using rt::Clip;
using rt::toInt;

void perso(Clip& self, const Cue& c) {
  core::animPerso(gameRoot(self), c.s, toInt(c.a));
}
void play(Clip& self, const Cue&) {
  core::animPlay(gameRoot(self));
}
void ob(Clip& self, const Cue& c) {
  core::animOb(gameRoot(self), c.s, toInt(c.a), c.b);
}
void depth(Clip& self, const Cue& c) {
  core::animDepth(gameRoot(self), c.s, c.t, toInt(c.a));
}
void blood(Clip& self, const Cue& c) {
  core::animBlood(gameRoot(self), toInt(c.a), toInt(c.b), toInt(c.c));
}
void fxKind(Clip& self, const Cue& c) {
  core::customFx(gameRoot(self), toInt(c.a));
}
void combo(Clip& self, const Cue&) {
  core::clearCombo(gameRoot(self));
}
void done(Clip& self, const Cue&) {
  core::animDone(gameRoot(self));
}
void sound(Clip& self, const Cue& c) {
  gameRoot(self).sfxGo(toInt(c.a), std::max(1, toInt(c.b)), std::max(1, toInt(c.c)));
}
void rootAdd(Clip& self, const Cue& c) {
  Clip& root = self.root();
  root.setNum(c.s, root.num(c.s) + c.a);
}
void kick(Clip& self, const Cue& c) {
  if (Clip* cnt = core::levelLayer(gameRoot(self))) {
    cnt->setX(cnt->x() + c.a);
    cnt->setY(cnt->y() + c.b);
  }
}
void screenFx(Clip& self, const Cue& c) {
  if (Clip* fx = core::interrChild(gameRoot(self), "fx")) fx->gotoAndPlay(toInt(c.a));
}
void fadeOut(Clip& self, const Cue& c) {
  GameRoot& g = gameRoot(self);
  g.timePass = c.a;
  if (Clip* fx = core::interrChild(g, "fx")) fx->gotoAndPlay(content::fx::kFadeToDark);
}
void menu(Clip& self, const Cue& c) {
  gameRoot(self).changeMenu(toInt(c.a));
}
void spray(Clip& self, const Cue& c) {
  Clip* e = rt::childPath(self, c.t);
  if (!e) {
    self.stage().tracef("spray: %s has no emitter %.*s", self.className().c_str(), int(c.t.size()),
                        c.t.data());
    return;
  }
  e->setNum("speedRangeX", c.a);
  e->setNum("speedMinusX", c.b);
  e->setNum("speedRangeY", c.c);
  e->setNum("speedMinusY", c.d);
}
bool chance(Clip& self, double percent) {
  return self.stage().random().r() * 100 <= percent;
}
void chanceGoto(Clip& self, const Cue& c) {
  if (chance(self, c.a))
    self.gotoAndPlay(c.s);
  else if (!c.t.empty())
    self.gotoAndPlay(c.t);
}
void randomFrame(Clip& self, const Cue& c) {
  self.gotoAndPlay(rt::nearest(c.a * self.stage().random().r() + c.b));
}
void chanceSound(Clip& self, const Cue& c) {
  if (chance(self, c.c)) gameRoot(self).sfxGo(toInt(c.a), std::max(1, toInt(c.b)), 1);
}
void shotsDown(Clip& self, const Cue& c) {
  GameRoot& g = gameRoot(self);
  g.shots = g.shots - 1;
  if (g.shots >= c.a && g.shots <= c.b) core::animPlay(g);
}
void playParent(Clip& self, const Cue& c) {
  Clip* p = self.parent();
  if (p && c.a >= 2) p = p->parent();
  if (p) p->play();
}
void stopParent(Clip& self, const Cue&) {
  if (Clip* p = self.parent()) p->stop();
}
void childNum(Clip& self, const Cue& c) {
  if (Clip* ch = rt::childPath(self, c.t)) ch->setNum(c.s, c.a);
}

void rootFlag(Clip& self, const Cue& c) {
  if (rt::OptFlag* f = self.root().field(c.s).flag())
    *f = {c.a != 0, true};
  else
    self.stage().tracef("cue: the root has no flag %.*s", int(c.s.size()), c.s.data());
}
void levelRotate(Clip& self, const Cue& c) {
  if (Clip* prop = core::levelChild(gameRoot(self), c.s)) prop->setRotation(prop->rotation() + c.a);
}
void chanceFrame(Clip& self, const Cue& c) {
  if (chance(self, c.a))
    self.gotoAndPlay(toInt(c.b));
  else if (c.c > 0)
    self.gotoAndPlay(toInt(c.c));
}
void gotoTarget(Clip& target, const Cue& c, bool play) {
  if (!c.s.empty())
    play ? target.gotoAndPlay(c.s) : target.gotoAndStop(c.s);
  else
    play ? target.gotoAndPlay(toInt(c.a)) : target.gotoAndStop(toInt(c.a));
}
Clip* sibling(Clip& self, std::string_view path) {
  Clip* s = self.parent() ? rt::childPath(*self.parent(), path) : nullptr;
  if (!s)
    self.stage().tracef("cue: %s has no sibling %.*s", self.className().c_str(), int(path.size()),
                        path.data());
  return s;
}
void parentGoto(Clip& self, const Cue& c) {
  if (Clip* p = self.parent()) gotoTarget(*p, c, c.b == 0);
}
void siblingGoto(Clip& self, const Cue& c) {
  if (Clip* s = sibling(self, c.t)) gotoTarget(*s, c, c.b != 0);
}
void siblingPlay(Clip& self, const Cue& c) {
  if (Clip* s = sibling(self, c.t)) c.a != 0 ? s->play() : s->stop();
}
void siblingShow(Clip& self, const Cue& c) {
  if (Clip* s = sibling(self, c.t)) s->setVisible(c.a != 0);
}
void siblingDepth(Clip& self, const Cue& c) {
  Clip* a = sibling(self, c.s);
  Clip* b = sibling(self, c.t);
  if (a && b) self.parent()->setChildIndex(a, self.parent()->childIndex(b) + toInt(c.a));
}

void waitWhile(Clip& self, const Cue& c) {
  if (self.root().num(c.s) == c.a) self.stop();
}
void rootCopy(Clip& self, const Cue& c) {
  Clip& root = self.root();
  root.setNum(c.s, root.num(c.t));
}
void stopSounds(Clip& self, const Cue&) {
  if (rt::SoundPort* port = self.stage().ports().sound) port->stopAll();
}
void gotoLoading(Clip& self, const Cue&) {
  gameRoot(self).gotoLoadingGameplay();
}
void hintFrame(Clip& self, const Cue& c) {
  if (Clip* tuto = core::interrChild(gameRoot(self), "tuto")) tuto->gotoAndStop(toInt(c.a));
}
void siblingNum(Clip& self, const Cue& c) {
  if (Clip* s = sibling(self, c.t)) s->setNum(c.s, c.a);
}
void levelChildNum(Clip& self, const Cue& c) {
  if (Clip* prop = core::levelChild(gameRoot(self), c.t))
    prop->setNum(c.s, c.a);
  else
    self.stage().tracef("cue: the level has no %.*s", int(c.t.size()), c.t.data());
}
void ownNum(Clip& self, const Cue& c) {
  self.setNum(c.s, c.a);
}
void ownGoto(Clip& self, const Cue& c) {
  if (self.num(c.s) == c.a) self.gotoAndPlay(c.t);
}
void firstTimeSound(Clip& self, const Cue& c) {
  rt::Num* mark = self.field(c.s).num();
  if (!mark) {
    self.stage().tracef("cue: %s has no field %.*s", self.className().c_str(), int(c.s.size()),
                        c.s.data());
    return;
  }
  if (mark->isSet()) return;
  *mark = 2;
  gameRoot(self).sfxGo(toInt(c.a), std::max(1, toInt(c.b)), 1);
}
void childText(Clip& self, const Cue& c) {
  Clip* ch = rt::childPath(self, c.t);
  std::string* field = ch ? ch->field(c.s).text() : nullptr;
  if (field)
    *field = gameRoot(self).tx(toInt(c.a));
  else
    self.stage().tracef("cue: %s has no text %.*s.%.*s", self.className().c_str(), int(c.t.size()),
                        c.t.data(), int(c.s.size()), c.s.data());
}

Clip* ownOrChild(Clip& self, std::string_view path) {
  Clip* c = path.empty() ? &self : rt::childPath(self, path);
  if (!c)
    self.stage().tracef("cue: %s has no child %.*s", self.className().c_str(), int(path.size()),
                        path.data());
  return c;
}
void randomSet(Clip& self, const Cue& c) {
  Clip* t = ownOrChild(self, c.t);
  if (!t) return;
  const double v = c.a + c.b * self.stage().random().r();
  if (c.s == "x") return t->setX(v);
  if (c.s == "y") return t->setY(v);
  if (c.s == "scaleX") return t->setScaleX(v);
  if (c.s == "scaleY") return t->setScaleY(v);
  if (c.s == "rotation") return t->setRotation(v);
  if (c.s == "turn") return t->setRotation(t->rotation() + v);
  if (c.s == "scale") {
    t->setScaleX(v);
    return t->setScaleY(v);
  }
  self.stage().tracef("cue: no random property %.*s", int(c.s.size()), c.s.data());
}
void mirrorChance(Clip& self, const Cue& c) {
  if (Clip* t = ownOrChild(self, c.t); t && self.stage().random().r() * 100 < c.a)
    t->setScaleX(-t->scaleX());
}
void rootAtLeast(Clip& self, const Cue& c) {
  Clip& root = self.root();
  if (root.num(c.s) < c.a) root.setNum(c.s, c.a);
}
void levelChildPath(Clip& self, const Cue& c) {
  Clip* t = rt::childPath(self.root(), "cnt.lvl");  // the level, by its fixed names
  if (t) t = rt::childPath(*t, c.t);
  if (!t) {
    self.stage().tracef("cue: the level has no %.*s", int(c.t.size()), c.t.data());
    return;
  }
  switch (toInt(c.b)) {
    case 0:
    case 1:
      return gotoTarget(*t, c, c.b != 0);
    case 2:
    case 3:
      return t->setVisible(c.b == 3);
    case 4:
      t->setX(t->x() + c.c);
      return t->setY(t->y() + c.d);
    default:
      return;
  }
}

}  // namespace

void registerClipOps(rt::Stage& stage) {
  stage.setCueOp(kWaitWhile, &waitWhile);
  stage.setCueOp(kRootCopy, &rootCopy);
  stage.setCueOp(kSiblingNum, &siblingNum);
  stage.setCueOp(kOwnNum, &ownNum);
  stage.setCueOp(kOwnGoto, &ownGoto);
  stage.setCueOp(kRootFlag, &rootFlag);
  stage.setCueOp(kChanceFrame, &chanceFrame);
  stage.setCueOp(kParentGoto, &parentGoto);
  stage.setCueOp(kSiblingGoto, &siblingGoto);
  stage.setCueOp(kSiblingPlay, &siblingPlay);
  stage.setCueOp(kSiblingShow, &siblingShow);
  stage.setCueOp(kSiblingDepth, &siblingDepth);
  stage.setCueOp(kRootAdd, &rootAdd);
  stage.setCueOp(kSpray, &spray);
  stage.setCueOp(kChanceGoto, &chanceGoto);
  stage.setCueOp(kRandomFrame, &randomFrame);
  stage.setCueOp(kPlayParent, &playParent);
  stage.setCueOp(kStopParent, &stopParent);
  stage.setCueOp(kChildNum, &childNum);
  stage.setCueOp(kRandomSet, &randomSet);
  stage.setCueOp(kMirrorChance, &mirrorChance);
  stage.setCueOp(kRootAtLeast, &rootAtLeast);
  stage.setCueOp(kLevelChild, &levelChildPath);
}

void registerCueOps(rt::Stage& stage) {
  registerClipOps(stage);
  stage.setCueOp(kStopSounds, &stopSounds);
  stage.setCueOp(kGotoLoading, &gotoLoading);
  stage.setCueOp(kHint, &hintFrame);
  stage.setCueOp(kLevelChildNum, &levelChildNum);
  stage.setCueOp(kFirstTimeSound, &firstTimeSound);
  stage.setCueOp(kChildText, &childText);
  stage.setCueOp(kLevelRotate, &levelRotate);
  stage.setCueOp(kAnimPerso, &perso);
  stage.setCueOp(kAnimPlay, &play);
  stage.setCueOp(kAnimOb, &ob);
  stage.setCueOp(kAnimDepth, &depth);
  stage.setCueOp(kAnimBlood, &blood);
  stage.setCueOp(kCustomFx, &fxKind);
  stage.setCueOp(kClearCombo, &combo);
  stage.setCueOp(kAnimDone, &done);
  stage.setCueOp(kSound, &sound);
  stage.setCueOp(kKick, &kick);
  stage.setCueOp(kFx, &screenFx);
  stage.setCueOp(kFadeOut, &fadeOut);
  stage.setCueOp(kChangeMenu, &menu);
  stage.setCueOp(kChanceSound, &chanceSound);
  stage.setCueOp(kShotsDown, &shotsDown);
}

}  // namespace qm::cues
