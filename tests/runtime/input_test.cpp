/*
 * Sends pointer moves, presses, releases and keys straight to the stage and checks which clip
 * receives them. The fixture registers a button that counts its events, a panel with the same art
 * that is no button, and a holder without art, all placed by the tests under an empty root. Events
 * act at once without a tick, except that a release coming before the next tick leaves the pointer
 * marked as down until that tick has run.
 */
#include <array>

#include "tests/runtime/fixture.h"

namespace qm::rt::test {
namespace {

// A button that counts its events.
class CountingButton : public Clip {
 public:
  using Clip::Clip;
  bool isButton() const override { return true; }
  void onRollOver() override { ++over; }
  void onRollOut() override { ++out; }
  void onClick() override { ++clicks; }
  int over = 0, out = 0, clicks = 0;
};

// Shared by buttons and panels, so which of them is hit depends on position and drawing order, not
// on shape. It covers x from 0 to 100 and y from 0 to 50.
const std::array<Shape, 1> kBox{Shape{.kind = ShapeKind::Rect, .box = {0, 0, 100, 50}}};

class Input : public RuntimeTest {
 protected:
  Input() {
    ClassDef b;
    b.name = "Btn";
    b.art.shapes = kBox;
    b.make = [](Stage& s, const ClassDef& d) { return std::make_shared<CountingButton>(s, d); };
    lib.add(b);
    ClassDef panel;
    panel.name = "Panel";
    panel.art.shapes = kBox;
    lib.add(panel);
    ClassDef holder;
    holder.name = "Holder";
    lib.add(holder);
    addClass("Root", 10);
    root = &makeRoot("Root");
  }
  CountingButton& addButton(Clip& parent, double x, double y) {
    ClipRef c = make("Btn");
    c->setX(x);
    c->setY(y);
    parent.addChild(c);
    // The cast relies on "Btn" being registered with a factory that builds a CountingButton. The
    // parent holds the clip, so the reference outlives the local pointer.
    return static_cast<CountingButton&>(*c);
  }
  Clip* root;
};

TEST_F(Input, OnlyTheTopmostVisibleButtonTakesTheClick) {
  CountingButton& lower = addButton(*root, 0, 0);
  CountingButton& upper = addButton(*root, 50, 0);
  // The lower button covers x from 0 to 100 and the upper from 50 to 150, so 60 lies on both.
  stage->pointerDown({60, 10});
  stage->pointerUp({60, 10});
  EXPECT_EQ(upper.clicks, 1);
  EXPECT_EQ(lower.clicks, 0);
  upper.setVisible(false);
  stage->pointerDown({60, 10});
  stage->pointerUp({60, 10});
  EXPECT_EQ(lower.clicks, 1);
}

TEST_F(Input, HiddenAncestorBlocksAndArtAboveShields) {
  ClipRef holder = make("Holder");
  root->addChild(holder);
  CountingButton& b = addButton(*holder, 0, 0);
  holder->setVisible(false);
  stage->pointerDown({10, 10});
  stage->pointerUp({10, 10});
  EXPECT_EQ(b.clicks, 0);
  holder->setVisible(true);
  ClipRef panel = make("Panel");
  // The panel is no button, yet its art takes the hit, so the press does not fall through to the
  // button below it.
  root->addChild(panel);  // drawn over the button
  stage->pointerDown({10, 10});
  stage->pointerUp({10, 10});
  EXPECT_EQ(b.clicks, 0);
  EXPECT_EQ(stage->clipAt({10, 10}), panel.get());
}

TEST_F(Input, ClickNeedsPressAndReleaseOnTheSameButton) {
  CountingButton& a = addButton(*root, 0, 0);
  CountingButton& b = addButton(*root, 0, 100);
  stage->pointerDown({10, 10});
  // This point is on b, which starts at y 100, while the press was on a, so neither may count a
  // click.
  stage->pointerUp({10, 110});
  EXPECT_EQ(a.clicks + b.clicks, 0);
}

TEST_F(Input, RollOverAndRollOutFollowMotionAcrossNestedArt) {
  CountingButton& b = addButton(*root, 0, 0);
  ClipRef inner = make("Panel");  // art inside the button belongs to it
  // At half width the panel covers x from 0 to 50, so both moves below are over the inner art and
  // must still count as one roll over the button.
  inner->setScaleX(0.5);
  b.addChild(inner);
  stage->pointerMove({10, 10});
  stage->pointerMove({20, 10});
  EXPECT_EQ(b.over, 1);
  stage->pointerMove({300, 300});
  EXPECT_EQ(b.out, 1);
}

TEST_F(Input, PassThroughClipsNeverTakeEvents) {
  CountingButton& b = addButton(*root, 0, 0);
  ClipRef cursor = make("Panel");
  cursor->setPassThrough(true);
  root->addChild(cursor);
  stage->pointerDown({10, 10});
  stage->pointerUp({10, 10});
  EXPECT_EQ(b.clicks, 1);
}

TEST_F(Input, QuickTapBetweenTwoTicksIsSeenByTheNextTick) {
  bool downSeen = false;
  // Remembers whether a tick saw the pointer down. A handler that only polls the state would miss
  // a press and release falling between two ticks if the release took effect at once.
  root->addHandler("prog", [&] { downSeen = downSeen || stage->pointer().down; });
  stage->pointerDown({300, 300});
  stage->pointerUp({300, 300});
  EXPECT_TRUE(stage->pointer().down);  // held back one tick
  stage->tick();
  EXPECT_TRUE(downSeen);
  EXPECT_FALSE(stage->pointer().down);
  EXPECT_FALSE(stage->pointer().pressOnButton);
}

TEST_F(Input, PressOnAVisibleButtonIsMarked) {
  addButton(*root, 0, 0);
  stage->pointerDown({10, 10});
  EXPECT_TRUE(stage->pointer().pressOnButton);
  // This tick sees the press, so the release that follows has nothing to wait for.
  stage->tick();
  stage->pointerUp({10, 10});
  EXPECT_FALSE(stage->pointer().down);  // a later release applies at once
}

TEST_F(Input, KeysReachTheListenerAtOnce) {
  struct Keys : InputListener {
    std::vector<Key> got;
    void key(const KeyEvent& e) override { got.push_back(e.key); }
  } keys;
  // The stage is given the address of a local object, so no key may be sent to it after this
  // test's body ends.
  stage->setInputListener(&keys);
  stage->keyDown({Key::Back});
  stage->keyDown({Key::Menu});
  EXPECT_EQ(keys.got, (std::vector<Key>{Key::Back, Key::Menu}));
}

TEST_F(Input, HitTestsMapThroughEveryAncestorAndMayIgnoreVisibility) {
  ClipRef holder = make("Holder");
  holder->setX(200);
  holder->setScaleX(2);
  root->addChild(holder);
  ClipRef spot = make("Panel");
  spot->setX(10);
  holder->addChild(spot);
  spot->setVisible(false);
  // Stage x is 200 + 2 * (10 + local x), so the panel covers 220 to 420. Here 230 maps to local 5,
  // a hit; 215 maps to -2.5, a miss; and 419 maps to 99.5, just inside the right edge. The last
  // argument makes the test ignore that the panel is hidden.
  EXPECT_TRUE(spot->hitTestPoint({230, 10}, true, true));
  EXPECT_FALSE(spot->hitTestPoint({230, 10}, true, false));
  EXPECT_FALSE(spot->hitTestPoint({215, 10}, true, true));
  EXPECT_TRUE(spot->hitTestPoint({419, 49}, true, true));
  EXPECT_FALSE(spot->hitTestPoint({std::nan(""), 10}, true, true));
}

}  // namespace
}  // namespace qm::rt::test
