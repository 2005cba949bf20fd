#pragma once
#include "runtime/class_library.h"

namespace qm::ui {
// Adds the interface's classes (buttons, holders, screens, panels, splash, pointer).
void registerClasses(rt::ClassLibrary& lib);
}  // namespace qm::ui
