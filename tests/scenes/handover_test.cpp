// The hand-over between a scene and its actors: a resume lands only on a wait the scene has
// reached, and a part sent twice starts again from its label.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/cue_bindings.h"
#include "tests/scenes/harness.h"

namespace qm::test {
namespace {

using namespace qm::cues;

constexpr int kWait = 10;

// A scene that waits at 10 and ends at 20, with an actor placed from its frame 1.
const std::vector<rt::CueRow> kScene{{kWait, {wait()}}, {20, {end(), wait()}}};

void addHandoverClasses(rt::ClassLibrary& lib, int resumeFrame) {
  static std::vector<std::vector<rt::CueRow>> sheets;  // one per case, kept for the library
  sheets.push_back({{resumeFrame, {resume(), hold()}}});
  rt::ClassDef actor;
  actor.name = "handoverActor";
  actor.frames = 40;
  actor.cues = sheets.back();
  lib.add(std::move(actor));
  rt::ClassDef scene;
  scene.name = "handoverScene";
  scene.frames = 20;
  scene.cues = kScene;
  scene.placements.push_back({"lisa_1", "handoverActor", 1, 20, {rt::Keyframe{}}, true});
  lib.add(std::move(scene));
}

struct Case {
  int resumeFrame;  // the actor's frame k resumes on tick k - 1 after the scene's frame 1
  bool kept;
};

class Handover : public ::testing::TestWithParam<Case> {};

TEST_P(Handover, ResumeBeforeTheWaitIsLostOnOrAfterItIsKept) {
  const Case c = GetParam();
  Harness h;
  addHandoverClasses(h.library(), c.resumeFrame);
  h.startScene("handoverScene", 1);
  h.tick(60);
  if (c.kept) {
    EXPECT_EQ(h.scene()->currentFrame(), 20);
    EXPECT_EQ(h.ends(), 1);
    EXPECT_EQ(h.lostPlays(), 0u);
  } else {
    EXPECT_EQ(h.scene()->currentFrame(), kWait);
    EXPECT_EQ(h.lostPlays(), 1u);
    EXPECT_NE(h.lastLostPlay().find("handoverActor on its frame 9"), std::string::npos)
        << h.lastLostPlay();
  }
}

INSTANTIATE_TEST_SUITE_P(OneTickBeforeOnAndAfter, Handover,
                         ::testing::Values(Case{kWait - 1, false}, Case{kWait, true},
                                           Case{kWait + 1, true}),
                         [](const auto& p) {
                           return "resume_at_" + std::to_string(p.param.resumeFrame);
                         });

// A handler's resume on the tick the scene enters its wait comes before the scene's script:
// it is lost. One tick later it is kept.
TEST(HandoverByHandler, LostOnTheWaitsTickKeptOneTickLater) {
  for (int margin : {0, 1}) {
    Harness h;
    addHandoverClasses(h.library(), 35);  // the actor's own resume comes too late to matter
    h.startScene("handoverScene", 1);
    rt::Clip& root = h.root();
    int seen = 0;
    root.addHandler("test resume", [&h, &seen, margin] {
      if (h.scene()->currentFrame() == kWait && seen++ == margin)
        h.stage().cueOp(kAnimPlay)(h.root(), resume());
    });
    h.tick(kWait + 3);
    // Kept one tick late: the scene left its wait one tick after reaching it.
    EXPECT_EQ(h.scene()->currentFrame(), margin == 0 ? kWait : kWait + 3) << "margin " << margin;
    EXPECT_EQ(h.lostPlays(), margin == 0 ? 1u : 0u);
  }
}

// The shotgun's shots heard so far.
int shots(const Harness& h) {
  const std::vector<int> heard = h.sounds();
  return int(std::count(heard.begin(), heard.end(), 52));
}

// "part_4" sent twice to the shotgun clip: the second send starts the part again.
TEST(Parts, APartSentTwiceStartsAgainFromItsLabel) {
  Harness h;
  static const std::vector<rt::CueRow> sheet{{2, {lisa(4)}}, {12, {lisa(4)}}, {30, {wait()}}};
  rt::ClassDef scene;
  scene.name = "twiceScene";
  scene.frames = 30;
  scene.cues = sheet;
  scene.placements.push_back({"lisa_1", "lisa_ob_shotgun__439", 1, 30, {rt::Keyframe{}}, true});
  h.library().add(std::move(scene));
  h.startScene("twiceScene", 1);
  rt::Clip* lisa = h.scene()->child("lisa_1");
  const int part4 = lisa->labelFrame("part_4");
  h.tick(1);
  EXPECT_EQ(lisa->currentFrame(), part4);
  h.tick(9);
  EXPECT_EQ(lisa->currentFrame(), part4 + 9);
  h.tick(1);
  EXPECT_EQ(lisa->currentFrame(), part4);
  EXPECT_TRUE(lisa->isPlaying());
  EXPECT_EQ(shots(h), 1);  // at part4 + 4
  h.tick(5);
  EXPECT_EQ(shots(h), 2);
}

// A part for a role the scene does not hold does nothing.
TEST(Parts, APartForAMissingRoleDoesNothing) {
  Harness h;
  static const std::vector<rt::CueRow> sheet{{2, {killer(3)}}, {5, {wait()}}};
  rt::ClassDef scene;
  scene.name = "noKillerScene";
  scene.frames = 5;
  scene.cues = sheet;
  h.library().add(std::move(scene));
  h.startScene("noKillerScene", 1);
  h.tick(8);
  EXPECT_EQ(h.scene()->currentFrame(), 5);
  EXPECT_TRUE(h.problems().empty());
}

}  // namespace
}  // namespace qm::test
