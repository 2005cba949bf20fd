#pragma once
// Writing a surface as a PNG file: 8-bit RGBA, rows filtered "sub", zlib's fastest level (a
// screenshot is written in a few milliseconds and stays lossless).
#include <SDL.h>

#include <string>

namespace qm::sdl {

// False, with the reason in `error`, when the surface cannot be read or the file written.
bool writePng(SDL_Surface* surface, const std::string& file, std::string& error);

}  // namespace qm::sdl
