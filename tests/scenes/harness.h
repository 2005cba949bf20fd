#pragma once
// The real game for the scene and actor tests: the game root with its level and interface,
// entered as a player enters gameplay, and the game's own cue operations. The gameplay loop is
// then taken off, so that a scene made here plays alone where the game puts it
// (cnt.lvl.anims.boxx): nothing picks, swaps or walks off around it. What the cue operations
// did is read from their effects: the sound port's plays, the root's fields, the tree.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_root.h"
#include "runtime/clip.h"
#include "runtime/stage.h"
#include "tests/core/game_fixture.h"

namespace qm::test {

class Harness {
 public:
  explicit Harness(std::uint64_t seed = 1);
  ~Harness();

  rt::Stage& stage() { return game_.stage(); }
  rt::ClassLibrary& library() { return game_.lib; }
  core::GameRoot& root() { return game_.root(); }
  rt::Clip& level();
  rt::Clip* scene() const;

  // Replaces the running scene with a new clip of that class, as the gameplay loop does.
  rt::Clip* startScene(std::string_view className, int anim);
  // Makes a clip of a class and adds it under `parent` (the root by default).
  rt::Clip* add(std::string_view className, rt::Clip* parent = nullptr, std::string name = {});
  void setFlag(std::string_view rootField, bool v);
  // The player's tap on object 21 as the game answers it: `act` 2, the scene plays on, the
  // hint goes.
  void tapCage();
  void tick(int n = 1);
  // Ticks until `done` holds, running `each` before every tick (scripted input). A `watched`
  // clip standing on one frame for more than `stallTicks` is a stall: the message names it,
  // its frame and the scene's state; empty when `done` came.
  std::string playUntil(const rt::Clip& watched, const std::function<bool()>& done,
                        const std::function<void()>& each = {}, int stallTicks = 600,
                        int budget = 8000);

  // What the game did since it entered gameplay.
  std::vector<int> sounds() const;            // every sound started, level and interface, in order
  void reserveSoundLog(std::size_t n);        // room in the sound port's log, for allocation counts
  int stops() const;                          // times every sound was stopped
  int ends() const { return ends_; }          // kills ended (animFinished came to 2)
  int endFrame() const { return endFrame_; }  // the scene's frame when the last one did
  int loadings() const { return loadings_; }  // times the root entered the loading screen
  int failurePanels() const { return failurePanels_; }  // times the failure panel opened
  std::uint64_t lostPlays() const;                      // resumes that came while the scene played
  std::string lastLostPlay() const;                     // who sent the last of them, and when
  int hintFrame();                                      // the frame the tutorial holder shows

  // The scene's state for a failure message: frame, children with class and frame.
  std::string describeScene() const;
  std::vector<std::string> problems() const;  // what the trace reported missing
  void setTracing(bool on);                   // on from the start

 private:
  void observe();

  GameFixture game_;
  std::size_t soundsBefore_ = 0;
  int stopsBefore_ = 0;
  int ends_ = 0, endFrame_ = 0, loadings_ = 0, failurePanels_ = 0;
  bool ended_ = false, loading_ = false, failed_ = false;
};

// Watches the game's resume (animPlay) on a stage: it still runs, and a resume that comes
// while the scene plays (so changes nothing) is counted, with who sent it and when.
void watchPlays(rt::Stage& stage);
void unwatchPlays(const rt::Stage& stage);
std::uint64_t lostPlays(const rt::Stage& stage);
std::string lastLostPlay(const rt::Stage& stage);  // "none" before the first

// The first child of `parent` made from the class `cls`; null when there is none.
rt::Clip* childOfClass(const rt::Clip& parent, std::string_view cls);

}  // namespace qm::test
