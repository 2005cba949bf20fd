/*
 * Counts ticks in a record that exists from the build frame until the clip leaves the tree, and
 * polls the button's field for a click.
 */
#include "scenes/skip_panel.h"

#include <memory>

#include "runtime/behaviour.h"
#include "runtime/fields.h"
#include "runtime/stage.h"

namespace qm::scenes {

namespace {
constexpr int kBuildFrame = 2;
}  // namespace

void SkipPanel::frameScript(int frame) {
  rt::Clip::frameScript(frame);
  if (frame != kBuildFrame || aa_) return;
  aa_.emplace(Record{});
  startEveryFrame();
}

rt::FieldRef SkipPanel::field(std::string_view name) {
  static const rt::FieldTable<Record> fields{{"timer", &Record::timer}};
  return aa_ ? fields.find(*aa_, name) : rt::FieldRef{};
}

void SkipPanel::everyFrame() {
  if (!aa_) return;
  aa_->timer = aa_->timer + 1;
  // Tested for equality, so once a click has hidden the shown panel, later ticks leave it hidden.
  if (aa_->timer == kShowAfter) setVisible(true);
  rt::Clip* button = child("mc_1");
  rt::Num* act = button ? button->field("act").num() : nullptr;
  // An act of 2 is the click; it goes back to 1 so that one click acts once.
  if (!act || *act != 2) return;
  *act = 1;
  setVisible(false);
  if (parent()) parent()->gotoAndPlay("end");
}

rt::ClipFactory skipPanel() {
  return rt::behaviour<SkipPanel>();
}

}  // namespace qm::scenes
