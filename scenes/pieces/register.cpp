/*
 * Registers the pieces' classes group by group in one library; a new group needs its call here.
 */
#include "scenes/pieces/cage_art.h"
#include "scenes/pieces/groups.h"

namespace qm::pieces {

void registerClasses(rt::ClassLibrary& lib) {
  addParticleClips(lib);
  addFireSprites(lib);
  addFightClouds(lib);
  addLevelProps(lib);
  addCage(lib);
  addFlagPieces(lib);
  addKillPieces(lib);
  addOneShots(lib);
  addPieceHolders(lib);
}

}  // namespace qm::pieces
