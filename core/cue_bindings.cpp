/*
 * Carries out the cues of a timeline: a handler gets the clip the cue acts from and the cue
 * itself, unpacks the argument struct of its op with Cue::as, and changes a clip, a root field or
 * the game root. The two register functions at the end tie op ids to handlers on a stage, and a
 * handler is reached through that table alone. Handlers keep no state of their own; what must last
 * between cues lives in clip fields, root fields or GameRoot. A target that cannot be found ends
 * the cue without effect, in many handlers with a trace.
 */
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

// This handler and the next few only unpack and forward to the core cue operations, so a change to
// what they do to the scene belongs there.
void perso(Clip& self, const Cue& c) {
  const auto a = c.as<PartArgs>();
  core::animPerso(gameRoot(self), a.role, a.part);
}
void play(Clip& self, const Cue&) {
  core::animPlay(gameRoot(self));
}
void ob(Clip& self, const Cue& c) {
  const auto a = c.as<ToggleArgs>();
  core::animOb(gameRoot(self), a.levelChild, a.mode, a.rotation);
}
void depth(Clip& self, const Cue& c) {
  const auto a = c.as<DepthArgs>();
  core::animDepth(gameRoot(self), a.moved, a.anchor, a.offset);
}
void blood(Clip& self, const Cue& c) {
  const auto a = c.as<BloodArgs>();
  core::animBlood(gameRoot(self), a.n, a.mode, a.amount);
}
void fxKind(Clip& self, const Cue& c) {
  core::customFx(gameRoot(self), c.as<CustomFxArgs>().kind);
}
void combo(Clip& self, const Cue&) {
  core::clearCombo(gameRoot(self));
}
void done(Clip& self, const Cue& c) {
  const auto a = c.as<EndArgs>();
  // An empty field name ends the kill unconditionally. Otherwise the root field must equal the
  // given value at this moment, and a cue that fails the test is dropped, not retried.
  if (!a.onlyWhile.empty() && self.root().num(a.onlyWhile) != a.value) return;
  core::animDone(gameRoot(self));
}
void playSound(Clip& self, int n, int variants, int channel) {
  // Variants and channel are raised to at least 1, so a cue that leaves them at 0 still asks for
  // one variant on channel 1.
  gameRoot(self).sfxGo(n, std::max(1, variants), std::max(1, channel));
}
void sound(Clip& self, const Cue& c) {
  const auto a = c.as<SoundArgs>();
  playSound(self, a.sound, a.variants, a.channel);
}
void rootAdd(Clip& self, const Cue& c) {
  const auto a = c.as<rt::FieldValue>();
  Clip& root = self.root();
  // The field is found by name on the root clip, so the change is visible to every clip that reads
  // the same name, such as through waitWhile or rootCopy.
  root.setNum(a.field, root.num(a.field) + a.value);
}
void kick(Clip& self, const Cue& c) {
  const auto a = c.as<KickArgs>();
  if (Clip* cnt = core::levelLayer(gameRoot(self))) {
    // The shift is relative and adds up: kicks of 5 and then -5 bring the layer back, while a lone
    // kick leaves it displaced as far as this handler is concerned.
    cnt->setX(cnt->x() + a.dx);
    cnt->setY(cnt->y() + a.dy);
  }
}
void screenFx(Clip& self, const Cue& c) {
  if (Clip* fx = core::interrChild(gameRoot(self), "fx"))
    fx->gotoAndPlay(c.as<ScreenFxArgs>().frame);
}
void fadeOut(Clip& self, const Cue& c) {
  GameRoot& g = gameRoot(self);
  // The caption is stored before the effect clip jumps, so it is already in place when the fade's
  // frames run. It is stored even when there is no effect clip.
  g.timePass = c.as<FadeOutArgs>().caption;
  if (Clip* fx = core::interrChild(g, "fx")) fx->gotoAndPlay(content::fx::kFadeToDark);
}
void menu(Clip& self, const Cue& c) {
  gameRoot(self).changeMenu(c.as<MenuArgs>().menu);
}
void spray(Clip& self, const Cue& c) {
  const auto a = c.as<SprayArgs>();
  Clip* e = rt::childPath(self, a.emitter);
  if (!e) {
    self.stage().tracef("spray: %s has no emitter %.*s", self.className().c_str(),
                        int(a.emitter.size()), a.emitter.data());
    return;
  }
  // The four names are the fields the emitter must expose. They are set together, so one cue
  // replaces the whole speed setting and keeps nothing of the last one.
  e->setNum("speedRangeX", a.speedRangeX);
  e->setNum("speedMinusX", a.speedMinusX);
  e->setNum("speedRangeY", a.speedRangeY);
  e->setNum("speedMinusY", a.speedMinusY);
}
bool chance(Clip& self, double percent) {
  // The draw is scaled to percent, so 25 passes for draws up to 0.25. Each call takes one number
  // from the stage's generator, which means that adding or removing a call shifts the later draws.
  return self.stage().random().r() * 100 <= percent;
}
void chanceGoto(Clip& self, const Cue& c) {
  const auto a = c.as<ChanceGotoArgs>();
  // When the draw fails and no other label is given, the clip simply carries on from where it is.
  if (chance(self, a.percent))
    self.gotoAndPlay(a.label);
  else if (!a.otherwise.empty())
    self.gotoAndPlay(a.otherwise);
}
void randomFrame(Clip& self, const Cue& c) {
  const auto a = c.as<RandomFrameArgs>();
  // With scale 9 and offset 2, a draw of 0.4 gives 5.6 and the clip plays from the nearest frame.
  // The offset is the low end of the range and the scale its width.
  self.gotoAndPlay(rt::nearest(a.scale * self.stage().random().r() + a.offset));
}
void chanceSound(Clip& self, const Cue& c) {
  const auto a = c.as<ChanceSoundArgs>();
  if (chance(self, a.percent)) playSound(self, a.sound, a.variants, 1);
}
void shotsDown(Clip& self, const Cue& c) {
  const auto a = c.as<ShotsDownArgs>();
  GameRoot& g = gameRoot(self);
  g.shots = g.shots - 1;
  // The test uses the count after the decrement. With a range of 1 to 3, going from 4 to 3 resumes
  // play, while going from 5 to 4 does not.
  if (g.shots >= a.resumeFrom && g.shots <= a.resumeTo) core::animPlay(g);
}
void scream(Clip& self, const Cue& c) {
  const auto a = c.as<ScreamArgs>();
  GameRoot& g = gameRoot(self);
  rt::Num& n = g.allVars.screamAce;
  // A positive start restarts the run; 0 continues from the number the last scream left in the
  // shared counter.
  if (a.from > 0) n = a.from;
  n = n + 2;
  // The step comes before the sound, so the start value itself is not played. From 20 with a last
  // of 25, successive cues play 22 and 24, then 26 is over the limit and stays silent.
  if (n <= a.last) g.sfxGo(toInt(n), 1, 1);
}
void playParent(Clip& self, const Cue& c) {
  Clip* p = self.parent();
  // Two is the highest step: 2 or more reaches the grandparent, anything lower the parent. A
  // missing ancestor makes the cue do nothing.
  if (p && c.as<PlayParentArgs>().generations >= 2) p = p->parent();
  if (p) p->play();
}
void stopParent(Clip& self, const Cue&) {
  if (Clip* p = self.parent()) p->stop();
}
void childNum(Clip& self, const Cue& c) {
  const auto a = c.as<ClipFieldArgs>();
  if (Clip* ch = rt::childPath(self, a.clip)) ch->setNum(a.field, a.value);
}

