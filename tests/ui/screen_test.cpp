// The screen life cycle, the holders, the layout by the screen-fit record and the drift.
#include "ui/screen.h"

#include <gtest/gtest.h>

#include <cmath>

#include "content/root_places.h"
#include "tests/core/game_fixture.h"

namespace qm::test {
namespace {

namespace r = content::root;

TEST_F(GameTest, AScreenShowsFromTheFrameAfterItsBuild) {
  runToMainMenu();
  call([&] { root().changeMenu(3); });
  auto* options = dynamic_cast<ui::Screen*>(screen());
  ASSERT_NE(options, nullptr);
  EXPECT_FALSE(options->visible());
  EXPECT_FALSE(options->isBuilt());
  // Showing takes two ticks: the first builds the screen while it is still hidden, the second
  // shows it. Anything that looks at a new screen has to wait for both.
  tick();
  EXPECT_TRUE(options->isBuilt());
  EXPECT_FALSE(options->visible()) << "invisible on its build frame";
  EXPECT_FALSE(options->isPlaying());
  tick();
  EXPECT_TRUE(options->visible());
}

TEST_F(GameTest, AScreenThatLeavesWithItsHolderStopsItsWork) {
  runToMainMenu();
  // Holds the screen past its holder's removal, so its flags can still be read below.
  const rt::ClipRef menu = screen()->shared_from_this();
  ASSERT_TRUE(menu->runsEveryFrame());
  call([&] { root().gotoSubMenu(); });
  EXPECT_FALSE(menu->inTree());
  // The screen leaves the tree at once; the stopped handlers and the dropped record are checked
  // only after a tick, which lets the handler see that it is off stage.
  tick();
  EXPECT_FALSE(menu->runsEveryFrame());
  EXPECT_FALSE(dynamic_cast<ui::Screen&>(*menu).isBuilt()) << "its record is dropped";
  EXPECT_FALSE(menu->child("mc_1")->runsEveryFrame());
}

TEST_F(GameTest, TheChapterHolderOpensTheChapterCompleteScreenOnce) {
  runToMainMenu();
  // The value 2 asks the holder for submenuu_5 and has to be set before it opens. It is back at 1
  // afterwards, so the next opening does not show that screen again.
  root().fromFinishChapter = 2;
  call([&] { root().gotoSubMenu(); });
  tick(2);
  EXPECT_EQ(screenClass(), "submenuu_5");
  EXPECT_EQ(root().fromFinishChapter, 1);
  EXPECT_EQ(root().music, 5);
  tick(2);
  ASSERT_TRUE(tapButton(screenButton("mc_1")));  // continue: the chapter select hands on at once
  tickUntil([&] { return screenClass() == "submenuu_6"; }, 5);
  EXPECT_EQ(screenClass(), "submenuu_6");
}

struct Device {
  double w, h;
};

class Layout : public GameTest, public testing::WithParamInterface<Device> {};

TEST_P(Layout, AnchoredChildrenAndBackgroundsFollowTheMargins) {
  setDevice(GetParam().w, GetParam().h);
  runToMainMenu();
  const rt::ScreenFit& rd = root().rd;
  rt::Clip* menu = screen();
  // A right-anchored x gains the margin and a left-anchored one loses it: with an adjustX of 50
  // this button moves from 700 to 750 and the version text from 8 to -42.
  EXPECT_DOUBLE_EQ(menu->child("mc_4")->x(), 700 + rd.adjustX);  // top right
  EXPECT_DOUBLE_EQ(menu->child("mc_4")->y(), 40 - rd.adjustY);
  EXPECT_DOUBLE_EQ(menu->child("txx_1")->x(), 8 - rd.adjustX);  // bottom left
  EXPECT_DOUBLE_EQ(menu->child("txx_1")->y(), 438 + rd.adjustY);
  EXPECT_DOUBLE_EQ(menu->child("mc_1")->x(), 220) << "not anchored";
  EXPECT_EQ(*menu->child("txx_1")->text("txx"), "v 1.0.22");
  const rt::Clip* bg = menu->child("bg");
  EXPECT_DOUBLE_EQ(bg->x(), rd.bgX);
  EXPECT_DOUBLE_EQ(bg->y(), rd.bgY - 75);
  EXPECT_DOUBLE_EQ(bg->scaleX(), rd.bgScale);
  EXPECT_DOUBLE_EQ(bg->scaleY(), rd.bgScale);
  call([&] { root().changeMenu(8); });
  tick();
  EXPECT_DOUBLE_EQ(screen()->child("mc_0")->x(), 40 - rd.adjustX);  // top left
  EXPECT_DOUBLE_EQ(screen()->child("mc_0")->y(), 80 - rd.adjustY);
  EXPECT_DOUBLE_EQ(screen()->child("bg")->y(), rd.bgY) << "the clear-save screen's own rule";
  rt::Clip* cursor = find("cursor");
  for (const rt::Vec2 far : {rt::Vec2{-3000, -3000}, rt::Vec2{3000, 3000}}) {
    stage().pointerMove(far);
    tick();
    const double sx = far.x < 0 ? -rd.adjustX : 800 + rd.adjustX;
    const double sy = far.y < 0 ? -rd.adjustY : 450 + rd.adjustY;
    EXPECT_DOUBLE_EQ(cursor->x(), sx) << "the pointer stays in the visible area";
    EXPECT_DOUBLE_EQ(cursor->y(), sy);
  }
}

// One device has the 16:9 shape of the 800 by 450 design, one is wider at 2:1 and one taller at
// 4:3, so side and top margins are both tried.
INSTANTIATE_TEST_SUITE_P(Devices, Layout,
                         testing::Values(Device{800, 450}, Device{1800, 900}, Device{1024, 768}));

TEST_F(GameTest, TheMainMenuDriftsItsLogoAndCharacters) {
  runToMainMenu();  // the menu's first handler run has made one drift step
  rt::Clip* logo = screen()->child("logo");
  rt::Clip* chars = screen()->child("chars");
  rt::Clip* curves = logo->child("moveBoxx");
  ASSERT_NE(curves, nullptr);
  EXPECT_FALSE(curves->visible());
  EXPECT_EQ(curves->currentFrame(), 51);
  EXPECT_EQ(curves->child("boxx")->currentFrame(), 191);
  rt::Clip* charCurves = chars->child("moveBoxx");
  EXPECT_EQ(charCurves->currentFrame(), 101);
  // The curves have 240 frames, so one step past 240 is frame 1.
  EXPECT_EQ(charCurves->child("boxx")->currentFrame(), 1) << "a phase of 240 wraps to 1";
  const double dx = curves->child("boxx")->x(), dy = curves->child("boxx")->child("boxx")->y();
  EXPECT_DOUBLE_EQ(logo->x(), 400 + dx * 0.5);
  EXPECT_DOUBLE_EQ(logo->y(), 110 + dy * 0.5);
  // The first tenth turns the offsets into a target angle and the second is the single easing step
  // from 0: offsets adding up to 10 aim at 1 degree and give 0.1 after one step.
  EXPECT_DOUBLE_EQ(logo->rotation(), (dx + dy) * 0.1 * 0.1) << "eased by a tenth";
  tick(240);
  EXPECT_EQ(curves->currentFrame(), 51) << "the curves loop over 240 frames";
  EXPECT_NE(std::abs(dx) + std::abs(dy), 0) << "the curves move";
}

TEST_F(GameTest, CreditsFollowTheirCurveRotationAtOnce) {
  runToMainMenu();
  call([&] { root().changeMenu(5); });
  tick(3);
  rt::Clip* box = screen()->child("boxx");
  rt::Clip* curves = box->child("moveBoxx");
  ASSERT_NE(curves, nullptr);
  const double dx = curves->child("boxx")->x(), dy = curves->child("boxx")->child("boxx")->y();
  // No easing here: offsets adding up to 10 give the whole 1 degree, where the logo's first step
  // gives a tenth of it.
  EXPECT_NEAR(box->rotation(), (dx + dy) * 0.1, 1e-9);
  EXPECT_EQ(*box->child("title_1")->text("txx_1"), "CREDITS");
  const std::string body = *box->child("title_2")->text("txx_1");
  // The line breaks on both sides prove that the credit fills a line by itself, and the check
  // below that no separator is left.
  EXPECT_NE(body.find("\nDESIGN ODA RENHOLM\n"), std::string::npos)
      << "one credit a line: " << body;
  EXPECT_EQ(body.find(" - "), std::string::npos) << body;
}

}  // namespace
}  // namespace qm::test
