#pragma once
// Small interface clips with a frame script or a handler of their own: the time caption, the
// jitter loop, the spinner, the cover, the failure trigger and the cross-promotion button.
// The ones that only time sounds and stops are data (ui/screen_extra_classes.cpp).
#include <optional>
#include <string_view>

#include "runtime/clip.h"
#include "ui/hit_area.h"

namespace qm::ui {

// Symbol110_40: shows the caption of the root's `timePass` (frame = timePass).
class TimeCaption : public rt::Clip {
 public:
  using rt::Clip::Clip;
  void frameScript(int frame) override;
};

// Symbol31_103, the hover label: it comes in at the middle of the visible area's width, also
// where the level set-up has shifted its parent to the visible area's bottom-right corner.
class HoverLabel : public rt::Clip {
 public:
  using rt::Clip::Clip;
  void frameScript(int frame) override;
};

// Symbol332_1336: from frame 11, a random offset around its home, then a random wait.
class Jitter : public rt::Clip {
 public:
  using rt::Clip::Clip;
  void frameScript(int frame) override;

 private:
  std::optional<rt::Vec2> home_;
};

// CercleSpin1_20: turns 4 degrees a frame while on stage.
class Spinner : public rt::Clip {
 public:
  using rt::Clip::Clip;
  void frameScript(int frame) override;

 protected:
  void everyFrame() override;
};

// cover: stays the top child of its parent.
class Cover : public rt::Clip {
 public:
  using rt::Clip::Clip;
  void frameScript(int frame) override;

 protected:
  void everyFrame() override;
};

// Symbol378_1344: on its frame 15 opens the failure panel when its parent's `mc_1` has no
// button record (the button is gone).
class FailureTrigger : public rt::Clip {
 public:
  using rt::Clip::Clip;
  void frameScript(int frame) override;
};

// Symbol514_118: opens the sibling game's store page; hidden while the options, a
// pass-through or chapter start or failure panel, or the clear-save screen is open.
class CrossPromo : public rt::Clip, public HitListener {
 public:
  using rt::Clip::Clip;
  void frameScript(int frame) override;
  void btClick() override;

 protected:
  void everyFrame() override;
  void leftTree() override;

 private:
  struct Record {
    bool visible = true;
    std::string_view address;
  };
  void listen(HitListener* l);
  std::optional<Record> aa_;
};

}  // namespace qm::ui
