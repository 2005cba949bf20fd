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

// The cast is unchecked, so an op that goes through here may run only on a stage whose root really
// is a FixtureRoot. Ops that use just `self.root()` and named fields or paths don't have that
// limit.
FixtureRoot& rootOf(Clip& self) {
  return static_cast<FixtureRoot&>(self.root());
}

Clip* levelOf(Clip& self) {
  return rt::childPath(self.root(), "cnt.lvl");
}

// Problems go to the trace, where the tests look for them.
Clip* levelChild(Clip& self, std::string_view name) {
  // A missing level and a missing child end in the same trace line and a null result, so callers
  // only have to skip their work.
  Clip* lvl = levelOf(self);
  Clip* c = lvl ? lvl->child(name) : nullptr;
  if (!c) self.stage().tracef("cue: no level child %.*s", int(name.size()), name.data());
  return c;
}

// `percent` runs from 0 to 100 and the bound is inclusive: a draw of 0.25 passes at 25. Each call
// takes one draw, even when the outcome is certain, which shifts later draws.
bool chance(Clip& self, double percent) {
  return self.stage().random().r() * 100 <= percent;
}

// A scene on its last frame is left alone and the resume is not counted. A stopped scene plays on.
// A scene still playing gains nothing from the resume, so it is recorded as lost, with its sender.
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

