#pragma once
// The game entered into gameplay with scene stand-ins, with helpers to hover and tap the
// level's objects: as an object that a table of cases can make once per case, and as a test.
#include <gtest/gtest.h>

#include <string>

#include "core/gameplay/level_access.h"
#include "tests/core/game_fixture.h"
#include "tests/core/scene_stand_ins.h"

namespace qm::test {

class LevelGame : public GameFixture {
 public:
  // Into gameplay with the given kills done; the loop has made the starting scene.
  core::GameRoot& enter(std::initializer_list<int> kills, std::uint64_t seed = 1) {
    addSceneStandIns(lib);
    start(seed);
    storeProgress(kills);
    runToMainMenu();
    runToGameplay();
    tick();
    return root();
  }
  rt::Clip* hotspot(int n) const { return core::levelChild(root(), "obOver_" + std::to_string(n)); }
  rt::Vec2 centre(int n) const { return hotspot(n)->localToGlobal({0, 0}); }
  rt::Clip* scene() const { return core::runningScene(root()); }
  // Hovers a hotspot for a tick, then taps it and ticks once.
  void tapObject(int n) {
    ASSERT_NE(hotspot(n), nullptr) << n;
    stage().pointerMove(centre(n));
    tick();
    tap(centre(n));
    tick();
  }
  int uiSounds(int n) const {
    int c = 0;
    for (const auto& s : ports.sound.played) c += s.bank == "interface" && s.sound == n;
    return c;
  }
};

class LevelTest : public ::testing::Test, public LevelGame {};

}  // namespace qm::test
