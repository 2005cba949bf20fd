/*
 * Registers one-frame clip classes for hand props. Most drawings come from the shared prop art,
 * sized by width and length, through a helper other actor sources can also call; the scissors are
 * built from shapes here.
 */
#include "actors/held.h"

#include <utility>
#include <vector>

#include "content/art_kit.h"

namespace qm::actors {

namespace c = kit::cast;

void addHeld(rt::ClassLibrary& lib, std::string name, kit::props::Object object, double w,
             double length) {
  lib.add(
      kit::makeClass(std::move(name), 1, kit::art(lib, kit::props::held(lib, object, w, length))));
}

namespace {

// Scissors open, their two blades along her forearm.
void addHeldScissors(rt::ClassLibrary& lib) {
  // The blades mirror each other about x = 0: they overlap from -1 to 1 at y 8, and their tips
  // stand 10 apart at y 40.
  lib.add(
      kit::makeClass("lisa_held_scissors", 1,
                     kit::art(lib, {kit::rect(-6, 0, 10, 10, kit::palette::kNone, c::kDark, 2),
                                    kit::polygon(lib, {{-3, 8}, {1, 8}, {-5, 40}}, c::kSteel),
                                    kit::polygon(lib, {{-1, 8}, {3, 8}, {5, 40}}, c::kSteel)})));
}

}  // namespace

void addHeldTools(rt::ClassLibrary& lib) {
  using kit::props::Object;
  addHeld(lib, "killer_held_machete", Object::Machete, 12, 60);
  addHeld(lib, "held_chainsaw", Object::Chainsaw, 22, 70);
  addHeldScissors(lib);
}

}  // namespace qm::actors
