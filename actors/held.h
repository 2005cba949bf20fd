#pragma once
// The things the actors of the later kills hold in hand, each a class of its own drawn as the
// object, its grip at the origin.
#include <string>

#include "content/prop_art.h"
#include "runtime/class_library.h"

namespace qm::actors {

void addHeld(rt::ClassLibrary& lib, std::string name, kit::props::Object object, double w,
             double length);
// The killer's machete and chainsaw, and Lisa's chainsaw and scissors.
void addHeldTools(rt::ClassLibrary& lib);

}  // namespace qm::actors
