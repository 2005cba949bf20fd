// The pieces that aim emitters of their own: `Symbol216_867` sprays from two emitters, one
// frame apart; `Symbol243_959`, the rat burst, sprays once after a random delay with a shake,
// a dust cloud and its parent's next part. Each holds its last frame, so it throws once.
#include <vector>

#include "content/art_kit.h"
#include "content/cue_vocabulary.h"
#include "scenes/effects/effect_colours.h"
#include "scenes/effects/groups.h"
#include "scenes/effects/hooks.h"

namespace qm::effects {

using namespace kit;

namespace {

using namespace qm::cues;

constexpr int kBurstFrames = 100;

void addTwinSpray(rt::ClassLibrary& lib) {
  // Each emitter is placed on the frame its set is written, so its drops read that set.
  static const std::vector<rt::CueRow> sheet{
      {1, {spray("blood_1", 20, 1, -20, 0)}},
      {2, {spray("blood_2", 20, 10, -20, 0), hold()}},
  };
  rt::ClassDef d = makeClass("Symbol216_867", 2, {},
                             {place("blood_1", "bloodDropEmitter", At(-6, 0), Frames(1, 2)),
                              place("blood_2", "bloodDropEmitter", At(6, 4), Frames(2, 2))});
  d.cues = sheet;
  lib.add(std::move(d));
}

void addRatBurst(rt::ClassLibrary& lib) {
  lib.add(makeClass("ratBurstCloud", 1,
                    art(lib, {ellipseAround(At(0, 0), 30, 22, colour::kDust),
                              ellipseAround(At(-18, 6), 16, 12, colour::kDust),
                              ellipseAround(At(16, 8), 18, 12, colour::kDust)})));
  static const std::vector<rt::CueRow> sheet{
      {1, {randomFrame(20, 1)}},  // a delay: from frame 1..21 up to 25
      {25,
       {spray("blood_1", 10, 5, -25, -10), shake(12), sound(118, 3), chanceSound(33, 58, 4),
        hook("ratBurstTurn", &ratBurstTurn)}},
      {kBurstFrames, {hold()}},
  };
  rt::ClassDef d = makeClass(
      "Symbol243_959", kBurstFrames, {},
      {place("blood_1", "bloodDropEmitter", At(0, 0), Frames(25, kBurstFrames)),
       // The dust rises above where the blood sprays, clear of the body it comes from.
       keyed("cloud", "ratBurstCloud", Frames(25, kBurstFrames),
             {rt::Keyframe{.frame = 25, .y = -55, .scaleX = 0.4, .scaleY = 0.4},
              rt::Keyframe{
                  .frame = kBurstFrames, .y = -90, .scaleX = 1.8, .scaleY = 1.8, .alpha = 0}})});
  d.cues = sheet;
  lib.add(std::move(d));
}

}  // namespace

void addPieces(rt::ClassLibrary& lib) {
  addTwinSpray(lib);
  addRatBurst(lib);
}

}  // namespace qm::effects
