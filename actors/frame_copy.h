#pragma once
// A clip that keeps a sibling (a child of its parent, by name), or a child of its own, on its
// own current frame, from its frame 1 and then every tick: the shotgun death keeps the body
// hole in his chest with it. A holder without that child is left alone.
#include <optional>
#include <string_view>

#include "runtime/class_def.h"
#include "runtime/clip.h"

namespace qm::actors {

struct FrameCopySetup {
  std::string_view sibling;
  bool own = false;  // the child is the clip's own
};

class FrameCopy : public rt::Clip {
 public:
  FrameCopy(rt::Stage& stage, const rt::ClassDef& def, const FrameCopySetup& setup)
      : rt::Clip(stage, def), setup_(&setup) {}
  void frameScript(int frame) override;

 protected:
  void everyFrame() override;
  void leftTree() override {
    aa_.reset();
    removeFromParent();
  }

 private:
  struct Record {};
  void copy();
  const FrameCopySetup* setup_;
  std::optional<Record> aa_;
};

rt::ClipFactory frameCopy(const FrameCopySetup& setup);

}  // namespace qm::actors
