// Patrick's head follows `facePatrick` from the next frame on; his lower body keeps the
// clothing it appeared with; his walk-in opens the gate and plays its parent on.
#include <gtest/gtest.h>

#include "tests/scenes/harness.h"

namespace qm::test {
namespace {

TEST(PatrickRig, TheHeadFollowsTheFaceTheLowerBodyReadsOnce) {
  Harness h;
  h.root().setNum("facePatrick", 11);
  h.root().setNum("clothesPatrick", 1);
  rt::Clip* head = h.add("patrick_tete1_1020");
  rt::Clip* basin = h.add("patrick_basin1_1016");
  EXPECT_EQ(head->currentFrame(), 11);
  EXPECT_EQ(basin->currentFrame(), 1);
  for (int face : {4, 16, 1}) {
    h.root().setNum("facePatrick", face);
    h.root().setNum("clothesPatrick", 2);
    h.tick();
    EXPECT_EQ(head->currentFrame(), face);
    EXPECT_FALSE(head->isPlaying());
  }
  EXPECT_EQ(basin->currentFrame(), 1);
}

TEST(PatrickWalkIn, OpensTheGateAt121AndPlaysItsParentAt137) {
  Harness h;
  rt::Clip* holder = h.add("testHolder");
  rt::Clip* gate = h.add("intro_gate_1177", holder, "gateBoxx");
  rt::Clip* parent = h.add("testHolder", holder);
  rt::Clip* walkIn = h.add("patrick_walkinquiet_1189", parent);
  for (int t = 1; t < 137; ++t) {
    parent->stop();
    h.tick();
    EXPECT_EQ(gate->isPlaying(), walkIn->currentFrame() >= 121) << walkIn->currentFrame();
    EXPECT_EQ(parent->isPlaying(), walkIn->currentFrame() == 137);
  }
  EXPECT_EQ(walkIn->currentFrame(), 137);
  h.tick(5);
  EXPECT_EQ(walkIn->currentFrame(), 137);  // holds
  EXPECT_EQ(h.root().num("facePatrick"), 1);
}

}  // namespace
}  // namespace qm::test