// Tries `role_1` to `role_10` and gives the part to the first actor found. Part 0 stops it, 99
// lets it play on, and any other number is a label, so 4 goes to "part_4". With no such actor
// nothing happens and nothing is traced.
void opAnimPerso(Clip& self, const Cue& c) {
  Clip* scene = runningScene(self.root());
  if (!scene) return;
  for (int i = 1; i <= 10; ++i) {
    const auto a = c.as<cues::PartArgs>();
    Clip* actor = scene->child(std::string(a.role) + "_" + std::to_string(i));
    if (!actor) continue;
    const int part = a.part;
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

// Mode 1 only toggles the prop. A negative mode toggles it and also fills the hand: -2 sets
// `obHand` to 2. Modes 0 and 2 upwards do nothing.
void opAnimOb(Clip& self, const Cue& c) {
  const auto a = c.as<cues::ToggleArgs>();
  const int mode = a.mode;
  if (mode != 1 && mode >= 0) return;
  if (Clip* prop = levelChild(self, a.levelChild)) prop->setVisible(!prop->visible());
  // Runs even if the prop was not found, so the hand changes regardless.
  if (mode < 0) {
    self.root().setNum("obHand", -mode);
    self.root().setNum("obHandRotation", a.rotation);
  }
}

void opAnimDepth(Clip& self, const Cue& c) {
  const auto d = c.as<cues::DepthArgs>();
  Clip* a = levelChild(self, d.moved);
  Clip* b = levelChild(self, d.anchor);
  // The anchor's index is read before the move: an anchor at 5 with offset 1 asks for index 6.
  if (a && b) levelOf(self)->setChildIndex(a, levelOf(self)->childIndex(b) + d.offset);
}

void opAnimBlood(Clip& self, const Cue& c) {
  FixtureRoot& r = rootOf(self);
  const auto a = c.as<cues::BloodArgs>();
  // Mode 1 counts one step per cue and ignores `n`; mode 2 adds `n`.
  if (a.mode == 1) ++r.floorBloodSteps;
  if (a.mode == 2) r.screenSplats += a.n;
}

void opAnimDone(Clip& self, const Cue&) {
  FixtureRoot& r = rootOf(self);
  // Counted before the early return, so repeated calls show up here while `animDoneFrame` keeps
  // the frame of the call that set `animFinished` to 2.
  ++r.animDoneCalls;
  if (r.num("animFinished") == 2) return;
  r.setNum("animFinished", 2);
  Clip* scene = runningScene(self.root());
  r.animDoneFrame = scene ? scene->currentFrame() : 0;
}

// Variants lie two ids apart. With n 50, 3 variants and a draw of 0.5, v is 0.5 * 2 + 1 = 2 and
// sound 52 is logged. A count below 1 is taken as 1, which gives `n` itself but still uses a draw.
void playSound(Clip& self, int n, int variants) {
  const int k = std::max(1, variants);
  const int v = rt::nearest(self.stage().random().r() * (k - 1) + 1);
  rootOf(self).sounds.push_back(n + 2 * (v - 1));
}

void opSound(Clip& self, const Cue& c) {
  playSound(self, c.as<cues::SoundArgs>().sound, c.as<cues::SoundArgs>().variants);
}

void opKick(Clip& self, const Cue& c) {
  if (Clip* cnt = self.root().child("cnt")) {
    cnt->setX(cnt->x() + c.as<cues::KickArgs>().dx);
    cnt->setY(cnt->y() + c.as<cues::KickArgs>().dy);
  }
}

void opFadeOut(Clip& self, const Cue& c) {
  self.root().setNum("timePass", c.as<cues::FadeOutArgs>().caption);
}

void opChanceSound(Clip& self, const Cue& c) {
  const auto a = c.as<cues::ChanceSoundArgs>();
  // A hit takes a second draw for the variant; a miss takes only the first.
  if (chance(self, a.percent)) playSound(self, a.sound, a.variants);
}

void opShotsDown(Clip& self, const Cue& c) {
  const double shots = self.root().num("shots") - 1;
  self.root().setNum("shots", shots);
  const auto a = c.as<cues::ShotsDownArgs>();
  // The range is tested on the lowered count: with a range of 0 to 2, going from 3 to 2 resumes
  // the scene.
  if (shots >= a.resumeFrom && shots <= a.resumeTo) animPlay(self);
}

void opLevelRotate(Clip& self, const Cue& c) {
  const auto a = c.as<cues::RotateArgs>();
  // The turn is relative, so repeated cues add up.
  if (Clip* prop = levelChild(self, a.levelChild)) prop->setRotation(prop->rotation() + a.degrees);
}

void opStopSounds(Clip& self, const Cue&) {
  ++rootOf(self).stopAllCalls;
}

void opGotoLoading(Clip& self, const Cue&) {
  ++rootOf(self).loadingCalls;
}

void opHint(Clip& self, const Cue& c) {
  rootOf(self).tutoFrame = c.as<cues::HintArgs>().tutoFrame;
}

void opCustomFx(Clip& self, const Cue& c) {
  rootOf(self).customFx.push_back(c.as<cues::CustomFxArgs>().kind);
}

void opLevelChildNum(Clip& self, const Cue& c) {
  const auto a = c.as<cues::ClipFieldArgs>();
  if (Clip* prop = levelChild(self, a.clip)) prop->setNum(a.field, a.value);
}

void opFirstTimeSound(Clip& self, const Cue& c) {
  const auto a = c.as<cues::FirstTimeSoundArgs>();
  rt::Num* mark = self.field(a.mark).num();
  if (!mark) {
    self.stage().tracef("cue: %s has no field %.*s", self.className().c_str(), int(a.mark.size()),
                        a.mark.data());
    return;
  }
  // Any value already set silences the sound, not just the 2 written below.
  if (mark->isSet()) return;
  *mark = 2;
  playSound(self, a.sound, a.variants);
}

void opChildText(Clip& self, const Cue& c) {
  const auto a = c.as<cues::ChildTextArgs>();
  // The path starts at the clip that sent the cue, not at the level. A missing clip and a missing
  // text field give the same trace line, which names the path.
  Clip* ch = rt::childPath(self, a.child);
  std::string* field = ch ? ch->field(a.field).text() : nullptr;
  if (field)
    *field = "text " + std::to_string(a.textId);
  else
    self.stage().tracef("cue: %s has no text %.*s", self.className().c_str(), int(a.child.size()),
                        a.child.data());
}

void opNothing(Clip&, const Cue&) {}

}  // namespace

// Callers take null to mean that no scene is running.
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
  // Comes last because it fills only ops that are still empty; an op set above stays.
  registerMissingLocalOps(stage);
}

// Leaves existing ops in place. Its op needs only the `cnt.lvl` path, not a FixtureRoot.
void registerMissingLocalOps(rt::Stage& stage) {
  using namespace qm::cues;
  const std::pair<Op, rt::CueFn> ops[] = {
      {kLevelRotate, &opLevelRotate},
  };
  for (auto [op, fn] : ops)
    if (!stage.cueOp(op)) stage.setCueOp(op, fn);
}

}  // namespace qm::test
