/*
 * Condenses the game's position into a value that can be compared, and counts how many readings in
 * a row came out equal. stalled takes one reading per call, so it has to be called once a tick for
 * its limit to mean ticks. The same screen lookup serves the reading and the text that tells where
 * the game stands.
 */
#include "platform/autoplay/progress_watch.h"

#include "core/gameplay/level_access.h"
#include "core/progress.h"

namespace qm::autoplay {

rt::Clip* openScreen(const core::GameRoot& g) {
  rt::Clip* holder = g.holderHere();
  const rt::ClipRef* boxx = holder ? holder->field("boxx").clip() : nullptr;
  return boxx && *boxx ? boxx->get() : nullptr;
}

ProgressWatch::Print ProgressWatch::take(core::GameRoot& g) {
  Print p;
  rt::Clip* screen = openScreen(g);
  const rt::Clip* scene = core::runningScene(g);
  p.screen = screen;
  p.scene = scene;
  p.rootFrame = g.currentFrame();
  p.sceneFrame = scene ? scene->currentFrame() : 0;
  p.cutsceneFrame = g.cutsceneBoxx ? g.cutsceneBoxx->currentFrame() : 0;
  p.act = g.act;
  p.anim = g.anim;
  p.menuOn = g.menuOn;
  p.comboNb = g.comboNb;
  p.killsDone = static_cast<int>(kills_.read(g.userVars).count());
  p.rewindTimer = g.rewindTimer;
  p.loading = g.loadingGameplay_timer;
  // A screen without a numeric timer leaves this at 0; with one, a running countdown counts as
  // movement.
  if (screen && screen->field("timer").num()) p.bannerTimer = *screen->field("timer").num();
  return p;
}

bool ProgressWatch::stalled(core::GameRoot& g) {
  const Print now = take(g);
  // The first repeat makes the count 1, so the limit is met at the 2400th repeat; one differing
  // reading sets it back to 0.
  still_ = now == last_ ? still_ + 1 : 0;
  last_ = now;
  return still_ >= kStallTicks;
}

std::string describeWhere(core::GameRoot& g) {
  std::string out(g.currentScene());
  out += " frame " + std::to_string(g.sceneFrame());
  const rt::Clip* screen = openScreen(g);
  out += ", screen " + (screen ? screen->className() : std::string("none"));
  if (g.inScene("Scene 2")) {
    const rt::Clip* scene = core::runningScene(g);
    out +=
        ", scene " + (scene ? scene->className() + " frame " + std::to_string(scene->currentFrame())
                            : "anim_" + std::to_string(rt::toInt(g.anim)) + " (none made)");
    out += ", act " + std::to_string(rt::toInt(g.act));
  }
  return out;
}

}  // namespace qm::autoplay
