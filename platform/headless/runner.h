#pragma once
// `quillmoor --headless`: the game with no display and no clock, driven tick by tick.
#include <ostream>
#include <span>

#include "platform/game.h"
#include "platform/launch_options.h"

namespace qm::headless {

inline constexpr int kDefaultW = 1280, kDefaultH = 720;
inline constexpr int kAutoplayFailed = 3;  // the autoplay stalled or did not finish

// Runs the game for `options.ticks` ticks (or until it quits). Report, kill and summary
// lines go to `out`, warnings and traces to `err`. Returns the exit code: 0, 1 when the game
// cannot start or a screenshot cannot be written, 2 for a bad input script, kAutoplayFailed
// when the autoplay stalls or runs out of ticks. With --autoplay the run lasts until the
// autoplay has played every kill it can; kill and summary lines are then text.
int run(const LaunchOptions& options, std::ostream& out, std::ostream& err,
        std::span<const ClassRegistration> registrations = gameClassRegistrations());

}  // namespace qm::headless
