/*
 * Exposes an emitter's four numbers by name and turns them into a particle's random starting
 * speed.
 */
#include "scenes/effects/emitter.h"

#include <memory>

#include "runtime/behaviour.h"

namespace qm::effects {

namespace {
const rt::FieldTable<Emitter> kFields{{"speedRangeX", &Emitter::speedRangeX},
                                      {"speedMinusX", &Emitter::speedMinusX},
                                      {"speedRangeY", &Emitter::speedRangeY},
                                      {"speedMinusY", &Emitter::speedMinusY}};
}  // namespace

rt::FieldRef Emitter::field(std::string_view name) {
  return kFields.find(*this, name);
}

rt::ClipFactory emitter() {
  return rt::behaviour<Emitter>();
}

// A range of 20 with a minus of 10 gives -10 to 10. A null emitter yields 0 but still uses up two
// random numbers, so later draws keep their place in the sequence.
StartSpeed drawStartSpeed(rt::Clip* emitter, rt::Random& random) {
  auto draw = [emitter, &random](std::string_view range, std::string_view minus) {
    const double r = random.r();  // drawn with or without an emitter
    return emitter ? r * emitter->num(range) - emitter->num(minus) : 0.0;
  };
  StartSpeed s;
  s.x = draw("speedRangeX", "speedMinusX");
  s.y = draw("speedRangeY", "speedMinusY");
  return s;
}

}  // namespace qm::effects
