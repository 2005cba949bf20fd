/*
 * Captures the clip's starting position, alpha and scale on frame 1 and serves those values by
 * name through field(). The record exists from that frame until leftTree() resets it.
 */
#include "scenes/pieces/light_shadow.h"

#include <memory>

#include "runtime/behaviour.h"

namespace qm::pieces {

namespace {
const rt::FieldTable<LightShadow::Record> kFields{{"sx", &LightShadow::Record::sx},
                                                  {"sy", &LightShadow::Record::sy},
                                                  {"sa", &LightShadow::Record::sa},
                                                  {"ssX", &LightShadow::Record::ssX},
                                                  {"ssY", &LightShadow::Record::ssY},
                                                  {"aa", &LightShadow::Record::aa},
                                                  {"slowmotion", &LightShadow::Record::slowmotion}};
}  // namespace

// Before frame 1 has run, and again after the reset, there is no record to point into, so an empty
// reference goes back whatever the name.
rt::FieldRef LightShadow::field(std::string_view name) {
  return aa_ ? kFields.find(*aa_, name) : rt::FieldRef{};
}

void LightShadow::frameScript(int frame) {
  rt::Clip::frameScript(frame);
  // Running frame 1 again keeps the first record.
  if (frame != 1 || aa_) return;
  // The five values fill sx to ssY in declaration order; aa and slowmotion keep their default of
  // 1.
  aa_ = Record{x(), y(), alpha(), scaleX(), scaleY()};
  stop();
  startEveryFrame();  // only to drop the record when it leaves the stage
}

rt::ClipFactory lightShadow() {
  return rt::behaviour<LightShadow>();
}

}  // namespace qm::pieces
