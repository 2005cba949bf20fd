#pragma once
// Behaviour of the screens of the three holders.
#include "runtime/class_library.h"

namespace qm::ui {

void addMenuScreens(rt::ClassLibrary& lib);     // menuu_2, menuu_3, menuu_5, menuu_6, menuu_8
void addOptionsScreen(rt::ClassLibrary& lib);   // menuu_3
void addChapterScreens(rt::ClassLibrary& lib);  // submenuu_2, submenuu_5, submenuu_6
void addPanelScreens(rt::ClassLibrary& lib);    // panell_1, panell_2, panell_5, panell_6, panell_7
void addKillBanner(rt::ClassLibrary& lib);      // panell_5

}  // namespace qm::ui
