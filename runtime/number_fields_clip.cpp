/*
 * Resolves a field name to one of the clip's own numbers, by its position in a name table shared
 * between clips.
 */
#include "runtime/number_fields_clip.h"

#include "runtime/stage.h"

namespace qm::rt {

FieldRef NumberFieldsClip::field(std::string_view name) {
  // Unused slots are skipped, so an empty name finds nothing.
  for (std::size_t i = 0; i < NumberFieldNames::kMax; ++i)
    if (!names_->names[i].empty() && names_->names[i] == name)
      return {FieldKind::Number, &values_[i]};
  return {};
}

ClipFactory numberFields(const NumberFieldNames& names) {
  return [&names](Stage& st, const ClassDef& def) -> ClipRef {
    return st.makeClip<NumberFieldsClip>(def, names);
  };
}

}  // namespace qm::rt