void childFlag(Clip& self, const Cue& c) {
  const auto a = c.as<ClipFlagArgs>();
  Clip* ch = rt::childPath(self, a.clip);
  rt::OptFlag* f = ch ? ch->field(a.field).flag() : nullptr;
  if (f)
    *f = {a.value, true};
  else
    self.stage().tracef("cue: no flag %.*s on %.*s", int(a.field.size()), a.field.data(),
                        int(a.clip.size()), a.clip.data());
}

void rootFlag(Clip& self, const Cue& c) {
  const auto a = c.as<FlagArgs>();
  // The second member marks the flag as set, which keeps a flag written as false distinct from one
  // never written.
  if (rt::OptFlag* f = self.root().field(a.field).flag())
    *f = {a.value, true};
  else
    self.stage().tracef("cue: the root has no flag %.*s", int(a.field.size()), a.field.data());
}
void levelRotate(Clip& self, const Cue& c) {
  const auto a = c.as<RotateArgs>();
  // Turns the prop from its present angle, so repeated cues add up. A missing prop is passed over
  // here without a trace, unlike in levelChildNum.
  if (Clip* prop = core::levelChild(gameRoot(self), a.levelChild))
    prop->setRotation(prop->rotation() + a.degrees);
}
void chanceFrame(Clip& self, const Cue& c) {
  const auto a = c.as<ChanceFrameArgs>();
  // Frame counterpart of chanceGoto: here 0 or less in the second target means that the clip plays
  // on when the draw fails.
  if (chance(self, a.percent))
    self.gotoAndPlay(a.frame);
  else if (a.otherwise > 0)
    self.gotoAndPlay(a.otherwise);
}
// The path is resolved from the parent, so a clip without a parent has no siblings and gets the
// same trace as a wrong name. Callers need only test for null.
Clip* sibling(Clip& self, std::string_view path) {
  Clip* s = self.parent() ? rt::childPath(*self.parent(), path) : nullptr;
  if (!s)
    self.stage().tracef("cue: %s has no sibling %.*s", self.className().c_str(), int(path.size()),
                        path.data());
  return s;
}
void parentGoto(Clip& self, const Cue& c) {
  const auto a = c.as<ParentGotoArgs>();
  if (Clip* p = self.parent()) rt::gotoTarget(*p, a.to, a.play);
}
void siblingGoto(Clip& self, const Cue& c) {
  const auto a = c.as<SiblingGotoArgs>();
  if (Clip* s = sibling(self, a.sibling)) rt::gotoTarget(*s, a.to, a.play);
}
void siblingPlay(Clip& self, const Cue& c) {
  const auto a = c.as<SiblingPlayArgs>();
  if (Clip* s = sibling(self, a.sibling)) a.play ? s->play() : s->stop();
}
void siblingShow(Clip& self, const Cue& c) {
  const auto a = c.as<SiblingShowArgs>();
  if (Clip* s = sibling(self, a.sibling)) s->setVisible(a.visible);
}
void siblingDepth(Clip& self, const Cue& c) {
  const auto a = c.as<DepthArgs>();
  Clip* moved = sibling(self, a.moved);
  Clip* anchor = sibling(self, a.anchor);
  // Both clips were found through the parent, so it cannot be null here. The offset counts from
  // the anchor's index: anchor at 4 with offset 1 asks for index 5.
  if (moved && anchor)
    self.parent()->setChildIndex(moved, self.parent()->childIndex(anchor) + a.offset);
}

