// The spurt loop `BloodType_6_530` and the one-shot blood clips: a splash, two sparks and two
// jets. Their inner shapes grow, fade or pulse through key frames of their holders.
#include <span>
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

// A looks holder: one shape per frame, stopped on frame 1 until a clip picks its look.
rt::ClassDef looks(rt::ClassLibrary& lib, std::string name, std::vector<rt::Shape> shapes) {
  // The count is read here because the list is moved away below. With eight shapes, shape 0 lands
  // on frame 1 and shape 7 on frame 8, the range `randomLook<8>` picks from.
  rt::ClassDef d = makeClass(std::move(name), static_cast<int>(shapes.size()));
  for (std::size_t i = 0; i < shapes.size(); ++i)
    shapes[i] = onFrame(shapes[i], static_cast<int>(i) + 1);
  d.art = art(lib, std::move(shapes));
  d.cues = stopOnFirstFrame();
  return d;
}

// `n` has to agree with the number given to `randomLook`: the holders built with 8 and 4 are used
// with `randomLook<8>` and `randomLook<4>`.
std::vector<rt::Shape> sparkLooks(rt::ClassLibrary& lib, int n) {
  std::vector<rt::Shape> s;
  for (int i = 0; i < n; ++i)
    s.push_back(star(lib, 5 + i % 3, 16 + 2 * i, 5, 17.0 * i, colour::kSpark));
  return s;
}

std::vector<rt::Shape> splashLooks(rt::ClassLibrary& lib) {
  std::vector<rt::Shape> s;
  for (int i = 0; i < 8; ++i)
    s.push_back(star(lib, 6 + i % 3, 22 + i, 12, 23.0 * i, colour::kSplat));
  return s;
}

void addSpurt(rt::ClassLibrary& lib) {
  lib.add(makeClass(
      "bloodSpurtJet", 1,
      art(lib, {polygon(lib, {{-2, 0}, {2, 0}, {7, -40}, {0, -60}, {-7, -40}}, colour::kDrop),
                ellipse(-9, -74, 5, 6, colour::kDrop), ellipse(4, -80, 4, 5, colour::kDrop),
                ellipse(-2, -92, 3, 4, colour::kDrop)})));
  // Frame 1 is a delay taken once: a start at frame 100 plays on to 116, then joins the loop at 2.
  // Each pass jumps at 47 into the pause and returns from 86. The delay must land after 86 and the
  // pause no later than it, or the wrong row would turn the clip back.
  static const std::vector<rt::CueRow> sheet{
      {1, {hideChild("boxx"), randomFrame(25, 90)}},  // a delay of 90..115 up to 116
      {19, {showChild("boxx")}},
      {46, {hook("spurtFloorBlood", &spurtFloorBlood)}},
      {47, {randomFrame(15, 50)}},  // a pause from 50..65 up to 86
      {86, {toFrame(2)}},
      {116, {toFrame(2)}},
  };
  // The jet is full size at 24 and down to 0.15 at 46, the frame whose row adds the floor blood;
  // from 50 on it stays at 0.1 through the pause.
  rt::ClassDef d = makeClass("BloodType_6_530", 116, {},
                             {keyed("boxx", "bloodSpurtJet", Frames(1, 116),
                                    {scaleKey(1, 0.2), scaleKey(24, 1), scaleKey(46, 0.15),
                                     scaleKey(50, 0.1), scaleKey(116, 0.1)})});
  d.cues = sheet;
  lib.add(std::move(d));
}

void addSplashAndSparks(rt::ClassLibrary& lib) {
  lib.add(looks(lib, "bloodSplashLooks", splashLooks(lib)));
  lib.add(looks(lib, "bloodSparkLooks_8", sparkLooks(lib, 8)));
  lib.add(looks(lib, "bloodSparkLooks_4", sparkLooks(lib, 4)));

  // The look is picked once, on frame 1, and the holder's keys then grow whichever shape was
  // chosen. The splash holds its last frame in view, while the sparks below hide themselves before
  // they hold.
  static const std::vector<rt::CueRow> splash{{1, {hook("look8", &randomLook<8>)}}, {20, {hold()}}};
  rt::ClassDef s = makeClass(
      "BloodType_6_part2__204", 20, {},
      {keyed("boxx", "bloodSplashLooks", Frames(1, 20), {scaleKey(1, 0.2), scaleKey(20, 1)})});
  s.cues = splash;
  lib.add(std::move(s));

  static const std::vector<rt::CueRow> spark10{{1, {hook("look8Turned", &randomLook<8, true>)}},
                                               {70, {hideSelf(), hold()}}};
  rt::ClassDef a = makeClass("BloodSpark_10_464", 70, {},
                             {keyed("boxx", "bloodSparkLooks_8", Frames(1, 70),
                                    {scaleKey(1, 0.3), scaleKey(70, 1.2, 0.3)})});
  a.cues = spark10;
  lib.add(std::move(a));

  static const std::vector<rt::CueRow> spark40{{1, {hook("look4", &randomLook<4>)}},
                                               {41, {hideSelf(), hold()}}};
  rt::ClassDef b = makeClass("BloodSpark_40_465", 41, {},
                             {keyed("boxx", "bloodSparkLooks_4", Frames(1, 41),
                                    {scaleKey(1, 0.4), scaleKey(41, 1.1, 0.3)})});
  b.cues = spark40;
  lib.add(std::move(b));
}

