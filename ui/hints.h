#pragma once
// The tutorial hints on the frames of the hint holder `tuto` (hint n on its frame 10 + n).
// Each showing builds the hint anew: its texts, its sound, its close button.
#include "runtime/clip.h"

namespace qm::ui {

enum class HintKind {
  Tap,    // tuto_1_112: the intro's first tap; no close button, never marked seen
  Hub,    // tuto_2_113: its close button stays hidden
  Combo,  // tuto_4_115: closed by its button; a second combo object hides it unseen
};

class Hint : public rt::Clip {
 public:
  Hint(rt::Stage& stage, const rt::ClassDef& def, HintKind kind)
      : rt::Clip(stage, def), kind_(kind) {}
  void frameScript(int frame) override;

 protected:
  void everyFrame() override;
  void leftTree() override { removeFromParent(); }

 private:
  void build();
  // Sends the holder to its empty frame.
  void closeHolder();

  HintKind kind_;
};

}  // namespace qm::ui
