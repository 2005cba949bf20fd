#pragma once
// The desktop game: a window, a fixed time step at the game's frame rate, drawing at the
// display's rate.
#include <span>

#include "platform/game.h"
#include "platform/launch_options.h"

namespace qm::sdl {

// Plays until the window is closed or the game quits; returns the exit code.
int runWindowed(const LaunchOptions& options,
                std::span<const ClassRegistration> registrations = gameClassRegistrations());

}  // namespace qm::sdl
