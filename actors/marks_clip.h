#pragma once
// An actor clip that carries a few numbers by name for its own cues, unset until a cue writes
// them and living with the instance: the chair clip's `alreadySawDog` and its once-only marks.
#include <array>
#include <string_view>

#include "runtime/class_def.h"
#include "runtime/clip.h"
#include "runtime/num.h"

namespace qm::actors {

struct MarksSetup {
  static constexpr std::size_t kMax = 4;
  std::array<std::string_view, kMax> names{};
};

class MarksClip : public rt::Clip {
 public:
  MarksClip(rt::Stage& stage, const rt::ClassDef& def, const MarksSetup& setup)
      : rt::Clip(stage, def), setup_(&setup) {}
  rt::FieldRef field(std::string_view name) override;

 private:
  const MarksSetup* setup_;
  std::array<rt::Num, MarksSetup::kMax> values_{};
};

rt::ClipFactory marksClip(const MarksSetup& setup);

}  // namespace qm::actors
