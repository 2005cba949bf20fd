// The story cutscene played headless: its inner clips play it through its eight waits to the
// loading screen, or the skip control jumps to its end once it shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "runtime/art.h"
#include "scenes/story_layout.h"
#include "tests/scenes/harness.h"

namespace qm::test {
namespace {

constexpr int kLast = 511, kEnd = scenes::story::kEnd, kShowAfter = 150;
constexpr int kSilence = 355;  // every sound stops as the gate scene begins

rt::Clip* startCutscene(Harness& h) {
  return h.add("cutscene_1", &h.root(), "cutsceneBoxx");
}

rt::Clip* skipButton(rt::Clip& cutscene) {
  rt::Clip* panel = childOfClass(cutscene, "skipPanel_1199");
  return panel ? panel->child("mc_1") : nullptr;
}

// Its last frame, where it stays on top of the root for good, shows nothing.
void expectShowsNothing(const rt::Clip& cutscene) {
  EXPECT_TRUE(cutscene.children().empty());
  for (const rt::Shape& s : cutscene.art().shapes) EXPECT_FALSE(s.onFrame(kLast));
}

bool has(const std::vector<int>& sounds, int n) {
  return std::find(sounds.begin(), sounds.end(), n) != sounds.end();
}

TEST(Cutscene, ItsPiecesPlayItThroughEveryWaitToTheLoadingScreen) {
  for (std::uint64_t seed : {1u, 4u, 99u}) {
    Harness h(seed);
    rt::Clip* cs = startCutscene(h);
    ASSERT_NE(cs, nullptr);
    EXPECT_EQ(h.root().num("music"), 2);
    int waits = 0, stopsBeforeSilence = -1, stopsOnSilence = -1;
    bool wasPlaying = true;
    const std::string stall = h.playUntil(
        *cs, [&] { return cs->currentFrame() == kLast; },
        [&] {
          if (wasPlaying && !cs->isPlaying()) ++waits;
          wasPlaying = cs->isPlaying();
          if (cs->currentFrame() == kSilence - 1) stopsBeforeSilence = h.stops();
          if (cs->currentFrame() == kSilence && stopsOnSilence < 0) stopsOnSilence = h.stops();
        });
    ASSERT_TRUE(stall.empty()) << "seed " << seed << ": " << stall;
    EXPECT_EQ(waits, 8) << "frame 1 and seven later waits";
    EXPECT_EQ(h.loadings(), 1);
    EXPECT_EQ(stopsOnSilence - stopsBeforeSilence, 1) << "every sound stops on frame " << kSilence;
    EXPECT_EQ(h.root().num("music"), 25);
    for (int segment : {750, 752, 754}) EXPECT_TRUE(has(h.sounds(), segment)) << segment;
    EXPECT_TRUE(has(h.sounds(), 360));  // the gate
    EXPECT_EQ(h.root().num("facePatrick"), 1);
    for (const std::string& p : h.problems()) ADD_FAILURE() << p;
    h.tick(200);  // the loading screen, and the level it opens, below the cutscene's end
    EXPECT_EQ(cs->currentFrame(), kLast);
    EXPECT_EQ(h.loadings(), 1);
    expectShowsNothing(*cs);
  }
}

// Lisa stands locked in behind the gate that Patrick comes to open, until it opens; he never
// walks into her.
TEST(Cutscene, PatrickOpensTheGateLisaStandsBehindWithoutWalkingIntoHer) {
  Harness h;
  rt::Clip* cs = startCutscene(h);
  int together = 0, closest = 10000, outsideTheGate = 0;
  const std::string stall = h.playUntil(
      *cs, [&] { return cs->currentFrame() == kLast; },
      [&] {
        rt::Clip* holder = cs->child("boxx");
        rt::Clip* gate = holder ? holder->child("gateBoxx") : nullptr;
        rt::Clip* piece = holder ? holder->child("boxx") : nullptr;
        rt::Clip* patrick = piece ? piece->child("patrick") : nullptr;
        if (!gate) return;
        for (const rt::ClipRef& c : holder->children()) {
          if (c->className().rfind("lisa_", 0) != 0) continue;
          const bool shut = gate->currentFrame() == 1;
          if (shut && std::abs(c->x() - gate->x()) > 40) ++outsideTheGate;
          if (!patrick) continue;
          ++together;
          closest = std::min(closest, int(std::abs(c->x() - patrick->x())));
        }
      });
  ASSERT_TRUE(stall.empty()) << stall;
  EXPECT_GT(together, 0);
  EXPECT_GT(closest, 50) << "Patrick walks into Lisa";
  EXPECT_EQ(outsideTheGate, 0);
}

// Hidden until the 150th tick of its count, which starts on the cutscene's second tick.
TEST(CutsceneSkip, ShowsAfter150FramesAndJumpsToTheEndWithoutWaiting) {
  Harness h;
  rt::Clip* cs = startCutscene(h);
  rt::Clip* button = skipButton(*cs);
  ASSERT_NE(button, nullptr);
  rt::Clip* panel = button->parent();
  h.tick(1);  // the panel's build
  ASSERT_NE(button->field("txx").text(), nullptr);
  EXPECT_EQ(*button->field("txx").text(), h.root().tx(98));
  EXPECT_EQ(button->num("iconn"), 8);
  h.tick(kShowAfter - 1);
  EXPECT_FALSE(panel->visible());
  EXPECT_EQ(panel->num("timer"), kShowAfter - 1);
  h.tick(1);
  EXPECT_TRUE(panel->visible());
  rt::Rect box;  // wholly on the 800 x 450 screen
  ASSERT_TRUE(rt::artBounds(button->art(), button->currentFrame(), box));
  const rt::Vec2 from = button->localToGlobal({box.x, box.y});
  const rt::Vec2 to = button->localToGlobal({box.x + box.w, box.y + box.h});
  EXPECT_TRUE(from.x >= 0 && from.y >= 0 && to.x <= 800 && to.y <= 450)
      << from.x << ", " << from.y << " to " << to.x << ", " << to.y;
  button->setNum("act", 2);  // the click
  h.tick(1);
  EXPECT_FALSE(panel->visible());
  EXPECT_EQ(button->num("act"), 1);
  EXPECT_EQ(cs->currentFrame(), kEnd);
  for (int f = kEnd + 1; f <= kLast; ++f) {
    h.tick(1);
    ASSERT_EQ(cs->currentFrame(), f) << "no wait after the skip";
  }
  EXPECT_EQ(h.loadings(), 1);
  h.tick(5);
  expectShowsNothing(*cs);
  EXPECT_TRUE(h.problems().empty());
}

// A skip from the second sequence leaves no piece behind that could play the cutscene on
// from its last frame.
TEST(CutsceneSkip, FromTheSecondSequenceReachesTheEndOnce) {
  Harness h;
  rt::Clip* cs = startCutscene(h);
  ASSERT_TRUE(h.playUntil(*cs, [&] { return cs->currentFrame() == 300; }).empty());
  skipButton(*cs)->setNum("act", 2);
  h.tick(kLast - kEnd + 400);
  EXPECT_EQ(cs->currentFrame(), kLast);
  EXPECT_FALSE(cs->isPlaying());
  EXPECT_EQ(h.loadings(), 1);
}

}  // namespace
}  // namespace qm::test
