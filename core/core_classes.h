#pragma once
// The core's class data, one group each (register.cpp calls them).
#include "runtime/class_library.h"

namespace qm::core {

void addRootTimeline(rt::ClassLibrary& lib);  // the game root, its layers and screen effects
void addDevTool(rt::ClassLibrary& lib);       // the developer tool's panel
void addSoundHost(rt::ClassLibrary& lib);     // the sound host and its sound clips

}  // namespace qm::core
