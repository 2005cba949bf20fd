/*
 * Copies SDL's per-user path into a string and frees SDL's buffer.
 */
#include "platform/sdl/pref_path.h"

#include <SDL.h>

namespace qm::sdl {

std::string userDataDir() {
  char* p = SDL_GetPrefPath("", "Quillmoor");
  if (!p) return {};
  std::string dir(p);
  SDL_free(p);
  return dir;
}

}  // namespace qm::sdl
