/*
 * Gives a clip numbers that are looked up by name through a setup shared between instances.
 */
#include "actors/marks_clip.h"

#include <memory>

namespace qm::actors {

rt::FieldRef MarksClip::field(std::string_view name) {
  for (std::size_t i = 0; i < MarksSetup::kMax; ++i)
    if (!setup_->names[i].empty() && setup_->names[i] == name)
      return {rt::FieldKind::Number, &values_[i]};
  return {};
}

rt::ClipFactory marksClip(const MarksSetup& setup) {
  // Captured by reference and kept by pointer in the clip, so the setup must outlive both.
  return [&setup](rt::Stage& st, const rt::ClassDef& def) -> rt::ClipRef {
    return st.makeClip<MarksClip>(def, setup);
  };
}

}  // namespace qm::actors
