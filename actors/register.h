#pragma once
#include "runtime/class_library.h"

namespace qm::actors {
// Adds the actors' classes: the killer's, Lisa's and the dog's clips and their body parts.
void registerClasses(rt::ClassLibrary& lib);
}  // namespace qm::actors
