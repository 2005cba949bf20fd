// The particle clips: the debris burst's kick, bounces and retirement, the thrown debris
// fading in and out, the feathers' swing, and the two fires that start their particles again
// for ever; with the vertical rules they share and the allocation-free steady state.
#include "scenes/pieces/particles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "scenes/effects/drop_spray.h"
#include "scenes/pieces/electric_effect.h"
#include "support/alloc_counter.h"
#include "tests/pieces/pieces_game.h"

namespace qm::test {
namespace {

using pieces::Particle;

Particle& piece(rt::Clip& system, int i, std::string_view prefix = "mc_") {
  return dynamic_cast<Particle&>(*system.child(std::string(prefix) + std::to_string(i)));
}

TEST(VerticalRule, FallsAndRisesByTheDropRule) {
  struct Case {
    double v, rise, fall;
    bool up;
    double expect;
  };
  const Case cases[] =
      {
          {-10, 0.9, 1.1, false, -9},      {-0.5, 0.9, 1.1, false, 1.1},
          {0.99, 0.85, 1.15, false, 1.15}, {2, 0.85, 1.15, false, 2.3},
          {-0.55, 0.9, 1.1, false, 1.1},  // 0.9 x -0.55 is past -0.5: the top of the arc
          {10, 0.9, 1.1, true, 9},         {0.5, 0.9, 1.1, true, -1.1},
          {-0.99, 0.9, 1.1, true, -1.1},   {-2, 0.9, 1.1, true, -2.2},
      };
  for (const Case& c : cases) {
    EXPECT_NEAR(
        c.up ? pieces::riseStep(c.v, c.rise, c.fall) : effects::fallStep(c.v, c.rise, c.fall),
        c.expect, 1e-9)
        << c.v;
  }
}

TEST(DebrisBurst, KicksTheCameraByItsEmitterOnItsFirstFrame) {
  struct Case {
    double rx, mx, ry, my, dx, dy;
  };
  for (const Case& c : {Case{20, 10, 20, 0, 20, 40}, Case{-20, 0, -20, 10, -40, -60}}) {
    PiecesGame g;
    rt::Clip* cnt = g.root().child("cnt");
    rt::Clip* e = g.emitter(400, 300, c.rx, c.mx, c.ry, c.my);
    e->setRotation(30);
    rt::Clip* burst = g.place("Symbol177_734", 0, 0, e);
    EXPECT_DOUBLE_EQ(cnt->x(), c.dx);
    EXPECT_DOUBLE_EQ(cnt->y(), c.dy);
    EXPECT_DOUBLE_EQ(burst->rotation(), -30) << "flies in the axes of the emitter's holder";
  }
}

// Pieces thrown from below the floor line bounce at once, a quarter as fast; rising ones do not;
// once their bounces are spent they fall out of sight and are retired.
TEST(DebrisBurst, PiecesBounceOnTheFloorLineThenRetireOutOfSight) {
  PiecesGame g(3);
  rt::Clip* down = g.emitter(300, 600, 4, 2, 20, 0);  // all thrown downward, below the line
  rt::Clip* up = g.emitter(500, 560, 4, 2, -10, 40);  // all rising fast: 40..50 upward
  rt::Clip* db = g.place("Symbol177_734", 0, 0, down);
  rt::Clip* ub = g.place("Symbol177_734", 0, 0, up);
  g.tick();
  double speed[10], left[10];
  for (int i = 1; i <= 10; ++i) {
    Particle& d = piece(*db, i);
    EXPECT_LT(d.speedY, 0) << "bounced on its first frame";
    EXPECT_LT(d.canBounce, 3);
    speed[i - 1] = d.speedY, left[i - 1] = d.canBounce;
    EXPECT_LT(piece(*ub, i).speedY, 0);
    EXPECT_GE(piece(*ub, i).canBounce, 2) << "no bounce while rising";
  }
  for (int t = 0; t < 400; ++t) {
    g.tick();
    for (int i = 1; i <= 10; ++i) {
      Particle& d = piece(*db, i);
      if (d.retired || d.canBounce == left[i - 1]) {
        speed[i - 1] = d.speedY;
        continue;
      }
      EXPECT_DOUBLE_EQ(d.canBounce, left[i - 1] - 1);
      EXPECT_NEAR(d.speedY, -0.25 * effects::fallStep(speed[i - 1]), 1e-9);
      speed[i - 1] = d.speedY, left[i - 1] = d.canBounce;
    }
  }
  for (int i = 1; i <= 10; ++i) {
    Particle& d = piece(*db, i);
    EXPECT_TRUE(d.retired) << "out of sight for good";
    EXPECT_FALSE(d.visible());
    EXPECT_LT(std::abs(d.speedY), 1e4) << "no speed grows without bound";
    EXPECT_LE(d.canBounce, 0) << "three or four bounces, all used";
    EXPECT_GT(d.canBounce, -1);
  }
}

TEST(ThrownDebris, WaitsHiddenOnItsFrame2ThenFadesOnlyWhileFallingFast) {
  PiecesGame g(5);
  rt::Clip* d = g.place("debrisMc2_1117", 100, 200);
  EXPECT_FALSE(d->visible());
  EXPECT_EQ(d->currentFrame(), 2);
  EXPECT_FALSE(d->isPlaying());
  g.tick();
  EXPECT_TRUE(d->visible()) << "shown once it runs";
  int fading[8] = {};
  for (int t = 0; t < 120; ++t) {
    double alpha[8];
    for (int i = 0; i < 8; ++i) alpha[i] = piece(*d, i + 1).alpha();
    g.tick();
    for (int i = 0; i < 8; ++i) {
      Particle& p = piece(*d, i + 1);
      if (p.alpha() < alpha[i]) ++fading[i];
      if (p.retired) continue;
      if (p.alpha() < alpha[i])
        EXPECT_GT(p.speedY, 5) << "fades only while falling faster than 5";
      else
        EXPECT_LE(p.speedY, 5);
    }
  }
  int faded = 0;
  for (int i = 0; i < 8; ++i) {
    Particle& p = piece(*d, i + 1);
    EXPECT_TRUE(p.retired) << "faded out, or out of sight for good";
    EXPECT_FALSE(p.visible());
    if (p.speedY != 0) continue;  // left the screen before it could fade out
    ++faded;
    EXPECT_GE(fading[i], 10) << "about ten fading frames";
    EXPECT_LE(fading[i], 11);
    EXPECT_EQ(p.speedX, 0);
  }
  EXPECT_GE(faded, 4);
}

TEST(FeatherBurst, MakesEighteenFeathersThatDriftLeftAndSettle) {
  PiecesGame g(9);
  rt::Clip* f = g.place("Symbol310_645", 400, 200);
  g.tick();
  ASSERT_EQ(f->numChildren(), 18);
  for (int i = 1; i <= 18; ++i) {
    Particle& p = piece(*f, i, "feather_");
    EXPECT_EQ(p.className(), "featherSwing");
    EXPECT_LT(p.speedX, 0) << "always to the left";
    EXPECT_GE(p.currentFrame(), 1);
  }
  g.tick(500);
  for (int i = 1; i <= 18; ++i) {
    Particle& p = piece(*f, i, "feather_");
    EXPECT_GT(p.y(), p.limitY) << "lies on its own floor line";
    EXPECT_EQ(p.speedA, 0);
    const int frame = p.currentFrame();
    g.tick();
    EXPECT_EQ(p.currentFrame(), frame) << "its swing frozen";
  }
}

TEST(FeatherBurst, AWrappingSwingShowsFrame1NotFrame0) {
  PiecesGame g;
  rt::Clip* f = g.place("Symbol310_645", 400, 200);
  g.tick();
  Particle& p = piece(*f, 1, "feather_");
  p.framee = 99.9;
  p.speedA = 0.5;  // 100.4, less 100: 0.4
  g.tick();
  EXPECT_NEAR(p.framee, 0.4, 1e-9);
  EXPECT_EQ(p.currentFrame(), 1);
}

TEST(RisingFlames, StartAgainOnceAboveTheirTopForEver) {
  PiecesGame g(4);
  rt::Clip* fire = g.place("fireSerial2_227", 400, 300);
  g.tick();
  Particle& p = piece(*fire, 1);
  p.setY(-50);  // however young
  p.speedY = -1;
  g.tick();
  EXPECT_EQ(p.resett, 2) << "marked at once";
  g.tick();
  EXPECT_EQ(p.resett, 1);
  EXPECT_GT(p.y(), -43) << "started again low";
  int restarts = 0;
  for (int t = 0; t < 2000; ++t) {
    g.tick();
    for (int i = 1; i <= 4; ++i) restarts += piece(*fire, i).resett == 2;
  }
  EXPECT_GT(restarts, 40);
  for (int i = 1; i <= 4; ++i) {
    EXPECT_FALSE(piece(*fire, i).retired);
    EXPECT_LT(std::abs(piece(*fire, i).speedY), 100);
  }
}

TEST(FallingFire, SpreadsOverTheBandThenEntersFromTheTop) {
  PiecesGame g(6);
  rt::Clip* fire = g.place("newBasementFire8_178", 0, 0);
  g.tick();
  double lowest = 1e9;
  for (int i = 1; i <= 5; ++i) {
    Particle& p = piece(*fire, i);
    EXPECT_GE(p.y(), -200);
    EXPECT_LE(p.y(), 750 + 8 * 1.6);
    EXPECT_DOUBLE_EQ(p.scaleY(), std::abs(p.scaleX()));
    lowest = std::min(lowest, p.y());
  }
  bool sawTopStart = false;
  for (int t = 0; t < 600; ++t) {
    g.tick();
    for (int i = 1; i <= 5; ++i) {
      Particle& p = piece(*fire, i);
      if (p.resett == 1 && p.y() < -200 + 8 * 1.6 + 1e-9 && p.y() >= -200) sawTopStart = true;
      EXPECT_LE(p.y(), 600 + 8 * 1.6);
      EXPECT_GE(p.y(), -200);
    }
  }
  EXPECT_TRUE(sawTopStart) << "once restarted, it always enters from -200";
}

// Particles in flight, then the pieces that run a handler or loop: a tick allocates nothing.
TEST(PiecesSteadyState, RunningPiecesAllocateNothingPerTick) {
  PiecesGame g(2);
  g.reserveSoundLog(1000);  // the sound port's own log of the sounds played
  g.setTracing(false);      // the trace keeps a line of every cue run
  g.library().add({.name = "steadyTestKiller", .frames = 120});
  g.place("steadyTestKiller", 0, 0, nullptr, "killer_1");
  rt::Clip* burst = g.place("Symbol177_734", 0, 0, g.emitter(300, 200, 20, 10, -20, 0));
  g.place("debrisMc2_1117", 400, 200);
  g.place("Symbol310_645", 500, 200);
  g.place("fireSerial2_227", 300, 300);
  g.place("newBasementFire8_178", 0, 0);
  g.tick(3);  // the feathers are made, everything started
  std::uint64_t before = bench::allocations();
  g.tick(20);
  EXPECT_EQ(bench::allocations() - before, 0u) << "particles";
  EXPECT_FALSE(piece(*burst, 1).retired) << "measured while the debris flew";

  for (const char* cls : {"Symbol325_993", "Symbol199_810", "ob_welding_gun_511", "Symbol372_710",
                          "Symbol314_665", "Symbol311_671", "fireSerial5_226", "Symbol317_668",
                          "fightCloud_4_814", "Symbol142_985", "ob_chainsaw_321"})
    g.place(cls, 300, 200);
  auto* fx = dynamic_cast<pieces::ElectricEffect*>(g.place("Symbol148_914"));
  fx->record()->on = {true, true};
  g.setRoot("chainSawGo", 2);
  g.tick(120);  // every loop has placed its children once
  before = bench::allocations();
  g.tick(60);
  EXPECT_EQ(bench::allocations() - before, 0u) << "pieces";
}

// The effects as the scenes place them: kill 10's hole opening with its burst and a blow's
// spray, the brawl's clouds, the held pieces once played, the burning head and the spots the
// fires and tar stand in. Once all have started, a tick allocates nothing.
TEST(PiecesSteadyState, EffectsAsTheScenesPlaceThemAllocateNothingOnceStarted) {
  PiecesGame g(3);
  g.reserveSoundLog(1000);
  g.setTracing(false);
  rt::Clip* hole = g.place("Symbol172_730", 300, 400, nullptr, "hole_1");
  for (auto [f, v] : {std::pair{"speedRangeX", 20.0}, {"speedMinusX", 10.0},
                      {"speedRangeY", -20.0}, {"speedMinusY", 0.0}})
    hole->setNum(f, v);
  hole->gotoAndPlay("part_1");
  g.place("brawlClouds", 400, 300);
  for (const char* cls : {"held_Symbol277_938", "held_Symbol305_639", "held_Symbol348_1025",
                          "held_Symbol357_1087", "held_Symbol362copy_1007",
                          "spot_tarDropsMc_2_654", "spot_fireSerial5_226",
                          "spot_newBasementFire14_27", "spot_Symbol252_758", "Symbol362_998"})
    g.place(cls, 500, 300);
  g.place("killer_tetecopy16_910", 600, 300);
  g.setRoot("fireElectricHeadGo", 2);
  g.tick(22);
  hole->gotoAndPlay("part_11");  // a blow: the spray of blood from its third frame
  g.tick(3);
  ASSERT_NE(hole->child("drops"), nullptr);
  g.tick(97);  // every loop has placed its children once; the spray is gone with the blow
  EXPECT_GT(hole->child("burst")->numChildren(), 0);
  EXPECT_EQ(hole->child("drops"), nullptr);
  const std::uint64_t before = bench::allocations();
  g.tick(60);
  EXPECT_EQ(bench::allocations() - before, 0u);
}

}  // namespace
}  // namespace qm::test