void waitWhile(Clip& self, const Cue& c) {
  const auto a = c.as<rt::FieldValue>();
  // The test runs once, when the cue fires. If it stops the clip, something else has to play it
  // again, since nothing here watches the field for a change.
  if (self.root().num(a.field) == a.value) self.stop();
}
void rootCopy(Clip& self, const Cue& c) {
  const auto a = c.as<CopyArgs>();
  Clip& root = self.root();
  root.setNum(a.field, root.num(a.from));
}
void stopSounds(Clip& self, const Cue&) {
  // A stage may run without a sound port, and then there is nothing to stop.
  if (rt::SoundPort* port = self.stage().ports().sound) port->stopAll();
}
void gotoLoading(Clip& self, const Cue&) {
  gameRoot(self).gotoLoadingGameplay();
}
void hintFrame(Clip& self, const Cue& c) {
  // The hint clip is stopped on its frame, where the screen effects above are played from theirs.
  if (Clip* tuto = core::interrChild(gameRoot(self), "tuto"))
    tuto->gotoAndStop(c.as<HintArgs>().tutoFrame);
}
void siblingNum(Clip& self, const Cue& c) {
  const auto a = c.as<ClipFieldArgs>();
  if (Clip* s = sibling(self, a.clip)) s->setNum(a.field, a.value);
}
void levelChildNum(Clip& self, const Cue& c) {
  const auto a = c.as<ClipFieldArgs>();
  if (Clip* prop = core::levelChild(gameRoot(self), a.clip))
    prop->setNum(a.field, a.value);
  else
    self.stage().tracef("cue: the level has no %.*s", int(a.clip.size()), a.clip.data());
}
void ownNum(Clip& self, const Cue& c) {
  const auto a = c.as<rt::FieldValue>();
  self.setNum(a.field, a.value);
}
void ownAdd(Clip& self, const Cue& c) {
  const auto a = c.as<rt::FieldValue>();
  self.setNum(a.field, self.num(a.field) + a.value);
}
void ownGoto(Clip& self, const Cue& c) {
  const auto a = c.as<OwnGotoArgs>();
  // The comparison is exact, so the field should hold values that are set or stepped in whole
  // numbers; a sum of fractions could miss its mark.
  if (self.num(a.field) == a.value) self.gotoAndPlay(a.label);
}
void firstTimeSound(Clip& self, const Cue& c) {
  const auto a = c.as<FirstTimeSoundArgs>();
  // The mark is a number field of the clip that records whether the sound was already asked for.
  // It must be one the clip exposes by name, or the sound is skipped with a trace.
  rt::Num* mark = self.field(a.mark).num();
  if (!mark) {
    self.stage().tracef("cue: %s has no field %.*s", self.className().c_str(), int(a.mark.size()),
                        a.mark.data());
    return;
  }
  // Only being set counts, not the value, so a mark that other code has filled also silences the
  // sound.
  if (mark->isSet()) return;
  *mark = 2;
  playSound(self, a.sound, a.variants, 1);
}
void childText(Clip& self, const Cue& c) {
  const auto a = c.as<ChildTextArgs>();
  Clip* ch = rt::childPath(self, a.child);
  std::string* field = ch ? ch->field(a.field).text() : nullptr;
  // The text is looked up by id through the game root and written into the child's field. The
  // trace covers both a missing child and a child without such a text field.
  if (field)
    *field = gameRoot(self).tx(a.textId);
  else
    self.stage().tracef("cue: %s has no text %.*s.%.*s", self.className().c_str(),
                        int(a.child.size()), a.child.data(), int(a.field.size()), a.field.data());
}

