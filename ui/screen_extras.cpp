/*
 * Behaviours of the small clips that need more than a cue sheet. The frame scripts either act once
 * on a given frame or stop the clip and start its every-frame hook. Several steer by the root's
 * state, such as its time, text style and open menu, while others work only from their own or
 * their parent's position.
 */
#include "ui/screen_extras.h"

#include <array>

#include "content/links.h"
#include "content/root_places.h"
#include "core/game_root.h"
#include "ui/button.h"
#include "ui/layout.h"

namespace qm::ui {

namespace {

// Text of the caption on frames 2..7; frame 1 writes nothing.
constexpr std::array<int, 6> kCaptionTexts{92, 93, 94, 100, 101, 102};
constexpr int kJitterFrame = 11, kJitterWait = 12;
constexpr double kJitterReach = 15, kJitterTurn = 8;
constexpr double kSpinStep = 4;
constexpr int kTriggerFrame = 15, kFailureMenu = 6;

}  // namespace

void TimeCaption::frameScript(int frame) {
  core::GameRoot& g = core::gameRoot(*this);
  if (frame == 1) {
    // Frame 1 only picks the frame; the text is written by the script of the frame it lands on.
    // With timePass 5, that is entry 3 of the table, text 100.
    gotoAndStop(rt::toInt(g.timePass));
    return;
  }
  if (frame < 2 || frame > int(kCaptionTexts.size()) + 1) return;
  rt::Clip* box = child("boxx");
  if (!box) return;
  const int style = rt::toInt(g.txType);
  if (rt::Clip* a = box->child("txxBoxx_1"))
    fillTextBox(*a, style, g.tx(kCaptionTexts[std::size_t(frame - 2)], 2));
  if (rt::Clip* b = box->child("txxBoxx_2")) fillTextBox(*b, style, "");
}

void Jitter::frameScript(int frame) {
  // Other frames go to the base class, which runs the cue sheet's jump from frame 1.
  if (frame != kJitterFrame) return rt::Clip::frameScript(frame);
  // Home is taken once, before the first move, so offsets of up to 7.5 either way are measured
  // from it and do not add up.
  if (!home_) home_ = rt::Vec2{x(), y()};
  rt::Random& r = stage().random();
  setX(home_->x + r.r() * kJitterReach - kJitterReach / 2);
  setY(home_->y + r.r() * kJitterReach - kJitterReach / 2);
  setRotation(r.r() * kJitterTurn - kJitterTurn / 2);
  // Lands on frame 12 to 24; the lower the frame, the longer the wait before the loop comes round.
  gotoAndPlay(kJitterWait + rt::nearest(kJitterWait * r.r()));
}

void HoverLabel::frameScript(int frame) {
  rt::Clip::frameScript(frame);
  constexpr double kDesignCentre = 400;
  // The parent's own shift is taken off: with the parent at x 700, the label's x is -300, which
  // puts it at 400.
  if (frame == 2 && parent()) setX(kDesignCentre - parent()->x());
}

void Spinner::frameScript(int frame) {
  if (frame != 1) return;
  stop();
  startEveryFrame();
}

void Spinner::everyFrame() {
  setRotation(rotation() + kSpinStep);
}

void Cover::frameScript(int frame) {
  if (frame != 1) return;
  stop();
  startEveryFrame();
}

void Cover::everyFrame() {
  rt::Clip* p = parent();
  // The order is touched only when another child has come above.
  if (p && p->childIndex(this) != p->numChildren() - 1)
    p->setChildIndex(this, p->numChildren() - 1);
}

void FailureTrigger::frameScript(int frame) {
  if (frame == kTriggerFrame) {
    rt::Clip* p = parent();
    auto* button = p ? dynamic_cast<Button*>(p->child("mc_1")) : nullptr;
    // Either a missing button or one without a record counts as gone.
    if (!button || !button->aa()) core::gameRoot(*this).changeMenu(kFailureMenu);
  }
  rt::Clip::frameScript(frame);
}

void CrossPromo::frameScript(int frame) {
  if (frame != 1) return;
  aa_.emplace(Record{});
  aa_->address = content::kSiblingStoreLink;
  listen(this);
  stop();
  startEveryFrame();
  // Needs the record made above, as the hook reads it unchecked.
  everyFrame();  // hidden from its first drawing where its screen shows none
}

void CrossPromo::listen(HitListener* l) {
  if (auto* bt = childAs<HitArea>("bt")) bt->listen(l);
}

void CrossPromo::btClick() {
  if (aa_) core::gameRoot(*this).openLink(aa_->address);
}

void CrossPromo::leftTree() {
  aa_.reset();
  // The hit area is told to drop this listener before the clip leaves its parent.
  listen(nullptr);
  removeFromParent();
}

void CrossPromo::everyFrame() {
  const core::GameRoot& root = core::gameRoot(*this);
  const double menu = root.menuOn;
  // the chapter holder's screen 2 picks the chapter at once and is never shown
  const bool passing = menu == 2 && root.onScene1Frame(content::root::kChapterScreens);
  const bool show = menu != 3 && menu != 6 && menu != 8 && !passing;
  if (show == aa_->visible) return;
  aa_->visible = show;
  setVisible(show);
}

}  // namespace qm::ui
