#pragma once
// Class data (frames, scenes, placements, placeholder art) without behaviour. The core and the
// interface add their classes with these, then give the clips that act their behaviour.
#include <string_view>

#include "runtime/class_library.h"

namespace qm::content {

// The root timeline and its layers, the sound host and its sound clips.
void addCoreClasses(rt::ClassLibrary& lib);
// Buttons, holders, screens, text boxes, splash, branding, loading screen, pointer, drift.
void addUiClasses(rt::ClassLibrary& lib);
// Gives a class of the library its behaviour; false, and nothing done, when it is missing.
bool setBehaviour(rt::ClassLibrary& lib, std::string_view name, rt::ClipFactory make);

}  // namespace qm::content
