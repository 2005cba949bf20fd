/*
 * Fills the class library, puts the root on a stage seeded for the run, and flushes the store when
 * the app loses focus or the run ends.
 */
#include "platform/game.h"

#include "runtime/clip.h"

namespace qm {

Game::Game(rt::Ports ports, std::span<const ClassRegistration> registrations)
    : stage_(library_, ports) {
  for (ClassRegistration r : registrations) r(library_);
}

bool Game::start(std::uint64_t seed, std::string& error) {
  if (!library_.find(kRootClass)) {
    error = "the class library has no \"" + std::string(kRootClass) +
            "\" class: the game core is not built in, nothing to run";
    return false;
  }
  // Seeding comes first so that the root is made with the random source already set.
  stage_.random().reseed(seed);
  stage_.setRoot(kRootClass);
  return true;
}

void Game::appActive(bool active) {
  // The initial -1 equals neither 0 nor 1, so the first report after start gets through.
  if (!started() || active_ == int(active)) return;
  active_ = int(active);
  stage_.appActive(active);
  if (!active && stage_.ports().store) stage_.ports().store->flush();
}

void Game::shutdown() {
  if (shutDown_) return;
  shutDown_ = true;
  if (started() && stage_.ports().store) stage_.ports().store->flush();
}

}  // namespace qm