// A jet comes in spurts, one a heartbeat: each shoots up, falls in drops and is gone.
struct Spurt {
  int at;
  // `size` scales the stream's width and length and the drops' throw; `lean` is in degrees.
  double size, lean;
};
// Frames from start to peak, from peak to the stream's end, and from peak to the drops' landing. A
// beat at 7 peaks at 11, its stream ends at 23 and its drops at 29, after the next beat has begun
// at 20.
constexpr int kSpurtRise = 4, kSpurtFall = 12, kDropFall = 18;
// A living body's: hard and steady, then weaker until it stops.
constexpr Spurt kSpurts[] = {{7, 1, -12},    {20, 0.8, 8},  {33, 1.1, -4},  {47, 0.9, 14},
                             {60, 1, -10},   {74, 0.8, 4},  {88, 1, -16},   {101, 0.9, 10},
                             {115, 0.8, -6}, {130, 0.6, 6}, {146, 0.4, -8}, {158, 0.25, 4}};
// A dying body's: each spurt weaker, over within a few heartbeats.
constexpr Spurt kDyingSpurts[] = {{6, 1.1, -8},  {17, 0.9, 12},  {28, 0.8, -14},
                                  {39, 0.55, 6}, {51, 0.35, -4}, {62, 0.2, 2}};
// The last beat sets this: 62 + 4 + 18 = 84, so its drops just finish. A later beat or a longer
// fall needs more frames; the 180 of the other jet follows from its beat at 158 in the same way.
constexpr int kDyingFrames = 84;

// Adds three placements for one beat, a stream and two drops; the overload that takes the library
// builds the looping spurt clip instead.
void addSpurt(std::vector<rt::Placement>& out, const Spurt& s) {
  const int top = s.at + kSpurtRise, gone = top + kSpurtFall;
  auto jet = [&](int f, double scaleY, double alpha) {
    return rt::Keyframe{
        .frame = f, .scaleX = 0.6 * s.size, .scaleY = scaleY, .rotation = s.lean, .alpha = alpha};
  };
  out.push_back(keyed("", "bloodJetStream", Frames(s.at, gone),
                      {jet(s.at, 0.2 * s.size, 1), jet(top, s.size, 1),
                       jet(top + 4, 0.7 * s.size, 0.8), jet(gone, 0.15 * s.size, 0)}));
  // Two drops from its top, thrown to either side of its lean, down to the floor.
  const double tipX = -96 * s.size * (s.lean / 57.3), tipY = -96 * s.size;
  for (const double side : {-1.0, 1.0}) {
    // At lean -12 and size 1 the two steps are -26 and 2, and the last key doubles them.
    const double dx = (side * 14 + s.lean) * s.size;
    auto drop = [&](int f, double x, double y, double alpha) {
      return rt::Keyframe{.frame = f, .x = x, .y = y, .alpha = alpha};
    };
    // The first six frames lift a drop by 8 times the size; the other twelve take it to y 25
    // whatever the size, so weak and strong beats land at one level.
    out.push_back(keyed("", "bloodJetDrop", Frames(top, top + kDropFall),
                        {drop(top, tipX, tipY, 1), drop(top + 6, tipX + dx, tipY - 8 * s.size, 1),
                         drop(top + kDropFall, tipX + 2 * dx, 25, 0.3)}));
  }
}

std::vector<rt::Placement> spurts(std::span<const Spurt> beats) {
  std::vector<rt::Placement> out;
  for (const Spurt& s : beats) addSpurt(out, s);
  return out;
}

void addJets(rt::ClassLibrary& lib) {
  lib.add(makeClass("bloodJetStream", 1,
                    art(lib, {polygon(lib, {{-3, 0}, {3, 0}, {10, -90}, {-8, -96}}, colour::kDrop),
                              ellipseAround(At(1, -96), 9, 6, colour::kDrop)})));
  lib.add(makeClass("bloodJetDrop", 1, art(lib, {ellipseAround(At(0, 0), 4, 5, colour::kDrop)})));
  // Shown from 7, the start of the first beat in `kSpurts`; moving that beat earlier would hide
  // part of its rise.
  static const std::vector<rt::CueRow> jet1{{1, {hideSelf()}}, {7, {showSelf()}}, {180, {hold()}}};
  rt::ClassDef a = makeClass("bloodJetMc_1_702", 180, {}, spurts(kSpurts));
  a.cues = jet1;
  lib.add(std::move(a));

  // Hidden on the last frame because the final drops' closing key, still at alpha 0.3, falls
  // there.
  static const std::vector<rt::CueRow> dying{{kDyingFrames, {hideSelf(), hold()}}};
  rt::ClassDef d = makeClass("bloodJetDying", kDyingFrames, {}, spurts(kDyingSpurts));
  d.cues = dying;
  lib.add(std::move(d));

  static const std::vector<rt::CueRow> jet4{{61, {sound(127), hold()}}};
  // A single stream with no beats: it stretches to 0.6 by 15, eases to 0.5 by 45 and shrinks to
  // 0.05 at 61, where the sound plays and the clip holds.
  rt::ClassDef b = makeClass("bloodJetMc_4shortcopy_704", 61, {},
                             {keyed("jet", "bloodJetStream", Frames(1, 61),
                                    {stretchKey(1, 0.2), stretchKey(15, 0.6), stretchKey(45, 0.5),
                                     stretchKey(61, 0.05)})});
  b.cues = jet4;
  lib.add(std::move(b));
}

}  // namespace

void addOneShots(rt::ClassLibrary& lib) {
  addSpurt(lib);
  addSplashAndSparks(lib);
  addJets(lib);
}

}  // namespace qm::effects
