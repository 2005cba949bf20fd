#pragma once
// A class's behaviour: the factory that makes its clips as instances of T, with T's own
// arguments after the stage and the class.
#include "runtime/class_def.h"
#include "runtime/stage.h"

namespace qm::rt {

template <class T, class... Args>
ClipFactory behaviour(Args... args) {
  return [args...](Stage& s, const ClassDef& d) -> ClipRef { return s.makeClip<T>(d, args...); };
}

}  // namespace qm::rt
