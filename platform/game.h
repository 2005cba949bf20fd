#pragma once
// The game as both front-ends run it: the class library, the stage and the game root.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "runtime/class_library.h"
#include "runtime/ports.h"
#include "runtime/stage.h"

namespace qm {

using ClassRegistration = void (*)(rt::ClassLibrary&);

// Every registration of the shipped game, in order (game_classes.cpp).
std::span<const ClassRegistration> gameClassRegistrations();

class Game {
 public:
  static constexpr std::string_view kRootClass = "gameRoot";

  explicit Game(rt::Ports ports,
                std::span<const ClassRegistration> registrations = gameClassRegistrations());
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // Seeds the random source and makes the game root. False, with a message, when the
  // library has no root class.
  bool start(std::uint64_t seed, std::string& error);
  bool started() const { return stage_.root() != nullptr; }

  void tick() { stage_.tick(); }
  // Window focus or the app going to the background; the store is flushed on leaving.
  void appActive(bool active);
  // The orderly end of a run: flushes the store once.
  void shutdown();

  rt::Stage& stage() { return stage_; }
  rt::Clip* root() const { return stage_.root(); }
  const rt::ClassLibrary& library() const { return library_; }

 private:
  rt::ClassLibrary library_;
  rt::Stage stage_;
  int active_ = -1;  // unknown until the first report
  bool shutDown_ = false;
};

}  // namespace qm
