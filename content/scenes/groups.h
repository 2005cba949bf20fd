#pragma once
// The content files of the scenes, one group each (scenes/register.cpp calls them).
#include "runtime/class_library.h"

namespace qm::scenes::content {

void addSceneProps(rt::ClassLibrary& lib);
void addScene1(rt::ClassLibrary& lib);
void addScene2(rt::ClassLibrary& lib);
void addScene3(rt::ClassLibrary& lib);
void addScene4(rt::ClassLibrary& lib);
void addScene5(rt::ClassLibrary& lib);
void addHub(rt::ClassLibrary& lib);

}  // namespace qm::scenes::content
