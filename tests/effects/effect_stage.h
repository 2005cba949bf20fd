#pragma once
// A bare stage for the effect clips: the effects' classes, the game's cue vocabulary, a
// plain root and a seeded random source that nothing else draws from. Its visible area is
// the design area.
#include <memory>
#include <string_view>

#include "runtime/class_library.h"
#include "runtime/clip.h"
#include "runtime/memory_ports.h"
#include "runtime/stage.h"

namespace qm::test {

class EffectStage {
 public:
  explicit EffectStage(std::uint64_t seed = 1);

  rt::Stage& stage() { return *stage_; }
  rt::Clip& root() { return *stage_->root(); }
  rt::ClassLibrary& library() { return lib_; }
  // Makes a clip under `parent` (the root by default) at x, y; its frame 1 runs at once.
  rt::Clip* add(std::string_view className, double x = 0, double y = 0, rt::Clip* parent = nullptr);
  void tick(int n = 1);

 private:
  rt::ClassLibrary lib_;
  rt::MemoryPorts ports_;
  std::unique_ptr<rt::Stage> stage_;
};

}  // namespace qm::test
