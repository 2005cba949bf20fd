#include "actors/register.h"

#include "content/actors/groups.h"

namespace qm::actors {

void registerClasses(rt::ClassLibrary& lib) {
  namespace c = content;
  c::addKillerHeads(lib);
  c::addKillerShotgun(lib);
  c::addKillerPropane(lib);
  c::addKillerTortureTable(lib);
  c::addKillerBearTraps(lib);
  c::addKillerIronMaiden(lib);
  c::addKillerSledgehammer(lib);
  c::addLisaParts(lib);
  c::addLisaMoves(lib);
  c::addLisaShotgun(lib);
  c::addLisaPropane(lib);
  c::addLisaDrag(lib);
  c::addLisaTortureTable(lib);
  c::addLisaBearTraps(lib);
  c::addDog(lib);
  c::addKillerCleaning(lib);
  c::addLisaChair(lib);
  c::addLisaLeadIns(lib);
  c::addLisaFinale(lib);
  c::addLisaExtras(lib);
  c::addPatrick(lib);
}

}  // namespace qm::actors
