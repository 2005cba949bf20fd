// The time caption in the screen effect, the hover label, the cross-promotion button and the
// small looping and one-shot clips.
#include <gtest/gtest.h>

#include "content/links.h"
#include "core/gameplay/level_access.h"
#include "runtime/draw_list.h"
#include "tests/core/level_fixture.h"

namespace qm::test {
namespace {

class SmallClips : public ::testing::Test, public LevelGame {
 protected:
  // A clip made by class name and put on stage under the root.
  rt::ClipRef place(std::string_view cls) {
    rt::ClipRef c = stage().make(cls);
    call([&] { root().addChild(c); });
    // The caller's reference keeps the clip alive after it leaves the stage, so a test can still
    // read its state.
    return c;
  }
  // Goes through the whole play record, so a count grows over a test and a later check has to
  // include the earlier plays.
  int sounds(std::string_view bank, int n) const {
    int count = 0;
    for (const auto& s : ports.sound.played) count += s.bank == bank && s.sound == n;
    return count;
  }
  // Counts what the clip would put on screen; 0 means nothing is drawn, although the clip may
  // still be in the tree.
  static std::size_t drawn(const rt::Clip& c) {
    rt::DrawList list;
    rt::buildDrawList(c, list);
    return list.items.size();
  }
};

TEST_F(SmallClips, TheFadeOutHoldsTheCaptionOfTimePassAndStaysDark) {
  struct Case {
    int timePass, text;  // text 0: nothing written
  };
  enter({1});
  rt::Clip* fx = find("interr.fx");
  for (const Case c : {Case{1, 0}, Case{2, 92}, Case{3, 93}, Case{4, 94}, Case{5, 100},
                       Case{6, 101}, Case{7, 102}}) {
    SCOPED_TRACE(c.timePass);
    root().timePass = c.timePass;
    // timePass is set first, because the caption takes its frame from it when the fade starts.
    call([&] { fx->gotoAndPlay(21); });
    rt::Clip* caption = fx->child("caption");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->currentFrame(), c.timePass);
    EXPECT_FALSE(caption->isPlaying());
    const rt::Clip* box = caption->child("boxx");
    const std::string* first = box->child("txxBoxx_1")->text("txx_1");
    const std::string* second = box->child("txxBoxx_2")->text("txx_1");
    if (c.text) {
      ASSERT_TRUE(first && second);
      EXPECT_EQ(*first, root().tx(c.text, 2));
      EXPECT_EQ(*second, "");
    } else {
      EXPECT_TRUE(!first || first->empty()) << "a timePass of 1 writes nothing";
    }
    // Twenty ticks from frame 21 would reach 41 if the clip played on, so 30 shows that it halts
    // there.
    tick(20);
    EXPECT_EQ(fx->currentFrame(), 30) << "dark until the fade-in";
    EXPECT_NE(fx->child("caption"), nullptr);
    call([&] { fx->gotoAndPlay(31); });
    EXPECT_EQ(fx->child("caption"), nullptr);
    tick(20);
    EXPECT_FALSE(fx->isPlaying());
    EXPECT_EQ(drawn(*fx), 0u) << "faded in: nothing left on screen";
  }
}

TEST_F(SmallClips, TheHoverLabelRestartsOnANewObjectAndHidesOffThemAll) {
  enter({1});
  rt::Clip* label = find("interr.gameplay.obOver");
  ASSERT_NE(label, nullptr);
  stage().pointerMove(centre(14));
  tick(6);
  EXPECT_GT(label->currentFrame(), 2);
  EXPECT_TRUE(label->isPlaying());
  EXPECT_GT(drawn(*label), 0u);
  stage().pointerMove(centre(5));
  // The label was past frame 2 on the other object, so being at exactly 2 after one tick can only
  // be a restart, not a continuation.
  tick();
  EXPECT_EQ(label->currentFrame(), 2) << "a new object restarts it";
  stage().pointerMove({centre(14).x, centre(14).y - 150});  // the bare wall
  tick();
  EXPECT_EQ(label->currentFrame(), 1);
  EXPECT_FALSE(label->isPlaying());
  EXPECT_EQ(drawn(*label), 0u) << "hidden at once";
}

TEST_F(SmallClips, CrossPromotionHidesOnTheOptionsPassThroughAndClearSave) {
  struct Case {
    int menu;
    bool shown;
  };
  start();
  runToMainMenu();
  rt::Clip* promo = find("promo");
  ASSERT_NE(promo, nullptr);
  EXPECT_TRUE(promo->visible());
  // The shown cases sit between hidden ones, so the button must come back as well as go. Menu 6
  // has to be last, since it leaves this holder.
  for (const Case c :
       {Case{3, false}, Case{2, true}, Case{8, false}, Case{5, true}, Case{6, false}}) {
    call([&] { root().changeMenu(c.menu); });
    tick();
    EXPECT_EQ(promo->visible(), c.shown) << c.menu;
    if (c.menu == 6) break;  // the pass-through leaves for the chapter screens
  }
  root().gotoMainMenu();
  tick(3);
  ASSERT_TRUE(find("promo")->visible());
  ASSERT_TRUE(tapButton(find("promo")));
  ASSERT_FALSE(ports.links.opened.empty());
  EXPECT_EQ(ports.links.opened.back(), content::kSiblingStoreLink);
}

TEST_F(SmallClips, JitterStaysNearItsHomeAndWaitsTwelveToTwentyFourFrames) {
  start(7);
  runToMainMenu();
  rt::ClipRef j = stage().make("Symbol332_1336");
  j->setX(300);
  j->setY(200);
  call([&] { root().addChild(j); });
  // The ranges are half-open: x stays from 292.5 up to but not including 307.5. Frames 2 to 11
  // must not be seen after a tick, since a wait jumps past them.
  for (int i = 0; i < 400; ++i) {
    tick();
    ASSERT_GE(j->x(), 300 - 7.5);
    ASSERT_LT(j->x(), 300 + 7.5);
    ASSERT_GE(j->y(), 200 - 7.5);
    ASSERT_LT(j->y(), 200 + 7.5);
    ASSERT_GE(j->rotation(), -4);
    ASSERT_LT(j->rotation(), 4);
    ASSERT_TRUE(j->currentFrame() == 1 || j->currentFrame() >= 12) << j->currentFrame();
  }
}

TEST_F(SmallClips, SpinnerCoverAndTheTimedSounds) {
  runToMainMenu();
  rt::ClipRef spin = place("CercleSpin1_20");
  rt::ClipRef cover = place("cover");
  rt::ClipRef sting = place("Symbol441_12");
  rt::ClipRef thud = place("Symbol368_1368");
  rt::ClipRef plus = place("Symbol58_97");
  EXPECT_FALSE(plus->visible());
  EXPECT_EQ(sounds("interface", 460), 1);
  EXPECT_EQ(thud->currentFrame(), 2) << "frame 1 plays on from frame 2";
  EXPECT_EQ(sounds("sfx", 14), 1);
  // The angle, frame and sound checks below depend on the ticks run so far, so adding one here
  // shifts them.
  tick(3);
  EXPECT_DOUBLE_EQ(spin->rotation(), 12);
  // It is added after the cover and so lands above it; the tick lets the cover move itself back on
  // top.
  call([&] { root().addChild(stage().make("Symbol441_12")); });
  tick();
  EXPECT_EQ(root().childAt(root().numChildren() - 1), cover.get()) << "the cover stays on top";
  tick(40);
  EXPECT_EQ(sounds("interface", 462), 2);
  EXPECT_EQ(sting->currentFrame(), 32);
  EXPECT_FALSE(sting->isPlaying());
  EXPECT_EQ(sounds("sfx", 424), 1);
  // With these, 94 ticks have passed, enough to take the clip from frame 2 to 96, so 81 is where
  // it stops.
  tick(50);
  EXPECT_EQ(thud->currentFrame(), 81);
  EXPECT_FALSE(thud->isPlaying());
  call([&] { plus->gotoAndPlay(2); });
  EXPECT_TRUE(plus->visible());
  tick(30);
  EXPECT_EQ(plus->currentFrame(), 20);
  call([&] { spin->removeFromParent(); });
  // Removal alone leaves the handler attached; it needs one more run to notice.
  tick();
  EXPECT_FALSE(spin->runsEveryFrame()) << "off stage the spinner detaches itself";
}

}  // namespace
}  // namespace qm::test
