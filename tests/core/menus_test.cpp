// Screen switching, the display quality rule and the device keys.
#include <gtest/gtest.h>

#include "content/root_places.h"
#include "tests/core/game_fixture.h"

namespace qm::test {
namespace {

namespace r = content::root;

// The screens a holder holds (children that are not holder art).
int screensIn(const rt::Clip& holder) {
  int n = 0;
  for (const rt::ClipRef& c : holder.children())
    if (c->className().starts_with("menuu_") || c->className().starts_with("submenuu_") ||
        c->className().starts_with("panell_"))
      ++n;
  return n;
}

class Menus : public GameTest {
 protected:
  // The stored kill matters to the tests that go on from here: play then opens the chapter start
  // instead of the story place.
  void SetUp() override {
    storeProgress({5});
    runToMainMenu();
  }
  void toGameplay() {
    runToGameplay();
    // The HUD is opened through changeMenu() after gameplay is entered, and these ticks give it
    // time to come up.
    tick(2);
  }
};

TEST_F(Menus, NestedChangeMenuLeavesOneScreen) {
  struct Case {
    bool inGameplay;
    int first, then;
    const char* expected;
  };
  // In these cases the frame the holder moves to opens a screen by itself, so one change of menu
  // runs inside another, and still just one screen may be left. The gameplay rows come last, as
  // the walk to gameplay has to start from the main menu.
  const Case cases[] = {
      {false, 3, 2, "menuu_2"},  // the main-menu holder's frame 2 opens screen 2 itself
      {false, 5, 2, "menuu_2"},
      {true, 5, 1, "panell_1"},  // the panel holder's frame 1 opens the HUD itself
      {true, 2, 1, "panell_1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.first << " then " << c.then);
    if (c.inGameplay && !root().inScene(r::kScene2)) toGameplay();
    call([&] { root().changeMenu(c.first); });
    tick(2);
    // Kept so that the replaced screen can be looked at after the switch.
    rt::Clip* old = screen();
    call([&] { root().changeMenu(c.then); });
    rt::Clip* holder = root().holderHere();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->currentFrame(), c.then);
    EXPECT_EQ(screensIn(*holder), 1);
    EXPECT_EQ(screenClass(), c.expected);
    EXPECT_EQ(root().menuOn, c.then);
    EXPECT_FALSE(old->inTree());
    // The old screen leaves the tree at once, but its handlers go only in the next tick. The count
    // is therefore taken in between.
    const std::size_t handlers = stage().handlerCount();
    tick();
    EXPECT_LT(stage().handlerCount(), handlers) << "the old screen cleans up";
  }
}

TEST_F(Menus, NumbersWithoutAScreenAndPlacesWithoutAHolderDoNothingMore) {
  rt::Clip* before = screen();
  call([&] { root().changeMenu(7); });  // no screen 7 in the main-menu holder
  // An unknown number leaves the same clip in place, and the holder does not move from frame 2.
  EXPECT_EQ(screen(), before);
  EXPECT_EQ(root().holderHere()->currentFrame(), 2);
  call([&] { root().gotoLoadingGameplay(); });
  call([&] { root().changeMenu(3); });
  // The loading place has no holder, yet the number is still taken over into `menuOn`.
  EXPECT_EQ(root().menuOn, 3);
  EXPECT_EQ(root().holderHere(), nullptr);
}

TEST_F(Menus, CheckQual) {
  struct Case {
    bool inGameplay;
    int menuOn;
    int stQual;
    rt::Quality expected;
  };
  // Settings 0, 1 and 2 give low, high and medium both in the menu and in gameplay. Setting 3
  // depends on what is shown: high on menu screens 2 and 8 but low on screen 3.
  const Case cases[] = {
      {false, 2, 3, rt::Quality::High},   {false, 3, 3, rt::Quality::Low},
      {false, 3, 2, rt::Quality::Medium}, {false, 3, 1, rt::Quality::High},
      {false, 3, 0, rt::Quality::Low},    {false, 8, 3, rt::Quality::High},
      {true, 1, 2, rt::Quality::Medium},  {true, 2, 0, rt::Quality::Low},
      {true, 1, 1, rt::Quality::High},
  };
  for (const Case& c : cases) {
    if (c.inGameplay && !root().inScene(r::kScene2)) toGameplay();
    // The fields are set directly, without changeMenu(), so that checkQual() is tested alone and
    // no screen has to exist for the number.
    root().menuOn = c.menuOn;
    root().st_qual = c.stQual;
    root().checkQual();
    EXPECT_EQ(ports.app.quality, c.expected) << c.inGameplay << " " << c.menuOn << " " << c.stQual;
  }
}

TEST_F(Menus, LoadingFrameAppliesTheQuality) {
  // Setting 3 is the one that tells the places apart: it gives high on the loading frame and low
  // once the HUD is up.
  root().st_qual = 3;
  call([&] { root().gotoLoadingGameplay(); });
  EXPECT_EQ(ports.app.quality, rt::Quality::High);  // not in gameplay yet
  tickUntil([&] { return root().inScene(r::kScene2); }, 200);
  tick(2);  // the HUD is opened by changeMenu, which applies the setting
  EXPECT_EQ(ports.app.quality, rt::Quality::Low);
}

TEST_F(Menus, BackAndMenuKeysOnTheMainMenu) {
  root().backTakeOver(2);  // the main menu itself: nothing
  EXPECT_EQ(screenClass(), "menuu_2");
  call([&] { root().changeMenu(3); });
  tick(2);
  root().backTakeOver(2);  // straight back to the main menu
  EXPECT_EQ(screenClass(), "menuu_2");
  call([&] { root().changeMenu(5); });
  tick(2);
  stage().keyDown({rt::Key::Back});  // presses the credits' back button
  EXPECT_EQ(screenClass(), "menuu_5");
  // The key only marks the button as pressed, with `act` 2. The button does its work in the next
  // tick, which is why the credits are still shown here.
  EXPECT_EQ(screen()->child("mc_0")->num("act"), 2);
  tick();
  EXPECT_EQ(screenClass(), "menuu_2");
  EXPECT_FALSE(ports.app.quitRequested);
  tick(2);
  // Counted before the key, to show that quitting also writes the store.
  const int flushes = ports.store.flushes;
  stage().keyDown({rt::Key::Back});  // on the main menu: quit
  EXPECT_TRUE(ports.app.quitRequested);
  EXPECT_GT(ports.store.flushes, flushes);
}

TEST_F(Menus, KeysOnTheChapterScreensAndElsewhere) {
  pressPlay();
  ASSERT_EQ(screenClass(), "submenuu_6");
  stage().keyDown({rt::Key::Back});
  stage().keyDown({rt::Key::Search});
  EXPECT_EQ(screenClass(), "submenuu_6");
  EXPECT_EQ(root().currentFrame(), r::kChapterScreens);
  // The menu key jumps inside the key call itself, so the new frame is checked without a tick.
  // Back and search leave the chapter start as it is.
  stage().keyDown({rt::Key::Menu});
  EXPECT_EQ(root().currentFrame(), r::kMainMenu);
  call([&] { root().gotoLoadingGameplay(); });
  // The loading frame answers none of the three keys, and back does not quit from there either.
  for (rt::Key k : {rt::Key::Back, rt::Key::Menu, rt::Key::Search}) stage().keyDown({k});
  EXPECT_EQ(root().currentFrame(), r::kLoading);
  EXPECT_FALSE(ports.app.quitRequested);
}

TEST_F(Menus, KeysInGameplay) {
  toGameplay();
  core::GameRoot& g = root();
  struct Case {
    const char* what;
    int panel;  // screen open before the key, 0 = keep
    int pausedd, act;
    rt::Key key;
    const char* screenAfter;
    int pausedAfter, actAfter;
  };
  // The rows run in one game and lean on each other. A panel of 0 keeps the screen the row before
  // left: the second row needs the pause panel opened by the first, and the third needs the HUD
  // that the second went back to. New rows should go in with that in mind.
  const Case cases[] = {
      {"menu on the HUD pauses", 1, 1, 1, rt::Key::Menu, "panell_2", 2, 1},
      {"menu on the pause panel resumes", 0, 2, 1, rt::Key::Menu, "panell_1", 1, 1},
      {"back while running does nothing", 0, 1, 1, rt::Key::Back, "panell_1", 1, 1},
      {"back on the pause panel resumes", 2, 2, 2, rt::Key::Back, "panell_1", 1, 2},
      {"back on another paused panel", 6, 2, 2, rt::Key::Back, "panell_6", 2, 2},
      {"menu on the options pauses", 3, 1, 1, rt::Key::Menu, "panell_2", 2, 1},
      {"menu on the clear-save screen", 8, 2, 1, rt::Key::Menu, "panell_1", 1, 1},
      {"menu on the kill banner does nothing", 5, 1, 2, rt::Key::Menu, "panell_5", 1, 2},
      {"menu on the failure panel does nothing", 6, 2, 2, rt::Key::Menu, "panell_6", 2, 2},
      {"menu on the rewind overlay does nothing", 7, 1, 2, rt::Key::Menu, "panell_7", 1, 2},
  };
  for (const Case& c : cases) {
    if (c.panel) call([&] { g.changeMenu(c.panel); });
    tick(2);
    // Set only after the panel has been opened and ticked, because building a panel writes
    // `pausedd` and would overwrite the value of the case.
    g.pausedd = c.pausedd;
    g.act = c.act;
    stage().keyDown({c.key});
    // The screen changes within the key call, so it is checked before any tick.
    EXPECT_EQ(screenClass(), c.screenAfter) << c.what;
    tick(2);  // the new panel's build sets `pausedd` too
    EXPECT_EQ(g.pausedd, c.pausedAfter) << c.what;
    // In each row `act` is the same before and after: the keys switch panels and the pause, but do
    // not touch whether a scene is under way.
    EXPECT_EQ(g.act, c.actAfter) << c.what;
  }
}

}  // namespace
}  // namespace qm::test
