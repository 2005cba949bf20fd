// Recording every 15 ticks and the 43-tick rewind that plays the samples backward.
#include "core/game_root.h"
#include "core/gameplay/gameplay_loop.h"
#include "core/gameplay/level_access.h"
#include "core/gameplay/scene_container.h"

namespace qm::core {

namespace {

constexpr const auto& kRoles = Recording::kRoleNames;
constexpr int kSampleEvery = 15;
constexpr int kRewindTicks = 43;
constexpr int kFinale = 21;

}  // namespace

void GameplayLoop::recording(GameRoot& g) {
  // Samples are taken only in scenes 1 to 32 and while animFinished is 1; outside that the timer
  // keeps its count.
  if (g.animFinished != 1 || g.anim < 1 || g.anim > 32) return;
  g.recTimer = g.recTimer + 1;
  if (g.recTimer < kSampleEvery) return;
  g.recTimer = 0;
  g.recNb = g.recNb + 1;
  g.recTot = g.recTot + 1;
  rt::Clip* scene = runningScene(g);
  rt::Clip* cnt = levelLayer(g);
  Recording::Sample s;
  s.frame = scene ? scene->currentFrame() : 1;
  if (cnt) s.camX = cnt->x(), s.camY = cnt->y(), s.camS = cnt->scaleX();
  const std::size_t n = std::size_t(rt::toInt(g.recNb));
  // recNb counts from 1, so sample n lies at n - 1. The vector only grows here; if recNb has moved
  // back, older samples are overwritten in place.
  if (g.rec.samples.size() < n) g.rec.samples.resize(n);
  g.rec.samples[n - 1] = s;
  if (!scene) return;
  for (std::size_t r = 0; r < kRoles.size(); ++r) {
    int i = 0;
    if (rt::Clip* actor = firstOfRole(*scene, kRoles[r], &i))
      g.rec.roleFrame[r][std::size_t(i)] = actor->currentFrame();
  }
}

// The pointer leads into the samples vector, so it must not be kept across a call that may resize
// it.
const Recording::Sample* GameplayLoop::rewindSample(const GameRoot& g) const {
  const int n = rt::toInt(g.recNb);
  if (g.rewindTimer <= 0 || n <= 0 || std::size_t(n) > g.rec.samples.size()) return nullptr;
  return &g.rec.samples[std::size_t(n) - 1];
}

void GameplayLoop::rewindPlayback(GameRoot& g) {
  if (!(g.rewindTimer > 0)) return;
  rt::Clip* scene = runningScene(g);
  // The step is fixed once, on the first tick, before the timer is lowered: a scene at frame 420
  // goes back 10 frames a tick.
  if (g.rewindTimer == kRewindTicks)
    g.rewindLenght = rt::nearest((scene ? scene->currentFrame() : 0) / 42.0);
  g.rewindTimer = g.rewindTimer - 1;
  if (scene) scene->gotoAndStop(scene->currentFrame() - rt::toInt(g.rewindLenght));
  // Runs after the plain step so that a recorded frame overrides it; without samples the plain
  // step alone moves the scene.
  if (g.recNb > 0 && scene) rewindToSample(g, *scene);
  if (g.rewindTimer > 0) return;
  if (g.anim == kFinale) {
    g.fromFinishChapter = 2;
    g.gotoSubMenu();
  } else {
    g.gotoLoadingGameplay();
  }
}

void GameplayLoop::rewindToSample(GameRoot& g, rt::Clip& scene) {
  if (SceneContainer* anims = sceneContainer(g)) {
    if (anims->lisaEnd) anims->lisaEnd->setVisible(false);
    if (anims->dogEnd) anims->dogEnd->setVisible(false);
  }
  const int n = rt::toInt(g.recNb);
  if (std::size_t(n) <= g.rec.samples.size())
    scene.gotoAndStop(g.rec.samples[std::size_t(n) - 1].frame);
  for (std::size_t r = 0; r < kRoles.size(); ++r) {
    for (int i = 1; i < Recording::kPerRole; ++i) {
      const int frame = g.rec.roleFrame[r][std::size_t(i)];
      if (frame == 0) continue;
      rt::Clip* actor = scene.child(roleChildName(kRoles[r], i));
      if (!actor) continue;
      actor->setVisible(true);
      if (actor->currentFrame() != frame) actor->gotoAndStop(frame);
      // Only the lowest-numbered child that has a recorded frame and is present in the scene is
      // restored for each role.
      break;
    }
  }
  // Spreads the samples over the 43 ticks: with 430 recorded, each tick goes back 10.
  g.recNb = g.recNb - rt::nearest(g.recTot / 43.0);
}

}  // namespace qm::core
