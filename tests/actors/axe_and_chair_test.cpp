// The clips of the axe and electric-chair kills where a playthrough cannot see a fault: the
// chop's reaction to each blow count, the scream kept on the scene, the killer's heads from the
// first blow to the last, the chair's countdown that resumes on the second pass only, and the
// burning head that keeps its fire, upright, to his dead face.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/cue_bindings.h"
#include "runtime/cue.h"
#include "runtime/number_fields_clip.h"
#include "tests/scenes/harness.h"

namespace qm::test {
namespace {

using namespace qm::cues;

constexpr std::string_view kChop = "lisa_ob_axe_part3_943";
const rt::NumberFieldNames kScream{{"lisaScream"}};

rt::Placement at1(std::string name, std::string cls) {
  return {std::move(name), std::move(cls), 1, 2, {rt::Keyframe{}}, true};
}

// A scene stopped on its frame 1 of 2 (a resume plays it on), holding the given children.
rt::Clip* startStill(Harness& h, std::vector<rt::Placement> children, bool scream = false) {
  rt::ClassDef d;
  d.name = "stillScene";
  d.frames = 2;
  d.placements = std::move(children);
  if (scream) d.make = rt::numberFields(kScream);
  h.library().add(std::move(d));
  rt::Clip* s = h.startScene("stillScene", 17);
  s->stop();
  return s;
}

// The sounds started since `before` of them had been.
std::vector<int> soundsSince(const Harness& h, std::size_t before) {
  const std::vector<int> all = h.sounds();
  return {all.begin() + std::ptrdiff_t(std::min(before, all.size())), all.end()};
}

void send(Harness& h, int part) {
  h.stage().cueOp(kAnimPerso)(*h.scene(), killer(part));
}

struct Blow {
  int shots;
  int killerFrame;  // 0: he stays in his loop
  const char* leg;  // the leg that falls, if any
  int axeFrame;
};

TEST(AxeChop, EachBlowCountGivesItsReactionSoundAndAxe) {
  const Blow blows[] = {{0, 0, nullptr, 1}, {1, 201, nullptr, 2}, {2, 246, nullptr, 3},
                        {3, 0, "leg_1", 4}, {4, 0, "leg_2", 5},   {5, 286, nullptr, 6},
                        {6, 0, nullptr, 6}};
  for (const Blow& b : blows) {
    Harness h(3);
    rt::Clip* s = startStill(h, {at1("killer_1", "killer_killed_axe__930"),
                                 at1("axe", "anim_17_axe"), at1("lisa_1", std::string(kChop))});
    send(h, 4);  // waiting in the loop of part_4 (180 to 200)
    h.root().setNum("shots", b.shots);
    const std::size_t before = h.sounds().size();
    h.tick(27);  // the chop's frame 28
    rt::Clip* k = s->child("killer_1");
    if (b.killerFrame)
      EXPECT_EQ(k->currentFrame(), b.killerFrame) << "shots " << b.shots;
    else
      EXPECT_TRUE(k->currentFrame() >= 180 && k->currentFrame() <= 200) << "shots " << b.shots;
    for (const char* leg : {"leg_1", "leg_2"}) {
      const bool falls = b.leg && std::string_view(b.leg) == leg;
      EXPECT_EQ(k->child(leg)->currentFrame(), falls ? 2 : 1) << "shots " << b.shots << leg;
    }
    const std::vector<int> heard = soundsSince(h, before);
    const int blow = 538 + 2 * b.shots;
    EXPECT_EQ(std::count(heard.begin(), heard.end(), blow), 3) << "shots " << b.shots;
    h.tick(31);  // frame 59: the axe left, the scene played on
    EXPECT_EQ(s->child("axe")->currentFrame(), b.axeFrame) << "shots " << b.shots;
    EXPECT_TRUE(s->isPlaying());
  }
}

TEST(AxeChop, TheScreamStepsUpOnTheSceneAndStaysAtItsTop) {
  Harness h;
  rt::Clip* s = startStill(h, {}, true);
  for (int expected : {684, 686, 688, 688, 688, 688}) {
    rt::Clip* chop = h.add(kChop, s, "lisa_1");
    const std::size_t before = h.sounds().size();
    h.tick(14);
    const std::vector<int> heard = soundsSince(h, before);
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.front(), expected);
    chop->removeFromParent();
  }
}

// The straps round him, counted among his children.
int straps(const rt::Clip* k) {
  int n = 0;
  for (int i = 0; i < k->numChildren(); ++i)
    n += k->childAt(i)->className() == "killer_axe_strap" && k->childAt(i)->visible();
  return n;
}

// The limb named `first` is drawn over the one named `second`: it is the nearer one.
bool nearer(const rt::Clip* k, const char* first, const char* second) {
  int a = -1, b = -1;
  for (int i = 0; i < k->numChildren(); ++i) {
    if (k->childAt(i) == k->child(first)) a = i;
    if (k->childAt(i) == k->child(second)) b = i;
  }
  return a > b && b >= 0;
}

TEST(AxeChop, HeScreamsFromTheFirstBlowDiesInHisStrapsAndLeavesHisHeadToLisa) {
  Harness h;
  rt::Clip* s = startStill(h, {at1("killer_1", "killer_killed_axe__930")});
  rt::Clip* k = s->child("killer_1");
  const auto head = [k] { return std::string(k->child("head")->className()); };
  EXPECT_EQ(head(), "killer_axe_hurt");
  EXPECT_EQ(straps(k), 2);
  // The limbs she takes first are those on her side of him.
  EXPECT_TRUE(nearer(k, "arm_1", "arm_2"));
  EXPECT_TRUE(nearer(k, "leg_1", "leg_2"));
  send(h, 9);  // the fifth blow: dead at 310, held at 335
  h.tick(60);
  ASSERT_EQ(k->currentFrame(), 335);
  EXPECT_EQ(head(), "killer_head_dead");
  EXPECT_EQ(straps(k), 2) << "nothing holds his legless body up";
  send(h, 99);  // her hand takes the head
  h.tick(1);
  EXPECT_EQ(k->currentFrame(), 336);
  EXPECT_EQ(head(), "killer_axe_neck");
  EXPECT_EQ(straps(k), 2);
}

TEST(ElectricChair, TheCountdownResumesOnTheLoopsSecondPassOnly) {
  Harness h;
  rt::Clip* s = startStill(h, {at1("killer_1", "killer_killed_electricchair__903")});
  send(h, 1);
  h.tick(64);  // first pass through 66
  EXPECT_EQ(h.root().num("shots"), 1);
  EXPECT_FALSE(s->isPlaying());
  h.tick(70);  // the loop from 130 back to 60, then 66 again
  EXPECT_EQ(h.root().num("shots"), 0);
  EXPECT_TRUE(s->isPlaying());
  s->stop();
  h.tick(71);
  EXPECT_EQ(h.root().num("shots"), -1);
  EXPECT_FALSE(s->isPlaying());
}

// The chair's killer held at the end of part 4, the burning head's trigger set.
rt::Clip* heldForTheFire(Harness& h) {
  rt::Clip* s = startStill(h, {at1("killer_1", "killer_killed_electricchair__903")});
  rt::Clip* k = s->child("killer_1");
  send(h, 4);
  h.tick(120);
  EXPECT_EQ(k->currentFrame(), 276);
  h.root().setNum("fireElectricHeadGo", 2);
  return k;
}

TEST(ElectricChair, TheHeadTakesTheFireAndKeepsItThroughPartFive) {
  Harness h;
  rt::Clip* k = heldForTheFire(h);
  rt::Clip* head = k->child("head");
  ASSERT_EQ(head->className(), "killer_tetecopy16_910");
  h.tick(2);
  EXPECT_EQ(h.root().num("fireElectricHeadGo"), 3);
  EXPECT_EQ(head->currentFrame(), 2);
  send(h, 5);
  h.tick(50);  // his throes: the same head, burning
  ASSERT_LT(k->currentFrame(), 333);
  EXPECT_EQ(k->child("head"), head);
  EXPECT_EQ(head->currentFrame(), 2);
  h.tick(100);  // dead: the dead face, the fire still on it
  EXPECT_EQ(k->currentFrame(), 417);
  rt::Clip* dead = k->child("head");
  ASSERT_NE(dead, nullptr);
  EXPECT_EQ(dead->className(), "killer_head_burnt_dead");
  EXPECT_NE(dead->child("fire"), nullptr);
}

// However far his head tilts as he slumps, the flames on it stand upright on the screen.
TEST(ElectricChair, TheFlamesRiseUprightFromTheTiltingHead) {
  Harness h;
  rt::Clip* k = heldForTheFire(h);
  send(h, 5);
  bool tilted = false;
  for (int t = 0; t < 140; ++t) {
    h.tick(1);
    rt::Clip* fire = k->child("head") ? k->child("head")->child("fire") : nullptr;
    ASSERT_NE(fire, nullptr);
    const rt::Affine head = k->child("head")->worldMatrix(), m = fire->worldMatrix();
    tilted = tilted || std::abs(head.c) > 0.3 * std::abs(head.d);
    EXPECT_NEAR(m.c, 0, 1e-6 * std::abs(m.d)) << "tick " << t;
    EXPECT_GT(m.d, 0) << "tick " << t;
  }
  EXPECT_TRUE(tilted);  // the test saw the head tilt
}

}  // namespace
}  // namespace qm::test
