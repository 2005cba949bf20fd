#pragma once
// The dog's cage as the level and the intro both draw it: 130 wide and 100 high, its origin
// at the middle of its floor, its door hinged on the left of its front.
#include <vector>

#include "runtime/art.h"
#include "runtime/class_library.h"

namespace qm::pieces::cage {

// The dark inside with the dim bars of its back, and the rails of its frame; `y` lowers both.
std::vector<rt::Shape> back(double y);
std::vector<rt::Shape> frame(double y);
// The door's bars and rails, `open` from 0 (shut across the front) to 1 (swung out past
// square beside the cage), shifted by `by`.
std::vector<rt::Shape> door(rt::ClassLibrary& lib, double open, rt::Vec2 by);
// Where the padlock hangs, on the door's free edge.
rt::Vec2 lockOnDoor(double open);

}  // namespace qm::pieces::cage

namespace qm::pieces {

// The padlock `anim_31_lock` (shut, loosened, open) and the level's cage `lvl_cage`, left open
// since the intro let the dog out.
void addCage(rt::ClassLibrary& lib);

}  // namespace qm::pieces
