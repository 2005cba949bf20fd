#include "scenes/quick_time_check.h"

#include <cmath>
#include <vector>

#include "content/art_kit.h"
#include "content/cue_vocabulary.h"
#include "core/game_root.h"
#include "core/gameplay/level_access.h"
#include "runtime/behaviour.h"
#include "runtime/cue.h"
#include "runtime/fields.h"

namespace qm::scenes {

namespace {

using namespace qm::cues;
namespace pal = qm::kit::palette;

constexpr std::string_view kClass = "KeyEventMc_7_1053";
constexpr int kFrames = QuickTimeCheck::kPanel;
constexpr int kFlashFrame = 2;
constexpr rt::Colour kMark{250, 236, 120}, kMarkRim{255, 255, 255}, kHit{120, 230, 110};
constexpr rt::Colour kMiss{235, 40, 40};

std::span<const rt::CueRow> sheet() {
  static const std::vector<rt::CueRow> rows{
      {2, {uiSound(22), set("muzVolum", 0.1)}},
      {42, {set("muzVolum", 1)}},
      {60, {hideSelf(), hold()}},
      {61, {uiSound(24), set("muzVolum", 1)}},
  };
  return rows;
}

// The mark: a disc of the accepted radius with a ring closing in over the window; a bright
// burst on success, a red cross on failure.
std::vector<rt::Shape> markArt(rt::ClassLibrary& lib) {
  using qm::kit::ellipse;
  using qm::kit::line;
  using qm::kit::onFrames;
  const double r = QuickTimeCheck::kRadius;
  std::vector<rt::Shape> art{
      onFrames(ellipse(-r, -r, 2 * r, 2 * r, {250, 236, 120, 110}, kMarkRim, 3), 1, 41),
      onFrames(ellipse(-8, -8, 16, 16, kMark), 1, 41)};
  for (int step = 0; step < 4; ++step) {
    const double ring = r + 34 - 10 * step;
    art.push_back(onFrames(ellipse(-ring, -ring, 2 * ring, 2 * ring, pal::kNone, kMark, 4),
                           1 + 10 * step, step == 3 ? 41 : 10 + 10 * step));
  }
  for (int step = 0; step < 3; ++step) {
    const double burst = r + 8 + 14 * step;
    art.push_back(
        onFrames(ellipse(-burst, -burst, 2 * burst, 2 * burst, {120, 230, 110, 90}, kHit, 4),
                 42 + 6 * step, step == 2 ? 59 : 47 + 6 * step));
  }
  art.push_back(onFrames(ellipse(-r, -r, 2 * r, 2 * r, {235, 40, 40, 70}, kMiss, 4), 61, 96));
  art.push_back(onFrames(line(lib, {{-28, -28}, {28, 28}}, kMiss, 9), 61, 96));
  art.push_back(onFrames(line(lib, {{28, -28}, {-28, 28}}, kMiss, 9), 61, 96));
  return art;
}

}  // namespace

void QuickTimeCheck::frameScript(int frame) {
  if (frame == 1) return start();
  rt::Clip::frameScript(frame);
  if (frame == kWindowEnd && allVars_ && allVars_->win == 1) gotoAndPlay(kFailed);  // time-out
  if (frame == kPanel) failurePanel();
}

namespace {

// A check of `clip`'s subtree that has gone to its failure branch.
bool holdsAFailedCheck(const rt::Clip& clip) {
  for (const rt::ClipRef& c : clip.children()) {
    const auto* check = dynamic_cast<const QuickTimeCheck*>(c.get());
    if ((check && check->failed()) || holdsAFailedCheck(*c)) return true;
  }
  return false;
}

}  // namespace

// While the rewind runs, and once a check of the running scene has failed, the check stands
// still and unseen: no record, no handler, no flash, no sound. Each start makes a fresh record.
void QuickTimeCheck::start() {
  core::GameRoot& g = core::gameRoot(*this);
  const rt::Clip* scene = core::runningScene(g);
  if (g.rewindRuns() || (scene && holdsAFailedCheck(*scene))) {
    stop();
    if (!g.rewindRuns()) setVisible(false);
    return;
  }
  allVars_.emplace(AllVars{});
  addHandler("prog", [this] { prog(); });
  if (rt::Clip* fx = core::interrChild(g, "fx")) fx->gotoAndPlay(kFlashFrame);
  gotoAndPlay(2);
}

// Opens the failure panel once: a second check failing on the same visit, or a frame 96
// landed on by the rewind, leaves the panel and the flag as they are.
void QuickTimeCheck::failurePanel() {
  stop();
  core::GameRoot& g = core::gameRoot(*this);
  if (g.rewindRuns() || g.fromFailCombo != 1) return;
  g.fromFailCombo = 2;
  g.changeMenu(6);
}

void QuickTimeCheck::prog() {
  if (!inTree()) {
    allVars_.reset();
    removeHandler("prog");
    return;
  }
  if (!allVars_ || currentFrame() > kWindowEnd) return;
  core::GameRoot& g = core::gameRoot(*this);
  if (g.pressed != 2) return;
  const rt::Vec2 p = globalToLocal(stage().pointer().pos);
  const bool onMark = std::sqrt(p.x * p.x + p.y * p.y) <= kRadius;
  allVars_->win = onMark ? 2 : 1;
  gotoAndPlay(onMark ? kWon : kFailed);
}

rt::FieldRef QuickTimeCheck::field(std::string_view name) {
  static const rt::FieldTable<AllVars> fields{{"win", &AllVars::win}};
  return allVars_ ? fields.find(*allVars_, name) : rt::FieldRef{};
}

rt::Num* checkWin(rt::Clip* check) {
  return check ? check->field("win").num() : nullptr;
}

void addQuickTimeCheck(rt::ClassLibrary& lib) {
  rt::ClassDef d =
      qm::kit::makeClass(std::string(kClass), kFrames, qm::kit::art(lib, markArt(lib)));
  d.cues = sheet();
  d.passThrough = true;
  d.make = rt::behaviour<QuickTimeCheck>();
  lib.add(std::move(d));
}

}  // namespace qm::scenes
