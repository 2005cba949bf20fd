// The kills played in the real game: the game root, its level and gameplay loop and its cue
// operations, from the hub through the pick to the end cue.
#include <gtest/gtest.h>

#include <string>

#include "actors/register.h"
#include "core/cue_ops.h"
#include "core/game_root.h"
#include "core/gameplay/cue_operations.h"
#include "core/gameplay/level_access.h"
#include "runtime/cue.h"
#include "scenes/register.h"
#include "tests/core/game_fixture.h"
#include "tests/scenes/harness.h"

namespace qm::test {
namespace {

constexpr int kStallTicks = 600;
constexpr int kTickBudget = 6000;

// What the game's animPlay and animDone were asked, seen through a wrapper around each.
struct Calls {
  int done = 0, doneFrame = 0;
  std::string lastLostPlay = "none";
};
Calls* gCalls = nullptr;  // the running test's record; the cue ops are plain functions

void countedDone(rt::Clip& self, const rt::Cue&) {
  core::GameRoot& g = core::gameRoot(self);
  rt::Clip* scene = core::runningScene(g);
  if (g.animFinished != 2 && scene) gCalls->doneFrame = scene->currentFrame();
  ++gCalls->done;
  core::animDone(g);
}

void watchedPlay(rt::Clip& self, const rt::Cue&) {
  core::GameRoot& g = core::gameRoot(self);
  rt::Clip* scene = core::runningScene(g);
  if (scene && scene->isPlaying())
    gCalls->lastLostPlay = self.className() + " on its frame " +
                           std::to_string(self.currentFrame()) + ", scene frame " +
                           std::to_string(scene->currentFrame());
  core::animPlay(g);
}

class RealGame : public GameTest {
 protected:
  RealGame() {
    scenes::registerClasses(lib);
    actors::registerClasses(lib);
    gCalls = &calls;
  }
  ~RealGame() override { gCalls = nullptr; }

  // Into gameplay on the hub (a kill done), then the pick timer's end chooses the scene.
  void pick(std::uint64_t seed, int scene) {
    start(seed);
    stage().setCueOp(cues::kAnimDone, &countedDone);
    stage().setCueOp(cues::kAnimPlay, &watchedPlay);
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

  std::string describe() {
    rt::Clip* s = core::runningScene(root());
    std::string out = s->className() + " on frame " + std::to_string(s->currentFrame()) + ":";
    for (const rt::ClipRef& c : s->children())
      out += " " + c->name() + "=" + c->className() + "@" + std::to_string(c->currentFrame());
    return out + "; last lost animPlay: " + calls.lastLostPlay;
  }

  // Ticks to the end cue; the stall message, or empty. `pauseAt` pauses the game for a while.
  std::string playToEnd(int pauseAt = -1) {
    int same = 0, last = 0;
    for (int t = 0; t < kTickBudget; ++t) {
      if (t == pauseAt) root().pausedd = 2;
      if (t == pauseAt + 150) root().pausedd = 1;
      tick();
      rt::Clip* s = core::runningScene(root());
      if (!s) return "the scene went away";
      same = s->currentFrame() == last ? same + 1 : 0;
      last = s->currentFrame();
      if (last == s->totalFrames() && calls.done > 0) {
        tick(300);
        return {};
      }
      if (same > kStallTicks) return "stall: " + describe();
    }
    return "tick budget spent: " + describe();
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
};

struct Kill {
  int scene, frames;
  int pauseAt;
};

class RealGameKills : public RealGame, public ::testing::WithParamInterface<Kill> {};

TEST_P(RealGameKills, PlayToTheirEndCueOnce) {
  const Kill k = GetParam();
  for (std::uint64_t seed : {1u, 5u, 23u}) {
    pick(seed, k.scene);
    const std::string stall = playToEnd(k.pauseAt);
    ASSERT_TRUE(stall.empty()) << "kill " << k.scene << " seed " << seed << ": " << stall;
    EXPECT_EQ(calls.done, 1);
    EXPECT_EQ(calls.doneFrame, k.frames);
    EXPECT_EQ(root().animFinished, 2);
    for (const std::string& p : problems()) ADD_FAILURE() << "kill " << k.scene << ": " << p;
    calls = {};
  }
}

INSTANTIATE_TEST_SUITE_P(Kills1To4, RealGameKills,
                         ::testing::Values(Kill{1, 910, -1}, Kill{2, 925, 400}, Kill{3, 430, -1},
                                           Kill{4, 399, 200}),
                         [](const auto& p) { return "kill_" + std::to_string(p.param.scene); });

}  // namespace
}  // namespace qm::test
