#pragma once
// A small game for the scene and actor tests: a root that holds the shared fields by name, a
// level with the props the scenes name and its scene container, and simple real versions of
// the cue operations. A scene made here stands where the game puts it: cnt.lvl.anims.boxx.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/clip.h"
#include "runtime/memory_ports.h"
#include "runtime/stage.h"

namespace qm::test {

class FixtureRoot : public rt::Clip {
 public:
  FixtureRoot(rt::Stage& stage, const rt::ClassDef& def);
  rt::FieldRef field(std::string_view name) override;
  void setUpLevel(int anim);  // the look fields, triggers and counters of a level set-up
  bool flag(std::string_view name) { return num(name) != 0; }
  void setFlag(std::string_view name, bool v);

  // What the cue operations did.
  std::vector<int> sounds;
  int animDoneCalls = 0;        // every call, the guarded ones too
  int animDoneFrame = 0;        // scene frame of the call that completed the kill
  std::uint64_t lostPlays = 0;  // animPlay calls that came while the scene played
  std::string lastLostPlay;     // who sent the last of them, and when
  int floorBloodSteps = 0, screenSplats = 0;
  int stopAllCalls = 0, loadingCalls = 0;
  int tutoFrame = 1;          // where the tutorial holder was sent last
  std::vector<int> customFx;  // the kinds asked for, in order

 private:
  std::map<std::string, rt::Num, std::less<>> nums_;
  std::map<std::string, rt::OptFlag, std::less<>> flags_;
};

// Keeps the trace lines that report a problem, not the line of every cue run.
class ProblemTrace : public rt::TracePort {
 public:
  bool enabled() const override { return true; }
  void write(std::string_view line) override;
  std::vector<std::string> lines;
};

class Harness {
 public:
  explicit Harness(std::uint64_t seed = 1);
  ~Harness();

  rt::Stage& stage() { return *stage_; }
  rt::ClassLibrary& library() { return *lib_; }
  FixtureRoot& root() { return *root_; }
  rt::Clip& level() { return *level_; }
  rt::Clip& anims() { return *anims_; }
  rt::Clip* scene() const { return anims_->child("boxx"); }

  // Replaces the running scene with a new clip of that class, as the gameplay loop does.
  rt::Clip* startScene(std::string_view className, int anim);
  // Makes a clip of a class and adds it under `parent` (the root by default).
  rt::Clip* add(std::string_view className, rt::Clip* parent = nullptr, std::string name = {});
  // The player's tap on object 21 as the game answers it: `act` 2, then the scene plays on.
  void tapCage();
  void tick(int n = 1);
  // Ticks until `done` holds, running `each` before every tick (scripted input). A `watched`
  // clip standing on one frame for more than `stallTicks` is a stall: the message names it,
  // its frame and the scene's state; empty when `done` came.
  std::string playUntil(const rt::Clip& watched, const std::function<bool()>& done,
                        const std::function<void()>& each = {}, int stallTicks = 600,
                        int budget = 8000);

  // The scene's state for a failure message: frame, children with class and frame.
  std::string describeScene() const;
  std::vector<std::string> problems() const;  // what the trace reported missing

 private:
  std::unique_ptr<rt::ClassLibrary> lib_;
  rt::MemoryPorts ports_;
  ProblemTrace trace_;
  std::unique_ptr<rt::Stage> stage_;
  FixtureRoot* root_ = nullptr;
  rt::Clip* level_ = nullptr;
  rt::Clip* anims_ = nullptr;
};

// Registers the harness's versions of the cue operations on a stage.
void registerFixtureOps(rt::Stage& stage);
// Registers the ops that act only on a clip, its parent or the level by name (no root class
// needed) where the stage has none yet: the real game's stage before core registers them.
void registerMissingLocalOps(rt::Stage& stage);
// The running scene (cnt.lvl.anims.boxx), or null.
rt::Clip* runningScene(rt::Clip& root);

}  // namespace qm::test
