// The tutorial hints on the hint holder's frames: their texts and sound at each showing, the
// close button that marks hint 4 seen, and the second combo object that hides it unseen.
#include <gtest/gtest.h>

#include "core/progress.h"
#include "tests/core/level_fixture.h"
#include "ui/button.h"

namespace qm::test {
namespace {

// Looks up the holder and its hints by name at every call, because a hint is built anew each time
// the holder returns to its frame, so a pointer kept from an earlier showing is a different clip.
// A hint that is absent from the current frame comes back as null.
class Hints : public ::testing::Test, public LevelGame {
 protected:
  rt::Clip* holder() const { return find("interr.tuto"); }
  rt::Clip* hint(int n) const { return holder()->child("hint_" + std::to_string(n)); }
  // An absent text gives an empty string, so a comparison fails instead of crashing. The clips on
  // the way are not checked, so hint n must be on the holder's current frame.
  std::string line(int n, const char* box) const {
    const std::string* t = hint(n)->child("boxx")->child(box)->text("txx_1");
    return t ? *t : "";
  }
  double tuto(int n) const { return root().userVars->num(core::tutoKey(n)); }
};

TEST_F(Hints, EachHintShowsItsTextsAndSoundAndItsCloseButton) {
  struct Case {
    int n, first, second;
    bool closeShown;
  };
  enter({1});
  // Hint n sits on holder frame 10 + n, here 11, 12 and 14; the later tests find the holder on 12
  // and 14 for hints 2 and 4.
  for (const Case c : {Case{1, 46, 47, false}, Case{2, 48, 49, false}, Case{4, 45, 106, true}}) {
    SCOPED_TRACE(c.n);
    call([&] { holder()->gotoAndStop(10 + c.n); });
    ASSERT_NE(hint(c.n), nullptr);
    EXPECT_FALSE(hint(c.n)->visible()) << "hidden on its frame 1";
    const int sounds = uiSounds(454);
    tick();
    EXPECT_EQ(uiSounds(454), sounds + 1);
    EXPECT_EQ(line(c.n, "txxBoxx_1"), root().tx(c.first, 2));
    EXPECT_EQ(line(c.n, "txxBoxx_2"), root().tx(c.second, 2));
    EXPECT_EQ(hint(c.n)->visible(), c.n == 1) << "hint 1 shows on its build, the others next";
    rt::Clip* close = hint(c.n)->child("mc_1");
    EXPECT_EQ(close != nullptr, c.n != 1);
    tick();
    EXPECT_TRUE(hint(c.n)->visible());
    if (close) {
      EXPECT_EQ(close->visible(), c.closeShown);
      EXPECT_EQ(close->num("iconn"), 20);
    }
    call([&] { holder()->gotoAndStop(1); });
  }
}

TEST_F(Hints, HintTwoComesBackWithItsSoundWhileNoKillIsDone) {
  core::GameRoot& g = enter({});
  g.anim = 32;  // the intro has handed over to the hub
  g.act = 1;
  tick(3);
  ASSERT_EQ(holder()->currentFrame(), 12);
  EXPECT_EQ(uiSounds(454), 1);
  EXPECT_TRUE(hint(2)->visible());
  // Holding a reference keeps the first hint alive after it leaves the stage. Its state can then
  // still be read, and its address cannot be reused by the next hint, which the last check relies
  // on.
  const rt::ClipRef first = hint(2)->shared_from_this();
  g.act = 2;
  tick();
  EXPECT_EQ(holder()->currentFrame(), 1);
  tick();
  EXPECT_FALSE(first->runsEveryFrame()) << "off stage it detaches itself";
  g.act = 1;
  tick(2);
  EXPECT_EQ(uiSounds(454), 2) << "each showing plays the sound again";
  EXPECT_NE(hint(2), first.get());
}

TEST_F(Hints, ClosingHintFourMarksItSeenAndASecondObjectHidesItUnseen) {
  core::GameRoot& g = enter({1});
  tapObject(12);  // a first combo object
  tick(2);
  ASSERT_EQ(holder()->currentFrame(), 14);
  g.comboNb = 2;  // a second member, as the bar counts it
  tick();
  EXPECT_EQ(holder()->currentFrame(), 1);
  EXPECT_EQ(tuto(4), 1) << "hidden without being marked";
  g.comboNb = 1;
  tick(3);
  ASSERT_EQ(holder()->currentFrame(), 14) << "shown again at the next first object";
  ASSERT_TRUE(tapButton(hint(4)->child("mc_1")));
  tick();
  EXPECT_EQ(holder()->currentFrame(), 1);
  EXPECT_EQ(tuto(4), 2);
  // comboNb is still 1, the state that brought the hint back above, so only the stored 2 keeps it
  // away now.
  tick(5);
  EXPECT_EQ(holder()->currentFrame(), 1) << "seen: it does not come back";
  EXPECT_EQ(g.comboNb, 1) << "the close button picked nothing under it";
}

}  // namespace
}  // namespace qm::test
