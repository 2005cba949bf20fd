// The finale in the real game, from a saved game with the 19 other kills done: the combo of
// objects 24 and 27, a touch on each check's mark in its window, every wait ended by the clip
// its table names, the rewind into the chapter-complete screen; and a miss at each check,
// which holds the scene, opens the failure panel once, and whose retry can then be won.
#include "scenes/finale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "content/sound_banks.h"
#include "core/gameplay/cue_operations.h"
#include "core/gameplay/level_access.h"
#include "core/progress.h"
#include "scenes/level/level_layout.h"
#include "scenes/quick_time_check.h"
#include "scenes/scene_kit.h"
#include "tests/scenes/real_game.h"

namespace qm::test {
namespace {

namespace fin = scenes::finale;

constexpr int kPanelAfter = 35;  // ticks from a missed decision to the failure panel
constexpr int kCheckWindowFirst = 3, kCheckWindowLast = 38;

// Every animPlay the actors send: who, on which of its frames, on which scene frame, and
// whether the scene stood still (the resume ended a wait) or played on (it was lost).
struct Resume {
  std::string clip;
  int frame, sceneFrame;
  bool kept;
};
std::vector<Resume>* gResumes = nullptr;

void recordedPlay(rt::Clip& self, const rt::Cue&) {
  core::GameRoot& g = core::gameRoot(self);
  rt::Clip* scene = core::runningScene(g);
  if (gResumes && scene && !g.rewindRuns())
    gResumes->push_back(
        {self.className(), self.currentFrame(), scene->currentFrame(), !scene->isPlaying()});
  core::animPlay(g);
}

enum class Touch { None, Outside, OnMark };

class Finale : public RealGame {
 protected:
  Finale() { gResumes = &resumes; }
  ~Finale() override { gResumes = nullptr; }

  // From start-up with 19 kills saved into the hub, and the finale's combo picked.
  void toFinale(std::uint64_t seed) {
    startWatched(seed);
    stage().setCueOp(cues::kAnimPlay, &recordedPlay);
    std::vector<int> kills;
    for (int k = 1; k <= 20; ++k)
      if (k != 12) kills.push_back(k);
    storeKills(kills);
    runToMainMenu();
    runToGameplay();
    tick(2);
    ASSERT_EQ(sceneClass(), "anim_32");
    ASSERT_EQ(root().killsTotal, 19);
    pickCombo();
    ASSERT_TRUE(tickUntil([&] { return sceneClass() == "anim_21"; }, 200)) << describe();
    ports.trace.lines.clear();
    ports.trace.on = true;  // for problems()
  }

  void storeKills(const std::vector<int>& kills) {
    rt::RecordRef record = core::freshProgress();
    for (int n : kills) record->set(core::killKey(1, n), 2);
    ports.store.entries["userVars"] = record;
  }

  // The two objects of the combo, tapped one after the other.
  void pickCombo() {
    for (int n : {24, 27}) {
      tapHotspot(n);
      tick(3);
    }
  }

  // Touches each check present in its window once, as `touch` says for check `special`
  // (1..4) and on its mark for the others.
  void touchChecks(int special = 0, Touch touch = Touch::OnMark) {
    for (std::size_t i = 0; i < fin::kChecks.size(); ++i) {
      rt::Clip* c = scene() ? scene()->child(fin::kChecks[i].name) : nullptr;
      if (!c || c->currentFrame() < touchFrom_ || c->currentFrame() > kCheckWindowLast) continue;
      if (touched_[i] == c) continue;
      const Touch t = int(i) + 1 == special ? touch : Touch::OnMark;
      if (t == Touch::None) continue;
      touched_[i] = c;
      tap(c->localToGlobal(t == Touch::OnMark ? rt::Vec2{0, 0} : rt::Vec2{120, 0}));
    }
  }

  std::string playToFinaleEnd(int special = 0, Touch touch = Touch::OnMark) {
    return playUntil(
        [&] { return scene() && scene()->currentFrame() == fin::kFrames && calls.done > 0; },
        [&] { touchChecks(special, touch); });
  }

  // To the finale's last frame with every check hit, `each` run after every tick.
  std::string watchToTheEnd(const std::function<void()>& each) {
    return playUntil([&] { return scene() && scene()->currentFrame() == fin::kFrames; },
                     [&] {
                       touchChecks();
                       each();
                     });
  }

