// Picking: the tutorial triggers, hover, tap, combo building and hotspot visibility.
#include <algorithm>
#include <cstdio>

#include "content/root_places.h"
#include "core/game_root.h"
#include "core/gameplay/cue_operations.h"
#include "core/gameplay/gameplay_loop.h"
#include "core/gameplay/pick_table.h"
#include "runtime/utf8.h"

namespace qm::core {

namespace {

constexpr int kComboSound = 8;
constexpr int kPickSounds[] = {10, 258};
constexpr int kHintFirstFrame = 10;  // hint n shows on the holder's frame 10 + n

// Empty slots hold 0, so without the first test object 0 would count as a member of an unfilled
// combo.
bool isMember(const GameRoot& g, int n) {
  return n != 0 && (g.combo_1 == n || g.combo_2 == n || g.combo_3 == n);
}

int comboMember(const GameRoot& g, int i) {
  return rt::toInt(i == 1 ? g.combo_1 : i == 2 ? g.combo_2 : g.combo_3);
}

void setComboMember(GameRoot& g, int i, int n) {
  (i == 1 ? g.combo_1 : i == 2 ? g.combo_2 : g.combo_3) = n;
}

// Characters of a text as the player sees them (UTF-8 code points).
int textLength(const std::string& s) {
  return static_cast<int>(rt::utf8::length(s));
}

// Without userVars the answer is 1, the value that lets tutorialTriggers show a hint.
double progress(const GameRoot& g, const char* key) {
  return g.userVars ? g.userVars->num(key, 1) : 1;
}

}  // namespace

void GameplayLoop::tutorialTriggers(GameRoot& g) {
  if (!tuto_) return;
  if (g.act != 1 || g.menuOn != 1) {
    tuto_->gotoAndStop(1);
    return;
  }
  // A hint starts only from frame 1, so one already showing is neither restarted nor replaced by
  // the other.
  if (tuto_->currentFrame() != 1) return;
  if (progress(g, "tuto_2") == 1 && g.killsTotal <= 0 && g.anim == 32) {
    tuto_->gotoAndStop(kHintFirstFrame + 2);
  } else if (progress(g, "tuto_4") == 1 && g.comboNb == 1) {
    tuto_->gotoAndStop(kHintFirstFrame + 4);
  }
}

// Returns the topmost pickable hotspot under the pointer, or 0, and stores the pointer position in
// p1x and p1y on the way, hit or not.
int GameplayLoop::hover(GameRoot& g) const {
  if (g.act != 1 || !level_) return 0;
  const rt::Vec2 p = g.stage().pointer().pos;
  g.p1x = p.x;
  g.p1y = p.y;
  int found = 0, foundIndex = -1;
  for (int n = 1; n < ObjectRecord::kSize; ++n) {
    rt::Clip* h = hotspots_[std::size_t(n)].get();
    // The parent test comes first because the index read below is only meaningful for a child of
    // the current level.
    if (!h || h->parent() != level_.get() || !h->hitTestPoint(p, true, true)) continue;
    const int index = level_->childIndex(h);
    // The higher child index is drawn in front and wins: if objects 4 and 9 are both hit at
    // indexes 12 and 7, the result is 4.
    if (found == 0 || index > foundIndex) found = n, foundIndex = index;
  }
  // Tested after the topmost is chosen, so an object that cannot be picked still covers the ones
  // behind it. With nothing hit, activateOf(0) is 0 and 0 is returned.
  return g.ob.activateOf(found) == 2 ? 0 : found;
}

void GameplayLoop::showHover(GameRoot& g) {
  g.obOver = hover(g);
  // The label is touched only when the hovered object changes; otherwise its animation would
  // restart on every call.
  if (g.obOver == g.obOverMem) return;
  g.obOverMem = g.obOver;
  if (!hoverLabel_) return;
  const int n = rt::toInt(g.obOver);
  if (n == 0) {
    hoverLabel_->gotoAndStop(1);
    return;
  }
  hoverLabel_->gotoAndPlay(2);
  // hover returns only 0 or 1 to 60, and 0 has returned above, so the index is in range.
  const int id = g.ob.name[std::size_t(n)];
  const int style = std::max(1, rt::toInt(g.txType));
  if (rt::Clip* box = hoverLabel_->child("txxBoxx")) {
    box->gotoAndStop(style);
    char field[16];
    std::snprintf(field, sizeof field, "txx_%d", style);
    box->setText(field, g.tx(id, 2));
  }
  // Up to 8 characters the background keeps its normal width, and each further one adds a tenth:
  // 13 characters give a scale of 1.5.
  if (rt::Clip* outer = hoverLabel_->child("boxx"))
    if (rt::Clip* bg = outer->child("boxx"))
      bg->setScaleX(std::max(1.0, 1 + (textLength(g.tx(id)) - 8) * 0.1));
}

// Allows one pick per press: canClick returns to 2 only while the pointer is not pressed, and the
// first call during a press sets it to 1.
void GameplayLoop::takeTap(GameRoot& g) {
  if (g.pressed != 2) {
    g.canClick = 2;
    return;
  }
  if (g.canClick != 2) return;
  // Spent before the button test, so a press that began on a button cannot turn into a pick while
  // it is held.
  g.canClick = 1;
  if (g.stage().pointer().pressOnButton) return;  // a press on a button is not a pick
  if (g.obOver != 0) tap(g, rt::toInt(g.obOver));
}

void GameplayLoop::tap(GameRoot& g, int n) {
  g.shake = 10;
  char name[16];
  std::snprintf(name, sizeof name, "obOver_%d", n);
  g.camWhat = name;
  if (isComboObject(n)) return tapCombo(g, n);
  if (g.comboNb != 0) {
    g.sfxGo(kComboSound, 1, 2);  // refused while a combo is under way
    return;
  }
  const Pick p = pickSingle(n);
  g.animGo = p.animGo;
  // A pick without a follow-up leaves the earlier animAfter standing.
  if (p.animAfter != 0) g.animAfter = p.animAfter;
  // The intro object has no row in the single table, so animGo is 0 here and this case must come
  // before the zero test below. It calls animPlay directly instead of starting animGoTimer.
  if (n == kIntroObject) {
    g.act = 2;
    animPlay(g);
    if (tuto_) tuto_->gotoAndStop(1);
    return;
  }
  if (g.animGo == 0) return;
  g.act = 2;
  for (int s : kPickSounds) g.sfxGo(s, 1, 2);
  if (fx_) fx_->gotoAndPlay(content::fx::kFlash);
  g.animGoTimer = g.animGoTimerSt;
}

void GameplayLoop::tapCombo(GameRoot& g, int n) {
  const int count = rt::toInt(g.comboNb);
  // The last member sits in slot `count`, and an empty combo passes 0, which accepts any combo
  // object. A full combo is refused before the pair test.
  if (count >= 3 || !pairsWith(count == 0 ? 0 : comboMember(g, count), n)) {
    g.sfxGo(kComboSound, 1, 2);
    return;
  }
  g.comboNb = count + 1;
  setComboMember(g, count + 1, n);
  // All objects are opened first and the intro and the members closed afterwards; the other order
  // would reopen them. A closed member is no longer reported by hover, so it cannot be added
  // twice.
  for (int i = 1; i < ObjectRecord::kSize; ++i) g.ob.setActivate(i, 1);
  g.ob.setActivate(kIntroObject, 2);
  for (int i = 1; i <= 3; ++i) {
    const int m = comboMember(g, i);
    if (m == 0) continue;
    g.ob.setActivate(m, 2);
    if (rt::Clip* h = hotspot(m)) h->setAlpha(2);
  }
  g.animGo = 0;
  // The first two members decide the scene, in either order: 30 then 3 gives animGo 33 and
  // animAfter 18.
  if (g.comboNb >= 2) {
    const Pick p = pickPair(rt::toInt(g.combo_1), rt::toInt(g.combo_2));
    g.animGo = p.animGo;
    if (p.animAfter != 0) g.animAfter = p.animAfter;
  }
  g.sfxGo(kComboSound, 1, 2);
  if (g.animGo == 0) return;
  g.act = 2;
  for (int s : kPickSounds) g.sfxGo(s, 1, 2);
  if (fx_) fx_->gotoAndPlay(2);
  g.animGoTimer = g.animGoTimerSt;
}

void GameplayLoop::hotspotVisibility(GameRoot& g) {
  for (int n = 1; n < ObjectRecord::kSize; ++n) {
    rt::Clip* h = hotspots_[std::size_t(n)].get();
    if (!h) continue;
    const bool show = g.act == 1 && (g.obOver == n || isMember(g, n));
    // shown_ remembers the last state set for each object, so setVisible runs only on a change.
    // Code that alters a hotspot's visibility elsewhere must keep shown_ in step.
    if (show == shown_[std::size_t(n)]) continue;
    shown_[std::size_t(n)] = show;
    h->setVisible(show);
  }
}

void GameplayLoop::comboBar(GameRoot& g) {
  if (!comboBar_) return;
  const double targetY = g.act == 1 ? 390 : 420;
  // Covers a tenth of the remaining distance per call: from 420 toward 390 the bar moves to 417,
  // then 414.3.
  comboBar_->setY(comboBar_->y() + (targetY - comboBar_->y()) * 0.1);
  static constexpr std::string_view kSlots[] = {"ob_1", "ob_2", "ob_3"};
  static constexpr std::string_view kPluses[] = {"plus_1", "plus_2", "plus_3"};
  int filled = 0;
  for (int i = 1; i <= 3; ++i) {
    const int m = comboMember(g, i);
    filled += m != 0;
    rt::Clip* slot = comboBar_->child(kSlots[i - 1]);
    // Work is done only when a slot fills or empties, so the icon is set at that moment and not
    // again while the slot stays filled.
    if (!slot || slot->visible() == (m != 0)) continue;
    slot->setVisible(m != 0);
    if (g.act == 1 && m != 0)
      if (rt::Clip* plus = comboBar_->child(kPluses[i - 1])) plus->gotoAndPlay(2);
    if (rt::Clip* icon = slot->child("boxx")) icon->gotoAndStop(m + 10);
  }
  // comboMem holds the count last laid out, so the layout runs once per change in the number of
  // members.
  if (filled != g.comboMem) {
    g.comboMem = filled;
    layOutComboBar(g, filled);
  }
  rt::Clip* cancel = comboBar_->child("mc_1");
  if (!cancel) return;
  rt::FieldRef act = cancel->field("act");
  // A 2 in the button's `act` is a request to cancel; it is set back to 1 so that one request
  // clears the combo once.
  if (rt::Num* a = act.num(); a && *a == 2) {
    *a = 1;
    clearCombo(g);
  }
}

void GameplayLoop::layOutComboBar(GameRoot& g, int filled) {
  comboBar_->setVisible(filled != 0);
  char field[16];
  if (filled != 0) {
    if (rt::Clip* caption = comboBar_->child("comboBoxx")) {
      const int style = std::max(1, rt::toInt(g.txType));
      std::snprintf(field, sizeof field, "txx_%d", style);
      if (rt::Clip* word = caption->child("txxBoxx_1")) word->setText(field, g.tx(45, 2));
      std::snprintf(field, sizeof field, "%d", rt::toInt(g.comboNb));
      if (rt::Clip* count = caption->child("txxBoxx_2")) count->setText("txx", field);
    }
    if (rt::Clip* cancel = comboBar_->child("mc_1")) {
      if (filled >= 3) {
        cancel->setX(1500);
        cancel->setY(1500);
      } else {
        // The button shifts 75 to the left per member: -53 with one, -128 with two.
        cancel->setX(-53 - (g.comboNb - 1) * 75);
        cancel->setY(-50);
      }
      cancel->setNum("iconn", 20);
      cancel->setVisible(g.animGo == 0);
    }
  }
  for (int i = 1; i <= 2; ++i) {
    std::snprintf(field, sizeof field, "qMark_%d", i);
    // Mark i shows while exactly i members are in and no scene has been chosen yet.
    if (rt::Clip* q = comboBar_->child(field)) q->setVisible(g.comboNb == i && g.animGo == 0);
  }
}

}  // namespace qm::core