Clip* ownOrChild(Clip& self, std::string_view path) {
  // An empty path means the clip itself, which lets randomSet and mirrorChance serve both cases.
  Clip* c = path.empty() ? &self : rt::childPath(self, path);
  if (!c)
    self.stage().tracef("cue: %s has no child %.*s", self.className().c_str(), int(path.size()),
                        path.data());
  return c;
}
void randomSet(Clip& self, const Cue& c) {
  const auto a = c.as<RandomSetArgs>();
  Clip* t = ownOrChild(self, a.path);
  if (!t) return;
  // From 0.8 with a span of 0.4, a draw of 0.5 gives 1.0. The number is drawn before the property
  // is looked at, so an unknown name still uses one up.
  const double v = a.from + a.span * self.stage().random().r();
  const std::string_view p = a.property;
  if (p == "x") return t->setX(v);
  if (p == "y") return t->setY(v);
  if (p == "scaleX") return t->setScaleX(v);
  if (p == "scaleY") return t->setScaleY(v);
  if (p == "rotation") return t->setRotation(v);
  // Adds to the present angle, where "rotation" replaces it.
  if (p == "turn") return t->setRotation(t->rotation() + v);
  if (p == "scale") {
    // One draw serves both axes, so the two scales end up equal.
    t->setScaleX(v);
    return t->setScaleY(v);
  }
  self.stage().tracef("cue: no random property %.*s", int(p.size()), p.data());
}
void mirrorChance(Clip& self, const Cue& c) {
  const auto a = c.as<MirrorChanceArgs>();
  // Flips the sign of the horizontal scale, so a second hit turns the clip back. The strict
  // comparison means 0 percent never mirrors, and no number is drawn when the target is missing.
  if (Clip* t = ownOrChild(self, a.path); t && self.stage().random().r() * 100 < a.percent)
    t->setScaleX(-t->scaleX());
}
void rootAtLeast(Clip& self, const Cue& c) {
  const auto a = c.as<rt::FieldValue>();
  Clip& root = self.root();
  // Raises the field to the floor and never lowers it: with a floor of 3, a 1 becomes 3 and a 5
  // stays.
  if (root.num(a.field) < a.value) root.setNum(a.field, a.value);
}
// The level's child at a path below the level clip; null, with a trace, when there is none.
Clip* levelPath(Clip& self, std::string_view path) {
  // Goes by names from the root clip and not through gameRoot, so the level ops built on this can
  // be registered by registerClipOps.
  Clip* t = rt::childPath(self.root(), "cnt.lvl");  // the level, by its fixed names
  if (t) t = rt::childPath(*t, path);
  if (!t) self.stage().tracef("cue: the level has no %.*s", int(path.size()), path.data());
  return t;
}
void levelGoto(Clip& self, const Cue& c) {
  const auto a = c.as<LevelGotoArgs>();
  if (Clip* t = levelPath(self, a.path)) rt::gotoTarget(*t, a.to, a.play);
}
void levelShow(Clip& self, const Cue& c) {
  const auto a = c.as<LevelShowArgs>();
  if (Clip* t = levelPath(self, a.path)) t->setVisible(a.visible);
}
void levelMove(Clip& self, const Cue& c) {
  const auto a = c.as<LevelMoveArgs>();
  if (Clip* t = levelPath(self, a.path)) {
    t->setX(t->x() + a.dx);
    t->setY(t->y() + a.dy);
  }
}

