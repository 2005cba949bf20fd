/*
 * Runs a hidden panel that shows and changes values reached by a path of names from the game root.
 * Frame 1 sets up the unlock state, and until then keys are ignored. Typed characters go to the
 * box in focus, which a click on a DevToolPart selects. Each frame the filled path boxes are
 * followed through followPath to refresh the read-out, and the write button stores the value box's
 * number at the same place.
 */
#include "core/dev_tool.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "core/dev_tool_path.h"
#include "core/game_root.h"

namespace qm::core {

namespace {

// The number typed in the value box: empty gives 0, anything else not a number gives NaN.
double parseValue(const std::string& text) {
  if (text.empty()) return 0;
  char* end = nullptr;
  const double v = std::strtod(text.c_str(), &end);
  // Text left over after the number, as in "12x", gives NaN, which PathEnd::write refuses.
  if (end == text.c_str() || *end != '\0') return std::numeric_limits<double>::quiet_NaN();
  return v;
}

}  // namespace

rt::FieldRef DevTool::field(std::string_view name) {
  if (!allVars) return {};
  static const rt::FieldTable<AllVars> table{{"debugStade", &AllVars::debugStade},
                                             {"debugActivated", &AllVars::debugActivated}};
  return table.find(*allVars, name);
}

void DevTool::frameScript(int frame) {
  if (frame != 1) return;
  setVisible(false);
  // A stage of 1 waits for the first letter; activated is 1 while locked and 2 once unlocked.
  allVars = AllVars{1, 1};
  erase();
  stop();
  startEveryFrame();
}

std::string& DevTool::box(int n) {
  return boxes_[std::size_t(std::clamp(n, 0, kPathBoxes))];
}

void DevTool::erase() {
  for (std::string& b : boxes_) b.clear();
  readOut_.clear();
  focus_ = 1;
  showBoxes();
}

void DevTool::keyDown(const rt::KeyEvent& e) {
  if (!allVars || e.key != rt::Key::Text) return;
  if (allVars->debugActivated == 2 && e.ch == kToggle) {
    setVisible(!visible());
    return;
  }
  // Taken before unlockKey, which may show the tool.
  const bool open = allVars->debugActivated == 2 && visible();
  unlockKey(e.ch);
  if (open) type(e.ch);  // the key that unlocks is not typed
}

void DevTool::unlockKey(char32_t ch) {
  // Each letter's position is its step, so the sequence must not repeat a letter. With stage 3,
  // only "y" (position 2) moves on; another letter of the sequence resets to 1, and keys outside
  // it change nothing.
  const std::size_t at = kUnlock.find(static_cast<char>(ch));
  if (ch > 127 || at == std::string_view::npos) return;  // not a letter of the sequence
  const int stade = rt::toInt(allVars->debugStade);
  if (int(at) + 1 != stade) {
    allVars->debugStade = 1;
    return;
  }
  allVars->debugStade = stade + 1;
  if (at + 1 == kUnlock.size()) {  // the whole sequence shows the tool, hidden or never shown
    allVars->debugActivated = 2;
    allVars->debugStade = 1;
    setVisible(true);
  }
}

void DevTool::type(char32_t ch) {
  std::string& b = box(focus_);
  if (ch == U'\b') {
    if (!b.empty()) b.pop_back();
  } else if (ch >= 32 && ch < 127 && ch != kToggle) {
    b.push_back(static_cast<char>(ch));
  }
  showBoxes();
}

void DevTool::showBoxes() {
  char name[16];
  for (int n = 1; n <= kPathBoxes; ++n) {
    std::snprintf(name, sizeof name, "txx_%d", n);
    if (rt::Clip* c = child(name)) c->setText("txx", box(n));
  }
  if (rt::Clip* c = child("txx_var")) c->setText("txx", box(0));
  if (rt::Clip* c = child("txx")) c->setText("txx", readOut_);
}

void DevTool::everyFrame() {
  // Moves the tool to the last child index, keeping it drawn over its siblings.
  if (rt::Clip* p = parent(); p && p->childIndex(this) != p->numChildren() - 1)
    p->setChildIndex(this, p->numChildren() - 1);
  if (box(1).empty()) return;
  std::size_t n = 0;
  while (n < kPathBoxes && !boxes_[n + 1].empty()) ++n;
  // The path ends at the first empty box: with 1, 2 and 4 filled, only 1 and 2 are followed.
  const PathEnd end = followPath(gameRoot(*this), std::span(boxes_).subspan(1, n));
  if (!end.found()) return;  // the read-out keeps its last text
  std::string text = end.text();
  if (text != readOut_) {
    readOut_ = std::move(text);
    if (rt::Clip* c = child("txx")) c->setText("txx", readOut_);
  }
}

void DevTool::writeValue() {
  if (box(1).empty()) return;
  std::size_t n = 0;
  while (n < kPathBoxes && !boxes_[n + 1].empty()) ++n;
  const PathEnd end = followPath(gameRoot(*this), std::span(boxes_).subspan(1, n));
  // An empty value box counts as 0, so pressing write then stores 0.
  if (!end.found() || !end.write(parseValue(box(0))))
    stage().trace("developer tool: nothing written (no number field there, or not a number)");
}

// A box or button of the tool: a click goes to the tool.
class DevToolPart : public rt::Clip {
 public:
  DevToolPart(rt::Stage& s, const rt::ClassDef& d, int role) : rt::Clip(s, d), role_(role) {}
  bool isButton() const override { return true; }
  void onClick() override;

 private:
  int role_;  // 0 the value box, 1..10 path boxes, -1 clear, -2 write
};

void DevToolPart::onClick() {
  // The part must be a direct child of the tool, or its clicks do nothing.
  auto* tool = dynamic_cast<DevTool*>(parent());
  if (!tool || !tool->visible()) return;
  if (role_ == -1) return tool->erase();
  if (role_ == -2) return tool->writeValue();
  tool->focus(role_);
}

rt::ClipFactory devToolPart(int role) {
  // The role is captured by value, so each class definition keeps its own.
  return [role](rt::Stage& s, const rt::ClassDef& d) -> rt::ClipRef {
    return s.makeClip<DevToolPart>(d, role);
  };
}

}  // namespace qm::core
