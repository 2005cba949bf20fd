#pragma once
// The level's scene container `anims`: holds the running scene clip as its `boxx`, and the
// surgery's flag `alreadyCame` (unset until the surgery first comes back to the table), which
// lives as long as the level.
#include "runtime/clip.h"
#include "runtime/num.h"

namespace qm::core {

class SceneContainer : public rt::Clip {
 public:
  using rt::Clip::Clip;
  rt::FieldRef field(std::string_view name) override;
  static void addClass(rt::ClassLibrary& lib);

  rt::ClipRef boxx;                     // the running scene, null when none
  rt::ClipRef lisaEnd, dogEnd, obDrop;  // the walk-off clips
  rt::Num alreadyCame;
};

}  // namespace qm::core
