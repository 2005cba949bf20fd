/*
 * Small handlers that cue sheets call on the clip whose frame is playing. Each finds its targets
 * by name among that clip's relatives or from the root, and most do nothing when a clip is absent.
 * Progress is kept in numbers on the root, such as `shots`, which the organ cuts raise and the
 * countdown reads.
 */
#include "actors/hooks.h"

#include <cstdio>

#include "core/cue_bindings.h"
#include "core/game_root.h"
#include "core/quick_time.h"
#include "runtime/num.h"
#include "runtime/stage.h"

namespace qm::actors::hooks {

namespace {

// A cue run through the stage's op, from a hook.
void runOp(rt::Clip& self, const rt::Cue& cue) {
  // An op the stage has no function for is skipped silently.
  if (rt::CueFn fn = self.stage().cueOp(cue.op)) fn(self, cue);
}
}  // namespace

void tailCheck(rt::Clip& self) {
  if (self.root().num("devilTailDead") != 2) return;
  self.stop();
  if (rt::Clip* motion = self.child("boxx")) motion->stop();
}

void clearAlpha(rt::Clip& self) {
  self.setAlpha(0);
}

void organOut(rt::Clip& self) {
  constexpr int kOrgans = 5;
  // With `shots` at 2 this cut is 3, so `cube_3` is hidden. The new count is stored before the
  // checks below, so it goes up even when no organ is taken out.
  const int cut = rt::toInt(self.root().num("shots")) + 1;
  self.root().setNum("shots", cut);
  if (cut > kOrgans || !self.parent()) return;
  char path[32];
  std::snprintf(path, sizeof path, "killer_1.body.cube_%d", cut);
  if (rt::Clip* organ = rt::childPath(*self.parent(), path))
    organ->setVisible(false);
  else
    self.stage().tracef("organ out: the scene has no %s", path);
}

void firstCountdownPass(rt::Clip& self) {
  static const rt::Cue kSound = cues::sound(544);
  if (self.root().num("shots") == 3) runOp(self, kSound);
}

void resumeWhileKillerEarly(rt::Clip& self) {
  constexpr int kLate = 60;
  rt::Clip* killer = self.parent() ? self.parent()->child("killer_1") : nullptr;
  // A scene without the killer counts as late, so the clip stops rather than resuming.
  if (!killer || killer->currentFrame() >= kLate) return self.stop();
  static const rt::Cue kResume = cues::resume();
  runOp(self, kResume);
}

rt::Clip* cageGrill(rt::Clip& self) {
  rt::Clip* p = self.parent();
  rt::Clip* gp = p ? p->parent() : nullptr;
  return gp ? gp->child("grill") : nullptr;
}

void headSinkBelowShells(rt::Clip& self) {
  rt::Clip* level = rt::childPath(self.root(), "cnt.lvl");
  rt::Clip* shells = level ? level->child("shells") : nullptr;
  if (!shells) {
    self.stage().trace("headSink: the level has no shells");
    return;
  }
  rt::ClipRef head = self.stage().make("headSink");
  head->setName("headSink");
  // The point is in this clip's own coordinates; going through global space keeps the spot right
  // whatever transforms lie between it and the level.
  const rt::Vec2 at = level->globalToLocal(self.localToGlobal({-40, -106}));
  head->setX(at.x);
  head->setY(at.y);
  // Inserting at the index of `shells` moves the shells up one.
  level->addChildAt(head, level->childIndex(shells));
}

void playGate(rt::Clip& self) {
  rt::Clip* p = self.parent();
  rt::Clip* gp = p ? p->parent() : nullptr;
  if (rt::Clip* gate = gp ? gp->child("gateBoxx") : nullptr) gate->play();
}

namespace {

// Whether the mask has flown off the face of the killer that `self` is a part of.
bool maskFlown(rt::Clip& self) {
  // A missing `maskOff`, or one still on frame 1, counts as not flown.
  rt::Clip* killer = self.parent();
  rt::Clip* scene = killer ? killer->parent() : nullptr;
  rt::Clip* off = scene ? scene->child("maskOff") : nullptr;
  return off && off->currentFrame() > 1;
}

}  // namespace

void maskGoneOnceOff(rt::Clip& self) {
  if (maskFlown(self)) self.setVisible(false);
}

// Only ever hides; nothing here shows the wounds again later.
void woundsOnceMaskOff(rt::Clip& self) {
  if (!maskFlown(self)) self.setVisible(false);
}

void uppercutDecision(rt::Clip& self) {
  rt::Clip* scene = self.parent();
  rt::Clip* check = scene ? scene->child("keyEvent_4") : nullptr;
  if (core::decideCheck(core::gameRoot(self), check) == core::Verdict::Miss)
    self.gotoAndPlay("failed");
}

void uppercutForcedEnd(rt::Clip& self) {
  constexpr int kBeforePanel = 95;
  if (core::gameRoot(self).rewindRuns()) return;
  if (rt::Clip* check = self.child("keyEvent_5")) check->gotoAndPlay(kBeforePanel);
}

namespace {
bool draw(rt::Clip& self, double percent) {
  return self.stage().random().r() * 100 <= percent;
}
}  // namespace

void idleFace(rt::Clip& self) {
  // The second draw is made only if the first fails, giving about 30, 21 and 49 percent.
  const double face = draw(self, 30) ? 5 : draw(self, 30) ? 8 : 16;
  self.root().setNum("faceLisa", face);
}

// Only reports the jump; `idleCheck` does the move, since the label depends on its template
// argument.
bool idleJumps(rt::Clip& self) {
  if (draw(self, 33)) return true;
  static const rt::Cue kSigh = cues::sound(652, 4);
  if (rt::CueFn play = self.stage().cueOp(cues::kSound)) play(self, kSigh);
  return false;
}

}  // namespace qm::actors::hooks
