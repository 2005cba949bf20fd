#pragma once
// A parent's reading of a quick-time check at its decision frame.
#include "runtime/clip.h"

namespace qm::core {

class GameRoot;

enum class Verdict { None, Hit, Miss };

// Hit when the check's record holds `win` 2; Miss otherwise, and the check is sent to its
// failure branch (frame 61, playing). None, with nothing done, while the rewind runs or when
// the check or its record is absent.
Verdict decideCheck(const GameRoot& g, rt::Clip* check);

}  // namespace qm::core
