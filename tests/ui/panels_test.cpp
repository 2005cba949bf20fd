// The heads-up display and the pause panel.
#include <gtest/gtest.h>

#include "content/links.h"
#include "content/root_places.h"
#include "core/progress.h"
#include "tests/core/level_fixture.h"

namespace qm::test {
namespace {

namespace r = content::root;

// open() jumps to a panel by its number, without the button a player would use, and ticks twice to
// let it build.
class Panels : public ::testing::Test, public LevelGame {
 protected:
  void open(int menu) {
    call([&] { root().changeMenu(menu); });
    tick(2);
  }
};

TEST_F(Panels, TheHudShowsOnlyWhileThePlayerPicks) {
  struct Case {
    const char* what;
    int act, anim;
    bool shown;
  };
  core::GameRoot& g = enter({1, 2, 3});
  tick();
  EXPECT_EQ(*screen()->child("eyes")->text("txx"), "3/20");
  EXPECT_EQ(g.pausedd, 1);
  // Both values count: act 2 hides the display, and so does act 1 during scene 31; of these cases
  // only act 1 with scene 32 shows it.
  for (const Case c : {Case{"a scene runs", 2, 4, false}, Case{"the intro", 1, 31, false},
                       Case{"picking", 1, 32, true}}) {
    g.act = c.act;
    g.anim = c.anim;
    tick();
    EXPECT_EQ(screen()->visible(), c.shown) << c.what;
  }
  g.act = 2;
  tick();
  // The tap's result is not checked; the proof is that the same panel is still open two ticks
  // later.
  tapButton(screenButton("mc_2"));
  tick(2);
  EXPECT_EQ(screenClass(), "panell_1") << "a hidden panel takes no press";
}

TEST_F(Panels, PauseAndResumeRebuildTheCounter) {
  core::GameRoot& g = enter({1});
  tick();
  ASSERT_TRUE(tapButton(screenButton("mc_2")));
  tick(3);
  ASSERT_EQ(screenClass(), "panell_2");
  EXPECT_EQ(g.pausedd, 2);
  EXPECT_EQ(*screen()->child("title_1")->text("txx_1"), g.tx(35, 2));
  g.userVars->set(core::killKey(1, 9), 2);  // counted by the next heads-up display
  ASSERT_TRUE(tapButton(screenButton("mc_1")));
  tick(3);
  EXPECT_EQ(screenClass(), "panell_1");
  EXPECT_EQ(g.pausedd, 1);
  // The kill stored at the start and the one written during the pause: 1 + 1.
  EXPECT_EQ(*screen()->child("eyes")->text("txx"), "2/20");
}

TEST_F(Panels, TheWalkthroughLinkAndTheWayToTheMainMenu) {
  core::GameRoot& g = enter({1});
  tick();
  ASSERT_TRUE(tapButton(screenButton("mc_1")));
  ASSERT_EQ(ports.links.opened.size(), 1u);
  EXPECT_EQ(ports.links.opened[0], content::kWalkthroughLink);
  tick();
  // The link button is back at act 1 a tick after its press, and the display stays open.
  EXPECT_EQ(screenButton("mc_1")->num("act"), 1);
  EXPECT_EQ(screenClass(), "panell_1");
  // Goes straight to the pause panel, whose mc_3 leads to the main menu.
  open(2);
  tick();
  ASSERT_TRUE(tapButton(screenButton("mc_3")));
  tick();
  EXPECT_EQ(g.currentFrame(), r::kMainMenu);
  EXPECT_FALSE(g.hasHandler(core::kGameplayHandler)) << "gameplay ends";
}

}  // namespace
}  // namespace qm::test
