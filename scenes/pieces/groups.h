#pragma once
// The class groups of the props and pieces, one file each; register.cpp adds them all.
#include <string>
#include <string_view>

#include "runtime/class_library.h"

namespace qm::pieces {

void addParticleClips(rt::ClassLibrary& lib);  // debris, feathers and the two fires
void addFireSprites(rt::ClassLibrary& lib);    // flames, flickers, tar drops, upright flames
void addFightClouds(rt::ClassLibrary& lib);    // the brawls' dust clouds and their words
void addLevelProps(rt::ClassLibrary& lib);     // latch, trap door, oven, chainsaw, torch, ...
void addFlagPieces(rt::ClassLibrary& lib);     // the pieces that follow root fields
void addKillPieces(rt::ClassLibrary& lib);     // dolls, brawl, holes, brick, pine head, faces
void addOneShots(rt::ClassLibrary& lib);       // the one-shot timeline pieces
void addPieceHolders(rt::ClassLibrary& lib);   // holders that start the pieces, brawl clouds

// The class of the holder that starts a piece waiting for a play ("held_" and the piece).
std::string heldPiece(std::string_view piece);

// Every class above.
void registerClasses(rt::ClassLibrary& lib);

}  // namespace qm::pieces
