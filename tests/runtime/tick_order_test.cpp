/*
 * Checks the order of work inside a tick by means of a shared log, to which frame scripts add
 * "name:frame" and handlers add their own words. A tick advances the clips, runs the handlers and
 * then runs the scripts of newly reached frames, parents before children. Each test adds its
 * classes before makeRoot, which already runs the frame 1 scripts. Many therefore clear the log
 * before ticking, so that the compared text holds only what the tick or input event did.
 */
#include "tests/runtime/fixture.h"

namespace qm::rt::test {
namespace {

class TickOrder : public RuntimeTest {};

// A child placed on frames from to to, both included, with one default key, so it never moves.
Placement span(std::string name, std::string cls, int from, int to) {
  return {std::move(name), std::move(cls), from, to, {Keyframe{}}, true};
}

TEST_F(TickOrder, AdvanceThenHandlersThenScriptsParentFirstNewChildIncluded) {
  addClass("Leaf", 5);
  addClass("Root", 5, {}, {span("a", "Leaf", 1, 5), span("b", "Leaf", 2, 5)});
  Clip& root = makeRoot("Root");
  EXPECT_EQ(logText(), "Root:1 a:1");
  clearLog();
  Clip* a = root.child("a");
  a->addHandler("prog",
                [this, a] { log.push_back("handler@" + std::to_string(a->currentFrame())); });
  stage->tick();
  // The handler sees the advanced frame; the child placed this tick runs frame 1 after its parent.
  EXPECT_EQ(logText(), "handler@2 Root:2 a:2 b:1");
}

TEST_F(TickOrder, RootLoopHandlerRunsAfterClipHandlers) {
  addClass("Leaf", 5);
  addClass("Root", 5, {}, {span("a", "Leaf", 1, 5)});
  Clip& root = makeRoot("Root");
  // Registered before the clip's handler yet expected after it: the final argument, not the order
  // of registration, puts it last.
  stage->addHandler(
      root, "gameplay", [this] { log.push_back("gameplay"); }, true);
  root.child("a")->addHandler("prog", [this] { log.push_back("prog"); });
  clearLog();
  stage->tick();
  EXPECT_EQ(logText(), "prog gameplay Root:2 a:2");
}

// The root's script on frame 2 acts on a child whose own frame 2 script is still waiting. That
// script must run before the jump to frame 4, and exactly once in all three cases.
TEST_F(TickOrder, GotoPlayOrStopReachingPendingClipRunsItsScriptFirst) {
  struct Case {
    const char* what;
    Script act;
    const char* expected;
  };
  const Case cases[] = {
      {"goto", [](Clip& r) { r.child("a")->gotoAndStop(4); }, "Root:2 a:2 a:4"},
      {"stop", [](Clip& r) { r.child("a")->stop(); }, "Root:2 a:2"},
      {"play", [](Clip& r) { r.child("a")->play(); }, "Root:2 a:2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The class names are reused for each case, so the old scripts are cleared and a new stage is
    // built on the new definitions.
    log.clear();
    scripts.clear();
    addClass("Leaf", 5);
    addClass("Root", 5, {{2, c.act}}, {span("a", "Leaf", 1, 5)});
    stage = std::make_unique<Stage>(lib, ports.ports());
    makeRoot("Root");
    clearLog();
    stage->tick();
    EXPECT_EQ(logText(), c.expected);
  }
}

TEST_F(TickOrder, ClipMadeByCodeRunsFrameOneAfterItsMakerReturns) {
  addClass("Made", 5);
  addClass("Root", 5, {{2, [this](Clip& r) {
                          ClipRef c = stage->make("Made");
                          c->setName("made");
                          r.addChild(c);
                          // Logged after addChild to show that adding the clip does not run its
                          // script in the middle of the maker's.
                          log.push_back("maker-done");
                        }}});
  Clip& root = makeRoot("Root");
  clearLog();
  stage->tick();
  EXPECT_EQ(logText(), "Root:2 maker-done made:1");
  EXPECT_EQ(root.child("made")->currentFrame(), 1);  // made this tick: not advanced
  stage->tick();
  EXPECT_EQ(root.child("made")->currentFrame(), 2);
}

TEST_F(TickOrder, ClipMadeByHandlerRunsFrameOneInSameTick) {
  addClass("Made", 5);
  addClass("Root", 5);
  Clip& root = makeRoot("Root");
  bool once = false;
  root.addHandler("prog", [&] {
    // The handler is called on every tick, and without this guard each further tick would add
    // another clip.
    if (once) return;
    once = true;
    ClipRef c = stage->make("Made");
    c->setName("m");
    root.addChild(c);
    log.push_back("handler-done");
  });
  clearLog();
  stage->tick();
  // The new clip's script comes before Root:2, as handlers run ahead of the scripts of the tick.
  EXPECT_EQ(logText(), "handler-done m:1 Root:2");
}

TEST_F(TickOrder, ClipMadeByInputCallbackRunsFrameOneWhenCallbackReturns) {
  addClass("Made", 5);
  addClass("Root", 5);
  Clip& root = makeRoot("Root");
  struct Maker : InputListener {
    Stage* st;
    Clip* root;
    std::vector<std::string>* log;
    void pointerPressed() override {
      ClipRef c = st->make("Made");
      c->setName("m");
      root->addChild(c);
      log->push_back("callback-done");
    }
  } maker;
  maker.st = stage.get();
  maker.root = &root;
  maker.log = &log;
  stage->setInputListener(&maker);
  clearLog();
  // No tick is running here, so the new clip's frame 1 script has to run before pointerDown
  // returns.
  stage->pointerDown({10, 10});
  EXPECT_EQ(logText(), "callback-done m:1");
  stage->tick();  // made between ticks: advances from the next tick on
  EXPECT_EQ(root.child("m")->currentFrame(), 2);
}

TEST_F(TickOrder, LastFrameWrapsToFrameOneWhoseScriptRunsAgain) {
  addClass("Root", 3);
  makeRoot("Root");
  // Three frames and four ticks after frame 1: 2, 3, back to 1, then 2.
  for (int i = 0; i < 4; ++i) stage->tick();
  EXPECT_EQ(logText(), "Root:1 Root:2 Root:3 Root:1 Root:2");
}

TEST_F(TickOrder, OneFrameTimelineDoesNotRerunItsScript) {
  addClass("Root", 1);
  makeRoot("Root");
  stage->tick();
  stage->tick();
  // Staying on the only frame does not count as reaching it again, unlike the wrap of a longer
  // timeline.
  EXPECT_EQ(logText(), "Root:1");
}

TEST_F(TickOrder, HandOverPlayOnStoppedSceneResumesNextTickWhilePlayIsLost) {
  // The scene waits on frame 5; its actor resumes it at the actor's frame `resumeAt`.
  struct Case {
    int resumeAt;
    int sceneFrameAfter12Ticks;
  };
  // Scene and actor advance together from frame 1. Resuming at 3 finds the scene still playing, so
  // nothing is kept and it stops at 5 for good. Resuming at 7 happens on tick 6, the scene moves
  // on from tick 7 and stops at 10 on tick 11.
  for (const Case c : {Case{3, 5}, Case{7, 10}}) {
    SCOPED_TRACE(c.resumeAt);
    scripts.clear();
    addClass("Actor", 20, {{c.resumeAt, [](Clip& a) { a.parent()->play(); }}});
    addClass("Scene", 10, {{5, [](Clip& s) { s.stop(); }}, {10, [](Clip& s) { s.stop(); }}},
             {span("actor", "Actor", 1, 10)});
    addClass("Root", 1, {}, {span("scene", "Scene", 1, 1)});
    stage = std::make_unique<Stage>(lib, ports.ports());
    Clip& root = makeRoot("Root");
    for (int i = 0; i < 12; ++i) stage->tick();
    EXPECT_EQ(root.child("scene")->currentFrame(), c.sceneFrameAfter12Ticks);
  }
}

TEST_F(TickOrder, ResumeOnTheTickTheSceneStopsIsKept) {
  // The scene's script runs before its child's, so a child that resumes on the tick the
  // scene reaches its wait finds it stopped.
  addClass("Actor", 20, {{5, [](Clip& a) { a.parent()->play(); }}});
  addClass("Scene", 10, {{5, [](Clip& s) { s.stop(); }}}, {span("actor", "Actor", 1, 10)});
  addClass("Root", 1, {}, {span("scene", "Scene", 1, 1)});
  Clip& root = makeRoot("Root");
  // The fourth tick brings both to frame 5: the scene stops, then the actor's script plays it
  // again, so the next tick shows frame 6.
  for (int i = 0; i < 4; ++i) stage->tick();
  EXPECT_EQ(root.child("scene")->currentFrame(), 5);
  stage->tick();
  EXPECT_EQ(root.child("scene")->currentFrame(), 6);
}

}  // namespace
}  // namespace qm::rt::test
