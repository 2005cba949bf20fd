#pragma once
#include "runtime/class_library.h"

namespace qm::content {
// The level's interface clips: the combo bar, the hover label and the spotlight.
void addLevelInterface(rt::ClassLibrary& lib);
}  // namespace qm::content
