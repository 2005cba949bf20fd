#pragma once
// The electric effect of the electric chair: while its scene has it on, the basement's lights
// flicker (the level's two shadows flip), the camera shakes, the sparks and the jolted figure
// `dude` take random frames, and the effect swaps in front of and behind the killer.
#include <optional>

#include "runtime/class_def.h"
#include "runtime/clip.h"
#include "runtime/fields.h"

namespace qm::pieces {

class ElectricEffect : public rt::Clip {
 public:
  struct Record {
    rt::OptFlag on{false, true}, onFire{false, true}, onMem{false, true};
    rt::Num lightsFlicker = 1, timer = 0, stade = 1;
  };

  using rt::Clip::Clip;
  void frameScript(int frame) override;
  rt::FieldRef field(std::string_view name) override;
  Record* record() { return aa_ ? &*aa_ : nullptr; }

 protected:
  void everyFrame() override;
  void leftTree() override {
    aa_.reset();
    removeFromParent();
  }

 private:
  void flicker(Record& a);
  void jolt();
  void swapStage(Record& a);
  void lightsOn();
  void switchSounds(Record& a);

  std::optional<Record> aa_;
};

rt::ClipFactory electricEffect();

}  // namespace qm::pieces
