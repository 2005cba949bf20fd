#pragma once
// The hidden developer tool `TestToolMc`: a small editor that reads the value at a path of
// names from the game root and writes a number there. It stays invisible until an unlock
// sequence of letter keys is typed; then a toggle key shows and hides it.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/clip.h"
#include "runtime/stage.h"

namespace qm::core {

class DevTool : public rt::Clip {
 public:
  static constexpr std::string_view kUnlock = "crypt";  // letters typed in turn
  static constexpr char32_t kToggle = U'`';
  static constexpr int kPathBoxes = 10;

  using rt::Clip::Clip;
  void frameScript(int frame) override;
  rt::FieldRef field(std::string_view name) override;

  // A key-down of the stage (the game root forwards every key).
  void keyDown(const rt::KeyEvent& e);
  // A box of the tool was clicked: typed text goes there. 0 is the value box.
  void focus(int box) { focus_ = box; }
  void erase();       // clears every box
  void writeValue();  // stores the value box's number at the path
  std::string_view readOut() const { return readOut_; }

  struct AllVars {
    rt::Num debugStade, debugActivated;
  };
  std::optional<AllVars> allVars;

 protected:
  void everyFrame() override;
  void leftTree() override {
    allVars.reset();
    removeFromParent();
  }

 private:
  void unlockKey(char32_t ch);
  void type(char32_t ch);
  std::string& box(int n);  // 0: the value box; 1..10: the path
  void showBoxes();

  std::array<std::string, kPathBoxes + 1> boxes_;
  std::string readOut_;
  int focus_ = 1;
};

// The behaviour of the tool's boxes and buttons: 0 the value box, 1..10 the path boxes,
// -1 the clear button, -2 the write button.
rt::ClipFactory devToolPart(int role);

}  // namespace qm::core
