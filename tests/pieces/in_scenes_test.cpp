// The pieces where kills 2 to 4, 10 and 13 place them: the torch follows Lisa's flame, the crank
// turns the table's wheels, the traps close on their flesh, the paint can is hit by its name
// and the machete lies on the floor until her hand has it; kill 10's cuffs hold his wrists.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "content/figure.h"
#include "runtime/cue.h"
#include "runtime/rig.h"
#include "tests/scenes/harness.h"

namespace qm::test {
namespace {

TEST(InScenes, Kill2sTorchBurnsBigWhileLisaHoldsTheBigFlame) {
  Harness h;
  rt::Clip* s = h.startScene("anim_2", 2);
  bool sawBig = false;
  double before = h.root().num("flameBig");
  for (int t = 0; t < 1200 && s->currentFrame() < s->totalFrames(); ++t) {
    h.tick();  // the torch follows on the tick after Lisa's clip writes the flame
    rt::Clip* torch = rt::childPath(*s, "lisa_1.torch");
    ASSERT_NE(torch, nullptr);
    if (torch->currentFrame() != 1) {
      EXPECT_EQ(torch->currentFrame(), before == 2 ? 3 : 2) << "scene frame " << s->currentFrame();
    }
    sawBig = sawBig || torch->currentFrame() == 3;
    before = h.root().num("flameBig");
  }
  EXPECT_TRUE(sawBig);
}

TEST(InScenes, Kill3sCrankTurnsTheTablesWheels) {
  Harness h;
  rt::Clip* s = h.startScene("anim_3", 3);
  double turned = 0, last = 0;
  for (int t = 0; t < 1500 && s->currentFrame() < s->totalFrames(); ++t) {
    h.tick();
    rt::Clip* wheel = rt::childPath(*s, "tortureTable.wheel_2");
    if (!wheel) continue;
    turned += std::abs(std::remainder(wheel->rotation() - last, 360.0));
    last = wheel->rotation();
  }
  EXPECT_GE(turned, 720) << "at least the two turns of one crank";
}

TEST(InScenes, Kill13sPaintCanIsHitUnderItsName) {
  Harness h;
  rt::Clip* s = h.startScene("anim_13", 13);
  rt::Clip* can = nullptr;
  for (int t = 0; t < 1000 && !can; ++t) {
    h.tick();
    can = s->child("canOfPaint");
  }
  ASSERT_NE(can, nullptr);
  EXPECT_EQ(can->className(), "canPaintHited_845");
  EXPECT_TRUE(can->isPlaying());
}

// The machete is on the floor or in her hand, never both, nor neither once she has it; and his
// body keeps the bleeding stump of the neck once his head is off.
TEST(InScenes, Kill13sMacheteIsOnTheFloorUntilHerHandHasItAndHisNeckBleeds) {
  Harness h;
  rt::Clip* s = h.startScene("anim_13", 13);
  const auto held = [s] {
    for (const char* lisa : {"lisa_1", "lisa_2"}) {
      rt::Clip* ob = rt::childPath(*s, std::string(lisa) + ".ob");
      if (ob && ob->visible() && ob->currentFrame() == 11) return true;  // the machete
    }
    return false;
  };
  bool taken = false, stump = false;
  for (int t = 0; t < 1500 && s->currentFrame() < s->totalFrames(); ++t) {
    h.tick();
    const rt::Clip* floor = s->child("machette");
    const bool onFloor = floor && floor->visible();
    EXPECT_NE(onFloor, held()) << "scene frame " << s->currentFrame();
    taken = taken || held();
    if (const rt::Clip* head = rt::childPath(*s, "killer_1.head"))
      stump = stump || head->className() == "killer_axe_neck";
  }
  EXPECT_TRUE(taken);
  EXPECT_TRUE(stump);
}

// Each cuff at the end of its chain holds his wrist: on average while he pulls at the chains,
// and all the time once he hangs dead in them.
TEST(InScenes, Kill10sCuffsHoldHisWrists) {
  namespace fig = kit::figure;
  Harness h;
  rt::Clip* s = h.startScene("anim_10", 10);
  const auto inScene = [s](const rt::Clip& c, rt::Vec2 p) {
    return s->globalToLocal(c.localToGlobal(p));
  };
  double alive = 0, dead = 0;
  int pulls = 0;
  for (int t = 0; t < 2500 && s->currentFrame() < s->totalFrames(); ++t) {
    h.tick();
    rt::Clip* k = s->child("killer_1");
    if (!k || !k->art().rig) continue;
    for (auto [chain, bone] :
         {std::pair{"chainNear.cuff", fig::kNearHand}, std::pair{"chainFar.cuff", fig::kFarHand}}) {
      const rt::Affine m = rt::boneMatrix(*k->art().rig, k->currentFrame(), bone);
      const rt::Clip* c = rt::childPath(*s, chain);
      ASSERT_NE(c, nullptr);
      const rt::Vec2 wrist = inScene(*k, {m.tx, m.ty}), cuff = inScene(*c, {0, 0});
      const double off = std::hypot(wrist.x - cuff.x, wrist.y - cuff.y);
      if (k->className() == "killer_dead_chains")
        dead = std::max(dead, off);
      else
        alive += off, ++pulls;
    }
  }
  ASSERT_GT(pulls, 1000);
  EXPECT_LT(alive / pulls, 10);
  EXPECT_LT(dead, 6);
}

TEST(InScenes, Kill4sTrapsCloseOnTheirFlesh) {
  Harness h;
  rt::Clip* s = h.startScene("anim_4", 4);
  for (int t = 0; t < 3000 && s->currentFrame() < s->totalFrames(); ++t) h.tick();
  int closed = 0;
  for (int i = 1; i <= 3; ++i) {
    rt::Clip* trap = s->child("bearTrap_" + std::to_string(i));
    ASSERT_NE(trap, nullptr);
    if (trap->currentFrame() < 21) continue;
    ++closed;
    rt::Clip* flesh = trap->child("flesh");
    ASSERT_NE(flesh, nullptr) << i;
    EXPECT_EQ(flesh->currentFrame(), i == 2 ? 2 : 1) << i;
  }
  EXPECT_EQ(closed, 3);
}

}  // namespace
}  // namespace qm::test
