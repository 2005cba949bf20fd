#pragma once
// The behaviour of the screens of the three holders.
#include "runtime/class_def.h"
#include "runtime/class_library.h"

namespace qm::ui {

rt::ClipFactory mainMenuScreen();         // menuu_2
rt::ClipFactory optionsScreen();          // menuu_3
rt::ClipFactory creditsScreen();          // menuu_5
rt::ClipFactory playPassThroughScreen();  // menuu_6
rt::ClipFactory clearSaveScreen();        // menuu_8
rt::ClipFactory chapterSelectScreen();    // submenuu_2
rt::ClipFactory chapterCompleteScreen();  // submenuu_5
rt::ClipFactory chapterStartScreen();     // submenuu_6
rt::ClipFactory headsUpScreen();          // panell_1
rt::ClipFactory pauseScreen();            // panell_2
rt::ClipFactory killBannerScreen();       // panell_5
rt::ClipFactory failureScreen();          // panell_6
rt::ClipFactory rewindOverlayScreen();    // panell_7

// The main menu's characters, `menuChars`, and the classes they place.
void addMenuFigures(rt::ClassLibrary& lib);

}  // namespace qm::ui
