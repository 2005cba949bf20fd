// The button clips on the real main menu and options screens.
#include "ui/button.h"

#include <gtest/gtest.h>

#include "content/links.h"
#include "tests/core/game_fixture.h"

namespace qm::test {
namespace {

// Drives the button clips through a running game: each test starts on the main menu, changes a
// button's record through aa() or moves and taps the pointer, then compares frames, recorded
// sounds, opened links and the screen's class. Writes to a record show only after a tick, while
// pointer moves change the frame and add sounds at once. The button lookup gives null when the
// named clip is not a ui::Button, and lastSound() needs at least one sound already played.
class Buttons : public GameTest {
 protected:
  void SetUp() override { runToMainMenu(); }
  ui::Button* button(std::string_view name) const {
    return dynamic_cast<ui::Button*>(screenButton(name));
  }
  std::size_t sounds() const { return ports.sound.played.size(); }
  const rt::RecordingSound::Played& lastSound() const { return ports.sound.played.back(); }
  void openOptions() {
    call([&] { root().changeMenu(3); });
    tick(2);
  }
};

TEST_F(Buttons, ClickOnADisabledButtonOnlySounds) {
  ui::Button* credits = button("mc_3");
  ASSERT_NE(credits, nullptr);
  credits->aa()->blocked = 2;
  tick();
  EXPECT_EQ(credits->currentFrame(), ui::kButtonDisabled);
  stage().pointerMove(buttonCentre(*credits));
  EXPECT_EQ(credits->currentFrame(), ui::kButtonDisabled) << "no hover frame when disabled";
  EXPECT_EQ(lastSound().bank, "interface");
  EXPECT_EQ(lastSound().sound, 2);
  // Counted after the roll-over sound, so the difference below is the click's sound alone.
  const std::size_t before = sounds();
  tapButton(credits);
  EXPECT_EQ(sounds(), before + 1);
  EXPECT_EQ(lastSound().sound, 4);
  // A blocked press leaves act at 1, so the tick that follows finds nothing to act on and the menu
  // stays.
  EXPECT_EQ(credits->aa()->act, 1);
  tick();
  EXPECT_EQ(screenClass(), "menuu_2");
  credits->aa()->blocked = 1;  // enabled again under the pointer: the normal frame
  tick();
  EXPECT_EQ(credits->currentFrame(), ui::kButtonNormal);
}

TEST_F(Buttons, RollOverAndOut) {
  ui::Button* play = button("mc_1");
  const std::size_t before = sounds();
  stage().pointerMove(buttonCentre(*play));
  EXPECT_EQ(play->currentFrame(), ui::kButtonHover);
  EXPECT_EQ(sounds(), before + 1);
  stage().pointerMove({790, 440});
  EXPECT_EQ(play->currentFrame(), ui::kButtonNormal);
  EXPECT_EQ(sounds(), before + 1) << "no sound on roll-out";
}

TEST_F(Buttons, LinkButtonOpensItsPageAndSetsAct) {
  ui::Button* more = button("mc_2");
  EXPECT_EQ(more->aa()->dalink, content::kCatalogueLink);
  tapButton(more);
  // Checked before the tick: the tap itself sets act to 2 and opens the page, and the next tick
  // puts act back to 1.
  EXPECT_EQ(more->aa()->act, 2);
  ASSERT_EQ(ports.links.opened.size(), 1u);
  EXPECT_EQ(ports.links.opened[0], content::kCatalogueLink);
  tick();
  EXPECT_EQ(more->aa()->act, 1) << "the owner only resets it";
  EXPECT_EQ(screenClass(), "menuu_2");
  more->aa()->dalink = "file:///etc/passwd";  // never opened
  tapButton(more);
  EXPECT_EQ(ports.links.opened.size(), 1u);
}

TEST_F(Buttons, PressByCodeActsWithoutSound) {
  ui::Button* credits = button("mc_3");
  const std::size_t before = sounds();
  // Writes the same act field that a tap sets, so the screen changes on the next tick without any
  // pointer event, and with it no sound or link.
  EXPECT_TRUE(credits->setNum("act", 2));
  tick();
  EXPECT_EQ(screenClass(), "menuu_5");
  EXPECT_EQ(sounds(), before);
  EXPECT_TRUE(ports.links.opened.empty());
}

TEST_F(Buttons, LabelCaseAndStyle) {
  ui::Button* play = button("mc_1");
  rt::Clip* label = play->child("txx");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->currentFrame(), 1);
  EXPECT_EQ(*label->text("txx_1"), "PLAY");
  // With uppercase at 1 the label keeps the case it was given; before this write the same button
  // showed PLAY in capitals.
  play->aa()->uppercase = 1;
  play->aa()->txx = "Play on";
  tick();
  EXPECT_EQ(*label->text("txx_1"), "Play on");
  // Language 4 moves the record to style 2, and the label follows to frame 2, where the text field
  // is txx_2 instead of txx_1.
  root().langue = 4;
  tick();
  EXPECT_EQ(play->aa()->txxSize, 2);
  EXPECT_EQ(label->currentFrame(), 2);
  EXPECT_EQ(*label->text("txx_2"), "Play on");
  root().langue = 1;
  tick();
  EXPECT_EQ(label->currentFrame(), 2) << "style 2 stays for the life of the record";
}

TEST_F(Buttons, IconArtIsReplacedOnlyWhenTheNumberChanges) {
  ui::Button* options = button("mc_5");
  auto* holder = dynamic_cast<ui::IconHolder*>(options->child("iconn"));
  ASSERT_NE(holder, nullptr);
  // The holder's frame is 10 plus the icon number: icon 1 gives 11, 7 gives 17, and 0 gives 10
  // with no art.
  EXPECT_EQ(holder->currentFrame(), 11);
  ASSERT_TRUE(holder->newIcon);
  EXPECT_EQ(holder->newIcon->className(), "iconn_1");
  const rt::Clip* first = holder->newIcon.get();
  options->aa()->iconn = 1;
  tick(2);
  EXPECT_EQ(holder->newIcon.get(), first) << "the same number makes no new art";
  options->aa()->iconn = 7;
  tick();
  EXPECT_EQ(holder->currentFrame(), 17);
  EXPECT_EQ(holder->newIcon->className(), "iconn_7");
  // One child means the old art was removed when the new art came in, not left beneath it.
  EXPECT_EQ(holder->numChildren(), 1);
  options->aa()->iconn = 0;
  tick();
  EXPECT_EQ(holder->currentFrame(), 10);
  EXPECT_FALSE(holder->newIcon);
  EXPECT_EQ(holder->numChildren(), 0);
}

TEST_F(Buttons, CheckMarkFollowsChecked) {
  openOptions();
  ui::Button* box = button("mc_7");
  ASSERT_NE(box, nullptr);
  rt::Clip* dot = box->child("checkDot");
  EXPECT_TRUE(dot->visible()) << "the screen writes the display's full screen: a mark";
  box->aa()->checked = {};  // unset shows no mark
  tick();
  EXPECT_FALSE(dot->visible());
  box->aa()->checked = {true, true};
  tick();
  EXPECT_TRUE(dot->visible());
}

TEST_F(Buttons, TheFamilyRecords) {
  openOptions();
  rt::Clip* iconOnly = screenButton("mc_0");
  EXPECT_FALSE(iconOnly->field("txx")) << "no label fields";
  EXPECT_EQ(iconOnly->num("iconn"), 7);
  EXPECT_TRUE(screenButton("mc_7")->field("checked"));
  EXPECT_FALSE(screenButton("mc_6")->field("checked"));
  call([&] { root().gotoSubMenu(); });
  ui::Button* card = nullptr;
  tickUntil(
      [&] {
        rt::Clip* s = screen();
        // The main menu has an mc_1 too, so the screen's class is checked first; the screen may
        // also be null while it changes.
        card = s && s->className() == "submenuu_2" ? button("mc_1") : nullptr;
        return card != nullptr;
      },
      5);
  ASSERT_NE(card, nullptr);
  EXPECT_FALSE(card->field("iconn"));
  EXPECT_EQ(card->num("sfx"), 6);
}

TEST_F(Buttons, LeavingTheStageDropsTheRecord) {
  // The shared reference keeps the clip alive after its screen is replaced, so its dropped record
  // can still be examined.
  const rt::ClipRef play = screenButton("mc_1")->shared_from_this();
  openOptions();
  EXPECT_FALSE(play->field("act"));
  EXPECT_EQ(dynamic_cast<ui::Button&>(*play).aa(), nullptr);
  EXPECT_FALSE(play->runsEveryFrame());
}

}  // namespace
}  // namespace qm::test
