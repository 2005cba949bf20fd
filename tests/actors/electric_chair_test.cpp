// The electric chair killer: his x-ray skull lies on his head and shows only while the flash
// shows its x-ray; after the second shock he jerks where he slumps; the fire on his head
// flickers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "content/figure.h"
#include "runtime/rig.h"
#include "tests/scenes/harness.h"

namespace qm::test {
namespace {

namespace fig = kit::figure;

TEST(ElectricChairKiller, HisSkullShowsOnHisHeadOnlyWhileTheFlashShowsItsXRay) {
  Harness h;
  rt::Clip* scene = h.startScene("anim_16", 16);
  ASSERT_NE(scene, nullptr);
  int shown = 0;
  bool flashed = false;  // the x-ray shown on the tick before: the bones follow a tick behind
  for (int t = 0; t < 900; ++t) {
    h.tick();
    rt::Clip* killer = scene->child("killer_1");
    rt::Clip* fx = scene->child("electricFx");
    if (!killer || !fx) continue;
    const rt::Clip* skull = killer->child("xraySkull");
    const rt::Clip* head = killer->child("head");
    const rt::Clip* shot = fx->child("dude");
    ASSERT_NE(skull, nullptr);
    ASSERT_NE(head, nullptr);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(skull->visible(), flashed) << t;
    flashed = fx->visible() && shot->visible();
    const rt::Vec2 s = skull->worldMatrix().apply({0, fig::kHeadLift});
    const rt::Affine m = head->worldMatrix();  // the head clip sits at that lift
    EXPECT_NEAR(s.x, m.tx, 1e-6) << t;
    EXPECT_NEAR(s.y, m.ty, 1e-6) << t;
    shown += skull->visible();
  }
  EXPECT_GT(shown, 20);
}

TEST(ElectricChairKiller, AfterTheSecondShockHeJerksWhereHeSlumps) {
  Harness h;
  rt::Clip* killer = h.add("killer_killed_electricchair__903");
  ASSERT_NE(killer, nullptr);
  const auto lean = [&](int f) {  // how far his neck stands out from over his hips
    killer->gotoAndStop(f);
    const rt::Rig& rig = *killer->art().rig;
    return std::abs(rt::boneMatrix(rig, f, fig::kHead).tx - rt::boneMatrix(rig, f, fig::kHips).tx);
  };
  const auto headTurn = [&](int f) {
    const rt::Affine m = rt::boneMatrix(*killer->art().rig, f, fig::kHead);
    return std::atan2(m.b, m.a) * 180 / 3.14159265358979;
  };
  const double slumped = lean(276), upright = lean(1);
  ASSERT_GT(slumped - upright, 15);
  double moved = 0;
  for (int f = 277; f <= 332; ++f) {
    EXPECT_GT(lean(f), 0.8 * slumped) << f;  // never sits back up
    moved = std::max(moved, std::abs(headTurn(f) - headTurn(276)));
  }
  EXPECT_GT(moved, 20);  // but his head snaps back
}

TEST(ElectricChairKiller, TheFireOnHisHeadFlickers) {
  Harness h;
  rt::Clip* flames = h.add("Symbol262_504");
  ASSERT_NE(flames, nullptr);
  const int first = flames->currentFrame();
  h.tick(5);
  EXPECT_NE(flames->currentFrame(), first);
  EXPECT_GT(flames->def().frames, 6);
}

}  // namespace
}  // namespace qm::test