void partByShots(Clip& self, const Cue& c) {
  const auto a = c.as<PartByShotsArgs>();
  GameRoot& g = gameRoot(self);
  // Two shot counts share the first part and all others get the second, so one cue covers both
  // branches.
  const bool listed = g.shots == a.shotsA || g.shots == a.shotsB;
  core::animPerso(g, a.role, listed ? a.part : a.otherwise);
}
void shotsOver(Clip& self, const Cue& c) {
  const auto a = c.as<ShotsOverArgs>();
  GameRoot& g = gameRoot(self);
  // Strictly over: with a limit of 2, the cue acts from 3 shots on. Role and label are
  // independent, and an empty one skips its half.
  if (!(g.shots > a.shots)) return;
  if (!a.role.empty()) core::animPerso(g, a.role, a.part);
  if (!a.label.empty()) self.gotoAndPlay(a.label);
}
void soundOnce(Clip& self, const Cue& c) {
  // Only the sound number is used; the variants and channel of the shared argument struct have no
  // effect in this op.
  gameRoot(self).sfxOnce(c.as<SoundArgs>().sound);
}

}  // namespace

// None of the handlers bound here calls gameRoot. Keep it so when adding one: a handler that needs
// GameRoot belongs in registerCueOps.
void registerClipOps(rt::Stage& stage) {
  stage.setCueOp(kWaitWhile, &waitWhile);
  stage.setCueOp(kRootCopy, &rootCopy);
  stage.setCueOp(kSiblingNum, &siblingNum);
  stage.setCueOp(kOwnNum, &ownNum);
  stage.setCueOp(kOwnGoto, &ownGoto);
  stage.setCueOp(kOwnAdd, &ownAdd);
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
  stage.setCueOp(kLevelGoto, &levelGoto);
  stage.setCueOp(kLevelShow, &levelShow);
  stage.setCueOp(kLevelMove, &levelMove);
  stage.setCueOp(kChildFlag, &childFlag);
}

// Includes the clip ops, so a stage that gets this call needs no separate one. A new op must be
// added to one of the two lists, or its handler is never tied to it.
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
  stage.setCueOp(kScream, &scream);
  stage.setCueOp(kPartByShots, &partByShots);
  stage.setCueOp(kShotsOver, &shotsOver);
  stage.setCueOp(kSoundOnce, &soundOnce);
}

}  // namespace qm::cues
