#pragma once
// The button clips and their record `aa`. A button never calls its owner: the owner writes the
// record and polls `act`. The button shows its own frames, label, icon and check mark, plays its
// sounds and opens its link.
#include <optional>
#include <string>
#include <string_view>

#include "runtime/clip.h"
#include "ui/hit_area.h"

namespace qm::ui {

enum class ButtonKind {
  LabelIcon,    // ButtonMc_1_170
  Icon,         // ButtonMc_2_99
  CheckBox,     // ButtonMc_4_1302
  ChapterCard,  // Symbol17_1364
};

struct ButtonRecord {
  rt::Num act = 1;      // 2 = pressed and not yet handled
  rt::Num blocked = 1;  // 2 = disabled
  std::string txx;      // label
  rt::Num uppercase = 2;
  rt::Num txxSize = 1;  // label style 1 or 2
  rt::Num iconn = 0;
  rt::Num casee = 1;
  std::string dalink;  // page opened on a click
  rt::Num sfx = 4;     // click sound
  rt::OptFlag checked{true, true};
};

// Frames of every button clip.
inline constexpr int kButtonBuild = 1, kButtonNormal = 2, kButtonHover = 3, kButtonDisabled = 4;

class Button : public rt::Clip, public HitListener {
 public:
  Button(rt::Stage& stage, const rt::ClassDef& def, ButtonKind kind)
      : rt::Clip(stage, def), kind_(kind) {}

  void frameScript(int frame) override;
  // The record's fields by name; none once the record is dropped.
  rt::FieldRef field(std::string_view name) override;
  ButtonRecord* aa() { return aa_ ? &*aa_ : nullptr; }
  ButtonKind kind() const { return kind_; }

  void btClick() override;
  void btOver() override;
  void btOut() override;

 protected:
  void everyFrame() override;
  void leftTree() override;

 private:
  bool enabledFrame() const { return currentFrame() <= kButtonHover; }
  bool hasLabel() const { return kind_ != ButtonKind::Icon; }
  bool hasIcon() const { return kind_ == ButtonKind::LabelIcon || kind_ == ButtonKind::Icon; }
  // The check box's mark, and the ring of an icon button that shows a chosen setting.
  bool hasCheck() const { return kind_ == ButtonKind::CheckBox || kind_ == ButtonKind::Icon; }
  void listen(HitListener* l);
  void showLabel();
  void showIcon();

  ButtonKind kind_;
  std::optional<ButtonRecord> aa_;
  std::string labelSource_;  // what the label shows, to rewrite it only on a change
  double labelUpper_ = -1, labelSize_ = -1;
};

// The owner's side of a press: when the button's `act` is 2, set it back to 1 and return true.
bool takePress(rt::Clip* button);

// A clip that holds the art of one icon, made by the button when the icon number changes.
class IconHolder : public rt::Clip {
 public:
  using rt::Clip::Clip;
  rt::FieldRef field(std::string_view name) override;
  rt::ClipRef newIcon;
};

}  // namespace qm::ui
