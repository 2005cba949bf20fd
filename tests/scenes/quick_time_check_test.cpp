// The quick-time check in the real game: a check added to the hub's scene, judged by the
// touches the player makes, opening the failure panel after a miss.
#include "scenes/quick_time_check.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/gameplay/cue_operations.h"
#include "core/quick_time.h"
#include "tests/scenes/real_game.h"

namespace qm::test {
namespace {

using scenes::QuickTimeCheck;

constexpr int kWindowTicks = 39;  // ticks from the check's arrival to its time-out
constexpr int kPanelAfter = 35;   // ticks from frame 61 to the failure panel

class QuickTimeCheckTest : public RealGame {
 protected:
  void toHub() {
    check_.reset();  // a clip must not outlive its stage
    startWatched(3);
    storeProgress({10});
    runToMainMenu();
    runToGameplay();
    tick(2);
    ASSERT_EQ(sceneClass(), "anim_32");
  }

  // A check shown in the running scene at a level position, with a finger put down first
  // at `fingerLocal` (in the check's units) when asked.
  rt::Clip* show(double x = 900, double y = 400) {
    call([&] {
      check_ = stage().make("KeyEventMc_7_1053");
      check_->setName("keyEvent_1");
      check_->setX(x);
      check_->setY(y);
      scene()->addChild(check_);
    });
    return check_.get();
  }

  rt::Vec2 atLocal(double x, double y) const { return check_->localToGlobal({x, y}); }
  double win() const {
    const rt::Num* w = scenes::checkWin(check_.get());
    return w ? double(*w) : 0;
  }
  bool failurePanelOpen() const { return screenClass() == "panell_6"; }
  std::string titleText() const {
    rt::Clip* title = screen() ? screen()->child("title_1") : nullptr;
    const std::string* one = title ? title->text("txx_1") : nullptr;
    const std::string* two = title ? title->text("txx_2") : nullptr;
    return one ? *one : two ? *two : std::string();
  }

