/*
 * Checks jumps by frame number, label and scene, mostly through the fixture's log, which shows
 * which frame scripts ran and in what order. Making a root runs frame 1 at once, so a log starts
 * with "X:1" unless the test clears it. A jump runs its target's script before it returns, while
 * play() leaves the move to the next tick.
 */
#include "tests/runtime/fixture.h"

namespace qm::rt::test {
namespace {

class Goto : public RuntimeTest {};

TEST_F(Goto, TargetIsClampedToTheTimeline) {
  addClass("X", 10);
  // This clip is never added to the tree; the root made below is a second instance of the class,
  // so the jumps are tested on a clip that stands alone.
  ClipRef x = make("X");
  makeRoot("X");
  struct Case {
    int target, frame;
  };
  for (const Case c : {Case{0, 1}, Case{-5, 1}, Case{4, 4}, Case{10, 10}, Case{99, 10}}) {
    x->gotoAndStop(c.target);
    EXPECT_EQ(x->currentFrame(), c.frame) << c.target;
  }
}

TEST_F(Goto, ByLabelWithAndWithoutPlay) {
  ClassDef& d = addClass("X", 10);
  d.labels = {{"part_1", 4}, {"part_2", 8}};
  Clip& x = makeRoot("X");
  x.gotoAndPlay("part_2");
  EXPECT_EQ(x.currentFrame(), 8);
  EXPECT_TRUE(x.isPlaying());
  x.gotoAndStop("part_1");
  EXPECT_EQ(x.currentFrame(), 4);
  EXPECT_FALSE(x.isPlaying());
  EXPECT_EQ(x.currentLabel(), "part_1");
  EXPECT_EQ(logText(), "X:1 X:8 X:4");
}

TEST_F(Goto, MissingLabelDoesNothingAndTraces) {
  addClass("X", 10);
  Clip& x = makeRoot("X");
  x.gotoAndStop(3);
  x.gotoAndPlay("nowhere");
  EXPECT_EQ(x.currentFrame(), 3);
  EXPECT_FALSE(x.isPlaying());
  EXPECT_TRUE(ports.trace.contains("no label \"nowhere\""));
}

TEST_F(Goto, OntoTheCurrentFrameRunsNothingKeepsChildrenAndSetsPlaying) {
  addClass("Leaf", 3);
  addClass("X", 10, {}, {{"kid", "Leaf", 1, 10, {Keyframe{}}, true}});
  Clip& x = makeRoot("X");
  x.gotoAndStop(5);
  // Kept to compare addresses after the jump: the child must be the same object, not a new one
  // built for the same place.
  Clip* kid = x.child("kid");
  clearLog();
  x.gotoAndPlay(5);
  EXPECT_EQ(logText(), "");
  EXPECT_TRUE(x.isPlaying());
  EXPECT_EQ(x.child("kid"), kid);
}

TEST_F(Goto, SkippedFramesRunNothingAndNestedGotosRunEachTarget) {
  // The inner jump happens while gotoAndPlay(3) is still running, and its stop is what remains.
  // The outer call must therefore set the playing state before it runs the script, or it would
  // undo the stop.
  addClass("X", 10, {{3, [](Clip& c) { c.gotoAndStop(7); }}});
  Clip& x = makeRoot("X");
  x.gotoAndPlay(3);
  EXPECT_EQ(x.currentFrame(), 7);
  EXPECT_FALSE(x.isPlaying());
  EXPECT_EQ(logText(), "X:1 X:3 X:7");
}

TEST_F(Goto, RunsTargetScriptBeforeReturningAndDropsThePendingOne) {
  addClass("X", 10);
  Clip& x = makeRoot("X");
  // A handler jumps the clip after it advanced this tick: frame 2's script runs first,
  // then the target's, and the scripts phase does not run either again.
  x.addHandler("prog", [&x] {
    if (x.currentFrame() == 2) x.gotoAndPlay(6);
  });
  clearLog();
  stage->tick();
  EXPECT_EQ(logText(), "X:2 X:6");
  stage->tick();
  EXPECT_EQ(logText(), "X:2 X:6 X:7");
}

TEST_F(Goto, EndlessJumpChainIsCutWithATrace) {
  // Frames 2 and 3 send the clip to each other, so without a depth limit the calls would nest
  // until the stack ran out. Which of the two it ends on depends on that limit, so the test
  // accepts either.
  addClass("X", 10,
           {{2, [](Clip& c) { c.gotoAndStop(3); }}, {3, [](Clip& c) { c.gotoAndStop(2); }}});
  Clip& x = makeRoot("X");
  x.gotoAndStop(2);
  EXPECT_TRUE(ports.trace.contains("nested too deep"));
  EXPECT_TRUE(x.currentFrame() == 2 || x.currentFrame() == 3);
}

TEST_F(Goto, NamedScenesCountFramesWithinTheScene) {
  ClassDef& d = addClass("Root", 60);
  // Each scene is given by its first frame, so frame 1 of "Scene 2" is 51 + 1 - 1 = 51. An unknown
  // scene name leaves the clip where it was.
  d.scenes = {{"Scene 1", 1}, {"Scene 2", 51}, {"Scene 3", 56}};
  Clip& root = makeRoot("Root");
  root.gotoAndStop(1, "Scene 2");
  EXPECT_EQ(root.currentFrame(), 51);
  EXPECT_EQ(root.currentScene(), "Scene 2");
  EXPECT_EQ(root.sceneFrame(), 1);
  root.gotoAndStop(20, "Scene 1");
  EXPECT_EQ(root.currentFrame(), 20);
  EXPECT_EQ(root.currentScene(), "Scene 1");
  root.gotoAndStop(1, "Scene 9");
  EXPECT_EQ(root.currentFrame(), 20);
}

TEST_F(Goto, PlayAndStop) {
  addClass("X", 10);
  Clip& x = makeRoot("X");
  x.stop();
  stage->tick();
  EXPECT_EQ(x.currentFrame(), 1);
  x.play();
  x.play();                        // playing already: nothing
  EXPECT_EQ(x.currentFrame(), 1);  // enters its next frame on the next tick
  stage->tick();
  EXPECT_EQ(x.currentFrame(), 2);
}

}  // namespace
}  // namespace qm::rt::test
