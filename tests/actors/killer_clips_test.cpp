// The killer's clips: the body hole follows the death throes; the torture-table killer plays
// on only from his holds; the iron-maiden killer's skips stay inside his loop; the vice
// death counts its passes down; the hand-saw killer keeps his saw once he has it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>
#include <vector>

#include "content/figure.h"
#include "core/cue_bindings.h"
#include "runtime/art.h"
#include "runtime/cue.h"
#include "runtime/rig.h"
#include "tests/scenes/harness.h"

namespace qm::test {
namespace {

using namespace qm::cues;

void addHolder(rt::ClassLibrary& lib, std::vector<rt::Placement> children) {
  rt::ClassDef d;
  d.name = "holder";
  d.frames = 1;
  d.placements = std::move(children);
  lib.add(std::move(d));
}

TEST(ShotgunDeath, TheBodyHoleShowsItsFrameOnEveryTickThroughTheRestarts) {
  Harness h(8);
  addHolder(h.library(), {{"", "killer_killed_shotgun__457", 1, 1, {rt::Keyframe{}}, true}});
  rt::Clip* killer = h.add("holder")->childAt(0);
  rt::Clip* hole = killer->child("bodyhole");
  ASSERT_NE(hole, nullptr);
  int restarts = 0, last = killer->currentFrame();
  for (int t = 0; t < 1000; ++t) {
    h.tick();
    const int f = killer->currentFrame();
    ASSERT_EQ(hole->currentFrame(), f) << "tick " << t;
    if (f != last + 1) {
      ++restarts;
      EXPECT_GE(f, 70);
      EXPECT_LE(f, 90);
    }
    last = f;
  }
  EXPECT_GT(restarts, 20);
  EXPECT_FALSE(hole->isPlaying());
}

TEST(ShotgunDeath, RunsItsThroesAndWoundWithoutATrace) {
  Harness h;
  addHolder(h.library(), {{"", "killer_killed_shotgun__457", 1, 1, {rt::Keyframe{}}, true}});
  h.add("holder");
  h.tick(200);
  EXPECT_TRUE(h.problems().empty());
}

// Struck, thrown, down and up again, the finale's killer never leaves the floor: on every frame
// of his clips the lowest point of his body is on it or just over it, never in the air.
TEST(FinaleKiller, NoFrameOfHisClipsLiftsHimOffTheFloor) {
  Harness h;
  for (const char* name : {"killer_finale_rush", "killer_killed_katana_part2copy_1072",
                           "killer_killed_katana__1048", "killer_killed_katana_part2copy3_1084",
                           "killer_finale_getsUp", "killer_killed_katana_part2copy2_1090"}) {
    const rt::ClassDef* d = h.library().find(name);
    ASSERT_NE(d, nullptr) << name;
    ASSERT_NE(d->art.rig, nullptr) << name;
    for (int f = 1; f <= d->frames; ++f) {
      const rt::ArtPose posed(d->art, f);
      double lowest = -1e9;  // the floor is at 0, y grows downwards
      for (const rt::Shape& sh : d->art.shapes) {
        if (sh.bone < 0 || sh.traceOnly || !sh.onFrame(f)) continue;
        const rt::Rect& b = sh.box;
        std::vector<rt::Vec2> at(sh.points.begin(), sh.points.end());
        if (at.empty())
          at = {{b.x, b.y}, {b.x + b.w, b.y}, {b.x, b.y + b.h}, {b.x + b.w, b.y + b.h}};
        for (const rt::Vec2& q : at) lowest = std::max(lowest, posed.of(sh).apply(q).y);
      }
      EXPECT_GT(lowest, -12) << name << ", frame " << f;
    }
  }
}

TEST(TortureTableKiller, Part99PlaysHimOnOnlyFromAHold) {
  Harness h;
  static const std::vector<rt::CueRow> none;
  rt::ClassDef scene;
  scene.name = "tableScene";
  scene.frames = 2;
  scene.cues = none;
  scene.placements.push_back(
      {"killer_1", "killer_killed_torturetable__534", 1, 2, {rt::Keyframe{}}, true});
  h.library().add(std::move(scene));
  h.startScene("tableScene", 3);
  h.scene()->stop();
  rt::Clip* body = h.scene()->child("killer_1");
  auto send = [&h](int part) { h.stage().cueOp(kAnimPerso)(*h.scene(), cues::killer(part)); };
  send(3);
  h.tick(60);
  EXPECT_EQ(body->currentFrame(), 134);
  for (int next : {169, 183, 215}) {
    send(99);
    h.tick(5);
    send(99);  // while he plays: nothing
    h.tick(60);
    EXPECT_EQ(body->currentFrame(), next);
    EXPECT_FALSE(body->isPlaying());
  }
}

// Once he has taken up the hand saw (part_4) it stays in his hand through every later part,
// the sprays and the pause of part_9 included.
TEST(HandSawKiller, HoldsTheSawFromPart4ToHisLastFrame) {
  Harness h;
  rt::Clip* killer = h.add("killer_killed_handsaw__991");
  for (const char* part : {"part_3", "part_4", "part_5", "part_62", "part_7", "part_8", "part_9"}) {
    killer->gotoAndStop(part);
    h.tick();
    const rt::Clip* saw = killer->child("handSaw");
    EXPECT_EQ(saw && saw->visible(), std::string_view(part) != "part_3") << part;
  }
  killer->gotoAndStop(killer->def().frames);
  h.tick();
  EXPECT_TRUE(killer->child("handSaw"));
}

TEST(IronMaidenKiller, EverySkipLandsFrom217To237AndTheLoopComesRound) {
  Harness h(4);
  addHolder(h.library(), {{"ironMaiden", "ob_iron_maiden_578", 1, 1, {rt::Keyframe{}}, true}});
  rt::Clip* maiden = h.add("holder")->child("ironMaiden");
  rt::Clip* killer = maiden->child("boxx");
  EXPECT_FALSE(killer->visible());
  killer->gotoAndPlay("part_2");
  // Frames 217 and 239 jump in their own script, so each is left on the tick it is entered.
  int last = killer->currentFrame(), loops = 0;
  for (int t = 0; t < 3000; ++t) {
    h.tick();
    const int f = killer->currentFrame();
    if (last == 216) {
      EXPECT_GE(f, 217);
      EXPECT_LE(f, 237);
    } else if (last == 238) {
      EXPECT_EQ(f, killer->labelFrame("part_2"));
      ++loops;
    } else {
      EXPECT_EQ(f, last + 1);
    }
    last = f;
  }
  EXPECT_GT(loops, 50);
}

// The maiden's killer moves among the doors by their depth.
TEST(IronMaidenKiller, ChangesItsLayerAmongTheDoors) {
  Harness h;
  addHolder(h.library(), {{"ironMaiden", "ob_iron_maiden_578", 1, 1, {rt::Keyframe{}}, true}});
  rt::Clip* maiden = h.add("holder")->child("ironMaiden");
  rt::Clip* killer = maiden->child("boxx");
  killer->gotoAndPlay(2);
  h.tick(31);  // frame 33
  EXPECT_EQ(maiden->childIndex(killer) + 1, maiden->childIndex(maiden->child("door_1")));
  h.tick(37);  // holds at 70 until Lisa's shovel plays it from 71
  EXPECT_EQ(killer->currentFrame(), 70);
  killer->gotoAndPlay(71);
  h.tick();  // frame 72
  EXPECT_EQ(maiden->childIndex(killer) + 1, maiden->childIndex(maiden->child("door_2")));
  EXPECT_TRUE(killer->visible());
}

}  // namespace
}  // namespace qm::test

