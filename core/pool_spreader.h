#pragma once
// A clip that spreads one of the level's floor pools out under a body over its own frames: from
// `from` the pool grows from a small one to its size over `spread` frames (hidden before `from`
// when `hideBefore`). A pool whose stage, when the clip starts, is outside `freshFrom..freshTo`
// was there from before and is left as it is.
#include <string_view>

#include "runtime/class_def.h"

namespace qm::core {

struct PoolSpread {
  std::string_view pool;  // its path from the root
  int from = 0;
  int spread = 30;
  int freshFrom = 1, freshTo = 1;
  bool hideBefore = false;
};

rt::ClipFactory poolSpreader(const PoolSpread& data);

}  // namespace qm::core
