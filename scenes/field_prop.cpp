/*
 * Gives other code access to a clip's numbers by name, handing out pointers into the clip's own
 * array.
 */
#include "scenes/field_prop.h"

#include <memory>

namespace qm::scenes {

rt::FieldRef FieldProp::field(std::string_view name) {
  // Slots with an empty name are unused and match no lookup, not even one for an empty name.
  for (std::size_t i = 0; i < FieldPropSetup::kMax; ++i)
    if (!setup_->names[i].empty() && setup_->names[i] == name)
      return {rt::FieldKind::Number, &values_[i]};
  return {};
}

rt::ClipFactory fieldProp(const FieldPropSetup& setup) {
  // The setup is held by reference here and by pointer in each clip, so it must outlive them all.
  return [&setup](rt::Stage& st, const rt::ClassDef& def) -> rt::ClipRef {
    return st.makeClip<FieldProp>(def, setup);
  };
}

}  // namespace qm::scenes