namespace qm::test {
namespace {

// Slow motion: a fifth of a frame a tick from frame 1, wrapping after 175; switched off, the
// clip stands where it was; its record is made once, however often frame 1 comes round.
TEST(CleaningKiller, SlowMotionRunsAtAFifthFromFrame1AndWrapsAfter175) {
  Harness h;
  rt::Clip* killer = h.add("killer_cleaning_363");
  h.tick(30);
  EXPECT_EQ(killer->currentFrame(), 31);
  killer->setNum("slowmotion", 2);
  h.tick(1);
  EXPECT_EQ(killer->currentFrame(), 1);
  h.tick(25);  // stade 1 + 26 * 0.2 = 6.2
  EXPECT_EQ(killer->currentFrame(), 6);
  killer->setNum("stade", 174.9);
  h.tick(1);  // 175.1 wraps to 0.1: frame 1 at the least
  EXPECT_EQ(killer->currentFrame(), 1);
  EXPECT_NEAR(killer->num("stade"), 0.1, 1e-9);
  h.tick(10);
  killer->setNum("slowmotion", 1);
  const int where = killer->currentFrame();
  h.tick(20);
  EXPECT_EQ(killer->currentFrame(), where);
  EXPECT_FALSE(killer->isPlaying());
}

TEST(CleaningKiller, KeepsItsRecordThroughItsOwnLoop) {
  Harness h;
  rt::Clip* killer = h.add("killer_cleaning_363");
  killer->setNum("stade", 42);
  h.tick(200);  // round the loop, through frame 1 again
  EXPECT_EQ(killer->currentFrame(), 26);
  EXPECT_EQ(killer->num("stade"), 42);
  EXPECT_EQ(killer->num("slowmotion"), 1);
}

// The vice death's two countdowns on `shots`: from 2 set at 165 it resumes its scene on the
// second pass through 207; from 3 set at 242 on the third pass through 284, and sound 544
// plays on the first of those passes only.
struct Countdown {
  int start;   // the frame the clip is sent to (165 sets 2 and resumes; 208 is part 4's first)
  int passes;  // passes through the decrement frame until the resume
  int sounds544;
};

class ViceCountdown : public ::testing::TestWithParam<Countdown> {};

TEST_P(ViceCountdown, ResumesOnceOnItsLastPass) {
  const Countdown c = GetParam();
  Harness h;
  static const std::vector<rt::CueRow> waits{{1, {wait()}}, {2, {wait()}}, {3, {wait()}}};
  rt::ClassDef scene;
  scene.name = "viceScene";
  scene.frames = 3;
  scene.cues = waits;
  scene.placements.push_back({"killer_1", "killer_killed_vice__708", 1, 3, {rt::Keyframe{}}, true});
  h.library().add(std::move(scene));
  h.startScene("viceScene", 9);
  h.tick();
  rt::Clip* vice = h.scene()->child("killer_1");
  vice->gotoAndPlay(c.start);
  h.tick();
  const int sceneFrame = h.scene()->currentFrame();  // 2 once 165 has resumed it
  int passes = 0;
  double last = h.root().num("shots");
  for (int t = 0; t < 400 && h.scene()->currentFrame() == sceneFrame; ++t) {
    h.tick();
    if (h.root().num("shots") < last) ++passes;
    last = h.root().num("shots");
  }
  EXPECT_EQ(passes, c.passes);
  EXPECT_EQ(h.root().num("shots"), 0);
  EXPECT_EQ(h.scene()->currentFrame(), sceneFrame + 1);
  h.tick(300);  // later passes count below 0 and resume nothing
  EXPECT_LT(h.root().num("shots"), 0);
  const std::vector<int> sounds = h.sounds();
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), 544), c.sounds544);
}

