#pragma once
// How each kill of the level is reached: the object, or the pair of objects, that the pick
// table gives for it, and the scene clips it needs.
#include <string>
#include <vector>

#include "content/cue_vocabulary.h"
#include "runtime/class_library.h"
#include "runtime/ports.h"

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
// The losing scene's route: the object whose pick plays it.
Route losingRoute();
// The scene classes a route needs that the library lacks ("" when it has them all).
std::string missingScenes(const Route& route, const rt::ClassLibrary& library);
// Why a route whose scenes exist cannot be played to its end ("" when it can): a clip that its
// scenes place, at any depth, is not in the library, or no clip of theirs has the end cue
// (`endOp`: the end of a kill, or the failure panel that ends the losing scene).
std::string unplayable(const Route& route, const rt::ClassLibrary& library,
                       std::uint16_t endOp = cues::kAnimDone);

// The chapter's kills in their order: 1 to 21 but the losing scene.
std::vector<int> chapterKills();
// Marks the chapter's first n kills done in the store's progress record (a fresh record when
// the store holds none), for a run that starts from a saved game.
void saveKillsDone(rt::StorePort& store, int n);
// Whether the store's progress record holds kill k as done.
bool savedDone(rt::StorePort* store, int kill);

}  // namespace qm::autoplay
