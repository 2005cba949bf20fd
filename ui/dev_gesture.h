#pragma once
// The hidden gesture of the options screen: presses released inside a small corner of the
// design area are counted; the count reaching its number adds the developer tool.
#include "core/game_root.h"
#include "runtime/geometry.h"

namespace qm::ui {

class DevGesture {
 public:
  static constexpr int kPresses = 7;
  static constexpr double kCorner = 60;  // the square at the top-right corner of 800 x 450

  // One frame of the pointer; true on the frame the count reaches kPresses.
  bool step(bool down, rt::Vec2 at);
  int count() const { return count_; }

 private:
  int count_ = 0;
  int flag_ = 1;  // 2 while a press inside the corner is held
};

}  // namespace qm::ui