  // How often sound n of a bank has played so far.
  int played(std::string_view bank, int n) const {
    int count = 0;
    for (const rt::RecordingSound::Played& p : ports.sound.played)
      count += p.bank == bank && p.sound == n;
    return count;
  }

  // Whether the killer shows a piece of a class that starts so: the mask on his face, a cut.
  bool killerShows(std::string_view cls) {
    rt::Clip* killer = scene() ? scene()->child("killer_1") : nullptr;
    if (killer)
      for (const rt::ClipRef& c : killer->children())
        if (c->className().starts_with(cls) && c->visible()) return true;
    return false;
  }

  std::vector<Resume> resumes;
  std::array<const rt::Clip*, 4> touched_{};
  int touchFrom_ = kCheckWindowFirst;  // the first frame of a check's window that is touched
};

TEST_F(Finale, EveryCheckHitPlaysToItsEndAndTheRewindReachesTheChapterComplete) {
  toFinale(7);
  // Each mark, whole, within the visible area on every tick of its window; touched late.
  touchFrom_ = kCheckWindowLast;
  const double radius = scenes::QuickTimeCheck::kRadius;
  int windowTicks = 0;
  // ticks with the mask on his face before and after it flew; with the cut after; with both
  std::array<int, 2> masked{};
  int cutAfter = 0, both = 0;
  const std::string stall = playUntil(
      [&] { return scene() && scene()->currentFrame() == fin::kFrames && calls.done > 0; },
      [&] {
        const rt::Clip* off = scene()->child("maskOff");
        const bool flown = off && off->currentFrame() > 1;
        const bool mask = killerShows("killer_finale_mask");
        const bool slashed = killerShows("killer_finale_faceCut");
        masked[flown] += mask;
        cutAfter += flown && slashed;
        both += mask && slashed;
        for (const fin::Check& c : fin::kChecks) {
          rt::Clip* check = scene()->child(c.name);
          if (!check || check->currentFrame() > scenes::QuickTimeCheck::kWindowEnd) continue;
          ++windowTicks;
          const rt::Vec2 at = check->localToGlobal({0, 0});
          const double edge = std::abs(check->localToGlobal({radius, 0}).x - at.x);
          EXPECT_TRUE(at.x - edge >= 0 && at.x + edge <= 800 && at.y - edge >= 0 &&
                      at.y + edge <= 450)
              << c.name << " on frame " << check->currentFrame() << " at " << at.x << "," << at.y;
        }
        touchChecks();
      });
  ASSERT_TRUE(stall.empty()) << stall;
  EXPECT_EQ(windowTicks, 4 * (kCheckWindowLast - 1));  // frames 2 to the touch
  EXPECT_GT(masked[0], 0);
  EXPECT_EQ(masked[1], 0);
  EXPECT_EQ(both, 0);
  EXPECT_GT(cutAfter, 0);
  EXPECT_EQ(calls.done, 1);
  EXPECT_EQ(calls.doneFrame, fin::kFrames);
  EXPECT_EQ(root().shots, 8);  // four blows of the beat-up
  EXPECT_EQ(root().devilTailDead, 2);
  // The uppercut's frame 27 and the scene's 1307 ask for it on one tick.
  EXPECT_EQ(played(content::sound::kLevelBank, 304), 1);

  std::vector<Resume> kept, lost;
  for (const Resume& r : resumes) (r.kept ? kept : lost).push_back(r);
  ASSERT_EQ(kept.size(), fin::kHandovers.size());
  for (std::size_t i = 0; i < kept.size(); ++i) {
    const fin::Handover& h = fin::kHandovers[i];
    EXPECT_EQ(kept[i].sceneFrame, h.wait) << "wait " << i;
    EXPECT_EQ(kept[i].clip, h.resumer) << "wait " << h.wait;
    EXPECT_EQ(kept[i].frame, h.frame) << "wait " << h.wait;
  }
  ASSERT_EQ(lost.size(), fin::kLostResumes.size());
  for (std::size_t i = 0; i < lost.size(); ++i) {
    EXPECT_EQ(lost[i].clip, fin::kLostResumes[i].clip);
    EXPECT_EQ(lost[i].frame, fin::kLostResumes[i].frame);
    EXPECT_EQ(lost[i].sceneFrame, fin::kLostResumes[i].sceneFrame);
  }
  for (const std::string& p : problems()) ADD_FAILURE() << p;

  // The banner's continue, the rewind, and the chapter-complete screen.
  ASSERT_TRUE(tickUntil(
      [&] {
        return screenClass() == "panell_5" && screenButton("mc_1") &&
               screenButton("mc_1")->visible();
      },
      200));
  EXPECT_EQ(root().userVars->num(core::killKey(1, fin::kScene)), 2);
  tapButton(screenButton("mc_1"));
  bool panel = false;
  ASSERT_TRUE(tickUntil(
      [&] {
        panel = panel || screenClass() == "panell_6";
        return screenClass() == "submenuu_5";
      },
      200));
  EXPECT_FALSE(panel);
  EXPECT_EQ(root().fromFailCombo, 1);
}

// The parts the decisions send reach a clip with that part's label, on the decision frame.
// Once the killer is down Lisa opens the door with the key, and Patrick, who followed her,
// stands still a blade's length from her.
TEST_F(Finale, TheEndingOpensTheDoorAndPatrickStopsBehindLisa) {
  toFinale(7);
  ASSERT_TRUE(playToFinaleEnd().empty());
  tick(40);  // her door clip on to its hold
  for (const char* prop : {"door", "key"}) {
    const rt::Clip* p = core::levelChild(root(), prop);
    ASSERT_TRUE(p) << prop;
    EXPECT_FALSE(p->visible()) << prop;
  }
  rt::Clip* lisa = scene()->child("lisa_1");
  rt::Clip* walk = rt::childPath(*scene(), "patrick_1.walk");
  ASSERT_TRUE(lisa && walk);
  EXPECT_EQ(lisa->className(), "lisa_opendoor_1251");
  EXPECT_EQ(lisa->currentFrame(), 80);
  const int stoodOn = walk->currentFrame();
  tick(10);
  EXPECT_EQ(walk->currentFrame(), stoodOn);
  const double gap = lisa->x() - (walk->parent()->x() + walk->x());  // in the scene's units
  EXPECT_GT(gap, 100);  // the blade he holds out before him clear of her
  EXPECT_LT(gap, 180);
}

// In the fight the dog runs in at the killer and worries his leg, in reach of him, and is gone
// back before the last blow throws him down.
TEST_F(Finale, TheDogJoinsInAtTheKillersLeg) {
  toFinale(7);
  int biting = 0;
  const std::string stall = watchToTheEnd([&] {
    const rt::Clip* dog = scene()->child("dog_1");
    const rt::Clip* killer = scene()->child("killer_1");
    if (!dog || !killer || dog->className() != "dog_gnaws_rope") return;
    ++biting;
    EXPECT_LT(std::abs(dog->x() - killer->x()), 60) << "frame " << scene()->currentFrame();
    EXPECT_NE(killer->className(), "killer_killed_katana_part2copy2_1090");
  });
  ASSERT_TRUE(stall.empty()) << stall;
  EXPECT_GT(biting, 100);
}

// Trotting to the killer and back, the dog passes well in front of Patrick's feet.
TEST_F(Finale, TheDogTrotsPastPatrickInFrontOfHim) {
  toFinale(7);
  int passing = 0;
  const std::string stall = watchToTheEnd([&] {
    const rt::Clip* dog = scene()->child("dog_1");
    const rt::Clip* patrick = scene()->child("patrick_1");
    if (!dog || !patrick || dog->className() != "dog_trots" ||
        std::abs(dog->x() - patrick->x()) > 30)
      return;
    ++passing;
    EXPECT_GT(dog->y(), patrick->y() + 20) << "frame " << scene()->currentFrame();
  });
  ASSERT_TRUE(stall.empty()) << stall;
  EXPECT_GT(passing, 3);
}

// She unlocks the door with the key at its lock (right of its middle), her reaching hand there.
TEST_F(Finale, LisaPutsTheKeyToTheDoorsLock) {
  toFinale(7);
  const scenes::PropSpot* spot = scenes::propSpot("door");
  ASSERT_TRUE(spot);
  int seen = 0;
  const std::string stall = watchToTheEnd([&] {
    rt::Clip* lisa = scene()->child("lisa_1");
    if (!lisa || lisa->className() != "lisa_opendoor_1251" || lisa->currentFrame() != 34) return;
    const rt::Clip* key = lisa->child("key");
    const rt::Clip* door = core::levelChild(root(), "door");
    ASSERT_TRUE(key && door);
    const rt::Vec2 lock = door->localToGlobal({0.3 * spot->w, 0});
    const rt::Vec2 held = key->localToGlobal({0, 0});
    const double unit = door->localToGlobal({1, 0}).x - door->localToGlobal({0, 0}).x;
    EXPECT_LT(std::hypot(held.x - lock.x, held.y - lock.y) / unit, 25);
    ++seen;
  });
  ASSERT_TRUE(stall.empty()) << stall;
  EXPECT_EQ(seen, 1);
}

// The last blow throws the killer back on to the floor, clear of Patrick's feet, and the two
// heroes go past his body to the door on its near side, never across it.
TEST_F(Finale, TheHeroesPassTheDeadKillerOnTheNearSide) {
  toFinale(7);
  constexpr double kBody = 80;  // half his length lying, in the scene's units
  int passing = 0;
  const std::string stall = watchToTheEnd([&] {
    rt::Clip* killer = scene()->child("killer_1");
    if (!killer || killer->className() != "killer_killed_katana_part2copy2_1090") return;
    if (killer->currentFrame() < 75) return;  // down on his back from here
    const double body = killer->x();
    rt::Clip* walk = rt::childPath(*scene(), "patrick_1.walk");
    std::vector<std::pair<const char*, rt::Vec2>> heroes{
        {"lisa", {scene()->child("lisa_1")->x(), scene()->child("lisa_1")->y()}}};
    if (walk) {
      heroes.push_back(
          {"patrick", {walk->parent()->x() + walk->x(), walk->parent()->y() + walk->y()}});
    } else if (rt::Clip* p = scene()->child("patrick_1")) {
      EXPECT_LT(p->x(), body - kBody) << "Patrick stands clear of his legs";
    }
    for (const auto& [who, at] : heroes)
      if (std::abs(at.x - body) < kBody) {
        ++passing;
        EXPECT_GT(at.y, scenes::kFloor + fin::kNearer / 2) << who << " at x " << at.x;
      }
  });
  ASSERT_TRUE(stall.empty()) << stall;
  EXPECT_GT(passing, 10);
}

// Through the beat-up Lisa's scissors strike the killer's back: she stands behind him, within
// reach and facing him, on the far side of him from Patrick, never behind Patrick's blade.
TEST_F(Finale, LisaStabsTheKillerFromBehindOutOfPatricksWay) {
  toFinale(7);
  constexpr double kReach = 100;  // from her feet to his, in the scene's units
  int frames = 0;
  const std::string stall = watchToTheEnd([&] {
    const rt::Clip* lisa = scene()->child("lisa_1");
    const rt::Clip* killer = scene()->child("killer_1");
    const rt::Clip* patrick = scene()->child("patrick_1");
    if (!lisa || !killer || !patrick || lisa->className() != "lisa_ob_scissorsfinal__1052") return;
    ++frames;
    const int at = scene()->currentFrame();
    EXPECT_LT(patrick->x(), killer->x()) << "frame " << at;
    EXPECT_GT(lisa->x(), killer->x()) << "frame " << at;
    EXPECT_LT(lisa->x() - killer->x(), kReach) << "frame " << at;
    EXPECT_LT(lisa->scaleX(), 0) << "she faces him, frame " << at;
  });
  ASSERT_TRUE(stall.empty()) << stall;
  EXPECT_GT(frames, 200);
}

// Lisa runs the way she faces, and never through the dog: where she passes it she runs behind.
TEST_F(Finale, LisaRunsTheWaySheFacesAndGoesRoundTheDog) {
  toFinale(7);
  double last = 0;
  int runs = 0;
  const std::string stall = watchToTheEnd([&] {
    const rt::Clip* lisa = scene()->child("lisa_1");
    const rt::Clip* dog = scene()->child("dog_1");
    if (!lisa) return;
    const double dx = lisa->x() - last;
    last = lisa->x();
    if (lisa->className().starts_with("lisa_run") && std::abs(dx) > 0.5 && std::abs(dx) < 40) {
      ++runs;
      EXPECT_EQ(dx > 0, lisa->scaleX() > 0) << "frame " << scene()->currentFrame();
    }
    if (dog && std::abs(lisa->x() - dog->x()) < 50) {
      EXPECT_LT(lisa->y(), dog->y() - 5) << "frame " << scene()->currentFrame();
    }
  });
  ASSERT_TRUE(stall.empty()) << stall;
  EXPECT_GT(runs, 50);
}

// The crowbar she lets go of lies on the floor from the frame her hand is empty.
TEST_F(Finale, TheCrowbarLiesOnTheFloorOnceSheLetsItGo) {
  toFinale(7);
  int seen = 0;
  const std::string stall =
      playUntil([&] { return scene() && scene()->currentFrame() >= 700; },
                [&] {
                  bool lies = false;
                  for (const rt::ClipRef& c : scene()->children())
                    lies = lies || (c->className() == "anim_21_crowbar" && c->visible());
                  const bool let = scene()->currentFrame() >= 563 && root().obHand == 1;
                  EXPECT_EQ(lies, let) << "frame " << scene()->currentFrame();
                  seen += lies;
                });
  ASSERT_TRUE(stall.empty()) << stall;
  EXPECT_GT(seen, 50);
}

// One lid in one place: shut over the hole but while Patrick climbs out, when it lies open
// beyond the hole, and shut again only once he has stepped off it.
TEST_F(Finale, TheTrapDoorsLidOpensOnlyForPatrickAndShutsBehindHim) {
  toFinale(7);
  int open = 0;
  const std::string stall = playUntil(
      [&] { return scene() && scene()->currentFrame() >= 300; },
      [&] {
        rt::Clip* trap = scene()->child("trap");
        rt::Clip* leaf = rt::childPath(*scene(), "trap.leaf");
        ASSERT_TRUE(trap && leaf);
        rt::Clip* patrick = nullptr;
        for (const rt::ClipRef& c : trap->children())
          if (c->className() == "patrick_trap_1011" && c->visible()) patrick = c.get();
        const bool shut = std::abs(leaf->y()) < 2 && leaf->scaleY() > 0.9;
        open += !shut;
        EXPECT_TRUE(shut || patrick) << "frame " << scene()->currentFrame();
        EXPECT_GT(leaf->rotation(), -10) << "never turned up over the hole he climbs out of";
        EXPECT_LE(leaf->y(), 0) << "it opens away from him, beyond the hole";
        if (shut && patrick && trap->currentFrame() >= 22) {  // his steps off end on his 146
          EXPECT_GE(patrick->currentFrame(), 146) << "he stands on the lid as it shuts";
        }
      });
  ASSERT_TRUE(stall.empty()) << stall;
  EXPECT_GT(open, 30);
}

// The katana lies on the floor before Patrick until his hand takes it up, and the scissors
// before Lisa: one of each, seen all the way from where it lies to the hand that uses it.
TEST_F(Finale, EachWeaponLiesWhereItsHandTakesItUp) {
  toFinale(7);
  struct Seen {
    std::string_view cls;
    int from, to;  // scene frames
  };
  constexpr std::array<Seen, 2> kWeapons{
      {{"patrick_katana", 242, 700}, {"lisa_held_scissors", 632, 1119}}};
  const std::function<int(const rt::Clip&, std::string_view)> count = [&](const rt::Clip& c,
                                                                          std::string_view cls) {
    int n = c.className() == cls && c.visible();
    for (const rt::ClipRef& k : c.children())
      if (k->visible()) n += count(*k, cls);
    return n;
  };
  const std::string stall = playUntil([&] { return scene() && scene()->currentFrame() >= 1119; },
                                      [&] {
                                        touchChecks();
                                        const int at = scene()->currentFrame();
                                        for (const Seen& w : kWeapons)
                                          if (at >= w.from && at <= w.to) {
                                            EXPECT_EQ(count(*scene(), w.cls), 1)
                                                << w.cls << ", frame " << at;
                                          }
                                      });
  ASSERT_TRUE(stall.empty()) << stall;
}

// With the scissors she runs along the front of the floor, well nearer than Patrick and the
// killer where she passes them, so that she is drawn in front of each, never tangled behind.
// She dashes past each man in a few frames, never lingering over his body.
TEST_F(Finale, LisaRunsWellInFrontOfTheFightersShePasses) {
  toFinale(7);
  int passing = 0;
  std::array<int, 2> over{};
  const std::array<const char*, 2> men{"patrick_1", "killer_1"};
  const std::string stall = watchToTheEnd([&] {
    const rt::Clip* lisa = scene()->child("lisa_1");
    if (!lisa || lisa->className() != "lisa_run_scissors_copy_1083") return;
    for (std::size_t i = 0; i < men.size(); ++i) {
      const rt::Clip* other = scene()->child(men[i]);
      if (!other || std::abs(lisa->x() - other->x()) > 60) continue;
      ++passing;
      EXPECT_GT(lisa->y(), other->y() + 30) << men[i] << ", frame " << scene()->currentFrame();
      EXPECT_GT(scene()->childIndex(lisa), scene()->childIndex(other)) << men[i];
      over[i] += std::abs(lisa->x() - other->x()) < 40;
    }
  });
  ASSERT_TRUE(stall.empty()) << stall;
  EXPECT_GT(passing, 4);
  for (int n : over) {
    EXPECT_GT(n, 0);
    EXPECT_LE(n, 4);
  }
}

// The first blow's pool under him spreads out over the frames after it, never there whole at
// once, and does not shrink.
TEST_F(Finale, TheFirstBlowsPoolSpreadsUnderHim) {
  toFinale(7);
  std::vector<double> sizes;
  const std::string stall = playUntil([&] { return scene() && scene()->currentFrame() >= 1060; },
                                      [&] {
                                        touchChecks();
                                        const rt::Clip* pool =
                                            rt::childPath(root(), "cnt.lvl.blood.boxx_21");
                                        if (pool && pool->visible() && pool->currentFrame() > 1)
                                          sizes.push_back(pool->scaleX());
                                      });
  ASSERT_TRUE(stall.empty()) << stall;
  ASSERT_GT(sizes.size(), 30u);
  EXPECT_LT(sizes.front(), 0.5 * sizes.back());
  for (std::size_t i = 1; i < sizes.size(); ++i) EXPECT_GE(sizes[i], sizes[i - 1]) << i;
}

// Writhing on the floor he gushes from the wound in his chest, on his body beside his head,
// never from a spot in the air above him.
TEST_F(Finale, TheKillerGushesFromHisBodyAsHeWrithes) {
  toFinale(7);
  int writhes = 0;
  const std::string stall = watchToTheEnd([&] {
    rt::Clip* killer = scene()->child("killer_1");
    if (!killer || killer->className() != "killer_killed_katana_part2copy3_1084" ||
        killer->currentFrame() < 76)
      return;
    const rt::Clip* gush = killer->child("blood");
    const rt::Clip* head = killer->child("head");
    ASSERT_TRUE(gush && head);
    const rt::Vec2 g = killer->globalToLocal(gush->localToGlobal({0, 0}));
    const rt::Vec2 h = killer->globalToLocal(head->localToGlobal({0, 0}));
    ++writhes;
    EXPECT_LT(std::hypot(g.x - h.x, g.y - h.y), 60) << "frame " << scene()->currentFrame();
  });
  ASSERT_TRUE(stall.empty()) << stall;
  EXPECT_GT(writhes, 10);
}

// While Patrick climbs out and takes the katana, Lisa is never frozen in one pose for long.
TEST_F(Finale, LisaLivesWhilePatrickComesOut) {
  toFinale(7);
  std::string last;
  int still = 0, longest = 0;
  const std::string stall =
      playUntil([&] { return scene() && scene()->currentFrame() >= 419; },
                [&] {
                  const rt::Clip* lisa = scene()->child("lisa_1");
                  if (!lisa || scene()->currentFrame() < 150) return;
                  const std::string now = lisa->className() + std::to_string(lisa->currentFrame());
                  still = now == last ? still + 1 : 0;
                  last = now;
                  longest = std::max(longest, still);
                });
  ASSERT_TRUE(stall.empty()) << stall;
  EXPECT_LT(longest, 40);
}

TEST_F(Finale, EveryPartADecisionSendsHasItsLabel) {
  const rt::ClassDef* finale = lib.find("anim_21");
  ASSERT_NE(finale, nullptr);
  for (std::size_t i = 0; i < fin::kChecks.size(); ++i) {
    const fin::Check& c = fin::kChecks[i];
    const fin::Decision& d = fin::decisions()[i];
    EXPECT_EQ(d.hit.frame, c.decision);
    EXPECT_EQ(d.miss.frame, c.decision);
    for (const rt::CueRow* row : {&d.hit, &d.miss})
      for (const rt::Cue& cue : row->cues) {
        ASSERT_EQ(cue.op, cues::kAnimPerso);
        const auto part = cue.as<cues::PartArgs>();
        const std::string actor = std::string(part.role) + "_1";
        const rt::ClassDef* holder = nullptr;
        for (const rt::Placement& p : finale->placements)
          if (p.name == actor && p.from <= c.decision && c.decision <= p.to)
            holder = lib.find(p.className);
        ASSERT_NE(holder, nullptr) << actor << " at " << c.decision;
        const std::string label = "part_" + std::to_string(part.part);
        EXPECT_NE(holder->labelFrame(label), 0) << holder->name << " has no " << label;
      }
  }
}

// Each check comes on screen 39 frames before its decision with no wait in between, stays
// through its success frames, and none spans the beat-up loop, which would keep it over passes.
TEST_F(Finale, ChecksComeOnScreenThirtyNineFramesBeforeTheirDecisions) {
  const rt::ClassDef* finale = lib.find("anim_21");
  ASSERT_NE(finale, nullptr);
  std::vector<int> waits;
  for (const rt::CueRow& row : finale->cues)
    if (!row.cues.empty() && row.cues.back().op == rt::kStop) waits.push_back(row.frame);
  for (const fin::Check& c : fin::kChecks) {
    int placed = 0;
    for (const rt::Placement& p : finale->placements) {
      if (p.name != c.name) continue;
      ++placed;
      EXPECT_EQ(p.className, "KeyEventMc_7_1053");
      EXPECT_EQ(p.from, c.decision - fin::kCheckLead) << c.name;
      EXPECT_GE(p.to, c.decision) << c.name;
      EXPECT_FALSE(p.from <= fin::kBeatUpFrom && p.to >= fin::kBeatUpExit - 1) << c.name;
      for (int w : waits) EXPECT_FALSE(w >= p.from && w < c.decision) << c.name << " wait " << w;
    }
    EXPECT_EQ(placed, 1) << c.name;
  }
}

// The retry jumps to "skip_2": every actor there is built afresh, as on a normal arrival.
TEST_F(Finale, EveryActorOnTheRetryStartBeginsThere) {
  const rt::ClassDef* finale = lib.find("anim_21");
  ASSERT_NE(finale, nullptr);
  EXPECT_EQ(finale->labelFrame(fin::kRetryLabel), fin::kRetryFrame);
  int actors = 0;
  for (const rt::Placement& p : finale->placements) {
    const bool actor = p.name.starts_with("killer_") || p.name.starts_with("lisa_") ||
                       p.name.starts_with("patrick_") || p.name.starts_with("dog_");
    if (!actor || p.from > fin::kRetryFrame || p.to < fin::kRetryFrame) continue;
    ++actors;
    EXPECT_EQ(p.from, fin::kRetryFrame) << p.name << " " << p.className;
  }
  EXPECT_EQ(actors, 4);
}

struct Miss {
  int check;  // 1..4
  Touch touch;
};

class FinaleMisses : public Finale, public ::testing::WithParamInterface<Miss> {};

// A miss holds the scene on the decision frame. The check's failure branch opens the panel
// 35 ticks after it began: at the decision without a touch, or at once on a touch outside the
// mark; the decision then restarts the branch, and no second panel comes.
TEST_P(FinaleMisses, HoldTheDecisionOpenOnePanelAndTheRetryWins) {
  const Miss m = GetParam();
  const fin::Check& c = fin::kChecks[std::size_t(m.check - 1)];
  toFinale(3);
  int ticks = 0, failedAt = -1, heldFrom = -1, panels = 0;
  rt::Clip* panel = nullptr;
  const std::string stall = playUntil(
      [&] { return heldFrom >= 0 && ticks > heldFrom + kPanelAfter + 60; },
      [&] {
        touchChecks(m.check, m.touch);
        ++ticks;
        if (rt::Clip* check = scene()->child(c.name);
            check && failedAt < 0 && check->currentFrame() >= 61)
          failedAt = ticks - 1;
        if (heldFrom < 0 && scene()->currentFrame() == c.decision && !scene()->isPlaying())
          heldFrom = ticks - 1;
        if (heldFrom >= 0) {
          EXPECT_EQ(scene()->currentFrame(), c.decision);
        }
        if (screenClass() == "panell_6" && screen() != panel) {
          panel = screen();
          ++panels;
          EXPECT_EQ(ticks - 1, failedAt + kPanelAfter) << "check " << m.check;
        }
      });
  ASSERT_TRUE(stall.empty()) << stall;
  EXPECT_EQ(panels, 1);
  if (m.touch == Touch::None) {
    EXPECT_EQ(failedAt, heldFrom);
  }
  // The failure branch's sound, again when the decision restarts a branch already running.
  EXPECT_EQ(played(content::sound::kInterfaceBank, 24), m.touch == Touch::None ? 1 : 2);
  // No check starts after the failed one: one start sound each up to it, and the uppercut's
  // check that only closes the branch is never seen.
  EXPECT_EQ(played(content::sound::kInterfaceBank, 22), m.check);
  if (rt::Clip* late = rt::childPath(*scene(), "patrick_1.keyEvent_5")) {
    EXPECT_FALSE(late->visible());
    EXPECT_EQ(scenes::checkWin(late), nullptr);
  }
  EXPECT_EQ(root().fromFailCombo, 2);

  // Retry: the loading screen, the level again, and the finale from its retry start.
  ASSERT_TRUE(tapButton(screenButton("mc_1")));
  ASSERT_TRUE(tickUntil([&] { return !root().inScene(content::root::kScene2); }, 20));
  ASSERT_TRUE(tickUntil([&] { return sceneClass() == "anim_21"; }, 600)) << describe();
  EXPECT_EQ(scene()->currentFrame(), fin::kRetryFrame);
  EXPECT_EQ(root().fromFailCombo, 1);
  EXPECT_EQ(root().faceLisa, 11);
  EXPECT_EQ(root().facePatrick, 4);
  EXPECT_EQ(root().music, 8);
  tick();
  EXPECT_EQ(screenClass(), "panell_5");
  rt::Clip* crowbar = core::levelChild(root(), "crowbar");
  ASSERT_NE(crowbar, nullptr);
  EXPECT_FALSE(crowbar->visible());
  rt::Clip* sword = core::levelChild(root(), "sword");
  ASSERT_NE(sword, nullptr);
  EXPECT_EQ(sword->currentFrame(), 2);
  rt::Clip* lock = scene()->child("lockk");
  ASSERT_NE(lock, nullptr);
  EXPECT_EQ(lock->currentFrame(), lock->totalFrames());
  rt::Clip* mask = rt::childPath(*scene(), "trap.maskk");
  ASSERT_NE(mask, nullptr);
  EXPECT_EQ(mask->currentFrame(), 3);

  touched_ = {};
  calls = {};
  const std::string won = playToFinaleEnd();
  ASSERT_TRUE(won.empty()) << won;
  EXPECT_EQ(calls.doneFrame, fin::kFrames);
  for (const std::string& p : problems()) ADD_FAILURE() << "check " << m.check << ": " << p;
}

INSTANTIATE_TEST_SUITE_P(EachCheck, FinaleMisses,
                         ::testing::Values(Miss{1, Touch::None}, Miss{1, Touch::Outside},
                                           Miss{2, Touch::None}, Miss{2, Touch::Outside},
                                           Miss{3, Touch::None}, Miss{3, Touch::Outside},
                                           Miss{4, Touch::None}, Miss{4, Touch::Outside}),
                         [](const auto& p) {
                           return "check_" + std::to_string(p.param.check) +
                                  (p.param.touch == Touch::None ? "_no_touch" : "_touch_outside");
                         });

}  // namespace
}  // namespace qm::test
