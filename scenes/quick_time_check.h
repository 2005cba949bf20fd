#pragma once
// The quick-time check `KeyEventMc_7_1053`: a mark shown for a short window, judged by the
// first touch seen on frames 3 to 41. A touch within the radius wins (frame 42, hidden on
// 60); a touch elsewhere or no touch fails (frame 61), and frame 96 opens the failure panel.
// Its parent reads `win` at its own decision frame while the check is present. Once a check of
// the running scene has failed, no later check starts.
#include <optional>
#include <string_view>

#include "runtime/class_def.h"
#include "runtime/class_library.h"
#include "runtime/clip.h"
#include "runtime/num.h"

namespace qm::scenes {

class QuickTimeCheck : public rt::Clip {
 public:
  static constexpr int kWindowEnd = 41, kWon = 42, kHidden = 60, kFailed = 61, kPanel = 96;
  static constexpr double kRadius = 40;  // in the check's own units, around its origin

  using rt::Clip::Clip;
  void frameScript(int frame) override;
  rt::FieldRef field(std::string_view name) override;  // `win` while the record exists
  bool failed() const { return allVars_ && currentFrame() >= kFailed; }

 private:
  struct AllVars {
    rt::Num win = 1;  // 2 = touched on the mark within the window
  };
  void start();
  void failurePanel();
  void prog();

  std::optional<AllVars> allVars_;
};

// `win` of the record of a check; null when the check has no record.
rt::Num* checkWin(rt::Clip* check);

void addQuickTimeCheck(rt::ClassLibrary& lib);

}  // namespace qm::scenes
