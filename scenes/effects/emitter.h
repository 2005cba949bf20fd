#pragma once
// An emitter: the child clip that scenes, actors and pieces aim by writing its four numbers.
// The particle clip inside reads them from its parent once per particle, when it starts.
#include "runtime/class_def.h"
#include "runtime/clip.h"
#include "runtime/num.h"
#include "runtime/random.h"

namespace qm::effects {

class Emitter : public rt::Clip {
 public:
  using rt::Clip::Clip;
  rt::FieldRef field(std::string_view name) override;

  rt::Num speedRangeX, speedMinusX, speedRangeY, speedMinusY;
};

rt::ClipFactory emitter();

// A particle's starting speed on both axes, r x range - minus, drawn x first. The numbers are
// read by name from the emitter (any clip that registers them); unset or missing ones read 0.
struct StartSpeed {
  double x = 0, y = 0;
};
StartSpeed drawStartSpeed(rt::Clip* emitter, rt::Random& random);

}  // namespace qm::effects
