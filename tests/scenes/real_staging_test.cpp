// What a player sees of the kills' staging in the real game: a clip that steadies the camera
// shake undone by the next, the iron maiden's door on the killer, one killer and one saw in the
// chainsaw kill, the machete's and the shovel's blows as they land, the last bear trap on
// his dead head, the lug dropping him, the combo bar on load, Lisa passing in front of the electric
// chair on her way off, the scissors' throw laying him on the floor, the dolls out of the traps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "content/figure.h"
#include "core/gameplay/scene_container.h"
#include "runtime/rig.h"
#include "tests/scenes/real_game.h"

namespace qm::test {
namespace {

// Between the whip's last lash and the torch (scene frames 430 to 725) nothing shakes the
// camera steadily: the whip clip gives way before its own steady shake could start.
TEST_F(RealGame, WhipLeavesNoSteadyShakeBeforeTheBurn) {
  for (std::uint64_t seed : {1u, 5u}) {
    pick(seed, 7);
    double most = 0;
    const std::string stall = playUntil([&] { return scene()->currentFrame() >= 725; },
                                        [&] {
                                          const int f = scene()->currentFrame();
                                          if (f >= 430)
                                            most = std::max(most, double(root().shakeConstant));
                                        });
    ASSERT_TRUE(stall.empty()) << stall;
    EXPECT_EQ(most, 0) << "seed " << seed;
    calls = {};
  }
}

// Thrown by the scissors' last run back he lands on the floor in front of the bench, not on
// its top: once he lies (the end of his third clip and all his last) his lowest point is on the
// floor, and he is lying there before her last stab comes down.
TEST_F(RealGame, ScissorsThrowLaysHimOnTheFloorNotTheBench) {
  pick(1, 15);
  constexpr double kFloorY = 650;
  int lying = 0;
  double highest = kFloorY;
  const std::string stall =
      playUntil([&] { return scene()->currentFrame() >= 420; },
                [&] {
                  rt::Clip* killer = scene()->child("killer_1");
                  if (!killer) return;
                  const bool last = killer->className() == "killer_killed_scissors_part4_898";
                  if (!last && (killer->className() != "killer_killed_scissors_part3_889" ||
                                killer->currentFrame() < 304))
                    return;
                  const rt::Rect r = killer->boundsInParent();
                  highest = std::min(highest, r.y + r.h);
                  ++lying;
                });
  ASSERT_TRUE(stall.empty()) << stall;
  EXPECT_GT(lying, 20);
  EXPECT_GT(highest, kFloorY - 15) << "he lies above the floor, on the bench";
}

// No doll in the dolls kill stands in one of the bear traps by the log pile, nor just behind
// one, its legs in the jaws: the lead doll waits behind them and the others step aside well
// behind them.
TEST_F(RealGame, DollsKeepOutOfTheBearTraps) {
  pick(1, 11);
  rt::Clip* lvl = core::levelClip(root());
  ASSERT_NE(lvl, nullptr);
  std::vector<rt::Rect> traps;
  for (const char* name : {"bearTrap_1", "bearTrap_2"}) {
    rt::Clip* trap = core::levelChild(root(), name);
    ASSERT_NE(trap, nullptr) << name;
    rt::Rect r = trap->boundsInParent();
    r.y -= r.h / 2;  // the jaws stand up behind its base
    r.h += r.h / 2;
    traps.push_back(r);
  }
  int seen = 0;
  const std::string stall =
      playUntil([&] { return calls.done > 0; },
                [&] {
                  for (const char* name : {"chucky", "doll_1", "doll_2", "doll_3", "doll_4"}) {
                    rt::Clip* doll = scene()->child(name);
                    if (!doll || !doll->visible()) continue;
                    ++seen;
                    const rt::Vec2 feet = lvl->globalToLocal(doll->localToGlobal({0, 0}));
                    for (const rt::Rect& t : traps)
                      ASSERT_FALSE(t.contains(feet))
                          << name << " stands in a trap at scene frame " << scene()->currentFrame();
                  }
                });
  ASSERT_TRUE(stall.empty()) << stall;
  EXPECT_GT(seen, 1000);
}

// After the electric chair Lisa's walk-off, drawn over the whole scene, passes in front of the
// chair: wherever she crosses it her feet are nearer the front than the killer's.
TEST_F(RealGame, ElectricChairWalkOffPassesInFrontOfTheChair) {
  pick(1, 16);
  const std::string stall = playUntil([&] { return calls.done > 0; });
  ASSERT_TRUE(stall.empty()) << stall;
  rt::Clip* killer = scene()->child("killer_1");
  ASSERT_NE(killer, nullptr);
  int crossed = 0;
  for (int t = 0; t < 600; ++t) {
    tick();
    const core::SceneContainer* anims = core::sceneContainer(root());
    if (!anims || !anims->lisaEnd) continue;
    const rt::Vec2 her = anims->lisaEnd->localToGlobal({0, 0});
    const rt::Vec2 him = killer->localToGlobal({0, 0});
    const double reach = 60 * std::abs(killer->localToGlobal({1, 0}).x - him.x);
    if (std::abs(her.x - him.x) > reach) continue;
    ++crossed;
    EXPECT_GT(her.y, him.y) << "tick " << t;
  }
  EXPECT_GT(crossed, 0);
}

// At the end his death has taken the place of the one pinned inside: one killer shows.
TEST_F(RealGame, MaidenEndsWithOneKiller) {
  pick(1, 5);
  const std::string stall = playToEnd();
  ASSERT_TRUE(stall.empty()) << stall;
  rt::Clip* maiden = scene()->child("ironMaiden");
  ASSERT_NE(maiden, nullptr);
  rt::Clip* inside = maiden->child("boxx");
  ASSERT_NE(inside, nullptr);
  EXPECT_FALSE(inside->visible()) << "two killers at the end";
}

// The door is shut each time it slams (the maiden's frame 52) and open while he goes in.
TEST_F(RealGame, MaidenDoorIsShutWhenItSlamsAndOpenWhenHeGoesIn) {
  pick(1, 5);
  int shutSlams = 0, openSlams = 0, openWhenIn = 0;
  const std::string stall = playUntil([&] { return scene()->currentFrame() >= 803; },
                                      [&] {
                                        rt::Clip* maiden = scene()->child("ironMaiden");
                                        rt::Clip* door = maiden ? maiden->child("door_2") : nullptr;
                                        if (!door) return;
                                        const bool shut = std::abs(door->scaleX()) > 0.95;
                                        if (maiden->currentFrame() == 52)
                                          ++(shut ? shutSlams : openSlams);
                                        if (maiden->currentFrame() == 40 && !shut) ++openWhenIn;
                                      });
  ASSERT_TRUE(stall.empty()) << stall;
  EXPECT_GT(shutSlams, 0);
  EXPECT_EQ(openSlams, 0);
  EXPECT_GT(openWhenIn, 0);
}

// Lisa sets the three traps from a step behind their row: while one shows, she never stands
// on the line they lie on.
TEST_F(RealGame, BearTrapsLisaStaysBehindTheSetTraps) {
  pick(1, 4);
  int shown = 0, onTheRow = 0;
  const std::string stall = playUntil([&] { return scene()->currentFrame() >= 330; },
                                      [&] {
                                        rt::Clip* lisa = scene()->child("lisa_1");
                                        for (const char* n : {"bearTrap_1", "bearTrap_2"}) {
                                          rt::Clip* trap = scene()->child(n);
                                          if (!lisa || !trap || !trap->visible()) continue;
                                          ++shown;
                                          if (lisa->y() > trap->y() - 8) ++onTheRow;
                                        }
                                      });
  ASSERT_TRUE(stall.empty()) << stall;
  EXPECT_GT(shown, 0);
  EXPECT_EQ(onTheRow, 0);
}

// The killer comes in from well beyond the last trap, off the frame's edge, and walks up to
// the first; he is not standing on the traps when he first shows.
TEST_F(RealGame, BearTrapsTheKillerWalksInFromOffTheFrame) {
  pick(1, 4);
  double first = 0;
  bool seen = false;
  const std::string stall =
      playUntil([&] { return seen; },
                [&] {
                  rt::Clip* him = scene()->child("killer_1");
                  if (!him || him->className() != "killer_killed_beartraps__564") return;
                  seen = true;
                  first = him->x() + rt::boneMatrix(*him->def().art.rig, him->currentFrame(),
                                                    kit::figure::kHips)
                                         .apply({0, 0})
                                         .x;
                });
  ASSERT_TRUE(stall.empty()) << stall;
  rt::Clip* lastTrap = scene()->child("bearTrap_3");
  ASSERT_NE(lastTrap, nullptr);
  EXPECT_GT(first, lastTrap->x() + 200) << "he first shows this near the traps";
}

// He dies with the third trap shut on his head, his dead face right of the counter, which
// comes over the scene at its end: the trap and the face show on the last frame.
TEST_F(RealGame, BearTrapsHeDiesWithTheLastTrapOnHisHeadClearOfTheCounter) {
  pick(1, 4);
  const std::string stall = playUntil([&] { return calls.done > 0; });
  ASSERT_TRUE(stall.empty()) << stall;
  rt::Clip* him = scene()->child("killer_1");
  ASSERT_NE(him, nullptr);
  rt::Clip* head = him->child("head");
  ASSERT_NE(head, nullptr);
  EXPECT_EQ(head->className(), "killer_head_dead");
  int traps = 0;
  for (const rt::ClipRef& c : him->children())
    traps += c->visible() && c->className() == "ob_beartrapcopy_197";
  EXPECT_EQ(traps, 1) << "no trap on his head";
  rt::Clip* counter = core::levelChild(root(), "counter");
  ASSERT_NE(counter, nullptr);
  const rt::Rect box = counter->boundsInParent();
  const rt::Vec2 face = scene()->globalToLocal(head->localToGlobal({0, 0}));
  EXPECT_GT(face.x, box.x + box.w) << "his face lies under the counter";
}

// His head comes down in the third trap where it lies: the trap shut on his head shows first
// with its plate on the open trap's; and from his fall on, the two traps on his ankles lie
// apart, never drawn as one.
TEST_F(RealGame, BearTrapsTheLastShutsOnHisHeadWhereItLies) {
  pick(1, 4);
  double jump = -1, closest = 1e9;
  const std::string stall =
      playUntil([&] { return calls.done > 0; },
                [&] {
                  rt::Clip* him = scene()->child("killer_1");
                  if (!him || him->className() != "killer_killed_beartraps_part2_567") return;
                  std::vector<rt::Vec2> ankles;
                  rt::Clip* onHead = nullptr;
                  for (const rt::ClipRef& c : him->children()) {
                    if (!c->visible()) continue;
                    if (c->className() == "killer_trapped_ankle")
                      ankles.push_back(c->localToGlobal({0, 0}));
                    if (c->className() == "ob_beartrapcopy_197") onHead = c.get();
                  }
                  if (him->currentFrame() >= 127 && ankles.size() == 2)
                    closest = std::min(
                        closest, std::hypot(ankles[0].x - ankles[1].x, ankles[0].y - ankles[1].y));
                  if (onHead && jump < 0) {
                    const rt::Vec2 a = onHead->localToGlobal({0, 0});
                    const rt::Vec2 b = scene()->child("bearTrap_3")->localToGlobal({0, 0});
                    jump = std::hypot(a.x - b.x, a.y - b.y);
                  }
                });
  ASSERT_TRUE(stall.empty()) << stall;
  ASSERT_GE(jump, 0) << "no trap on his head";
  EXPECT_LT(jump, 12) << "the trap jumps on to his head";
  EXPECT_GT(closest, 12) << "his two trapped ankles lie as one";
}

// Dragging him to the rack, she holds his ankles in her hands: each hand stays by a foot of his.
TEST_F(RealGame, RackDragHerHandsHoldHisAnklesAsSheDragsHim) {
  pick(1, 3);
  int seen = 0;
  double worst = 0;
  auto at = [](const rt::Clip& c, int bone) {
    return c.localToGlobal(rt::boneMatrix(*c.def().art.rig, c.currentFrame(), bone).apply({0, 0}));
  };
  const std::string stall =
      playUntil([&] { return scene()->currentFrame() >= 110; },
                [&] {
                  rt::Clip* lisa = scene()->child("lisa_1");
                  rt::Clip* him = scene()->child("killer_1");
                  if (!lisa || !him || lisa->className() != "lisa_drag_521") return;
                  for (int hand : {kit::figure::kNearHand, kit::figure::kFarHand}) {
                    const rt::Vec2 h = at(*lisa, hand);
                    double nearest = 1e9;
                    for (int foot : {kit::figure::kNearFoot, kit::figure::kFarFoot}) {
                      const rt::Vec2 f = at(*him, foot);
                      nearest = std::min(nearest, std::hypot(h.x - f.x, h.y - f.y));
                    }
                    worst = std::max(worst, nearest);
                  }
                  ++seen;
                });
  ASSERT_TRUE(stall.empty()) << stall;
  EXPECT_GT(seen, 50);
  EXPECT_LT(worst, 40) << "her hands are this far from his feet";
}

// Laid on the rack he is strapped by both wrists from when the scene fades back in: the straps
// do not pop in as she cranks.
TEST_F(RealGame, RackHisWristsAreStrappedFromWhenHeLiesOnIt) {
  pick(1, 3);
  int seen = 0, loose = 0;
  const std::string stall = playUntil([&] { return scene()->currentFrame() >= 300; },
                                      [&] {
                                        rt::Clip* him = scene()->child("killer_1");
                                        if (!him || scene()->currentFrame() < 195) return;
                                        ++seen;
                                        for (const char* strap : {"strap_near", "strap_far"}) {
                                          rt::Clip* c = him->child(strap);
                                          loose += !c || !c->visible();
                                        }
                                      });
  ASSERT_TRUE(stall.empty()) << stall;
  EXPECT_GT(seen, 50);
  EXPECT_EQ(loose, 0);
}

// How many bear traps hang from her hand: the count her carried stack shows, 0 for none.
int trapsInHand(const rt::Clip& c) {
  constexpr std::string_view stack = "lisa_carried_bearTraps_";
  int n = 0;
  for (const rt::ClipRef& k : c.children()) {
    const std::string_view cls = k->className();
    if (k->visible() && cls.substr(0, stack.size()) == stack)
      n += cls.back() - '0';
    else
      n += trapsInHand(*k);
  }
  return n;
}

// Three traps all through the setting, each on the floor or in her hand: none vanishes between
// her hand and the floor and none comes from nowhere; the room's floor holds one and a pair.
// At the end the first two traps are shut on his feet.
TEST_F(RealGame, BearTrapsEachGoesFromHerHandToTheFloor) {
  pick(1, 4);
  rt::Clip* one = core::levelChild(root(), "bearTrap_1");
  rt::Clip* pair = core::levelChild(root(), "bearTrap_2");
  ASSERT_TRUE(one && pair);
  int seen = 0, held = 0;
  const std::string stall = playUntil(
      [&] { return calls.done > 0; },
      [&] {
        rt::Clip* lisa = scene()->child("lisa_1");
        if (!lisa || scene()->currentFrame() < 15 || scene()->currentFrame() > 240) return;
        int onFloor = (one->visible() ? 1 : 0) + (pair->visible() ? 2 : 0);
        for (const char* name : {"bearTrap_1", "bearTrap_2", "bearTrap_3"})
          onFloor += scene()->child(name)->visible();
        const int inHand = trapsInHand(*lisa);
        held = std::max(held, inHand);
        ASSERT_EQ(onFloor + inHand, 3) << "at scene frame " << scene()->currentFrame() << ": "
                                       << onFloor << " on the floor, " << inHand << " in hand";
        ++seen;
      });
  ASSERT_TRUE(stall.empty()) << stall;
  EXPECT_GT(seen, 150);
  EXPECT_EQ(held, 3);
  // The traps that bit his feet stay shut on them: the floor keeps only their blood.
  rt::Clip* him = scene()->child("killer_1");
  int shut = 0;
  for (const rt::ClipRef& c : him->children())
    shut += c->visible() && c->className() == "killer_trapped_ankle";
  EXPECT_EQ(shut, 2) << "his feet lie out of the traps that bit them";
  for (const char* name : {"bearTrap_1", "bearTrap_2"}) {
    rt::Clip* trap = scene()->child(name);
    EXPECT_GE(trap->currentFrame(), 21) << name << " is not shut";
    EXPECT_NE(trap->child("flesh"), nullptr) << name << " leaves no blood";
  }
}

// The lug's blow drops him: from the frame he is struck to the fade-out his hips go down to the
// floor; he does not stand on in his last pose.
TEST_F(RealGame, LeadIn34TheLugDropsHim) {
  pick(1, 34);
  const auto hips = [&] {
    rt::Clip* him = scene()->child("killer_1");
    if (!him || !him->def().art.rig) return -1.0;
    const rt::Vec2 at = him->localToGlobal(
        rt::boneMatrix(*him->def().art.rig, him->currentFrame(), kit::figure::kHips).apply({0, 0}));
    return scene()->globalToLocal(at).y;
  };
  double struck = -1, later = -1;
  const std::string stall = playUntil([&] { return scene()->currentFrame() >= 150; },
                                      [&] {
                                        if (scene()->currentFrame() <= 61) struck = hips();
                                        later = hips();
                                      });
  ASSERT_TRUE(stall.empty()) << stall;
  ASSERT_GT(struck, 0);
  EXPECT_GT(later - struck, 30) << "he stands on after the blow";
}

// The lug lands where his wound opens, Lisa's hand a lug's length off his head; he falls with
// his head on the floor's pool of the guillotine that comes after, which spreads only once his
// head is down on it.
TEST_F(RealGame, LeadIn34TheLugMeetsTheWoundAndHeLiesOnThePool) {
  pick(1, 34);
  const auto bone = [&](const char* name, int b) {
    rt::Clip* c = scene()->child(name);
    if (!c || !c->def().art.rig) return rt::Vec2{-1e9, -1e9};
    return scene()->globalToLocal(
        c->localToGlobal(rt::boneMatrix(*c->def().art.rig, c->currentFrame(), b).apply({0, 0})));
  };
  double reach = -1, low = 0;  // her hand off the foot of his head, and below it
  rt::Vec2 head{};
  int early = 0;  // ticks the pool shows before his head is down on it
  const std::string stall =
      playUntil([&] { return scene()->currentFrame() >= 150; },
                [&] {
                  rt::Clip* him = scene()->child("killer_1");
                  rt::Clip* blood = core::levelChild(root(), "blood");
                  rt::Clip* fresh = blood ? blood->child("boxx_8") : nullptr;
                  if (him && fresh && fresh->visible() &&
                      him->className() == "killer_knocked_lug" && him->currentFrame() < 72)
                    ++early;
                  rt::Clip* lisa = scene()->child("lisa_1");
                  if (lisa && lisa->currentFrame() == 70) {
                    const rt::Vec2 hand = bone("lisa_1", kit::figure::kNearHand);
                    const rt::Vec2 his = bone("killer_1", kit::figure::kHead);
                    reach = std::hypot(hand.x - his.x, hand.y - his.y);
                    low = hand.y - his.y;
                  }
                  head = bone("killer_1", kit::figure::kHead);
                });
  ASSERT_TRUE(stall.empty()) << stall;
  rt::Clip* pool = core::levelChild(root(), "blood");
  ASSERT_NE(pool, nullptr);
  rt::Clip* decal = pool->child("boxx_8");
  ASSERT_NE(decal, nullptr);
  const rt::Vec2 at = scene()->globalToLocal(decal->localToGlobal({0, 0}));
  EXPECT_GT(reach, 0);
  EXPECT_LT(reach, 35) << "the lug falls short of his head";
  EXPECT_LT(low, 6) << "the lug lands below his head";
  EXPECT_LT(std::abs(head.x - at.x), 30) << "his head lies off the pool";
  EXPECT_EQ(early, 0) << "the pool is on the floor before his head is down on it";
  EXPECT_TRUE(decal->visible()) << "no pool under his head";
}

int countShown(const rt::Clip& c, std::initializer_list<std::string_view> classes) {
  if (!c.visible()) return 0;
  int n = std::find(classes.begin(), classes.end(), c.className()) != classes.end();
  for (const rt::ClipRef& k : c.children()) n += countShown(*k, classes);
  return n;
}

// The chainsaw kill shows one killer and one chainsaw at every frame: his, on his chest when
// he falls, and in Lisa's hands once she has taken it up.
TEST_F(RealGame, ChainsawKillShowsOneKillerAndOneSaw) {
  pick(1, 14);
  int killers = 0, saws = 0, frame = 0;
  const std::string stall =
      playUntil([&] { return scene()->currentFrame() == scene()->totalFrames(); },
                [&] {
                  const int k = countShown(*scene(), {"devilMc_2_2_374"});
                  const int s = countShown(*scene(), {"held_chainsaw", "killer_corpse_chainsaw"});
                  if (k > 1 || s > 1) frame = scene()->currentFrame();
                  killers = std::max(killers, k);
                  saws = std::max(saws, s);
                });
  ASSERT_TRUE(stall.empty()) << stall;
  EXPECT_EQ(killers, 1) << "at scene frame " << frame;
  EXPECT_EQ(saws, 1) << "at scene frame " << frame;
}

// On her way to the sledgehammer and back Lisa keeps to the killer's back (he faces left, to
// the table): never on the side he faces, and wherever she comes level with him she stands
// upstage of him and is drawn below him.
TEST_F(RealGame, LeadIn33LisaKeepsBehindTheKillersBack) {
  pick(1, 33);
  int seen = 0, facing = 0, inFront = 0;
  const std::string stall =
      playUntil([&] { return scene()->currentFrame() >= 190; },
                [&] {
                  rt::Clip* s = scene();
                  rt::Clip* lisa = s->child("lisa_1");
                  rt::Clip* him = childOfClass(*s, "killer_busy_leadin");
                  if (!lisa || !him) return;
                  ++seen;
                  if (lisa->x() < him->x()) ++facing;
                  if (std::abs(lisa->x() - him->x()) > 40) return;
                  if (lisa->y() >= him->y() || s->childIndex(lisa) > s->childIndex(him)) ++inFront;
                });
  ASSERT_TRUE(stall.empty()) << stall;
  EXPECT_GT(seen, 0);
  EXPECT_EQ(facing, 0);
  EXPECT_EQ(inFront, 0);
}

// A blow that lands and what shows it: the scene frames at which Lisa's clip `lisaClass` first
// reaches `landsOn` and at which one of `shows` first shows, played to scene frame `until`.
class Blow : public RealGame {
 protected:
  void play(int until, const char* lisaClass, int landsOn,
            std::initializer_list<std::string_view> shows) {
    const std::string stall = playUntil(
        [&] { return scene()->currentFrame() >= until; },
        [&] {
          rt::Clip* lisa = scene()->child("lisa_1");
          if (!landed && lisa && lisa->className() == lisaClass && lisa->currentFrame() >= landsOn)
            landed = scene()->currentFrame();
          if (!shown && countShown(*scene(), shows) > 0) shown = scene()->currentFrame();
        });
    ASSERT_TRUE(stall.empty()) << stall;
    ASSERT_GT(landed, 0);
    EXPECT_GE(shown, landed);
  }
  int landed = 0, shown = 0;
};

// Kill 13's blow shows on his neck when Lisa's machete lands (her frame 59), not while she
// still raises it.
TEST_F(Blow, MacheteBlowShowsWhenTheBladeLands) {
  pick(1, 13);
  play(500, "lisa_killed_machetesink__847", 59, {"Symbol345_1095", "BloodSpark_10_464"});
}

// Kill 5's shovel cuts his head when it lands (her frame 99), not before; the blood it knocks
// out of him ends splashed on the floor.
TEST_F(Blow, ShovelCutsHisHeadAsItLandsAndItsBloodFallsToTheFloor) {
  pick(1, 5);
  ASSERT_NO_FATAL_FAILURE(play(803, "lisa_ob_shovel__591", 99, {"killer_shovel_gash"}));
  rt::Clip* blood = scene()->child("maskFly");
  ASSERT_NE(blood, nullptr);
  rt::Rect box;
  ASSERT_TRUE(rt::artBounds(blood->art(), blood->currentFrame(), box));
  const rt::Vec2 bottom = scene()->globalToLocal(blood->localToGlobal({box.x, box.y + box.h}));
  EXPECT_NEAR(bottom.y, 650, 12) << "the blood is not on the floor";
}

// The combo bar is not drawn on the level's first frame, before the loop has laid it out.
TEST_F(GameTest, ComboBarHiddenOnTheLevelsFirstFrame) {
  start(1);
  storeProgress({1});
  runToMainMenu();
  runToGameplay();
  rt::Clip* combo = find("interr.gameplay.combo");
  ASSERT_NE(combo, nullptr);
  EXPECT_FALSE(combo->visible());
}

}  // namespace
}  // namespace qm::test
