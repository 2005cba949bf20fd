#pragma once
// A screen or panel in a holder. Frame 1 hides it; frame 2 builds it (record, buttons, texts,
// layout), stops it and starts its every-frame hook, which shows it and polls its buttons
// while it is on stage; off stage it drops the record.
#include <string_view>

#include "core/game_root.h"
#include "runtime/clip.h"
#include "ui/button.h"
#include "ui/layout.h"

namespace qm::ui {

inline constexpr int kScreenBuild = 2;

// A 1/2 switch of the root (music, sound effects) steps 1 to 2 or 2 to 1.
inline void flipSetting(rt::Num& v) {
  v = v == 2 ? 1 : 2;
}

class Screen : public rt::Clip {
 public:
  using rt::Clip::Clip;
  void frameScript(int frame) override;
  bool isBuilt() const { return built_; }

 protected:
  virtual void build() = 0;
  virtual void poll() = 0;
  virtual void dropRecord() {}
  // Whether the every-frame hook shows the screen this frame.
  virtual bool shows() { return true; }

  core::GameRoot& game() const { return core::gameRoot(*this); }
  ButtonRecord* record(std::string_view button) const;
  // A press found on the button: `act` back to 1 first, then true.
  bool pressed(std::string_view button);
  // Presses a button by code, as the next poll will see it.
  void press(std::string_view button);
  // Writes a button's icon and, when labelId is not 0, its label tx(labelId).
  void setButton(std::string_view button, int icon, int labelId = 0);
  // A title or text box gets tx(textId, 2) in the current text style.
  void fillTitle(rt::Clip* box, int textId);
  void fillTitle(std::string_view box, int textId) { fillTitle(child(box), textId); }
  void anchorChild(std::string_view name, Corner corner);
  void fitChild(std::string_view name, double dy);

  void everyFrame() override;
  void leftTree() override;

 private:
  bool built_ = false;
};

}  // namespace qm::ui
