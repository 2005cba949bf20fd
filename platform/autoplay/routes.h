#pragma once
// How each kill of the level is reached: the object, or the pair of objects, that the pick
// table gives for it, and the scene clips it needs.
#include <string>
#include <vector>

#include "runtime/class_library.h"

namespace qm::autoplay {

struct Route {
  int kill = 0;
  int objects[2] = {0, 0};
  int count = 0;  // 1: a single object; 2: a pair
  int scene = 0;  // the scene the pick chooses (a lead-in for some kills)
  int after = 0;  // the kill a lead-in hands over to, 0 none
};

// Every kill of chapter 1 (1 to 21 but the losing scene 12), by the pick and combo tables.
std::vector<Route> killRoutes();
// The scene classes a route needs that the library lacks ("" when it has them all).
std::string missingScenes(const Route& route, const rt::ClassLibrary& library);
// The classes that the route's scenes place, at any depth, and the library lacks.
std::string missingPlaced(const Route& route, const rt::ClassLibrary& library);

}  // namespace qm::autoplay
