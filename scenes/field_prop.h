#pragma once
// A scene piece that carries a few numbers by name for others to write: the blood emitters'
// four speed parameters, the bear trap's `flesh`.
#include <array>
#include <initializer_list>
#include <span>
#include <string_view>

#include "runtime/class_def.h"
#include "runtime/clip.h"

namespace qm::scenes {

struct FieldPropSetup {
  static constexpr std::size_t kMax = 4;
  std::array<std::string_view, kMax> names{};
};

class FieldProp : public rt::Clip {
 public:
  FieldProp(rt::Stage& stage, const rt::ClassDef& def, const FieldPropSetup& setup)
      : rt::Clip(stage, def), setup_(&setup) {}
  rt::FieldRef field(std::string_view name) override;

 private:
  const FieldPropSetup* setup_;
  std::array<rt::Num, FieldPropSetup::kMax> values_{};
};

rt::ClipFactory fieldProp(const FieldPropSetup& setup);

}  // namespace qm::scenes
