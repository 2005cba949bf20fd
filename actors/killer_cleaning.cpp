// The killer cleaning up, in the lug lead-in: a loop that Lisa's swing slows down.
#include <vector>

#include "actors/figures.h"
#include "actors/groups.h"
#include "actors/slow_motion.h"
#include "content/art_kit.h"
#include "content/cue_vocabulary.h"

namespace qm::actors {

using namespace qm::cues;

namespace {

constexpr int kFrames = 175;

std::span<const rt::CueRow> cleaningSheet() {
  static const std::vector<rt::CueRow> sheet{
      {8, {chanceSound(66, 118, 3)}},
      {26, {chanceSound(66, 132, 3)}},
      {43, {chanceSound(66, 132, 3)}},
      {63, {chanceSound(66, 118, 3)}},
  };
  return sheet;
}

// The rag goes round in a circle over the loop.
std::vector<rt::Shape> ragFrames() {
  namespace c = kit::cast;
  std::vector<rt::Shape> s;
  for (int f = 1; f <= kFrames; f += 5) {
    const double x = 30 + ((f / 5) % 7) * 3, y = -70 + ((f / 5) % 5) * 3;
    s.push_back(kit::onFrames(kit::rect(x, y, 14, 10, c::kMask), f, f + 4));
  }
  return s;
}

}  // namespace

void addKillerCleaning(rt::ClassLibrary& lib) {
  rt::ClassDef d = killerClip(
      lib, {"killer_cleaning_363", kFrames, "cleaning", cleaningSheet(), {}, {}, ragFrames()});
  d.make = slowMotionClip();
  lib.add(std::move(d));
}

}  // namespace qm::actors
