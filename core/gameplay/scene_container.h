#pragma once
// The level's scene container `anims`: holds the running scene clip as its `boxx`.
#include "runtime/clip.h"

namespace qm::core {

class SceneContainer : public rt::Clip {
 public:
  using rt::Clip::Clip;
  rt::FieldRef field(std::string_view name) override;
  static void addClass(rt::ClassLibrary& lib);

  rt::ClipRef boxx;                     // the running scene, null when none
  rt::ClipRef lisaEnd, dogEnd, obDrop;  // the walk-off clips
};

}  // namespace qm::core
