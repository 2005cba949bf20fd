#pragma once
// A clip that carries a few numbers by name, unset until written and living with the instance:
// fields that other clips or the clip's own cues read and write (an emitter's four speed
// parameters, a trap's `flesh`, the chair clip's once-only marks).
#include <array>
#include <string_view>

#include "runtime/class_def.h"
#include "runtime/clip.h"
#include "runtime/num.h"

namespace qm::rt {

struct NumberFieldNames {
  static constexpr std::size_t kMax = 4;
  std::array<std::string_view, kMax> names{};
};

class NumberFieldsClip : public Clip {
 public:
  NumberFieldsClip(Stage& stage, const ClassDef& def, const NumberFieldNames& names)
      : Clip(stage, def), names_(&names) {}
  FieldRef field(std::string_view name) override;

 private:
  const NumberFieldNames* names_;
  std::array<Num, NumberFieldNames::kMax> values_{};
};

// The behaviour of a class whose clips carry these fields; `names` outlives the library.
ClipFactory numberFields(const NumberFieldNames& names);

}  // namespace qm::rt
