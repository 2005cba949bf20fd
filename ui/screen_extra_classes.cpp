// The small interface clips: their art, frame counts and the cue sheets of those that only
// time sounds, visibility and stops. The others get their behaviour in ui/screen_extras.cpp.
#include <string>
#include <vector>

#include "content/art_kit.h"
#include "content/cue_vocabulary.h"
#include "runtime/behaviour.h"
#include "ui/screen_extras.h"
#include "ui/ui_classes.h"

namespace qm::ui {

namespace {

using namespace kit;
using namespace kit::palette;
using rt::CueRow;
namespace c = cues;

// The chapter-complete sting over the chapter's picture (200 x 110 about the origin): a glint
// runs round its corners, then a bloody hand stamps it done, with the second sound.
std::vector<rt::Shape> stingShapes(rt::ClassLibrary& lib) {
  // Shapes are laid on a 32-frame timeline: the sparkles take frames 1 to 28 and the hand 29 to
  // 32.
  std::vector<rt::Shape> s;
  constexpr rt::Vec2 corners[] = {{-100, -55}, {100, -55}, {100, 55}, {-100, 55}};
  // Each corner twinkles in turn: a four-pointed sparkle in a soft light, swelling and fading.
  constexpr double kSize[] = {4, 8, 12, 14, 12, 8, 4};
  for (int i = 0; i < 4; ++i) {
    const auto [x, y] = corners[i];
    for (int k = 0; k < 7; ++k) {
      // r is the reach of the four points and w the offset of the notches between them. At the
      // peak, r is 14 and w about 3.1, which keeps the star thin.
      const double r = kSize[k], w = r * 0.22;
      // Seven frames a corner with no overlap: corner 0 has frames 1 to 7, corner 1 has 8 to 14
      // and corner 3 ends on 28, just before the hand lands.
      const int f = 1 + 7 * i + k;
      s.push_back(onFrames(ellipse(x - r, y - r, 2 * r, 2 * r, {255, 225, 140, 70}), f, f));
      s.push_back(onFrames(polygon(lib,
                                   {{x, y - r},
                                    {x + w, y - w},
                                    {x + r, y},
                                    {x + w, y + w},
                                    {x, y + r},
                                    {x - w, y + w},
                                    {x - r, y},
                                    {x - w, y - w}},
                                   {255, 244, 200}),
                           f, f));
    }
  }
  const rt::Colour hand{160, 12, 16, 235};
  // The palm and the fingers share frames 29 to 32, so the print lands whole; the drips follow one
  // frame later.
  s.push_back(onFrames(ellipse(32, 0, 34, 38, hand), 29, 32));  // the palm
  constexpr double fingers[][2] = {{30, -8}, {38, -20}, {48, -24}, {58, -20}, {66, 4}};
  for (const auto& f : fingers) s.push_back(onFrames(ellipse(f[0], f[1], 9, 22, hand), 29, 32));
  for (double y : {40.0, 44.0})
    s.push_back(onFrames(ellipse(44, y, 5, 12, hand), 30, 32));  // drips
  return s;
}

// These clips need no class of their own: the cue rows alone drive them.
void addSheetClips(rt::ClassLibrary& lib) {
  rt::ClassDef plus =
      makeClass("Symbol58_97", 20, art(lib, {label(lib, -15, -14, 30, 28, "+", 26, kGold)}));
  // The plus hides and waits on frame 1 until something sends it to frame 2. It then shows itself,
  // plays through and rests on frame 20.
  static const std::vector<CueRow> plusCues{{1, {c::hideSelf(), rt::cue::stop()}},
                                            {2, {c::showSelf(), rt::cue::play()}},
                                            {20, {rt::cue::stop()}}};
  plus.cues = plusCues;
  lib.add(std::move(plus));

  rt::ClassDef sting = makeClass("Symbol441_12", 32, art(lib, stingShapes(lib)));
  // The second sound sits on frame 29, the first frame of the hand in stingShapes; move both
  // together. The stop on 32 keeps the finished stamp in view.
  static const std::vector<CueRow> stingCues{
      {1, {c::uiSound(460)}}, {29, {c::uiSound(462)}}, {32, {rt::cue::stop()}}};
  sting.cues = stingCues;
  lib.add(std::move(sting));

  // The bar has no art on frame 1, is dark and 80 wide on frames 2 to 6, then brighter and 100
  // wide from 7. Both bars are centred on the origin.
  rt::ClassDef thud = makeClass("Symbol368_1368", 81,
                                art(lib, {onFrames(rect(-40, -6, 80, 12, kBloodDark), 2, 6),
                                          onFrames(rect(-50, -4, 100, 8, kBlood), 7, 81)}));
  // Frame 1 jumps straight to 2. The sound on 7 falls on the change of bar, so the cue and the
  // art's frame ranges must agree.
  static const std::vector<CueRow> thudCues{{1, {rt::cue::gotoPlay(2)}},
                                            {2, {c::sound(14)}},
                                            {7, {c::sound(424)}},
                                            {81, {rt::cue::stop()}}};
  thud.cues = thudCues;
  lib.add(std::move(thud));
}

// Each of these clips sets make to a behaviour class, which adds what a cue sheet cannot do, such
// as random moves or a look at the root's state.
void addHandlerClips(rt::ClassLibrary& lib) {
  // The 24 frames are the upper end of Jitter's random jump, 12 + 12; a shorter timeline would not
  // hold every target.
  rt::ClassDef jitter =
      makeClass("Symbol332_1336", 24,
                art(lib, {ellipse(-26, -30, 52, 48, kBone), ellipse(-16, -16, 12, 14, kNight),
                          ellipse(4, -16, 12, 14, kNight), rect(-12, 14, 24, 10, kBone)}));
  // Frame 1 sends the clip on to frame 11, where Jitter's script takes over. When playback wraps
  // round from the end, the same row starts the next jolt.
  static const std::vector<CueRow> jitterCues{{1, {rt::cue::gotoPlay(11)}}};
  jitter.cues = jitterCues;
  jitter.make = rt::behaviour<Jitter>();
  lib.add(std::move(jitter));

  // The ring looks the same at any angle; the small triangle off its centre is what makes the
  // turning visible.
  lib.add(makeClass("CercleSpin1_20", 1,
                    art(lib, {ellipse(-22, -22, 44, 44, kNone, kSmoke, 4),
                              polygon(lib, {{0, -24}, {8, -16}, {0, -8}}, kBlood)})))
      .make = rt::behaviour<Spinner>();
  // Two half-clear black bands reach from x -800 to 1600, far past the design's sides. They cover
  // y -600 to 40 and 410 to 1050, leaving the strip from 40 to 410 clear.
  lib.add(makeClass("cover", 1,
                    art(lib, {rect(-800, -600, 2400, 640, {0, 0, 0, 90}),
                              rect(-800, 410, 2400, 640, {0, 0, 0, 90})})))
      .make = rt::behaviour<Cover>();

  // The trigger draws nothing and serves as a timer. FailureTrigger does its check on frame 15 and
  // then passes the frame on, so this stop still runs.
  rt::ClassDef trigger = makeClass("Symbol378_1344", 15);
  static const std::vector<CueRow> triggerCues{{15, {rt::cue::stop()}}};
  trigger.cues = triggerCues;
  trigger.make = rt::behaviour<FailureTrigger>();
  lib.add(std::move(trigger));

  // The hit area must be named bt, since CrossPromo looks it up by that name, and its 116 by 52
  // matches the drawn panel.
  lib.add(makeClass("Symbol514_118", 1,
                    art(lib, {rect(-58, -26, 116, 52, kShade, kSky, 2),
                              label(lib, -58, -22, 116, 20, "ALSO BY US", 10, kAsh),
                              label(lib, -58, -4, 116, 24, "HOLLOWFEN", 16, kBone)}),
                    {place("bt", "hitArea", At(0, 0), Frames(1, 0), 116, 52)}))
      .make = rt::behaviour<CrossPromo>();
}

}  // namespace

void addScreenExtras(rt::ClassLibrary& lib) {
  addSheetClips(lib);
  addHandlerClips(lib);
}

}  // namespace qm::ui
