// The pointer, the splash, the branding button and the loading screen.
#include <gtest/gtest.h>

#include <map>

#include "content/links.h"
#include "content/root_places.h"
#include "runtime/cue.h"
#include "tests/core/game_fixture.h"

namespace qm::test {
namespace {

namespace r = content::root;

// Searches only the root's direct children and returns null when the splash is not among them. The
// pointer does not own the clip.
rt::Clip* splashOf(const core::GameRoot& root) {
  for (const rt::ClipRef& c : root.children())
    if (c->className() == "Tollbrook_SplashScreen_Mc_11_3") return c.get();
  return nullptr;
}

TEST_F(GameTest, ThePointerStaysInTheVisibleArea) {
  setDevice(1800, 900);  // 50 units of margin left and right
  runToMainMenu();
  rt::Clip* cursor = find("cursor");
  ASSERT_NE(cursor, nullptr);
  EXPECT_TRUE(cursor->passThrough());
  // With the stage 450 units high, 900 pixels give a scale of 2, so 1800 pixels span 900 units,
  // from -50 to 850. A touch at (2000, -300) is thus held at (850, 0), and one inside the area
  // stays as it is.
  const struct {
    rt::Vec2 touch, shown;
  } cases[] = {{{-500, 900}, {-50, 450}}, {{2000, -300}, {850, 0}}, {{123, 45}, {123, 45}}};
  for (const auto& c : cases) {
    stage().pointerMove(c.touch);
    tick();
    EXPECT_DOUBLE_EQ(cursor->x(), c.shown.x);
    EXPECT_DOUBLE_EQ(cursor->y(), c.shown.y);
  }
  EXPECT_EQ(root().childAt(root().numChildren() - 1), cursor) << "on top of everything";
}

TEST_F(GameTest, ThePointerHidesOnTheSplashTheLoadingScreenAndThePickTimer) {
  storeProgress({5});
  start();
  rt::Clip* cursor = find("cursor");
  tick(5);
  EXPECT_FALSE(cursor->visible()) << "splash";
  runToMainMenu();
  EXPECT_TRUE(cursor->visible()) << "main menu";
  pressPlay();
  tick();
  EXPECT_TRUE(cursor->visible()) << "chapter start";
  ASSERT_TRUE(tapButton(screenButton("mc_1")));
  tick(2);
  EXPECT_FALSE(cursor->visible()) << "loading";
  tickUntil([&] { return root().inScene(r::kScene2); }, 200);
  root().act = 1;
  tick();
  EXPECT_TRUE(cursor->visible()) << "picking";
  // act stays 2 for both checks that follow, so the change from hidden to shown comes from the
  // timer alone.
  root().act = 2;
  root().animGoTimer = 30;
  tick();
  EXPECT_FALSE(cursor->visible()) << "pick timer";
  root().animGoTimer = 0;
  tick();
  EXPECT_TRUE(cursor->visible()) << "a scene plays";
}

TEST_F(GameTest, APressHidesTheSystemPointer) {
  runToMainMenu();
  tick();
  EXPECT_FALSE(ports.app.pointerHidden);
  stage().pointerDown({700, 300});
  tick();
  EXPECT_TRUE(ports.app.pointerHidden);
  EXPECT_EQ(root().pressed, 2);
  stage().pointerUp({700, 300});
  tick();
  EXPECT_EQ(root().pressed, 1);
  EXPECT_TRUE(ports.app.pointerHidden) << "nothing shows it again";
}

TEST_F(GameTest, TheSplashJoltsFromItsFrame37AndSettlesHome) {
  start(3);
  rt::Clip* splash = splashOf(root());
  // Frame 37 itself must still find the splash at home; the first offset comes one tick later.
  tickUntil([&] { return splash->currentFrame() == 37; }, 40);
  EXPECT_DOUBLE_EQ(splash->x(), 0);
  EXPECT_DOUBLE_EQ(splash->y(), 0);
  tick();
  EXPECT_NE(splash->x(), 0) << "the first jolt";
  double biggest = 0;
  // The tick of the first jolt and these 24 make the 25 steps in the bound: 25 times 12.5 is
  // 312.5.
  for (int i = 0; i < 24; ++i) {
    tick();
    biggest = std::max(biggest, std::abs(splash->x()));
  }
  EXPECT_LT(biggest, 25 * 25 / 2.0) << "25 steps of less than 12.5 each";
  tick(60);
  EXPECT_NEAR(splash->x(), 0, 0.01);
  EXPECT_NEAR(splash->y(), 0, 0.01);
  tap({400, 225});  // a tap on the splash does nothing
  tick();
  EXPECT_EQ(root().currentFrame(), r::kSplashWait);
}

TEST_F(GameTest, TheBrandingButtonOpensTheCataloguePage) {
  storeProgress({5});
  runToMainMenu();
  runToGameplay();
  tick();
  ASSERT_TRUE(tapButton(find("btBranding")));
  // Asserted, so that the next line is not reached with an empty list.
  ASSERT_EQ(ports.links.opened.size(), 1u);
  EXPECT_EQ(ports.links.opened[0], content::kCatalogueLink);
}

TEST_F(GameTest, EachLoadingScreenDrawsOneOfFivePictures) {
  start(11);
  std::map<int, int> pictures;
  for (int i = 0; i < 4000; ++i) {
    rt::ClipRef loading = stage().make("loading");
    call([&] { root().addChild(loading); });
    ++pictures[rt::childPath(*loading, "dudeFall.boxx")->currentFrame()];
    root().removeChild(loading.get());
  }
  ASSERT_EQ(pictures.size(), 5u);
  // The outer pictures come half as often as the inner ones, 1/8 against 1/4 of 4000 draws: 500 +
  // 3 * 1000 + 500 = 4000. The margins are more than four standard deviations (about 21 and 27),
  // so chance alone should hardly ever break them.
  EXPECT_NEAR(pictures[1], 500, 100);
  EXPECT_NEAR(pictures[2], 1000, 130);
  EXPECT_NEAR(pictures[3], 1000, 130);
  EXPECT_NEAR(pictures[4], 1000, 130);
  EXPECT_NEAR(pictures[5], 500, 100);
}

}  // namespace
}  // namespace qm::test
