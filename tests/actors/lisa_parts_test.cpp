// Lisa's body parts take their frames from the look fields: the arm and the hand when they
// appear, the face, held object and shirt blood at once; the mask by its own rule.
#include <gtest/gtest.h>

#include <string>

#include "tests/scenes/harness.h"

namespace qm::test {
namespace {

// `before` and `after` are frame numbers as well as field values, so both must be at least 1, lie
// within the part's frames, and differ, or the two ways of following could not be told apart.
struct PartCase {
  const char* cls;
  const char* field;
  double before, after;
  bool followsAtOnce;
};

class LisaParts : public ::testing::TestWithParam<PartCase> {};

// The field is set before the part is added, so the first check needs no tick. One tick after the
// change separates the two kinds: Lisa_bras1_411 stays on 2 when clothesLisa goes to 1, while
// Lisa_tete_413 moves from 2 to 16. The part added last shows that the changed field is read on
// creation in both cases.
TEST_P(LisaParts, ReadTheirFieldOnAppearingOrEveryTick) {
  const PartCase c = GetParam();
  Harness h;
  h.root().setNum(c.field, c.before);
  rt::Clip* part = h.add(c.cls);
  EXPECT_EQ(part->currentFrame(), int(c.before)) << c.cls;
  h.root().setNum(c.field, c.after);
  h.tick();
  EXPECT_EQ(part->currentFrame(), int(c.followsAtOnce ? c.after : c.before)) << c.cls;
  // The frame stands for a look, so a part that played on would drift off the one its field chose.
  EXPECT_FALSE(part->isPlaying());
  EXPECT_EQ(h.add(c.cls)->currentFrame(), int(c.after)) << c.cls << ": a new one reads it";
}

// The class name is the test's suffix, so each class can have only one row here.
INSTANTIATE_TEST_SUITE_P(BodyParts, LisaParts,
                         ::testing::Values(PartCase{"Lisa_bras1_411", "clothesLisa", 2, 1, false},
                                           PartCase{"Lisa_main2copy4_398", "obHand", 4, 11, false},
                                           PartCase{"Lisa_tete_413", "faceLisa", 2, 16, true},
                                           PartCase{"Symbol109_387", "obHand", 3, 19, true},
                                           PartCase{"bloodShirt11_410", "bloodShirtLisa", 1, 5,
                                                    true}),
                         [](const auto& p) { return std::string(p.param.cls); });

TEST(LisaParts, Hand0And1ShowFrame1AndStagesPastTheArtShowItsLast) {
  Harness h;
  h.root().setNum("obHand", 0);
  EXPECT_EQ(h.add("Lisa_main2copy4_398")->currentFrame(), 1);
  EXPECT_EQ(h.add("Symbol109_387")->currentFrame(), 1);
  h.root().setNum("bloodShirtLisa", 9);
  rt::Clip* shirt = h.add("bloodShirt11_410");
  // Compared with the clip's own length, so the check needs only that 9 is not below the number of
  // stages drawn.
  EXPECT_EQ(shirt->currentFrame(), shirt->totalFrames());
}

TEST(LisaParts, OnlyTheHeldObjectTurns) {
  Harness h;
  rt::Clip* hand = h.add("Lisa_main2copy4_398");
  rt::Clip* held = h.add("Symbol109_387");
  // Set after both are added: the hand has already read its field and stays on frame 1, while the
  // held object takes up frame and angle on the tick.
  h.root().setNum("obHand", 2);
  h.root().setNum("obHandRotation", 25);
  h.tick();
  EXPECT_EQ(held->rotation(), 25);
  EXPECT_EQ(held->currentFrame(), 2);
  EXPECT_EQ(hand->rotation(), 0);
  EXPECT_EQ(hand->currentFrame(), 1);
}

TEST(LisaMask, ShowsOnTheTickAfterItIsTurnedOnAndIsNeverHiddenAgain) {
  Harness h;
  h.root().setNum("medicalMaskType", 2);
  rt::Clip* mask = h.add("medicalMask_416");
  EXPECT_FALSE(mask->visible());
  // Ticks alone must not reveal the mask; only the flag does.
  h.tick(3);
  EXPECT_FALSE(mask->visible());
  h.setFlag("medicalMaskOn", true);
  h.tick();
  EXPECT_TRUE(mask->visible());
  EXPECT_EQ(mask->currentFrame(), 2);
  h.setFlag("medicalMaskOn", false);
  h.tick();
  EXPECT_TRUE(mask->visible());
}

// A clip swapped in while the mask is worn (the walk-off after the torch) shows the same mask.
TEST(LisaMask, AppearingWhileOnShowsItsTypeAtOnce) {
  Harness h;
  h.root().setNum("medicalMaskType", 2);
  h.setFlag("medicalMaskOn", true);
  rt::Clip* mask = h.add("medicalMask_416");
  EXPECT_TRUE(mask->visible());
  EXPECT_EQ(mask->currentFrame(), 2);
  // The per-tick rule runs here on a mask already showing and must leave its frame alone.
  h.tick();
  EXPECT_EQ(mask->currentFrame(), 2);
}

TEST(LisaParts, InvisiblePiecesHideOnAppearing) {
  Harness h;
  EXPECT_FALSE(h.add("Symbol107_388")->visible());
  // This piece is hidden through its alpha, not its visible flag.
  EXPECT_EQ(h.add("Symbol80_418")->alpha(), 0);
}

// Every clip of Lisa's carries the parts, so a clip swapped in shows the same look at once.
TEST(LisaParts, ASwappedInClipShowsTheSameLook) {
  Harness h;
  h.root().setNum("faceLisa", 13);
  h.root().setNum("obHand", 3);
  h.root().setNum("bloodShirtLisa", 4);
  for (const char* cls : {"lisa_ob_shotgun__439", "lisa_walk_631", "lisa_pickbackmiddle_588"}) {
    // No tick follows the add, so the nested parts must have read their fields while the clip was
    // being built.
    rt::Clip* lisa = h.add(cls);
    EXPECT_EQ(lisa->child("head")->currentFrame(), 13) << cls;
    EXPECT_EQ(lisa->child("ob")->currentFrame(), 3) << cls;
    EXPECT_EQ(lisa->child("hand")->currentFrame(), 3) << cls;
    EXPECT_EQ(lisa->child("bloodShirt")->currentFrame(), 4) << cls;
  }
}

}  // namespace
}  // namespace qm::test
