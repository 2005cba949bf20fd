// Where the blows of the later kills land, in the real game: each weapon strikes where the
// wound is drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content/figure.h"
#include "core/gameplay/scene_container.h"
#include "runtime/cue.h"
#include "runtime/rig.h"
#include "tests/scenes/real_game.h"

namespace qm::test {
namespace {

// The stake kill's blows land where they should: the stake her hand drives in points into his
// heart, and each hammer blow after comes down on the top of the stake standing in it; its
// jet spurts beside the stake, not over it, and his wound lies where it stands in him; she
// waits on over him only once her stake clip has played to its end.
TEST_F(RealGame, StakeGoesIntoTheHeartAndTheHammerLandsOnIt) {
  pick(1, 19);
  const auto lisaOn = [&](std::string_view cls, int frame) -> rt::Clip* {
    rt::Clip* lisa = scene()->child("lisa_1");
    return lisa && lisa->className() == cls && lisa->currentFrame() == frame ? lisa : nullptr;
  };
  int driven = 0, hammered = 0, spurted = 0, stakeFrame = 0, waitedAfter = 0;
  const std::string stall = playUntil(
      [&] { return scene()->currentFrame() == scene()->totalFrames() && calls.done > 0; },
      [&] {
        rt::Clip* heart = childOfClass(*scene(), "Symbol142_985");
        if (rt::Clip* lisa = scene()->child("lisa_1")) {
          if (lisa->className() == "lisa_ob_stake__981") stakeFrame = lisa->currentFrame();
          if (lisa->className() == "lisa_watch_stake" && !waitedAfter) waitedAfter = stakeFrame;
        }
        if (rt::Clip* lisa = lisaOn("lisa_ob_stake__981", 100); lisa && heart) {
          const rt::Vec2 tip = heart->globalToLocal(lisa->child("ob")->localToGlobal({0, 34}));
          EXPECT_LT(std::abs(tip.x), 10) << "the stake's point misses the heart: " << tip.x;
          EXPECT_GT(tip.y, -10) << "the stake's point stops above the heart";
          EXPECT_LT(tip.y, 30) << "the stake's point passes below the heart";
          ++driven;
        }
        rt::Clip* stake = childOfClass(*scene(), "anim_19_stake");
        rt::Clip* jet = childOfClass(*scene(), "spot_bloodJetMc_4shortcopy_704");
        if (rt::Clip* wound = childOfClass(*scene(), "anim_19_wound"); stake && jet && wound) {
          const rt::Vec2 base = stake->globalToLocal(jet->localToGlobal({0, 0}));
          EXPECT_GT(std::abs(base.x), 9) << "the jet covers the stake: " << base.x;
          const rt::Vec2 at = stake->globalToLocal(wound->localToGlobal({0, 0}));
          EXPECT_LT(std::abs(at.x), 3) << "the wound lies off the stake: " << at.x;
          ++spurted;
        }
        if (rt::Clip* lisa = lisaOn("lisa_ob_hammer__989", 30); lisa && stake) {
          rt::Clip* inHand = childOfClass(*lisa, "lisa_held_hammer");
          ASSERT_NE(inHand, nullptr);
          const rt::Vec2 head = stake->globalToLocal(inHand->localToGlobal({0, 27}));
          EXPECT_LT(std::abs(head.x), 6) << "the hammer misses the stake: " << head.x;
          EXPECT_LT(std::abs(head.y + 14), 8) << "the hammer stops off the stake's top: " << head.y;
          ++hammered;
        }
      });
  ASSERT_TRUE(stall.empty()) << stall;
  EXPECT_GT(driven, 0);
  EXPECT_EQ(hammered, 2);
  EXPECT_GT(spurted, 0);
  EXPECT_GE(waitedAfter, 128) << "she stops short in her stake clip";
}

// How far the centre of head `b` lies outside head `a`, in `a`'s units: less than the radius of
// `b` there (both heads' art a disc of 13 about their origin) and the two overlap.
double headGap(rt::Clip* a, rt::Clip* b) {
  const rt::Vec2 c = a->globalToLocal(b->localToGlobal({0, 0}));
  const rt::Vec2 e = a->globalToLocal(b->localToGlobal({13, 0}));
  return std::hypot(c.x, c.y) - 13 - std::hypot(e.x - c.x, e.y - c.y);
}

// The dolls' knives go into his legs: just after each of their blows (their frame 244), while
// the knives are still in, each point lies on one of the stab wounds his legs show, and no two
// dolls' heads overlap; his pool lies on the open floor in front of the log pile, not over it.
TEST_F(RealGame, DollsKnivesLandInTheWoundsOnHisLegs) {
  pick(1, 11);
  int landed = 0;
  double worst = 0, closest = 1e9;
  const std::string stall = playUntil(
      [&] { return scene()->currentFrame() >= 700; },
      [&] {
        rt::Clip* killer = scene()->child("killer_1");
        for (const char* name : {"doll_1", "doll_2", "doll_3", "doll_4"}) {
          rt::Clip* doll = scene()->child(name);
          if (!doll || doll->currentFrame() < 245 || doll->currentFrame() > 246 || !killer)
            continue;
          const rt::Vec2 tip = doll->child("knife")->localToGlobal({1, -34});
          double nearest = 1e9;
          for (const rt::ClipRef& c : killer->children())
            if (c->className() == "killer_leg_gash" || c->className() == "killer_shin_gash") {
              const rt::Vec2 at = c->globalToLocal(tip);
              nearest = std::min(nearest, std::hypot(at.x, at.y));
            }
          worst = std::max(worst, nearest);
          ++landed;
          for (const char* other : {"doll_1", "doll_2", "doll_3", "doll_4"})
            if (rt::Clip* o = scene()->child(other); o && o != doll)
              closest = std::min(closest, headGap(doll->child("head"), o->child("head")));
        }
      });
  ASSERT_TRUE(stall.empty()) << stall;
  EXPECT_GE(landed, 3 * 4) << "the knives are not in him after both blows";
  EXPECT_LT(worst, 10) << "a knife's point is off the wounds";
  EXPECT_GT(closest, 0) << "two dolls' heads overlap as they stab";
  rt::Clip* pool = core::levelChild(root(), "blood")->child("boxx_11");
  ASSERT_NE(pool, nullptr);
  rt::Rect box;
  ASSERT_TRUE(rt::artBounds(pool->art(), pool->currentFrame(), box));
  const double poolTop = pool->y() + box.y * pool->scaleY();
  for (const char* log : {"log_1", "log_3", "log_5"}) {
    rt::Clip* l = core::levelChild(root(), log);
    ASSERT_NE(l, nullptr) << log;
    EXPECT_GT(poolTop, l->y() + l->height() / 2) << "the pool runs over " << log;
  }
}

// The scissors' stabs land where his wounds open: her run-back stab (her frame 44) and the one
// that throws him (her frame 6 of the second) each put the point on a wound that opens then;
// her last (frame 46) lands where his blood then spurts from, the wound his last clip shows.
TEST_F(RealGame, ScissorsStabsLandOnTheWoundsTheyOpen) {
  pick(1, 15);
  struct Beat {
    std::string_view lisa;
    int frame;
    std::size_t wounds;  // how many he shows once it has landed
  };
  constexpr Beat kBeats[] = {{"lisa_runback_scissors_part1_893", 44, 2},
                             {"lisa_runback_scissors_part2_896", 6, 3}};
  const auto wounds = [](rt::Clip* killer) {
    std::vector<rt::Clip*> out;
    for (const rt::ClipRef& c : killer->children())
      if (c->className() == "killer_stab_hole") out.push_back(c.get());
    return out;
  };
  int landed = 0;
  rt::Vec2 last{-1e9, -1e9};
  double spurtOff = -1, woundOff = -1;
  const std::string stall = playUntil(
      [&] { return scene()->currentFrame() >= 420; },
      [&] {
        rt::Clip* killer = scene()->child("killer_1");
        rt::Clip* lisa = scene()->child("lisa_1");
        rt::Clip* scissors = lisa ? lisa->child("scissors") : nullptr;
        if (!killer || !scissors) return;
        const rt::Vec2 tip = scissors->localToGlobal({0, 40});
        for (const Beat& b : kBeats) {
          if (lisa->className() != b.lisa || lisa->currentFrame() != b.frame) continue;
          const std::vector<rt::Clip*> open = wounds(killer);
          ASSERT_EQ(open.size(), b.wounds) << b.lisa;
          const rt::Vec2 at = open.back()->globalToLocal(tip);
          EXPECT_LT(std::hypot(at.x, at.y), 10) << "the stab at " << b.lisa << " " << b.frame;
          ++landed;
        }
        if (lisa->className() == "lisa_runback_scissors_part2_896" && lisa->currentFrame() == 46)
          last = scene()->globalToLocal(tip);
        rt::Clip* spurt = scene()->child("blood_1");
        if (killer->className() == "killer_killed_scissors_part4_898" && spurt && woundOff < 0) {
          const std::vector<rt::Clip*> open = wounds(killer);
          ASSERT_EQ(open.size(), 4u);
          const rt::Vec2 from = spurt->localToGlobal({0, 0});
          const rt::Vec2 at = open.back()->globalToLocal(from);
          woundOff = std::hypot(at.x, at.y);
          const rt::Vec2 s = scene()->globalToLocal(from);
          spurtOff = std::hypot(s.x - last.x, s.y - last.y);
        }
      });
  ASSERT_TRUE(stall.empty()) << stall;
  EXPECT_EQ(landed, 2);
  ASSERT_GE(woundOff, 0) << "his last clip never showed with the spurt";
  EXPECT_LT(woundOff, 10) << "the spurt is off the last wound";
  EXPECT_LT(spurtOff, 12) << "the last stab lands off the spurt";
}

// One axe at a time in the axe kill: in her hands while she holds it, left in the wound while
// her hands are empty of it or hold a cut-off limb, never both and never none after a blow.
TEST_F(RealGame, AxeIsInHerHandsOrInHimNeverBoth) {
  pick(1, 17);
  const auto drawn = [](rt::Clip* c) {
    rt::Rect box;
    return c && c->visible() && rt::artBounds(c->art(), c->currentFrame(), box);
  };
  int both = 0, none = 0, leftIn = 0;
  bool struck = false;
  const std::string stall = playUntil([&] { return scene()->currentFrame() >= 800; },
                                      [&] {
                                        rt::Clip* lisa = scene()->child("lisa_1");
                                        rt::Clip* axe = scene()->child("axe");
                                        if (!lisa || !axe || axe->children().empty()) return;
                                        rt::Clip* held = lisa->child("ob");
                                        const bool inHand =
                                            held && held->currentFrame() == 4 && drawn(held);
                                        const bool inHim = drawn(axe->children().front().get());
                                        struck = struck || root().obHand == 0;
                                        both += inHand && inHim;
                                        none += struck && !inHand && !inHim;
                                        leftIn += inHim;
                                      });
  ASSERT_TRUE(stall.empty()) << stall;
  EXPECT_EQ(both, 0) << "two axes";
  EXPECT_EQ(none, 0) << "the axe vanishes";
  EXPECT_GT(leftIn, 0);
}

// Through the rat kill's night nothing of Lisa, neither her body nor her arm with the pipe,
// stands over his face: his reactions stay in sight.
TEST_F(RealGame, RatKillLeavesHisFaceClear) {
  pick(1, 18);
  int seen = 0, covered = 0;
  const std::string stall =
      playUntil([&] { return scene()->currentFrame() == scene()->totalFrames() && calls.done > 0; },
                [&] {
                  rt::Clip* killer = scene()->child("killer_1");
                  rt::Clip* head = killer ? killer->child("head") : nullptr;
                  if (!head || scene()->currentFrame() < 211) return;
                  const rt::Vec2 face = scene()->globalToLocal(head->localToGlobal({0, 0}));
                  ++seen;
                  for (const char* name : {"lisa_1", "lisaArm"})
                    if (rt::Clip* c = scene()->child(name); c && c->boundsInParent().contains(face))
                      ++covered;
                });
  ASSERT_TRUE(stall.empty()) << stall;
  EXPECT_GT(seen, 0);
  EXPECT_EQ(covered, 0);
}

// The whip-and-tar kill's blows reach him: the pot at him as the tar hits, the lash's tip on
// him at each crack but the first (cracked high over his head), the torch's flame on him as
// she thrusts it; she stands clear of him as the burning begins.
TEST_F(RealGame, WhipTarAndTorchReachHim) {
  pick(1, 7);
  constexpr int kCracks[] = {111, 148, 184, 203, 221, 301};
  constexpr rt::Vec2 kLashTip{-20, 91};
  int pours = 0, lashes = 0, burns = 0, whipFrame = 0, apart = 0;
  const auto onHim = [&](rt::Clip* killer, rt::Clip* c, rt::Vec2 at, const std::string& what) {
    const rt::Vec2 p = killer->globalToLocal(c->localToGlobal(at));
    EXPECT_LT(std::abs(p.x), 45) << what << " misses him sideways: " << p.x;
    EXPECT_GT(p.y, -150) << what << " passes over him: " << p.y;
    EXPECT_LT(p.y, -50) << what << " strikes below his chest: " << p.y;
  };
  const std::string stall =
      playUntil([&] { return scene()->currentFrame() == scene()->totalFrames() && calls.done > 0; },
                [&] {
                  rt::Clip* killer = scene()->child("killer_1");
                  rt::Clip* lisa = scene()->child("lisa_1");
                  if (!killer || !lisa) return;
                  const std::string_view cls = lisa->className();
                  if (cls == "lisa_ob_whip__675" && lisa->currentFrame() == 332 &&
                      killer->className() == "killer_killed_hottar_part_1_651") {
                    onHim(killer, lisa->child("ob"), {0, 0}, "the pot");
                    ++pours;
                  }
                  rt::Clip* lash = cls == "lisa_ob_whip__675" ? lisa->child("rope") : nullptr;
                  const int was = std::exchange(whipFrame, lash ? lisa->currentFrame() : 0);
                  if (lash && whipFrame != was) {
                    const std::string at = "the lash at " + std::to_string(whipFrame);
                    if (whipFrame == 58) {
                      EXPECT_LT(killer->globalToLocal(lash->localToGlobal(kLashTip)).y, -150) << at;
                    }
                    for (int crack : kCracks)
                      if (whipFrame == crack) {
                        onHim(killer, lash, kLashTip, at);
                        ++lashes;
                      }
                  }
                  if (cls == "lisa_ob_torsh_part2_674" && lisa->currentFrame() == 20) {
                    onHim(killer, lisa->child("flame"), {0, 0}, "the torch");
                    ++burns;
                  }
                  if (cls == "lisa_ob_torsh_part2_674" && lisa->currentFrame() > 24) {
                    EXPECT_GT(killer->x() - lisa->x(), 80) << "she stands in him as he burns";
                    ++apart;
                  }
                });
  ASSERT_TRUE(stall.empty()) << stall;
  EXPECT_EQ(pours, 1);
  EXPECT_EQ(lashes, 2 * std::size(kCracks));  // the whip twice
  EXPECT_GT(burns, 0);
  EXPECT_GT(apart, 0);
}

// The whip's blood sprays from his chest and falls about him, not across the room.
TEST_F(RealGame, WhipBloodFallsAboutHim) {
  pick(1, 7);
  int drops = 0;
  const std::string stall =
      playUntil([&] { return scene()->currentFrame() >= 470; },
                [&] {
                  rt::Clip* killer = scene()->child("killer_1");
                  rt::Clip* blood = scene()->child("blood_1");
                  rt::Clip* spray = blood ? blood->child("drops") : nullptr;
                  if (!killer || !spray) return;
                  for (const rt::ClipRef& d : spray->children()) {
                    if (!d->visible() || d->currentFrame() == 0) continue;
                    const rt::Vec2 p = killer->globalToLocal(d->localToGlobal({0, 0}));
                    EXPECT_LT(std::abs(p.x), 110) << d->name() << " lands away from him: " << p.x;
                    EXPECT_LT(p.y, 40) << d->name() << " falls through the floor: " << p.y;
                    ++drops;
                  }
                });
  ASSERT_TRUE(stall.empty()) << stall;
  EXPECT_GT(drops, 8);
}

// A clip's box as drawn on the stage.
rt::Rect onStage(const rt::Clip& c) {
  const rt::Rect r = c.boundsInParent();
  const rt::Vec2 a = c.parent()->localToGlobal({r.x, r.y});
  const rt::Vec2 b = c.parent()->localToGlobal({r.x + r.w, r.y + r.h});
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

bool overlap(const rt::Rect& a, const rt::Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// The sack she empties and drops lies on the floor clear of the bear traps: not over one, nor
// just behind it where it would seem to lie on its jaws.
TEST_F(RealGame, EmptiedSackLiesClearOfTheTraps) {
  pick(1, 7);
  int seen = 0;
  const std::string stall = playUntil([&] { return scene()->currentFrame() >= 1200; },
                                      [&] {
                                        rt::Clip* sack = scene()->child("featherBag");
                                        if (!sack || !sack->visible() || sack->currentFrame() < 9)
                                          return;
                                        for (const char* trap : {"bearTrap_1", "bearTrap_2"}) {
                                          rt::Clip* t = core::levelChild(root(), trap);
                                          ASSERT_NE(t, nullptr) << trap;
                                          rt::Rect jaws = onStage(*t);
                                          jaws.y -= jaws.h;
                                          jaws.h *= 2;
                                          EXPECT_FALSE(overlap(onStage(*sack), jaws))
                                              << "the sack lies on " << trap;
                                        }
                                        ++seen;
                                      });
  ASSERT_TRUE(stall.empty()) << stall;
  EXPECT_GT(seen, 0);
}

// Lisa takes each thing from where it hangs on the wall: as each goes into her hand, the hand
// is at the whip on its hook, at the sack and at the tar bucket.
TEST_F(RealGame, WhipKillPropsAreTakenWhereTheyHang) {
  pick(1, 7);
  struct Take {
    int frame;
    const char* path;
  };
  constexpr Take kTakes[] = {{118, "shelf.whip"}, {156, "featherBag"}, {335, "hotTar"}};
  constexpr double kReach = 12;  // stage units round the prop's box
  int seen = 0, last = 0;
  const std::string stall = playUntil([&] { return scene()->currentFrame() > 340; },
                                      [&] {
                                        const int f = std::exchange(last, scene()->currentFrame());
                                        if (f == last) return;
                                        for (const Take& t : kTakes) {
                                          if (last != t.frame) continue;
                                          rt::Clip* lisa = scene()->child("lisa_1");
                                          rt::Clip* hand = lisa ? lisa->child("ob") : nullptr;
                                          rt::Clip* prop =
                                              rt::childPath(*core::levelClip(root()), t.path);
                                          ASSERT_NE(hand, nullptr) << t.path;
                                          ASSERT_NE(prop, nullptr) << t.path;
                                          const rt::Rect box = onStage(*prop);
                                          const rt::Vec2 at = hand->localToGlobal({0, 0});
                                          EXPECT_GT(at.x, box.x - kReach) << t.path;
                                          EXPECT_LT(at.x, box.x + box.w + kReach) << t.path;
                                          EXPECT_GT(at.y, box.y - kReach) << t.path;
                                          EXPECT_LT(at.y, box.y + box.h + kReach) << t.path;
                                          ++seen;
                                        }
                                      });
  ASSERT_TRUE(stall.empty()) << stall;
  EXPECT_EQ(seen, int(std::size(kTakes)));
}

// The fire she lit in the oven burns clear above Lisa's head as she walks past it at the end.
TEST_F(RealGame, OvenFireBurnsClearOfLisaWalkingPast) {
  pick(1, 7);
  int after = 0, past = 0;
  const std::string stall =
      playUntil([&] { return calls.done > 0 && ++after > 400; },
                [&] {
                  core::SceneContainer* anims = core::sceneContainer(root());
                  rt::Clip* oven = core::levelChild(root(), "oven");
                  rt::Clip* fire = oven ? oven->child("fire") : nullptr;
                  if (!anims || !anims->lisaEnd || !fire) return;
                  for (const rt::ClipRef& pose : anims->lisaEnd->children()) {
                    rt::Clip* head = pose->visible() ? pose->child("head") : nullptr;
                    if (!head) continue;
                    const rt::Rect h = onStage(*head), f = onStage(*fire);
                    if (h.x > f.x + f.w || f.x > h.x + h.w) continue;
                    EXPECT_GT(h.y, f.y + f.h + 4) << "the oven's fire on her head";
                    ++past;
                  }
                });
  ASSERT_TRUE(stall.empty()) << stall;
  EXPECT_GT(past, 0);
}

// The surgery's killing blow, the one that turns his eyes to crosses, drives her scalpel into
// the crown of his head, where the wound opens and bleeds; his chest is still shut.
TEST_F(RealGame, SurgeryKillingBlowLandsInHisHead) {
  pick(1, 6);
  int struck = 0;
  const std::string stall = playUntil(
      [&] { return struck > 0; },
      [&] {
        rt::Clip* lisa = scene()->child("lisa_1");
        rt::Clip* him = scene()->child("killer_1");
        if (!lisa || !him || lisa->className() != "lisa_ob_surgery_brain_636" ||
            lisa->currentFrame() != 36)
          return;
        rt::Clip* wound = him->child("headWound");
        ASSERT_NE(wound, nullptr);
        const rt::Clip* shirt = rt::childPath(*him, "body.shut");
        EXPECT_TRUE(shirt && shirt->visible()) << "his chest is open before any cut";
        EXPECT_TRUE(wound->visible()) << "no wound where the blow lands";
        EXPECT_GE(him->currentFrame(), 190) << "the blow is not the one that kills him";
        const rt::Vec2 tip = wound->globalToLocal(lisa->localToGlobal(
            rt::boneMatrix(*lisa->def().art.rig, lisa->currentFrame(), kit::figure::kNearHand)
                .apply({0, 20})));
        EXPECT_LT(std::hypot(tip.x, tip.y), 16)
            << "her scalpel lands off his head's wound: " << tip.x << "," << tip.y;
        ++struck;
      });
  ASSERT_TRUE(stall.empty()) << stall;
  EXPECT_EQ(struck, 1);
}

// The brain comes up in her hand out of his cut-open crown; she lays it on his chest beside
// her scalpel, and until she takes the scalpel up again her hand holds nothing.
TEST_F(RealGame, SurgeryBrainComesOutOfHisSkullAndLiesOnHisChest) {
  pick(1, 6);
  int lifted = 0, laid = 0, taken = 0;
  const std::string stall = playUntil(
      [&] { return lifted > 0 && laid > 20 && taken > 0; },
      [&] {
        rt::Clip* lisa = scene()->child("lisa_1");
        rt::Clip* him = scene()->child("killer_1");
        if (!lisa || !him) return;
        if (lisa->className() == "lisa_ob_surgery_brain_636" && lisa->currentFrame() == 120) {
          rt::Clip* skull = him->child("skullEmpty");
          ASSERT_TRUE(skull && skull->visible()) << "no opening in his head as the brain leaves";
          const rt::Vec2 hand = skull->globalToLocal(lisa->localToGlobal(
              rt::boneMatrix(*lisa->def().art.rig, 120, kit::figure::kNearHand).apply({0, 6})));
          EXPECT_LT(std::hypot(hand.x, hand.y), 20)
              << "the brain comes up off his skull: " << hand.x << "," << hand.y;
          ++lifted;
        }
        if (lifted == 0 || lisa->className() != "lisa_ob_surgerytools__608") return;
        const bool brainInHand = root().num("obHand") == 20;
        const rt::Clip* held = lisa->child("ob");
        ASSERT_NE(held, nullptr);
        EXPECT_NE(held->visible(), brainInHand) << "the brain left on him is still in her hand";
        EXPECT_TRUE(him->child("brainDown")->visible()) << "the brain is gone from his chest";
        rt::Clip* scalpel = him->child("scalpelDown");
        if (lisa->currentFrame() != 148) {  // her clip takes it on that frame, after his
          EXPECT_EQ(scalpel->visible(), brainInHand)
              << "the scalpel lies on him and is in her hand at once, or in neither";
        }
        if (lisa->currentFrame() == 148) {  // she takes it up where it lies
          const rt::Vec2 hand = scalpel->globalToLocal(lisa->localToGlobal(
              rt::boneMatrix(*lisa->def().art.rig, 148, kit::figure::kNearHand).apply({0, 6})));
          EXPECT_LT(std::hypot(hand.x, hand.y), 16)
              << "she takes the scalpel up off him: " << hand.x << "," << hand.y;
          ++taken;
        }
        ++laid;
      });
  ASSERT_TRUE(stall.empty()) << stall;
}

// Each jab of her blade at the head end lands in his face and opens one more cut there, or,
// once his face is full of them, opens the last again.
TEST_F(RealGame, SurgeryJabsCutHisFace) {
  pick(1, 6);
  int jabs = 0, lastCuts = 2;
  const std::string stall = playUntil(
      [&] { return jabs > 30; },
      [&] {
        rt::Clip* lisa = scene()->child("lisa_1");
        rt::Clip* him = scene()->child("killer_1");
        if (!lisa || !him || lisa->className() != "lisa_ob_surgerytools__608") return;
        const int f = lisa->currentFrame();
        if (f != 18 && f != 42 && f != 54 && f != 158) return;
        rt::Clip* cuts = him->child("cuts");
        ASSERT_NE(cuts, nullptr);
        const rt::Vec2 tip = cuts->globalToLocal(lisa->localToGlobal(
            rt::boneMatrix(*lisa->def().art.rig, f, kit::figure::kNearHand).apply({0, 20})));
        EXPECT_LT(std::hypot(tip.x, tip.y - kit::figure::kHeadLift), 24)
            << "her jab at " << f << " lands off his face: " << tip.x << "," << tip.y;
        EXPECT_TRUE(cuts->isPlaying() && cuts->currentFrame() >= lastCuts)
            << "no cut where her jab at " << f << " lands";
        lastCuts = cuts->currentFrame();
        ++jabs;
      });
  ASSERT_TRUE(stall.empty()) << stall;
}

// Strapped down he lies flat on the table in every pose, alive or dead: his back never lifts
// off it.
TEST_F(RealGame, SurgeryKillerLiesOnTheTable) {
  pick(1, 6);
  double low = 1e9, high = -1e9;
  int seen = 0;
  const std::string stall = playUntil(
      [&] { return seen > 1500; },
      [&] {
        rt::Clip* him = scene() ? scene()->child("killer_1") : nullptr;
        if (!him || him->className() != "killer_killed_surgerytools__614") return;
        const double y =
            scene()
                ->globalToLocal(him->localToGlobal(
                    rt::boneMatrix(*him->def().art.rig, him->currentFrame(), kit::figure::kTorso)
                        .apply({0, -20})))
                .y;
        low = std::min(low, y), high = std::max(high, y);
        ++seen;
      });
  ASSERT_TRUE(stall.empty()) << stall;
  EXPECT_LT(high - low, 6) << "his chest rises and falls on the table by " << high - low;
}

// Through the chest passes Lisa stands behind the table: the sheet hanging over its front is
// drawn over her and covers her feet, so no leg or shoe shows under him or between its legs;
// her cut goes into his chest and opens it along the cut.
TEST_F(RealGame, SurgeryLisaStandsBehindTheTableForTheChest) {
  pick(1, 6);
  int behind = 0;
  const std::string stall = playUntil(
      [&] { return behind > 100; },
      [&] {
        rt::Clip* lisa = scene()->child("lisa_1");
        rt::Clip* drape = scene()->child("drape");
        if (!lisa || !drape || lisa->className() != "lisa_ob_surgerytools_part2_632") return;
        ASSERT_GT(scene()->childIndex(drape), scene()->childIndex(lisa));
        if (lisa->currentFrame() == 11) {  // her cut goes into his chest
          rt::Clip* body = scene()->child("killer_1")->child("body");
          const rt::Vec2 tip = body->globalToLocal(lisa->localToGlobal(
              rt::boneMatrix(*lisa->def().art.rig, 11, kit::figure::kNearHand).apply({0, 20})));
          EXPECT_LT(std::hypot(tip.x, tip.y + 28), 20)
              << "her cut lands off his chest: " << tip.x << "," << tip.y;
        }
        if (lisa->currentFrame() > 11) {  // her first cut opens his chest along it
          const rt::Clip* shirt = rt::childPath(*scene()->child("killer_1"), "body.shut");
          ASSERT_TRUE(shirt && shirt->currentFrame() > 1) << "his chest stays shut after the cut";
        }
        const rt::Rect sheet = drape->boundsInParent();
        for (int foot : {kit::figure::kFarFoot, kit::figure::kNearFoot}) {
          const rt::Vec2 at = scene()->globalToLocal(lisa->localToGlobal(
              rt::boneMatrix(*lisa->def().art.rig, lisa->currentFrame(), foot).apply({0, 0})));
          ASSERT_GT(at.y, sheet.y) << "her foot shows above the sheet";
          ASSERT_LT(at.y + 6, sheet.y + sheet.h) << "her foot shows below the sheet";
          ASSERT_GT(at.x, sheet.x);
          ASSERT_LT(at.x, sheet.x + sheet.w);
        }
        ++behind;
      });
  ASSERT_TRUE(stall.empty()) << stall;
}

}  // namespace
}  // namespace qm::test
