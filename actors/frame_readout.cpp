/*
 * Writes the parent's current frame number into the text field txx, on frame 1 and then every
 * tick.
 */
#include "actors/frame_readout.h"

#include <charconv>
#include <memory>
#include <string_view>

#include "runtime/behaviour.h"

namespace qm::actors {

void FrameReadout::frameScript(int frame) {
  rt::Clip::frameScript(frame);
  if (frame != 1 || aa_) return;
  aa_.emplace(Record{});
  write();
  stop();
  startEveryFrame();
}

void FrameReadout::everyFrame() {
  if (aa_) write();
}

void FrameReadout::write() {
  const int f = parent() ? parent()->currentFrame() : 0;
  // The record starts at -1, so a first value of 0, used when there is no parent, is still
  // written.
  if (f == aa_->shown) return;
  aa_->shown = f;
  char buf[16];
  const auto end = std::to_chars(buf, buf + sizeof buf, f).ptr;
  setText("txx", std::string_view(buf, std::size_t(end - buf)));
}

rt::ClipFactory frameReadout() {
  return rt::behaviour<FrameReadout>();
}

}  // namespace qm::actors
