// The main menu's and the options screen's switches, the stored quality, the clear-save
// button, the full-screen box, the way back and the developer gesture.
#include <gtest/gtest.h>

#include "content/art_kit.h"
#include "content/root_places.h"
#include "tests/core/game_fixture.h"
#include "ui/button.h"

namespace qm::test {
namespace {

namespace r = content::root;

// Looks up buttons by name for each use, since choosing a quality rebuilds the options screen and
// leaves earlier button pointers behind. openOptions goes there by changeMenu once the main menu
// is up, while press taps as a player does.
class Options : public GameTest {
 protected:
  void openOptions() {
    call([&] { root().changeMenu(3); });
    tick(2);
    ASSERT_EQ(screenClass(), "menuu_3");
  }
  // Null when the named clip is missing or not a Button, so callers that use the record directly
  // must name a button of the open screen.
  ui::ButtonRecord* rec(std::string_view name) const {
    auto* b = dynamic_cast<ui::Button*>(screenButton(name));
    return b ? b->aa() : nullptr;
  }
  // Taps a button of the open screen, then lets a screen it opens build and show.
  bool press(std::string_view name) {
    const bool ok = tapButton(screenButton(name));
    tick(3);
    return ok;
  }
  // Takes the game as an argument because some tests build their own instead of using the fixture.
  // Bank and number must both match, and each match adds 1.
  int clickSounds(const GameFixture& f) const {
    int n = 0;
    for (const auto& s : f.ports.sound.played) n += s.bank == "interface" && s.sound == 4;
    return n;
  }
};

TEST_F(Options, QualityButtonsStoreAndApplyAtOnce) {
  struct Case {
    const char* button;
    int stQual;
    rt::Quality shown;
  };
  runToMainMenu();
  openOptions();
  for (const Case c : {Case{"mc_5", 3, rt::Quality::Low}, Case{"mc_4", 2, rt::Quality::Medium},
                       Case{"mc_3", 1, rt::Quality::High}}) {
    SCOPED_TRACE(c.button);
    const rt::Clip* before = screen();
    ASSERT_TRUE(press(c.button));
    EXPECT_EQ(root().st_qual, c.stQual);
    // Throws, and so fails the test, if the entry is missing or not a double.
    EXPECT_EQ(std::get<double>(ports.store.get("qual")), c.stQual) << "stored at once";
    EXPECT_EQ(ports.app.quality, c.shown);
    EXPECT_NE(screen(), before) << "the options screen is rebuilt";
    EXPECT_EQ(screenClass(), "menuu_3");
  }
  // Low is set first, so that the high quality on the main menu cannot be left over from the
  // loop's last case.
  press("mc_5");
  press("mc_0");
  EXPECT_EQ(screenClass(), "menuu_2");
  EXPECT_EQ(ports.app.quality, rt::Quality::High) << "menus show at high quality";
}

TEST_F(Options, ClearSaveIsDisabledWithNoStoredProgress) {
  struct Case {
    bool stored;
    const char* after;
  };
  for (const Case c : {Case{false, "menuu_3"}, Case{true, "menuu_8"}}) {
    SCOPED_TRACE(c.stored);
    GameFixture f;
    // An empty kill list still leaves a stored record, and that record, not a kill, is what
    // enables the button.
    if (c.stored) f.storeProgress({});
    f.runToMainMenu();
    f.call([&] { f.root().changeMenu(3); });
    f.tick(3);
    rt::Clip* clear = f.screenButton("mc_6");
    EXPECT_EQ(clear->currentFrame(), c.stored ? ui::kButtonNormal : ui::kButtonDisabled);
    const int clicks = clickSounds(f);
    f.tapButton(clear);
    EXPECT_EQ(clickSounds(f), clicks + 1) << "the click sound plays either way";
    f.tick(3);
    EXPECT_EQ(f.screenClass(), c.after);
  }
}

TEST_F(Options, ClearingFromTheConfirmationEmptiesTheStoreAndDisablesTheButton) {
  storeProgress({3});
  runToMainMenu();
  openOptions();
  ASSERT_TRUE(press("mc_6"));
  ASSERT_EQ(screenClass(), "menuu_8");
  const int clicks = clickSounds(*this);
  tapButton(screenButton("mc_2"));  // cancel presses the back button through its record
  tick();
  EXPECT_EQ(screenClass(), "menuu_8");
  // The first tick only sets the back button's act to 2; the second acts on it and changes the
  // screen. Going through the record bypasses the tap, so no second click sounds.
  EXPECT_EQ(screenButton("mc_0")->num("act"), 2);
  tick();
  EXPECT_EQ(screenClass(), "menuu_3");
  EXPECT_EQ(clickSounds(*this), clicks + 1) << "only the cancel button's click";
  tick(2);
  press("mc_6");
  press("mc_1");  // confirm: the store is emptied and the game starts again
  // monostate stands for no entry at all, as opposed to an entry with no kills.
  EXPECT_TRUE(std::holds_alternative<std::monostate>(ports.store.get("userVars")));
  runToMainMenu();
  openOptions();
  tick();
  EXPECT_EQ(screenButton("mc_6")->currentFrame(), ui::kButtonDisabled);
}

TEST_F(Options, BackLeadsToScreenTwoOfItsHolder) {
  struct Case {
    bool inGameplay;
    const char* back;
  };
  // The same options screen opens from the main menu and from the pause panel, and its back button
  // must return to whichever holder it was opened in.
  for (const Case c : {Case{false, "menuu_2"}, Case{true, "panell_2"}}) {
    SCOPED_TRACE(c.back);
    GameFixture f;
    f.storeProgress({1});
    f.runToMainMenu();
    if (c.inGameplay) {
      f.runToGameplay();
      f.tick(2);
      ASSERT_TRUE(f.tapButton(f.screenButton("mc_2")));  // the HUD's pause
      f.tick(3);
      ASSERT_EQ(f.screenClass(), "panell_2");
      ASSERT_TRUE(f.tapButton(f.screenButton("mc_2")));  // the pause panel's options
    } else {
      ASSERT_TRUE(f.tapButton(f.screenButton("mc_5")));
    }
    f.tick(3);
    ASSERT_EQ(f.screenClass(), "menuu_3");
    if (c.inGameplay) {
      EXPECT_EQ(f.root().pausedd, 2) << "the game stays paused";
    }
    f.tapButton(f.screenButton("mc_0"));
    f.tick();
    EXPECT_EQ(f.screenClass(), c.back);
    if (c.inGameplay) {
      EXPECT_EQ(f.root().pausedd, 2);
    }
  }
}

TEST_F(Options, MusicAndSoundSwitchesAreSharedAndShowWithinAFrame) {
  runToMainMenu();
  tick();
  // Icon 3 goes with noMuz 1 and icon 4 with 2; for sound, 5 and 6 go with noSfx 1 and 2.
  EXPECT_EQ(rec("mc_4")->iconn, 3) << "music on";
  tapButton(screenButton("mc_4"));
  tick();
  EXPECT_EQ(root().noMuz, 2);
  EXPECT_EQ(rec("mc_4")->iconn, 3) << "the icon is written before the press is read";
  tick();
  EXPECT_EQ(rec("mc_4")->iconn, 4);
  openOptions();
  tick();
  EXPECT_EQ(rec("mc_1")->iconn, 4) << "the options show the main menu's switch";
  EXPECT_EQ(rec("mc_2")->iconn, 5);
  press("mc_1");
  press("mc_2");
  EXPECT_EQ(root().noMuz, 1);
  EXPECT_EQ(root().noSfx, 2);
  tick();
  EXPECT_EQ(rec("mc_1")->iconn, 3);
  EXPECT_EQ(rec("mc_2")->iconn, 6);
}

// The switches that are on and the quality in force show lit; other icon buttons never do.
TEST_F(Options, TheChosenSettingsShowLit) {
  struct Case {
    const char* what;
    int noMuz, noSfx, stQual;
    bool lit[5];  // mc_1 to mc_5
  };
  runToMainMenu();
  openOptions();
  constexpr const char* kButtons[] = {"mc_1", "mc_2", "mc_3", "mc_4", "mc_5"};
  for (const Case c : {Case{"all on, high", 1, 1, 1, {true, true, true, false, false}},
                       Case{"music off, low", 2, 1, 3, {false, true, false, false, true}},
                       Case{"both off, medium", 2, 2, 2, {false, false, false, true, false}}}) {
    SCOPED_TRACE(c.what);
    // Written straight to the root without a button press, so the lights must follow the state
    // itself and not the last tap. The number of the lit quality button is st_qual + 2: 1 lights
    // mc_3, 3 lights mc_5.
    root().noMuz = c.noMuz;
    root().noSfx = c.noSfx;
    root().st_qual = c.stQual;
    tick(2);  // the screen writes the records, the buttons show them
    for (int i = 0; i < 5; ++i)
      EXPECT_EQ(screenButton(kButtons[i])->child("checkDot")->visible(), c.lit[i]) << kButtons[i];
  }
  EXPECT_FALSE(screenButton("mc_0")->child("checkDot")->visible()) << "the back button";
  press("mc_5");
  EXPECT_TRUE(screenButton("mc_5")->child("checkDot")->visible()) << "the rebuilt screen";
  EXPECT_FALSE(screenButton("mc_4")->child("checkDot")->visible());
}

TEST_F(Options, FullScreenBoxAndTheDisplayGoTogether) {
  runToMainMenu();
  ASSERT_TRUE(ports.app.full) << "start-up puts the display in full screen";
  openOptions();
  // Kept through the presses below: unlike a quality button, this box leaves the screen standing.
  rt::Clip* dot = screenButton("mc_7")->child("checkDot");
  EXPECT_FALSE(root().fullScreenOn.set);
  EXPECT_TRUE(dot->visible()) << "the box shows the display as it is";
  for (bool on : {false, true, false}) {
    press("mc_7");
    EXPECT_EQ(root().fullScreenOn.value, on);
    EXPECT_EQ(dot->visible(), on);
    EXPECT_EQ(ports.app.full, on);
  }
  // The stored choice is false by now while the display is full. Flipping the stored value would
  // give true and change nothing, so the press has to go by the display.
  ports.app.full = true;  // the desktop's own key switched it
  tick(2);
  EXPECT_TRUE(dot->visible());
  press("mc_7");
  EXPECT_FALSE(ports.app.full) << "the first press after it does switch";
  call([&] { root().changeMenu(3); });
  tick(2);
  EXPECT_FALSE(screenButton("mc_7")->child("checkDot")->visible()) << "a new screen shows it";
}

TEST_F(Options, CornerPressesAddTheDeveloperToolOnce) {
  runToMainMenu();
  openOptions();
  // One press takes two ticks, one held and one released, so the game sees both states.
  auto pressAt = [&](rt::Vec2 p) {
    stage().pointerDown(p);
    tick();
    stage().pointerUp(p);
    tick();
  };
  for (int i = 0; i < 10; ++i) pressAt({400, 420});  // outside the corner
  pressAt({100, 20});
  EXPECT_FALSE(root().TestToolMc);
  // Six presses in the corner are not enough; the seventh, at another point of it, adds the tool.
  // The eleven presses outside must not have counted, or the tool would have come sooner.
  for (int i = 0; i < 6; ++i) pressAt({790, 10});
  EXPECT_FALSE(root().TestToolMc);
  pressAt({770, 40});
  ASSERT_TRUE(root().TestToolMc);
  EXPECT_EQ(root().childAt(0), root().TestToolMc.get()) << "the root's bottom child";
  const rt::Clip* tool = root().TestToolMc.get();
  for (int i = 0; i < 8; ++i) pressAt({790, 10});
  EXPECT_EQ(root().TestToolMc.get(), tool);
  EXPECT_EQ(root().childIndex(tool), root().numChildren() - 1) << "the tool keeps itself on top";
  // Counts by class, so a second tool would be found even if the member still pointed to the
  // first.
  int tools = 0;
  for (const rt::ClipRef& c : root().children()) tools += c->className() == "TestToolMc";
  EXPECT_EQ(tools, 1);
}

}  // namespace
}  // namespace qm::test
