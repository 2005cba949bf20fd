/*
 * Declares the functions that fill the class library, one for each group of clips, so that a
 * caller can register them without seeing their contents. They return nothing: the result is what
 * they add to the library passed by reference. A new group needs its declaration here, a
 * definition in a content file and a call; a declaration alone compiles, but calling it without a
 * definition fails at link time.
 */
#pragma once
// The content files of the actors, one group each (actors/register.cpp calls them).
#include "runtime/class_library.h"

namespace qm::actors {

void addKillerHeads(rt::ClassLibrary& lib);
void addKillerShotgun(rt::ClassLibrary& lib);
void addKillerPropane(rt::ClassLibrary& lib);
void addKillerTortureTable(rt::ClassLibrary& lib);
void addKillerBearTraps(rt::ClassLibrary& lib);
void addKillerIronMaiden(rt::ClassLibrary& lib);
void addKillerSledgehammer(rt::ClassLibrary& lib);
void addLisaParts(rt::ClassLibrary& lib);
void addLisaMoves(rt::ClassLibrary& lib);
void addLisaShotgun(rt::ClassLibrary& lib);
void addLisaPropane(rt::ClassLibrary& lib);
void addLisaDrag(rt::ClassLibrary& lib);
void addLisaTortureTable(rt::ClassLibrary& lib);
void addLisaBearTraps(rt::ClassLibrary& lib);
void addDog(rt::ClassLibrary& lib);
void addKillerCleaning(rt::ClassLibrary& lib);
void addLisaChair(rt::ClassLibrary& lib);
void addLisaLeadIns(rt::ClassLibrary& lib);
void addLisaFinale(rt::ClassLibrary& lib);
void addLisaExtras(rt::ClassLibrary& lib);
void addPatrick(rt::ClassLibrary& lib);
void addLisaIronMaiden(rt::ClassLibrary& lib);
void addKillerSurgery(rt::ClassLibrary& lib);
void addLisaSurgery(rt::ClassLibrary& lib);
void addKillerWhipTar(rt::ClassLibrary& lib);
void addLisaWhipTar(rt::ClassLibrary& lib);
// Adds the rope before the frame that places it, then the killer's and Lisa's clips. These name
// classes such as killer_held_machete and killer_lug_wound, which this group does not add itself.
void addGuillotine(rt::ClassLibrary& lib);
void addViceKill(rt::ClassLibrary& lib);
void addHolesBrick(rt::ClassLibrary& lib);
void addKillerElectricChair(rt::ClassLibrary& lib);
void addLisaElectricChair(rt::ClassLibrary& lib);
void addKillerAxe(rt::ClassLibrary& lib);
void addLisaAxe(rt::ClassLibrary& lib);
void addKillerRat(rt::ClassLibrary& lib);
void addLisaRat(rt::ClassLibrary& lib);
void addKillerStake(rt::ClassLibrary& lib);
void addLisaStake(rt::ClassLibrary& lib);
void addKillerHandSaw(rt::ClassLibrary& lib);
void addDolls(rt::ClassLibrary& lib);
void addKeys(rt::ClassLibrary& lib);
void addPaintCanSink(rt::ClassLibrary& lib);
void addChainsaw(rt::ClassLibrary& lib);
void addScissors(rt::ClassLibrary& lib);
void addPatrickFinale(rt::ClassLibrary& lib);
void addKillerFinale(rt::ClassLibrary& lib);

}  // namespace qm::actors
