/*
 * Fills one class library by passing it through the add function of each group in turn. The run
 * has no conditions, so a single call leaves `lib` with what all the groups add.
 */
#include "actors/register.h"

#include "actors/groups.h"
#include "actors/held.h"

namespace qm::actors {

// A group may name classes that it doesn't add in its own body: the scissors clips place
// `killer_stab_hole`, for one. Taking a group out of this list can therefore leave another group's
// placement without its class.
void registerClasses(rt::ClassLibrary& lib) {
  addKillerHeads(lib);
  addKillerShotgun(lib);
  addKillerPropane(lib);
  addKillerTortureTable(lib);
  addKillerBearTraps(lib);
  addKillerIronMaiden(lib);
  addKillerSledgehammer(lib);
  addLisaParts(lib);
  addLisaMoves(lib);
  addLisaShotgun(lib);
  addLisaPropane(lib);
  addLisaDrag(lib);
  addLisaTortureTable(lib);
  addLisaBearTraps(lib);
  addDog(lib);
  addKillerCleaning(lib);
  addLisaChair(lib);
  addLisaLeadIns(lib);
  addLisaFinale(lib);
  addLisaExtras(lib);
  addPatrick(lib);
  addLisaIronMaiden(lib);
  addKillerSurgery(lib);
  addLisaSurgery(lib);
  addKillerWhipTar(lib);
  addLisaWhipTar(lib);
  addGuillotine(lib);
  addViceKill(lib);
  addHolesBrick(lib);
  addKillerElectricChair(lib);
  addLisaElectricChair(lib);
  addKillerAxe(lib);
  addLisaAxe(lib);
  addKillerRat(lib);
  addLisaRat(lib);
  addKillerStake(lib);
  addLisaStake(lib);
  addKillerHandSaw(lib);
  addHeldTools(lib);
  addDolls(lib);
  addKeys(lib);
  addPaintCanSink(lib);
  addChainsaw(lib);
  addScissors(lib);
  addPatrickFinale(lib);
  addKillerFinale(lib);
}

}  // namespace qm::actors
