#pragma once
// The real game for the scene tests: the game root, its level, gameplay loop and cue
// operations, with the scenes and actors registered, and helpers to reach a scene the way a
// player does and to play it with the stall detector.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "actors/register.h"
#include "content/root_places.h"
#include "core/cue_bindings.h"
#include "core/game_root.h"
#include "core/gameplay/cue_operations.h"
#include "core/gameplay/level_access.h"
#include "runtime/art.h"
#include "runtime/cue.h"
#include "scenes/effects/register.h"
#include "scenes/register.h"
#include "tests/core/game_fixture.h"
#include "tests/scenes/harness.h"

namespace qm::test {

inline constexpr int kStallTicks = 600;
inline constexpr int kTickBudget = 6000;

// What the game's animDone was asked, seen through a wrapper around it.
struct Calls {
  int done = 0, doneFrame = 0;
};
inline Calls* gCalls = nullptr;  // the running test's record; the cue ops are plain functions

inline void countedDone(rt::Clip& self, const rt::Cue&) {
  core::GameRoot& g = core::gameRoot(self);
  rt::Clip* scene = core::runningScene(g);
  if (g.animFinished != 2 && scene) gCalls->doneFrame = scene->currentFrame();
  ++gCalls->done;
  core::animDone(g);
}

class RealGame : public GameTest {
 protected:
  RealGame() {
    scenes::registerClasses(lib);
    actors::registerClasses(lib);
    gCalls = &calls;
  }
  ~RealGame() override {
    gCalls = nullptr;
    if (watched_) unwatchPlays(*watched_);
  }

  // The game started with the calls watched.
  void startWatched(std::uint64_t seed) {
    start(seed);
    stage().setCueOp(cues::kAnimDone, &countedDone);
    watchPlays(stage());
    watched_ = &stage();
  }

  // Into gameplay on the hub (a kill done), then the pick timer's end chooses the scene.
  void pick(std::uint64_t seed, int scene) {
    startWatched(seed);
    storeProgress({10});
    runToMainMenu();
    runToGameplay();
    tick();
    ASSERT_NE(core::runningScene(root()), nullptr);
    ASSERT_EQ(core::runningScene(root())->className(), "anim_32");
    root().act = 2;
    root().animGo = scene;
    root().animGoTimer = 1;
    tick();
    ASSERT_NE(core::runningScene(root()), nullptr);
    ASSERT_EQ(core::runningScene(root())->className(), "anim_" + std::to_string(scene));
    ports.trace.lines.clear();
    ports.trace.on = true;
  }

  // From start-up with no saved game through the main menu and Play to the story cutscene.
  rt::Clip* toCutscene(std::uint64_t seed) {
    startWatched(seed);
    runToMainMenu();
    pressPlay();
    tickUntil([&] { return screen() && screen()->visible(); }, 5);
    if (screen() && screen()->className() == "submenuu_6") tapButton(screenButton("mc_1"));
    tickUntil([&] { return root().inScene(content::root::kScene3); }, 40);
    return root().cutsceneBoxx.get();
  }

  rt::Clip* scene() const { return core::runningScene(root()); }
  std::string sceneClass() const { return scene() ? scene()->className() : std::string(); }

  // The centre of a level hotspot on the screen, in design units.
  rt::Vec2 hotspotCentre(int n) {
    rt::Clip* spot = core::levelChild(root(), "obOver_" + std::to_string(n));
    rt::Rect box;
    if (!spot || !rt::artBounds(spot->art(), spot->currentFrame(), box)) return {-10000, -10000};
    return spot->localToGlobal({box.x + box.w / 2, box.y + box.h / 2});
  }
  void tapHotspot(int n) { tap(hotspotCentre(n)); }

  std::string describe() {
    rt::Clip* s = scene();
    if (!s) return "no scene";
    std::string out = s->className() + " on frame " + std::to_string(s->currentFrame()) + ":";
    for (const rt::ClipRef& c : s->children())
      out += " " + c->name() + "=" + c->className() + "@" + std::to_string(c->currentFrame());
    return out + "; last lost animPlay: " + lastLostPlay(stage());
  }

  // Ticks until `done` holds, with `each` before every tick; the running scene standing on one
  // frame too long is a stall. Returns the stall message, or empty.
  std::string playUntil(const std::function<bool()>& done, const std::function<void()>& each = {},
                        int budget = kTickBudget) {
    int same = 0, last = 0;
    for (int t = 0; t < budget; ++t) {
      if (done()) return {};
      if (each) each();
      tick();
      rt::Clip* s = scene();
      const int f = s ? s->currentFrame() : 0;
      same = f == last ? same + 1 : 0;
      last = f;
      if (s && same > kStallTicks) return "stall: " + describe();
    }
    return done() ? std::string() : "tick budget spent: " + describe();
  }

  // Ticks to the end cue; the stall message, or empty. `pauseAt` pauses the game for a while.
  std::string playToEnd(int pauseAt = -1) {
    int t = 0;
    const std::string stall = playUntil(
        [&] {
          rt::Clip* s = scene();
          return s && s->currentFrame() == s->totalFrames() && calls.done > 0;
        },
        [&] {
          if (t == pauseAt) root().pausedd = 2;
          if (t == pauseAt + 150) root().pausedd = 1;
          ++t;
        });
    if (stall.empty()) tick(300);
    return stall;
  }

  // Trace lines that report a fault of the scenes' and actors' content: a missing child,
  // label, field, level child or op of one of their classes. Pieces that other parts of the
  // game still owe (the screen splats, the kill banner's record) are theirs to report.
  std::vector<std::string> problems() {
    rt::ClassLibrary ours;
    scenes::registerClasses(ours);
    actors::registerClasses(ours);
    std::vector<std::string> out;
    for (const std::string& l : ports.trace.lines) {
      if (l.starts_with("cue ") || l.starts_with("animPerso ")) continue;
      bool mine = l.starts_with("animOb:") || l.starts_with("animDepth:");
      for (const auto& [name, def] : ours.all())
        mine = mine || l.find(name + " ") != std::string::npos ||
               l.find(name + "\"") != std::string::npos || l.ends_with(name);
      if (mine) out.push_back(l);
    }
    return out;
  }

  Calls calls;

 private:
  rt::Stage* watched_ = nullptr;
};

}  // namespace qm::test
