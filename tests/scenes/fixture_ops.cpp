// The harness's versions of the cue operations: what the game root does, on the small level.
#include <cstdio>
#include <string>

#include "core/cue_bindings.h"
#include "runtime/num.h"
#include "tests/scenes/harness.h"

namespace qm::test {

namespace {

using rt::Clip;
using rt::Cue;

FixtureRoot& rootOf(Clip& self) {
  return static_cast<FixtureRoot&>(self.root());
}

Clip* levelOf(Clip& self) {
  return rt::childPath(self.root(), "cnt.lvl");
}

// Problems go to the trace, where the tests look for them.
Clip* levelChild(Clip& self, std::string_view name) {
  Clip* lvl = levelOf(self);
  Clip* c = lvl ? lvl->child(name) : nullptr;
  if (!c) self.stage().tracef("cue: no level child %.*s", int(name.size()), name.data());
  return c;
}

bool chance(Clip& self, double percent) {
  return self.stage().random().r() * 100 <= percent;
}

void animPlay(Clip& self) {
  Clip* scene = runningScene(self.root());
  if (!scene || scene->currentFrame() >= scene->totalFrames()) return;
  if (!scene->isPlaying()) {
    scene->play();
    return;
  }
  FixtureRoot& r = rootOf(self);
  ++r.lostPlays;
  char buf[160];
  std::snprintf(buf, sizeof buf, "%s on its frame %d, tick %llu, scene frame %d",
                self.className().c_str(), self.currentFrame(),
                static_cast<unsigned long long>(self.stage().tickCount()), scene->currentFrame());
  r.lastLostPlay = buf;
}

void opAnimPerso(Clip& self, const Cue& c) {
  Clip* scene = runningScene(self.root());
  if (!scene) return;
  for (int i = 1; i <= 10; ++i) {
    Clip* actor = scene->child(std::string(c.s) + "_" + std::to_string(i));
    if (!actor) continue;
    const int part = rt::toInt(c.a);
    if (part == 0) {
      actor->stop();
    } else if (part == 99) {
      actor->play();
    } else {
      actor->gotoAndPlay("part_" + std::to_string(part));  // a missing label is traced
    }
    return;
  }
}

void opAnimPlay(Clip& self, const Cue&) {
  animPlay(self);
}

void opAnimOb(Clip& self, const Cue& c) {
  const int mode = rt::toInt(c.a);
  if (mode != 1 && mode >= 0) return;
  if (Clip* prop = levelChild(self, c.s)) prop->setVisible(!prop->visible());
  if (mode < 0) {
    self.root().setNum("obHand", -mode);
    self.root().setNum("obHandRotation", c.b);
  }
}

void opAnimDepth(Clip& self, const Cue& c) {
  Clip* a = levelChild(self, c.s);
  Clip* b = levelChild(self, c.t);
  if (a && b) levelOf(self)->setChildIndex(a, levelOf(self)->childIndex(b) + rt::toInt(c.a));
}

void opAnimBlood(Clip& self, const Cue& c) {
  FixtureRoot& r = rootOf(self);
  if (rt::toInt(c.b) == 1) ++r.floorBloodSteps;
  if (rt::toInt(c.b) == 2) r.screenSplats += rt::toInt(c.a);
}

void opAnimDone(Clip& self, const Cue&) {
  FixtureRoot& r = rootOf(self);
  ++r.animDoneCalls;
  if (r.num("animFinished") == 2) return;
  r.setNum("animFinished", 2);
  Clip* scene = runningScene(self.root());
  r.animDoneFrame = scene ? scene->currentFrame() : 0;
}

void opSound(Clip& self, const Cue& c) {
  const int k = std::max(1, rt::toInt(c.b));
  const int v = rt::nearest(self.stage().random().r() * (k - 1) + 1);
  rootOf(self).sounds.push_back(rt::toInt(c.a) + 2 * (v - 1));
}

void opKick(Clip& self, const Cue& c) {
  if (Clip* cnt = self.root().child("cnt")) {
    cnt->setX(cnt->x() + c.a);
    cnt->setY(cnt->y() + c.b);
  }
}

void opFadeOut(Clip& self, const Cue& c) {
  self.root().setNum("timePass", c.a);
}

void opChanceSound(Clip& self, const Cue& c) {
  if (chance(self, c.c)) opSound(self, {.a = c.a, .b = c.b});
}

void opShotsDown(Clip& self, const Cue& c) {
  const double shots = self.root().num("shots") - 1;
  self.root().setNum("shots", shots);
  if (shots >= c.a && shots <= c.b) animPlay(self);
}

void opLevelRotate(Clip& self, const Cue& c) {
  if (Clip* prop = levelChild(self, c.s)) prop->setRotation(prop->rotation() + c.a);
}

void opStopSounds(Clip& self, const Cue&) {
  ++rootOf(self).stopAllCalls;
}

void opGotoLoading(Clip& self, const Cue&) {
  ++rootOf(self).loadingCalls;
}

void opHint(Clip& self, const Cue& c) {
  rootOf(self).tutoFrame = rt::toInt(c.a);
}

void opCustomFx(Clip& self, const Cue& c) {
  rootOf(self).customFx.push_back(rt::toInt(c.a));
}

void opLevelChildNum(Clip& self, const Cue& c) {
  if (Clip* prop = levelChild(self, c.t)) prop->setNum(c.s, c.a);
}

void opFirstTimeSound(Clip& self, const Cue& c) {
  rt::Num* mark = self.field(c.s).num();
  if (!mark) {
    self.stage().tracef("cue: %s has no field %.*s", self.className().c_str(), int(c.s.size()),
                        c.s.data());
    return;
  }
  if (mark->isSet()) return;
  *mark = 2;
  opSound(self, {.a = c.a, .b = c.b});
}

void opChildText(Clip& self, const Cue& c) {
  Clip* ch = rt::childPath(self, c.t);
  std::string* field = ch ? ch->field(c.s).text() : nullptr;
  if (field)
    *field = "text " + std::to_string(rt::toInt(c.a));
  else
    self.stage().tracef("cue: %s has no text %.*s", self.className().c_str(), int(c.t.size()),
                        c.t.data());
}

void opNothing(Clip&, const Cue&) {}

}  // namespace

rt::Clip* runningScene(rt::Clip& root) {
  return rt::childPath(root, "cnt.lvl.anims.boxx");
}

void registerFixtureOps(rt::Stage& stage) {
  using namespace qm::cues;
  const std::pair<Op, rt::CueFn> ops[] = {
      {kAnimPerso, &opAnimPerso},
      {kAnimPlay, &opAnimPlay},
      {kAnimOb, &opAnimOb},
      {kAnimDepth, &opAnimDepth},
      {kAnimBlood, &opAnimBlood},
      {kCustomFx, &opCustomFx},
      {kClearCombo, &opNothing},
      {kAnimDone, &opAnimDone},
      {kSound, &opSound},
      {kKick, &opKick},
      {kFx, &opNothing},
      {kFadeOut, &opFadeOut},
      {kChangeMenu, &opNothing},
      {kChanceSound, &opChanceSound},
      {kShotsDown, &opShotsDown},
      {kStopSounds, &opStopSounds},
      {kGotoLoading, &opGotoLoading},
      {kHint, &opHint},
      {kLevelChildNum, &opLevelChildNum},
      {kFirstTimeSound, &opFirstTimeSound},
      {kChildText, &opChildText},
  };
  cues::registerClipOps(stage);  // the game's own, for the ops that need no game root
  for (auto [op, fn] : ops) stage.setCueOp(op, fn);
  registerMissingLocalOps(stage);
}

void registerMissingLocalOps(rt::Stage& stage) {
  using namespace qm::cues;
  const std::pair<Op, rt::CueFn> ops[] = {
      {kLevelRotate, &opLevelRotate},
  };
  for (auto [op, fn] : ops)
    if (!stage.cueOp(op)) stage.setCueOp(op, fn);
}

}  // namespace qm::test
