#pragma once
// The level's light shadow: on its first frame it keeps a record of where and how it started
// (and the lug blow's slow-motion mark), then stands still; off the stage it drops the record.
#include <optional>

#include "runtime/class_def.h"
#include "runtime/clip.h"
#include "runtime/fields.h"

namespace qm::pieces {

class LightShadow : public rt::Clip {
 public:
  struct Record {
    rt::Num sx, sy, sa, ssX, ssY, aa = 1, slowmotion = 1;
  };

  using rt::Clip::Clip;
  void frameScript(int frame) override;
  rt::FieldRef field(std::string_view name) override;

 protected:
  void everyFrame() override {}
  void leftTree() override {
    aa_.reset();
    removeFromParent();
  }

 private:
  std::optional<Record> aa_;
};

rt::ClipFactory lightShadow();

}  // namespace qm::pieces
