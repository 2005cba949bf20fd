#pragma once
// The interface's class data with its behaviour, one group each (register.cpp calls them).
#include "runtime/class_library.h"

namespace qm::ui {

void addButtons(rt::ClassLibrary& lib);  // the button family, its parts and the icons
void addScreens(rt::ClassLibrary& lib);  // the holders, text boxes, screens and panels
// Splash, branding, loading screen, pointer and the drift.
void addIntroArt(rt::ClassLibrary& lib);
void addHintArt(rt::ClassLibrary& lib);       // the hints and the time caption
void addScreenExtras(rt::ClassLibrary& lib);  // sting, skull, spinner, cover, trigger, promo
// The level's interface clips: the combo bar, the hover label and the spotlight.
void addLevelInterface(rt::ClassLibrary& lib);
// A text box `w` x `h` centred on its origin, resting on one frame per text style: `txx_1` in
// `size` for language 1, `txx_2` in `otherSize` for every other language.
void addTextBox(rt::ClassLibrary& lib, const char* name, double w, double h, float size,
                float otherSize);

}  // namespace qm::ui