  rt::ClipRef check_;
};

struct Touch {
  const char* name;
  double localX, localY;  // where the finger comes down, in the check's units
  int afterTicks;         // ticks of the window before the tap
  int frame;              // where the check stands on the tick that judged it
  int win;
};

class Touches : public QuickTimeCheckTest, public ::testing::WithParamInterface<Touch> {};

TEST_P(Touches, AreJudgedOnTheFirstTickThatSeesThem) {
  const Touch t = GetParam();
  toHub();
  show();
  EXPECT_EQ(check_->currentFrame(), 2);  // frames 1 and 2 ran on arrival
  EXPECT_EQ(win(), 1);
  tick(t.afterTicks);
  tap(atLocal(t.localX, t.localY));
  tick();
  EXPECT_EQ(check_->currentFrame(), t.frame) << t.name;
  EXPECT_EQ(win(), t.win) << t.name;
  // A later touch on the mark changes nothing.
  tap(atLocal(0, 0));
  tick(2);
  EXPECT_EQ(win(), t.win) << t.name;
  EXPECT_EQ(check_->currentFrame(), t.frame + 2) << t.name;
}

INSTANTIATE_TEST_SUITE_P(
    Check, Touches,
    ::testing::Values(Touch{"centre", 0, 0, 0, 42, 2}, Touch{"on the rim", 40, 0, 5, 42, 2},
                      Touch{"diagonal rim", 28.28, 28.28, 20, 42, 2},
                      Touch{"just outside", 40.01, 0, 5, 61, 1},
                      Touch{"far outside, early", 200, -90, 0, 61, 1},
                      Touch{"last tick of the window", 0, 0, kWindowTicks - 1, 42, 2}),
    [](const auto& p) {
      std::string n = p.param.name;
      for (char& c : n)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return n;
    });

TEST_F(QuickTimeCheckTest, AFingerAlreadyDownIsJudgedOnFrameThree) {
  for (const double dx : {10.0, 60.0}) {
    toHub();
    call([&] {
      check_ = stage().make("KeyEventMc_7_1053");
      check_->setX(900);
      check_->setY(400);
      scene()->addChild(check_);
      stage().pointerDown(atLocal(dx, 0));
    });
    tick();
    EXPECT_EQ(win(), dx < 40 ? 2 : 1);
    EXPECT_EQ(check_->currentFrame(), dx < 40 ? 42 : 61);
    stage().pointerUp(atLocal(dx, 0));
  }
}

TEST_F(QuickTimeCheckTest, NoTouchTimesOutAndOpensTheFailurePanelOnce) {
  toHub();
  show();
  tick(kWindowTicks - 1);
  EXPECT_EQ(check_->currentFrame(), QuickTimeCheck::kWindowEnd - 1);
  tick();
  EXPECT_EQ(check_->currentFrame(), QuickTimeCheck::kFailed);
  EXPECT_EQ(win(), 1);
  tick(kPanelAfter - 1);
  EXPECT_FALSE(failurePanelOpen());
  tick();
  ASSERT_TRUE(failurePanelOpen());
  EXPECT_EQ(root().fromFailCombo, 2);
  tick();  // the panel's build frame
  EXPECT_EQ(root().pausedd, 2);
  EXPECT_EQ(titleText(), root().tx(105, 2));
  EXPECT_FALSE(check_->isPlaying());
  // A second check failing on the same visit leaves that panel as it is.
  rt::Clip* panel = screen();
  show(700, 400);
  call([&] { check_->gotoAndPlay(QuickTimeCheck::kPanel - 1); });
  tick(3);
  EXPECT_EQ(screen(), panel);
  EXPECT_EQ(check_->currentFrame(), QuickTimeCheck::kPanel);
}

// A press on a button shown over the scene is a press for the check too, judged by its
// distance from the mark.
TEST_F(QuickTimeCheckTest, APressOnAButtonOverTheSceneCountsToo) {
  toHub();
  rt::Clip* pause = screenButton("mc_2");
  ASSERT_NE(pause, nullptr);
  ASSERT_TRUE(pause->visible());
  const rt::Vec2 at = scene()->globalToLocal(buttonCentre(*pause));
  show(at.x, at.y);
  ASSERT_TRUE(tapButton(pause));
  EXPECT_TRUE(stage().pointer().pressOnButton);
  tick();
  EXPECT_EQ(win(), 2);
  EXPECT_EQ(check_->currentFrame(), QuickTimeCheck::kWon);
}

TEST_F(QuickTimeCheckTest, ItsRadiusOnScreenGrowsWithTheZoom) {
  for (const double zoom : {1.0, 2.0}) {
    toHub();
    show();
    call([&] {
      rt::Clip* cnt = core::levelLayer(root());
      cnt->setScaleX(zoom);
      cnt->setScaleY(zoom);
    });
    const rt::Vec2 centre = atLocal(0, 0);
    const double onScreen = 60;  // design units from the mark's centre
    tap({centre.x + onScreen, centre.y});
    tick();
    EXPECT_EQ(win(), onScreen / zoom <= QuickTimeCheck::kRadius ? 2 : 1) << "zoom " << zoom;
  }
}

TEST_F(QuickTimeCheckTest, WonItHidesAndStopsOnFrameSixty) {
  toHub();
  show();
  tap(atLocal(0, 0));
  tick();
  tick(QuickTimeCheck::kHidden - QuickTimeCheck::kWon);
  EXPECT_EQ(check_->currentFrame(), QuickTimeCheck::kHidden);
  EXPECT_FALSE(check_->visible());
  EXPECT_FALSE(check_->isPlaying());
  EXPECT_EQ(win(), 2);
  EXPECT_DOUBLE_EQ(root().muzVolum, 1);
}

// Frame 1 makes a fresh record each time it runs; once a check of the scene has failed, a
// later check does not start at all: no record, no flash, no start sound, nothing shown.
TEST_F(QuickTimeCheckTest, EachStartMakesAFreshRecordUntilACheckHasFailed) {
  toHub();
  show();
  tap(atLocal(0, 0));
  tick();
  ASSERT_EQ(win(), 2);
  call([&] { check_->gotoAndPlay(1); });
  EXPECT_EQ(win(), 1);
  EXPECT_EQ(check_->currentFrame(), 2);
  tick(QuickTimeCheck::kWindowEnd - 1);  // timed out
  ASSERT_EQ(check_->currentFrame(), QuickTimeCheck::kFailed + 1);
  const rt::ClipRef failed = check_;
  const int flash = find("interr.fx")->currentFrame();
  const std::size_t sounds = ports.sound.played.size();
  show(700, 400);
  EXPECT_EQ(find("interr.fx")->currentFrame(), flash) << "no new flash";
  EXPECT_EQ(scenes::checkWin(check_.get()), nullptr);
  EXPECT_FALSE(check_->visible());
  EXPECT_FALSE(check_->isPlaying());
  EXPECT_EQ(check_->currentFrame(), 1);
  tick();
  EXPECT_EQ(ports.sound.played.size(), sounds);
  EXPECT_FALSE(stage().hasHandler(*check_, "prog"));
}

TEST_F(QuickTimeCheckTest, LeavingTheTreeDropsItsRecord) {
  toHub();
  show();
  call([&] { scene()->removeChild(check_.get()); });
  tick();
  EXPECT_EQ(scenes::checkWin(check_.get()), nullptr);
  EXPECT_FALSE(stage().hasHandler(*check_, "prog"));
}

// A parent's reading at its decision frame: a hit, a miss that starts the failure branch, and
// nothing at all without a check or its record.
TEST_F(QuickTimeCheckTest, AParentReadsItsResult) {
  using core::Verdict;
  toHub();
  EXPECT_EQ(core::decideCheck(root(), nullptr), Verdict::None);
  show();
  tick(5);
  EXPECT_EQ(core::decideCheck(root(), check_.get()), Verdict::Miss);
  EXPECT_EQ(check_->currentFrame(), QuickTimeCheck::kFailed);
  EXPECT_TRUE(check_->isPlaying());
  call([&] { scene()->removeChild(check_.get()); });
  show();
  tap(atLocal(0, 0));
  tick();
  EXPECT_EQ(core::decideCheck(root(), check_.get()), Verdict::Hit);
  EXPECT_EQ(check_->currentFrame(), QuickTimeCheck::kWon);
  call([&] { scene()->removeChild(check_.get()); });
  tick();
  EXPECT_EQ(core::decideCheck(root(), check_.get()), Verdict::None);
}

// While the rewind runs a check that comes on screen makes no record, and one landing on its
// frame 96 opens no panel.
TEST_F(QuickTimeCheckTest, DuringTheRewindItDoesNothing) {
  toHub();
  call([&] { core::animFlush(root()); });
  ASSERT_TRUE(root().rewindRuns());
  show();
  EXPECT_EQ(scenes::checkWin(check_.get()), nullptr);
  EXPECT_FALSE(check_->isPlaying());
  call([&] { check_->gotoAndPlay(QuickTimeCheck::kPanel - 1); });
  tick();
  EXPECT_EQ(root().fromFailCombo, 1);
  EXPECT_EQ(screenClass(), "panell_7");
  call([&] { root().changeMenu(6); });
  EXPECT_EQ(screenClass(), "panell_7");
  rt::ClipRef shown = check_;
  show();
  EXPECT_EQ(core::decideCheck(root(), shown.get()), core::Verdict::None);
}

}  // namespace
}  // namespace qm::test
