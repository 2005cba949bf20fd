#pragma once
// The hit area `bt` of a button clip: the clip the pointer routing treats as a button. It
// reports click, roll-over and roll-out to the clip that listens to it.
#include "runtime/clip.h"

namespace qm::ui {

class HitListener {
 public:
  virtual ~HitListener() = default;
  virtual void btClick() {}
  virtual void btOver() {}
  virtual void btOut() {}
};

class HitArea : public rt::Clip {
 public:
  using rt::Clip::Clip;
  bool isButton() const override { return true; }
  void onClick() override {
    if (listener_) listener_->btClick();
  }
  void onRollOver() override {
    if (listener_) listener_->btOver();
  }
  void onRollOut() override {
    if (listener_) listener_->btOut();
  }
  // Null detaches the listeners.
  void listen(HitListener* l) { listener_ = l; }

 private:
  HitListener* listener_ = nullptr;
};

}  // namespace qm::ui
