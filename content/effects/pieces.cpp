// The pieces that aim emitters of their own: `Symbol216_867` sprays from two emitters, one
// frame apart; `Symbol243_959`, the rat burst, sprays once after a random delay with a shake,
// a dust cloud and its parent's next part. Each holds its last frame, so it throws once.
#include <vector>

#include "content/effects/effect_art.h"
#include "content/effects/groups.h"
#include "content/cue_vocabulary.h"
#include "scenes/effects/hooks.h"

namespace qm::effects::content {

namespace {

using namespace qm::cues;

constexpr int kBurstFrames = 100;

void addTwinSpray(rt::ClassLibrary& lib) {
  // Each emitter is placed on the frame its set is written, so its drops read that set.
  static const std::vector<rt::CueRow> sheet{
      {1, {spray("blood_1", 20, 1, -20, 0)}},
      {2, {spray("blood_2", 20, 10, -20, 0), hold()}},
  };
  rt::ClassDef d = effectClass("Symbol216_867", 2, {},
                               {at("blood_1", "bloodDropEmitter", 1, 2, -6, 0),
                                at("blood_2", "bloodDropEmitter", 2, 2, 6, 4)});
  d.cues = sheet;
  lib.add(std::move(d));
}

void addRatBurst(rt::ClassLibrary& lib) {
  lib.add(effectClass(
      "ratBurstCloud", 1,
      keep(lib, {ellipse(0, 0, 30, 22, colour::kDust), ellipse(-18, 6, 16, 12, colour::kDust),
                 ellipse(16, 8, 18, 12, colour::kDust)})));
  static const std::vector<rt::CueRow> sheet{
      {1, {randomFrame(20, 1)}},  // a delay: from frame 1..21 up to 25
      {25,
       {spray("blood_1", 10, 5, -25, -10), shake(12), sound(118, 3), chanceSound(33, 58, 4),
        hook("ratBurstTurn", &ratBurstTurn)}},
      {kBurstFrames, {hold()}},
  };
  rt::ClassDef d = effectClass("Symbol243_959", kBurstFrames, {},
                               {at("blood_1", "bloodDropEmitter", 25, kBurstFrames),
                                keyed("cloud", "ratBurstCloud", 25, kBurstFrames,
                                      {key(25, 0.4), key(kBurstFrames, 1.8, 0)})});
  d.cues = sheet;
  lib.add(std::move(d));
}

}  // namespace

void addPieces(rt::ClassLibrary& lib) {
  addTwinSpray(lib);
  addRatBurst(lib);
}

}  // namespace qm::effects::content
