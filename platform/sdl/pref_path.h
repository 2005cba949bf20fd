#pragma once
#include <string>

namespace qm::sdl {
// The user data folder that SDL gives for the game; empty when there is none.
std::string userDataDir();
}  // namespace qm::sdl
