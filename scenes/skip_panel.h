#pragma once
// The story cutscene's skip control. Its cues hide it on frame 1 and dress its button `mc_1`
// on frame 2, the build, where it also makes its record `aa` and starts counting ticks: the
// panel shows on the 150th tick of its count, and a click on the button hides it and sends the
// cutscene (its parent) to its label "end", playing.
#include <optional>

#include "runtime/class_def.h"
#include "runtime/clip.h"
#include "runtime/num.h"

namespace qm::scenes {

class SkipPanel : public rt::Clip {
 public:
  static constexpr int kShowAfter = 150;

  using rt::Clip::Clip;
  void frameScript(int frame) override;
  rt::FieldRef field(std::string_view name) override;  // `timer` of the record

 protected:
  void everyFrame() override;
  void leftTree() override { aa_.reset(); }

 private:
  struct Record {
    rt::Num timer = 0;
  };
  std::optional<Record> aa_;
};

rt::ClipFactory skipPanel();

}  // namespace qm::scenes
