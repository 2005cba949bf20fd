/*
 * Reads a check's `win` field, unless a rewind is running, and maps it to a verdict for the parent
 * clip.
 */
#include "core/quick_time.h"

#include "core/game_root.h"

namespace qm::core {

namespace {
constexpr int kFailureBranch = 61;
}

Verdict decideCheck(const GameRoot& g, rt::Clip* check) {
  if (g.rewindRuns() || !check) return Verdict::None;
  const rt::Num* win = check->field("win").num();
  if (!win) return Verdict::None;
  if (*win == 2) return Verdict::Hit;
  check->gotoAndPlay(kFailureBranch);
  return Verdict::Miss;
}

}  // namespace qm::core
