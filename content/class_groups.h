#pragma once
// The content files that add class data, one group each (classes.cpp calls them).
#include "runtime/class_library.h"

namespace qm::content {

void addRootTimeline(rt::ClassLibrary& lib);
void addDevTool(rt::ClassLibrary& lib);
void addSoundHost(rt::ClassLibrary& lib);
void addButtons(rt::ClassLibrary& lib);
void addScreens(rt::ClassLibrary& lib);
void addIntroArt(rt::ClassLibrary& lib);
void addHintArt(rt::ClassLibrary& lib);
void addSmallClips(rt::ClassLibrary& lib);

}  // namespace qm::content
