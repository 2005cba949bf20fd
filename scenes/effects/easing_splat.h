#pragma once
// A blood splat that spreads by easing its own timeline toward a random target frame. Its
// inner shape `boxx` holds the splat's looks. The screen splat then counts down, fades out
// and stays hidden until its container leaves the display tree; the scene splat stays.
#include <optional>

#include "runtime/class_def.h"
#include "runtime/clip.h"

namespace qm::effects {

struct SplatData {
  int looks = 8;          // frames of the inner shape
  bool fadesOut = false;  // counts down, then fades (the screen splat)
};

class EasingSplat : public rt::Clip {
 public:
  struct Record {
    double aa = 1;      // eased frame position
    double reach = 1;   // target frame
    double speedA = 0;  // easing rate per frame
    double timer = 0;   // frames left before the fade
  };

  EasingSplat(rt::Stage& stage, const rt::ClassDef& def, const SplatData& data)
      : rt::Clip(stage, def), data_(&data) {}
  void frameScript(int frame) override;

  // The record, for tests and the developer tool; null before frame 1 and once dropped.
  Record* record() { return aa_ ? &*aa_ : nullptr; }

 protected:
  void everyFrame() override;
  void leftTree() override {
    aa_.reset();
    removeFromParent();
  }

 private:
  void build();
  void scaleBy(rt::Clip& c, rt::Random& r);
  void fade();

  const SplatData* data_;
  std::optional<Record> aa_;
};

rt::ClipFactory easingSplat(const SplatData& data);

}  // namespace qm::effects