INSTANTIATE_TEST_SUITE_P(Vice, ViceCountdown,
                         ::testing::Values(Countdown{165, 2, 0}, Countdown{208, 3, 1}));

// Once the jaws have crushed his head (306) his arms, up at them, fall back: never out before
// him, across Lisa's hands on the handle.
TEST(ViceKiller, CrushedHisArmsFallBackNotAcrossHerHands) {
  namespace fig = kit::figure;
  Harness h;
  const rt::ClassDef* d = h.library().find("killer_killed_vice__708");
  ASSERT_NE(d, nullptr);
  ASSERT_NE(d->art.rig, nullptr);
  for (int f = 308; f <= d->frames; ++f) {
    const double head = rt::boneMatrix(*d->art.rig, f, fig::kHead).tx;
    for (int hand : {fig::kFarHand, fig::kNearHand})
      EXPECT_GT(rt::boneMatrix(*d->art.rig, f, hand).tx, head - 8) << "frame " << f;
  }
}

}  // namespace
}  // namespace qm::test

namespace qm::test {
namespace {

// The scissors loop sets `shots` to 4 and counts it down once a pass: the scene that waits on
// every frame is played on by the first three passes (3, 2, 1 left) and by none after.
TEST(ScissorsLoop, ResumesOnItsFirstThreePassesOnly) {
  Harness h;
  static const std::vector<rt::CueRow> waits = [] {
    std::vector<rt::CueRow> rows;
    for (int f = 1; f <= 10; ++f) rows.push_back({f, {cues::wait()}});
    return rows;
  }();
  rt::ClassDef scene;
  scene.name = "waitingScene";
  scene.frames = 10;
  scene.cues = waits;
  scene.placements.push_back(
      {"killer_1", "killer_killed_scissors__880", 1, 10, {rt::Keyframe{}}, true});
  h.library().add(std::move(scene));
  h.startScene("waitingScene", 15);
  std::vector<int> passes;  // the shots left at each pass through the countdown
  for (int t = 0; t < 300; ++t) {
    h.tick();
    if (h.scene()->child("killer_1")->currentFrame() == 63) passes.push_back(h.root().num("shots"));
  }
  EXPECT_EQ(passes, (std::vector<int>{3, 2, 1, 0, -1, -2, -3, -4, -5, -6, -7}));
  EXPECT_EQ(h.scene()->currentFrame(), 4);  // three resumes from frame 1
  EXPECT_EQ(h.lostPlays(), 0u);
}

}  // namespace
}  // namespace qm::test
