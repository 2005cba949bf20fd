// Lisa drags the knocked-out killer, pulling her scene along in strokes.
#include <vector>

#include "actors/figures.h"
#include "actors/groups.h"
#include "content/cue_vocabulary.h"

namespace qm::actors {

using namespace qm::cues;

namespace {

std::span<const rt::CueRow> dragSheet() {
  static const std::vector<rt::CueRow> sheet{
      {39, {resume()}},
      {50, {playParent(), sound(668), lisaFace(5), killer(1)}},
      {53, {sound(94)}},
      {75, {lisaFace(2), stopParent()}},
      {85, {lisaFace(5), playParent(), sound(666), killer(1)}},
      {91, {sound(96)}},
      {110, {lisaFace(2), stopParent(), to("part_1")}},
  };
  return sheet;
}

// Facing him, his ankles in her hands, she leans back and pulls in two strokes (50 to 75 and 85
// to 110).
Poses pulling() {
  return {{1, "dragA"},  {39, "dragA"}, {50, "dragA"}, {62, "dragB"},
          {75, "dragA"}, {85, "dragA"}, {97, "dragB"}, {110, "dragA"}};
}

}  // namespace

// She walks backwards pulling him by the feet: she faces him, to her left.
void addLisaDrag(rt::ClassLibrary& lib) {
  // part_1 lies after the resume at 39, which must not come round again in the loop.
  lib.add(lisaClip(
      lib, {"lisa_drag_521", 110, "drag", dragSheet(), {{"part_1", 45}}, {}, pulling(), {}, true}));
}

}  // namespace qm::actors
