/*
 * Declares the functions that fill the class library with the scenes' content, each working on the
 * library it is handed. Classes find one another by name string, so renaming one means changing
 * every placement that uses it.
 */
#pragma once
// The content files of the scenes, one group each (scenes/register.cpp calls them).
#include "runtime/class_library.h"

namespace qm::scenes {

void addSceneProps(rt::ClassLibrary& lib);
void addWhipTarPieces(rt::ClassLibrary& lib);
void addScene1(rt::ClassLibrary& lib);
void addScene2(rt::ClassLibrary& lib);
void addScene3(rt::ClassLibrary& lib);
void addScene4(rt::ClassLibrary& lib);
void addScene5(rt::ClassLibrary& lib);
void addScene6(rt::ClassLibrary& lib);
void addScene7(rt::ClassLibrary& lib);
void addScene8(rt::ClassLibrary& lib);
void addScene9(rt::ClassLibrary& lib);
void addScene10(rt::ClassLibrary& lib);
// Covers the anim_16_, anim_17_ and anim_20_ props. The day counts 7, 31 and 365 end their class
// names, as in anim_20_tally31.
void addLateKillProps(rt::ClassLibrary& lib);
void addScene16(rt::ClassLibrary& lib);
void addScene17(rt::ClassLibrary& lib);
void addScene18(rt::ClassLibrary& lib);
void addScene19(rt::ClassLibrary& lib);
void addScene20(rt::ClassLibrary& lib);
void addScene11(rt::ClassLibrary& lib);
void addScene12(rt::ClassLibrary& lib);
void addScene13(rt::ClassLibrary& lib);
void addScene14(rt::ClassLibrary& lib);
void addScene15(rt::ClassLibrary& lib);
void addScene21(rt::ClassLibrary& lib);
// A level prop with no spot or no drawing is skipped, so its anim_21_ class is then not added.
void addFinaleProps(rt::ClassLibrary& lib);
void addHub(rt::ClassLibrary& lib);
void addCage(rt::ClassLibrary& lib);
void addScene31(rt::ClassLibrary& lib);
void addScene33(rt::ClassLibrary& lib);
void addScene34(rt::ClassLibrary& lib);
void addDevilIntro(rt::ClassLibrary& lib);
void addStoryPieces(rt::ClassLibrary& lib);
void addCutscene(rt::ClassLibrary& lib);

}  // namespace qm::scenes
