#pragma once
// The real game (core and interface classes) on a stage with in-memory ports, with helpers to
// run it headless: tick until something holds, tap points and buttons, walk the flow.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string_view>

#include "core/game_root.h"
#include "runtime/class_library.h"
#include "runtime/memory_ports.h"
#include "runtime/stage.h"

namespace qm::test {

class GameFixture {
 public:
  GameFixture();
  virtual ~GameFixture() = default;

  // Sets the device size the app port reports; call before start().
  void setDevice(double w, double h) {
    ports.app.devW = w;
    ports.app.devH = h;
  }
  // Makes the game root; its start-up frame runs at once.
  core::GameRoot& start(std::uint64_t seed = 1);
  core::GameRoot& root() const { return *root_; }
  rt::Stage& stage() const { return *stage_; }

  // Runs game code between ticks as an input callback does: clips that it makes by class name
  // run their frame 1 when it returns.
  void call(const std::function<void()>& code);
  void tick(int n = 1);
  // Ticks until `done` holds (checked before each tick); false after `limit` ticks.
  bool tickUntil(const std::function<bool()>& done, int limit);
  // A press and its release between two ticks.
  void tap(rt::Vec2 design);
  // Taps the centre of a button's hit area; false when it has none.
  bool tapButton(const rt::Clip* button);
  // The centre of a clip's hit area `bt` in design units.
  static rt::Vec2 buttonCentre(const rt::Clip& button);

  // A child by dotted path from the root ("interr.panell"); null when any step is missing.
  rt::Clip* find(std::string_view path) const;
  // The screen the holder of the root's place shows, or null.
  rt::Clip* screen() const;
  rt::Clip* screenButton(std::string_view name) const;
  std::string_view screenClass() const;

  // From start-up through the splash to the main menu's first shown frame.
  void runToMainMenu();
  // Main menu to the chapter start (a saved game with a kill done) or to "Scene 3".
  void pressPlay();
  // Stores a progress record with the given kills of chapter 1 done.
  void storeProgress(std::initializer_list<int> killsDone);
  // From the main menu through the chapter start and the loading screen into gameplay.
  void runToGameplay();

  rt::MemoryPorts ports;
  rt::ClassLibrary lib;

 private:
  std::unique_ptr<rt::Stage> stage_;
  core::GameRoot* root_ = nullptr;
};

class GameTest : public ::testing::Test, public GameFixture {};

}  // namespace qm::test
