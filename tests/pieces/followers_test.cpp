// Pieces that follow a number or a rotation: the torch's flame, the iron maiden's doors, the
// trap's flesh and the vice's blood; the crank's wheels and the flames that keep upright.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "content/figure.h"
#include "runtime/rig.h"
#include "tests/pieces/pieces_game.h"

namespace qm::test {
namespace {

TEST(Torch, ShowsTheFlameThatFlameBigAsksFor) {
  PiecesGame g;
  g.setRoot("flameBig", 1);
  rt::Clip* torch = g.place("ob_welding_gun_511");
  g.tick();
  EXPECT_EQ(torch->currentFrame(), 2) << "the normal flame";
  EXPECT_FALSE(torch->isPlaying());
  g.setRoot("flameBig", 2);
  g.tick();
  EXPECT_EQ(torch->currentFrame(), 3) << "the big flame";
  g.setRoot("flameBig", 1);
  g.tick();
  EXPECT_EQ(torch->currentFrame(), 2);

  g.setRoot("flameBig", 2);
  rt::Clip* late = g.place("ob_welding_gun_511");
  g.tick();
  EXPECT_EQ(late->currentFrame(), 3) << "made while big: big from its second frame";
}

TEST(IronMaiden, EachSlamDarkensTheDoorsAndTheSixthStageRunsOnToTheLast) {
  struct Case {
    int maidens, slams;
    double first;  // ironMaidenBlood at the start
    int ticks;
    double expect;
  };
  const Case cases[] = {
      {1, 2, 1, 10, 3},     // two slams after a set-up: stage 3, still
      {1, 1, 5, 1, 7},      // the slam to 6 starts the run, one stage a frame
      {1, 1, 5, 200, 100},  // up to 100 and no further
      {2, 0, 6, 1, 8},      // two maidens: two stages a frame
  };
  for (const Case& c : cases) {
    PiecesGame g;
    g.setRoot("ironMaidenBlood", c.first);
    std::vector<rt::Clip*> maidens;
    for (int i = 0; i < c.maidens; ++i) maidens.push_back(g.place("ob_iron_maiden_578", 200.0 * i));
    for (int s = 0; s < c.slams; ++s) {
      maidens[0]->gotoAndPlay("part_3");
      while (maidens[0]->isPlaying()) g.tick();
    }
    g.tick(c.ticks);
    EXPECT_EQ(g.rootNum("ironMaidenBlood"), c.expect) << c.maidens << " " << c.slams;
    for (const char* door : {"door_1", "door_2", "door_3"})  // the last maiden's, up to date
      EXPECT_EQ(maidens.back()->child(door)->currentFrame(), int(c.expect)) << door;
  }
}

TEST(FlagFollowers, TheFleshAndTheViceShowTheirFrames) {
  PiecesGame g;
  for (int flesh : {1, 2}) {
    rt::Clip* trap = g.place("ob_beartrapcopy_197");
    trap->setNum("flesh", flesh);
    rt::Clip* piece = g.place("Symbol124copy_202", 0, 0, trap);
    EXPECT_EQ(piece->currentFrame(), flesh);
    EXPECT_FALSE(piece->isPlaying());
  }
  rt::Clip* vice = g.place("Symbol372_710");
  g.setRoot("bloodOnVice", 2);
  g.tick();
  EXPECT_EQ(vice->currentFrame(), 2) << "bloody";
  g.setRoot("bloodOnVice", 1);
  g.tick();
  EXPECT_EQ(vice->currentFrame(), 1);
}

TEST(Crank, TurnsTheTablesWheelsAgainstItDegreeForDegree) {
  PiecesGame g;
  rt::Clip* table = g.place("anim_3_tortureTable", 0, 0, nullptr, "tortureTable");
  rt::Clip* crank = g.place("Symbol117copy_553");
  g.tick();
  crank->setRotation(30);
  g.tick();
  for (const char* w : {"wheel_1", "wheel_2", "wheel_3"})
    EXPECT_DOUBLE_EQ(table->child(w)->rotation(), -30) << w;
  crank->setRotation(170);
  g.tick();
  crank->setRotation(-170);  // a change of -340: the wheels turn by +340, which looks like -20
  g.tick();
  EXPECT_NEAR(table->child("wheel_1")->rotation(), -170 + 340, 1e-9);
  g.tick(5);
  EXPECT_NEAR(table->child("wheel_2")->rotation(), 170, 1e-9) << "still while the crank is";
}

// While she turns it her near fist stays on the crank's grip, at the top of its arm.
TEST(Crank, StaysInLisasFistAsSheTurnsIt) {
  PiecesGame g;
  g.place("anim_3_tortureTable", 0, 0, nullptr, "tortureTable");
  rt::Clip* lisa = g.place("lisa_ob_torturetable__552", 0, 0, nullptr, "lisa_1");
  rt::Clip* crank = lisa->child("crank");
  ASSERT_NE(crank, nullptr);
  double worst = 0;
  for (int t = 0; t < 84; ++t) {
    g.tick();
    const rt::Vec2 fist =
        rt::boneMatrix(*lisa->def().art.rig, lisa->currentFrame(), kit::figure::kNearHand)
            .apply({0, 5});
    const rt::Vec2 grip = rt::Affine::fromTransform(crank->x(), crank->y(), crank->scaleX(),
                                                    crank->scaleY(), crank->rotation())
                              .apply({0, -33.5});
    worst = std::max(worst, std::hypot(fist.x - grip.x, fist.y - grip.y));
  }
  EXPECT_LT(worst, 4) << "the grip this far from her fist";
}

TEST(UprightFlames, KeepUprightWhileTheirHolderTilts) {
  struct Case {
    const char* cls;
    const char* flame;
    double own;
    int ticks;
    double expect;
  };
  const Case cases[] = {
      {"Symbol311_671", "flamesBoxx", 40, 1, -4},                    // a tenth of the way
      {"Symbol311_671", "flamesBoxx", 40, 2, -4 + (-40 + 4) * 0.1},  // and so on, lagging
      {"Symbol314_665", "boxx", 60, 1, -60},
      {"Symbol314_665", "boxx", -90, 1, 90},
      {"Symbol314_665", "boxx", 120, 1, -60},  // past 90: 180 plus its rotation
  };
  for (const Case& c : cases) {
    PiecesGame g;
    rt::Clip* piece = g.place(c.cls);
    piece->setRotation(c.own);
    g.tick(c.ticks);
    EXPECT_NEAR(piece->child(c.flame)->rotation(), c.expect, 1e-9) << c.cls << " " << c.own;
  }
}

}  // namespace
}  // namespace qm::test

namespace qm::test {
namespace {

// Kill 3: Lisa's crank clip holds the crank, whose two turns turn the table's wheels.
TEST(Crank, LisasCranksTurnTheWheelsOfKill3sTable) {
  PiecesGame g;
  rt::Clip* table = g.place("anim_3_tortureTable", 0, 0, nullptr, "tortureTable");
  rt::Clip* lisa = g.place("lisa_ob_torturetable__552", 0, 0, nullptr, "lisa_1");
  rt::Clip* crank = lisa->child("crank");
  ASSERT_NE(crank, nullptr);
  double turned = 0, last = 0;
  for (int t = 0; t < 80; ++t) {
    g.tick();
    const double w = table->child("wheel_1")->rotation();
    turned += std::abs(std::remainder(w - last, 360.0));
    last = w;
  }
  EXPECT_NEAR(turned, 720, 1e-6) << "two turns of the crank, against it";
}

}  // namespace
}  // namespace qm::test
