/*
 * Checks when keyed handlers run while clips and handlers come and go in the middle of a tick. A
 * handler belongs to a clip and a key, and one added during a tick waits for the next. One removed
 * before its turn is skipped. A registered handler also keeps its clip alive after the clip has
 * left the tree, so it has to remove itself for the clip to be freed.
 */
#include "tests/runtime/fixture.h"

namespace qm::rt::test {
namespace {

class Handlers : public RuntimeTest {
 protected:
  Clip& setup() {
    addClass("Leaf", 10);
    addClass("Root", 10, {},
             {{"a", "Leaf", 1, 10, {Keyframe{}}, true}, {"b", "Leaf", 1, 10, {Keyframe{}}, true}});
    return makeRoot("Root");
  }
};

TEST_F(Handlers, RegisteringTwiceIsOnceKeysBelongToTheirClip) {
  Clip& root = setup();
  int calls = 0;
  root.addHandler("prog", [&] { ++calls; });
  // The amounts 1, 100 and 10 show who ran: a total of 11 means that the first handler stayed, the
  // second registration under the same key was ignored, and the child's equal key did not clash.
  root.addHandler("prog", [&] { calls += 100; });
  root.child("a")->addHandler("prog", [&] { calls += 10; });
  stage->tick();
  EXPECT_EQ(calls, 11);
  EXPECT_EQ(stage->handlerCount(), 2u);
  root.removeHandler("prog");
  EXPECT_TRUE(root.child("a")->hasHandler("prog"));
  EXPECT_EQ(stage->handlerCount(), 1u);
}

TEST_F(Handlers, RemovedAndRegisteredAgainDuringTheRun) {
  Clip& root = setup();
  std::string calls;
  bool swapped = false;
  Clip* b = root.child("b");
  // This handler is registered first, so it runs before b's and swaps it in time. In the first
  // tick neither of b's handlers runs; the second and third each add one "new ".
  root.child("a")->addHandler("prog", [&, b] {
    if (swapped) return;
    swapped = true;
    b->removeHandler("prog");
    b->addHandler("prog", [&] { calls += "new "; });
  });
  b->addHandler("prog", [&] { calls += "old "; });
  for (int i = 0; i < 3; ++i) stage->tick();
  EXPECT_EQ(calls, "new new ");  // the old one is not called again; the new one from the next tick
}

TEST_F(Handlers, RegisteredDuringATickFirstRunsOnTheNext) {
  Clip& root = setup();
  int late = 0;
  root.child("a")->addHandler("prog",
                              [&] { root.child("b")->addHandler("prog", [&] { ++late; }); });
  stage->tick();
  EXPECT_EQ(late, 0);
  stage->tick();
  EXPECT_EQ(late, 1);
}

TEST_F(Handlers, RemovedDuringTheRunIsNotCalledAgain) {
  Clip& root = setup();
  int bCalls = 0;
  root.child("a")->addHandler("prog", [&] { root.child("b")->removeHandler("prog"); });
  root.child("b")->addHandler("prog", [&] { ++bCalls; });
  stage->tick();
  stage->tick();
  EXPECT_EQ(bCalls, 0);
}

TEST_F(Handlers, HandlerOfARemovedClipRunsToCleanUpAndKeepsItAlive) {
  Clip& root = setup();
  // The weak reference lets the test see when the clip is freed without keeping it alive. The raw
  // pointer below is good only as long as the handler holds the clip.
  ClipWeak a = root.childRef("a");
  int offStage = 0;
  Clip* raw = a.lock().get();
  raw->addHandler("prog", [raw, &offStage] {
    if (!raw->inTree()) {
      ++offStage;
      raw->removeHandler("prog");
    }
  });
  root.removeChild(raw);
  stage->tick();
  EXPECT_EQ(offStage, 1);
  EXPECT_TRUE(a.expired());  // the handler was the last holder
}

TEST_F(Handlers, ClipRemovingItselfItsParentDuringItsOwnScriptOrHandler) {
  // Clean under the sanitizers: the running script or handler finishes on a live clip.
  addClass("Leaf", 10, {{2, [](Clip& c) {
                           Clip* p = c.parent();
                           // Takes Mid, with the leaf still in it, off the root; the next line
                           // then takes the leaf out of Mid, so no parent holds the leaf while its
                           // script is running.
                           p->removeFromParent();
                           c.removeFromParent();
                           c.setX(5);  // still alive until the script returns
                         }}});
  addClass("Mid", 10, {}, {{"leaf", "Leaf", 1, 10, {Keyframe{}}, true}});
  addClass("Root", 10, {}, {{"mid", "Mid", 1, 10, {Keyframe{}}, true}});
  Clip& root = makeRoot("Root");
  ClipWeak mid = root.childRef("mid");
  Clip* leaf = root.child("mid")->child("leaf");
  bool handled = false;
  leaf->addHandler("prog", [leaf, &handled] {
    // Handlers run before the tick's frame scripts, so in the first tick the leaf is still in the
    // tree and this returns. The script then removes it, and the second tick does the cleaning up.
    if (leaf->inTree()) return;
    handled = true;
    leaf->removeHandler("prog");
    leaf->removeFromParent();
  });
  stage->tick();  // leaf's frame 2 removes mid and itself
  EXPECT_EQ(root.child("mid"), nullptr);
  stage->tick();
  EXPECT_TRUE(handled);
  EXPECT_TRUE(mid.expired());
}

TEST_F(Handlers, HandlerRemovingTheWholeTreeUnderItFinishes) {
  Clip& root = setup();
  int after = 0;
  Clip* a = root.child("a");
  a->addHandler("prog", [&root, a, &after] {
    while (root.numChildren() > 0) root.removeChild(root.childAt(0));
    // The lines after this still use the clip and the captured variables, so both must last until
    // the handler returns, although neither the tree nor the registration holds them any more.
    a->removeHandler("prog");
    a->setVisible(false);
    ++after;
  });
  stage->tick();
  stage->tick();
  EXPECT_EQ(after, 1);
  EXPECT_EQ(root.numChildren(), 0);
}

}  // namespace
}  // namespace qm::rt::test
