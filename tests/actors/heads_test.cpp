// The killer's heads follow `faceKiller`, blink on faces 1 to 8, show the beard, and take
// their one-shot triggers; the screwed head keeps its face; the tail stops at its checkpoints
// once the killer is dead.
#include <gtest/gtest.h>

#include <cmath>
#include <string_view>
#include <vector>

#include "actors/follower.h"
#include "runtime/random.h"
#include "tests/scenes/harness.h"

namespace qm::test {
namespace {

bool blinking(rt::Clip& head) {
  rt::Clip* eyes = head.child("eyes_1");
  return eyes && eyes->currentFrame() == 2;
}

// The ticks, counted from the head's creation, on which a blink starts.
std::vector<int> blinkTicks(Harness& h, rt::Clip& head, int ticks) {
  std::vector<int> at;
  for (int t = 1; t <= ticks; ++t) {
    h.tick();
    if (blinking(head)) at.push_back(t);
  }
  return at;
}

TEST(Heads, BlinkOnThe31stTickThenAfterTheDrawnWait) {
  for (const char* cls : {"killer_tete_448", "killer_tetecopy5_967", "Lisa_tete_413"}) {
    for (std::uint64_t seed : {3u, 11u}) {
      Harness h(seed);
      h.root().setNum(cls[0] == 'L' ? "faceLisa" : "faceKiller", 4);
      rt::Clip* head = h.add(cls);
      EXPECT_EQ(head->currentFrame(), 4) << cls;
      rt::Random drawn(seed);  // the blinks are the only draws
      std::vector<int> expected{31};
      while (expected.back() < 600)
        expected.push_back(expected.back() + int(std::ceil(15 + 60 * drawn.r())) + 1);
      expected.pop_back();
      EXPECT_EQ(blinkTicks(h, *head, 600), expected) << cls << " seed " << seed;
    }
  }
}

TEST(Heads, FacesAbove8FreezeTheCountdownWhereItStands) {
  Harness h;
  h.root().setNum("faceKiller", 3);
  rt::Clip* head = h.add("killer_tete_448");
  h.tick(10);  // 10 of the 30 ticks spent
  h.root().setNum("faceKiller", 12);
  EXPECT_TRUE(blinkTicks(h, *head, 100).empty());
  EXPECT_EQ(head->currentFrame(), 12);
  EXPECT_EQ(head->child("eyes_1"), nullptr);
  h.root().setNum("faceKiller", 3);
  const std::vector<int> after = blinkTicks(h, *head, 40);
  ASSERT_FALSE(after.empty());
  EXPECT_EQ(after.front(), 21);
}

TEST(Heads, FaceOnlyHeadFollowsAndNeverBlinks) {
  Harness h;
  rt::Clip* head = h.add("killer_tetecopy19_658");
  EXPECT_TRUE(blinkTicks(h, *head, 200).empty());
  h.root().setNum("faceKiller", 23);
  h.tick();
  EXPECT_EQ(head->currentFrame(), 23);
}

TEST(Heads, ARecreatedHeadStartsFresh) {
  Harness h;
  h.root().setNum("faceKiller", 2);
  rt::Clip* first = h.add("killer_tete_448");
  h.tick(25);
  EXPECT_LT(static_cast<actors::Follower*>(first)->blinkTimer(), 30);
  const std::size_t handlers = h.stage().handlerCount();
  h.root().removeChild(first);
  h.tick();  // off the tree: record dropped, handler gone
  EXPECT_EQ(h.stage().handlerCount(), handlers - 1);
  h.root().setNum("faceKiller", 7);
  rt::Clip* second = h.add("killer_tete_448");
  EXPECT_EQ(second->currentFrame(), 7);
  EXPECT_EQ(static_cast<actors::Follower*>(second)->blinkTimer(), 30);
  EXPECT_EQ(blinkTicks(h, *second, 31).back(), 31);
}

TEST(Heads, TheBeardShowsOnEveryStandardHeadWhileGoBeardIsNot1) {
  Harness h;
  rt::Clip* head = h.add("killer_tete_448");
  h.tick();
  EXPECT_FALSE(head->child("beard")->visible());
  h.root().setNum("goBeard", 2);
  h.tick();
  EXPECT_TRUE(head->child("beard")->visible());
  rt::Clip* later = h.add("killer_tete_448");
  EXPECT_FALSE(later->child("beard")->visible());  // hidden on its frame 1
  h.tick();
  EXPECT_TRUE(later->child("beard")->visible());
}

// The hand-saw kill's killer is clean-shaven on his first day (part_1), also when the rewind
// takes him back there with the beard grown; from part_2 his head grows it.
TEST(Heads, TheHandSawKillerWearsNoBeardBeforePart2) {
  Harness h;
  h.root().setNum("goBeard", 2);
  rt::Clip* killer = h.add("killer_killed_handsaw__991");
  const auto beard = [&] {
    const rt::Clip* b = killer->child("head") ? killer->child("head")->child("beard") : nullptr;
    return b && b->visible();
  };
  for (const char* part : {"part_1", "part_2", "part_1"}) {
    killer->gotoAndStop(part);
    h.tick();
    h.tick();
    ASSERT_TRUE(killer->child("head")) << part;
    EXPECT_EQ(beard(), std::string_view(part) == "part_2") << part;
  }
}

// A killer who dies in his clip wears the dead man's head from the frame he dies on: the rats'
// part_9, the last writhe after the last stab, the rack once his scream is spent, the bear
// traps once he lies still with the third on his head.
TEST(Heads, TheDeadHeadComesWithTheDeath) {
  struct Row {
    const char* clip;
    int alive, dead;
  };
  for (const Row& r :
       {Row{"killer_killed_rat__955", 236, 246}, Row{"killer_killed_scissors_part4_898", 16, 24},
        Row{"killer_killed_torturetable__534", 216, 240},
        Row{"killer_killed_beartraps_part2_567", 160, 175}}) {
    Harness h;
    rt::Clip* killer = h.add(r.clip);
    for (int frame : {r.alive, r.dead, r.alive}) {
      killer->gotoAndStop(frame);
      h.tick();
      ASSERT_TRUE(killer->child("head")) << r.clip << " " << frame;
      EXPECT_EQ(killer->child("head")->className() == "killer_head_dead", frame == r.dead)
          << r.clip << " " << frame;
    }
  }
}

// The stake kill's killer on the rack cries out while a blow shakes the room and bears it in
// pain between (part_1); each hammer blow after the last sends him back to that blow (part_4),
// where his face is the pain face until his heart has stopped, the dead face after.
TEST(Heads, TheStakeKillerCriesOutAtBlowsAndStaysDeadUnderLaterOnes) {
  struct Row {
    const char *part, *field;
    double value;
    int face;
  };
  for (const Row& r :
       {Row{"part_1", "shake", 0, 1}, Row{"part_1", "shake", 25, 2}, Row{"part_1", "shake", 1, 1},
        Row{"part_4", "heartStopped", 1, 1}, Row{"part_4", "heartStopped", 2, 2}}) {
    Harness h;
    rt::Clip* killer = h.add("killer_killed_stake__983");
    h.root().setNum(r.field, r.value);
    killer->gotoAndStop(r.part);
    h.tick();
    h.tick();
    const rt::Clip* head = killer->child("head");
    ASSERT_TRUE(head) << r.part << " " << r.field;
    EXPECT_EQ(head->currentFrame(), r.face) << r.part << " " << r.field << " " << r.value;
  }
}

// The head with the screw in it keeps a face on every frame while the screw turns (1 to 60)
// and once it is home (61 on), never the bare back of a head.
TEST(Heads, TheScrewedHeadKeepsItsFaceOnEveryFrame) {
  Harness h;
  const rt::ClassDef* d = h.library().find("killer_tetecopy30_screw__806");
  ASSERT_NE(d, nullptr);
  int always = 0;
  for (const rt::Shape& s : d->art.shapes) always += s.fromFrame == 0;
  for (int f = 1; f <= d->frames; ++f) {
    int shown = 0;
    for (const rt::Shape& s : d->art.shapes) shown += s.onFrame(f);
    EXPECT_GE(shown, always + 4) << "frame " << f;  // eyes, mouth and the screw at least
  }
}

struct TriggerCase {
  const char* head;
  const char* field;
  double taken;
  int frame;
};

class TriggerHeads : public ::testing::TestWithParam<TriggerCase> {};

TEST_P(TriggerHeads, TheFirstHeadTakesTheTriggerAndShowsItsFrame) {
  const TriggerCase c = GetParam();
  Harness h;
  h.root().setNum(c.field, 2);
  h.tick(3);
  EXPECT_EQ(h.root().num(c.field), 2);  // no head on the display: the trigger waits
  rt::Clip* a = h.add(c.head);
  rt::Clip* b = h.add(c.head);
  h.tick();
  EXPECT_EQ(h.root().num(c.field), c.taken);
  EXPECT_EQ(a->currentFrame(), c.frame);
  EXPECT_FALSE(a->isPlaying());
  EXPECT_NE(b->currentFrame(), c.frame);  // taken by the first one only
}

INSTANTIATE_TEST_SUITE_P(
    EyePopAndBurning, TriggerHeads,
    ::testing::Values(TriggerCase{"killer_tetecopy13_716", "eyePopedOut", 1, 8},
                      TriggerCase{"killer_tetecopy16_910", "fireElectricHeadGo", 3, 2}),
    [](const auto& p) { return std::string(p.param.field); });

TEST(Tail, StopsAtItsNextCheckpointOnceDeadAndAtOnceWhenMadeAfter) {
  Harness h;
  rt::Clip* tail = h.add("devilMc_2_2_374");
  h.tick(4);
  h.root().setNum("devilTailDead", 2);
  h.tick(40);
  EXPECT_EQ(tail->currentFrame(), 30);
  EXPECT_FALSE(tail->isPlaying());
  EXPECT_FALSE(tail->child("boxx")->isPlaying());
  rt::Clip* later = h.add("devilMc_2_2_374");
  h.tick(5);
  EXPECT_EQ(later->currentFrame(), 1);
}

// However the body it hangs from turns, down to lying on its back or its face, the tail's
// swinging tip never points above the horizontal; on a body that stands it swings as drawn.
TEST(Tail, HangsAndNeverStandsUpOffABodyThatLies) {
  Harness h;
  rt::ClassDef holder;
  holder.name = "tailHolder";
  holder.frames = 1;
  h.library().add(std::move(holder));
  const double kLimit = std::cos((85 + 0.5) * 3.14159265358979323846 / 180);
  for (const double turn : {0.0, 60.0, 90.0, 150.0, 180.0, -90.0, -150.0}) {
    rt::Clip* body = h.add("tailHolder");
    body->setRotation(turn);
    rt::Clip* tail = h.add("devilMc_2_2_374", body);
    for (int t = 0; t < 90; ++t) {
      h.tick();
      const rt::Affine m = tail->child("boxx")->worldMatrix();
      EXPECT_GE(m.d / std::hypot(m.c, m.d), kLimit) << "turned " << turn << ", tick " << t;
      if (turn == 0) {
        EXPECT_EQ(tail->rotation(), 0) << "tick " << t;
      }
    }
  }
}

TEST(FaceNumber, ShowsItsParentsFrame) {
  Harness h;
  h.root().setNum("faceKiller", 9);
  rt::Clip* head = h.add("killer_tetecopy19_658");
  rt::Clip* readout = h.add("headnumber_453", head);
  ASSERT_NE(readout->text("txx"), nullptr);
  EXPECT_EQ(*readout->text("txx"), "9");
  h.root().setNum("faceKiller", 24);
  h.tick(2);
  EXPECT_EQ(*readout->text("txx"), "24");
}

}  // namespace
}  // namespace qm::test
