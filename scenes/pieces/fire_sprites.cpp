// Sprites that re-place themselves on their own timeline: the flames `fireSerial5_226`,
// `newBasementFire14_27` and the lick `Symbol317_668`, the flicker `Symbol252_758`, the smoke
// `Symbol261_505`, the head's flames `Symbol262_504`, the hot-tar drops; and the two flames that
// keep upright, `Symbol311_671` and `Symbol314_665`.
#include <cmath>
#include <string>
#include <vector>

#include "content/cue_vocabulary.h"
#include "scenes/pieces/flicker.h"
#include "scenes/pieces/followers.h"
#include "scenes/pieces/groups.h"
#include "scenes/pieces/piece_art.h"

namespace qm::pieces {

namespace {

namespace c = art::colour;
using namespace qm::cues;
using art::key;

constexpr std::string_view kFlamesBoxx[] = {"flamesBoxx"};
constexpr std::string_view kBoxx[] = {"boxx"};
// rotationFollower keeps a reference to its table, and `targets` is a span over the arrays above,
// so all of them must outlive the clips.
const TurnData kEaseUpright{.rule = TurnRule::kEaseUpright, .targets = kFlamesBoxx, .ease = 0.1};
const TurnData kKeepUpright{.rule = TurnRule::kKeepUpright, .targets = kBoxx};

rt::ClassDef sprite(std::string name, int frames, std::span<const rt::CueRow> sheet,
                    std::vector<rt::Placement> children) {
  rt::ClassDef d = kit::makeClass(std::move(name), frames, {}, std::move(children));
  d.cues = sheet;
  return d;
}

void addFlames(rt::ClassLibrary& lib) {
  // The random cues take a start and a span: x falls between -50 and 50, scale between 0.3 and
  // 1.8. The jump at frame 12 lands on 13 to 25, the last frame, so the flame grows in full and
  // then loses a random part of its fade.
  static const std::vector<rt::CueRow> serial5{
      {1, {randomScale(0.3, 1.5), randomX(-50, 100), randomY(0, 42)}}, {12, {randomFrame(12, 13)}}};
  lib.add(
      sprite("fireSerial5_226", 25, serial5,
             {kit::keyed("fire", "pieceFlame", kit::Frames(1, 25),
                         {key(1, kit::At(0, 0), 0.2), key(8, kit::At(0, 0), 1),
                          key(18, kit::At(0, -6), 0.8), key(25, kit::At(0, -10), 0.1, 0, 0.3)})}));
  // Places the flame at frame 21, just past its full size. It fades there from a random frame, 21
  // to 39, and grows in the same spot on the next pass.
  static const std::vector<rt::CueRow> basement14{
      {21, {randomX(-30, 60), randomY(-30, 60), randomFrame(18, 21)}}};
  lib.add(
      sprite("newBasementFire14_27", 39, basement14,
             {kit::keyed("fire", "pieceFlame", kit::Frames(1, 39),
                         {key(1, kit::At(0, 0), 0.1), key(20, kit::At(0, 0), 1),
                          key(30, kit::At(0, -4), 0.7), key(39, kit::At(0, -8), 0.2, 0, 0.4)})}));
  // The lick is placed on frames 2 to 30 only, so at 31 it moves and changes size unseen. The jump
  // to 32..44 then makes a pause of random length before frame 45 goes back to 2.
  static const std::vector<rt::CueRow> lick{
      {1, {toFrame(31)}},
      {31, {randomScale(0.5, 1), randomX(-50, 100), randomY(0, -80), randomFrame(12, 32)}},
      {45, {toFrame(2)}}};
  lib.add(sprite("Symbol317_668", 45, lick,
                 {kit::keyed("lick", "pieceFlame", kit::Frames(2, 30),
                             {key(2, kit::At(0, 0), 0.1), key(12, kit::At(0, -10), 1.2, -10),
                              key(30, kit::At(0, -30), 0.1, 10)})}));
}

// The flames on a burning head (`Symbol262_504`), licking up from the scalp: tongues of varied
// height that flicker and sway as they rise, each a red-orange outside round a yellow core,
// looping.
constexpr int kFlameFrames = 12;
constexpr rt::Colour kFlameOut{226, 76, 22, 235}, kFlameMid{248, 150, 36, 240},
    kFlameCore{255, 226, 120, 240};
// Draws every frame in advance, fifteen polygons and a spark on each, so the clip needs no cues.
void addHeadFlames(rt::ClassLibrary& lib) {
  constexpr double kPi = 3.14159265358979;
  struct Tongue {
    double x, w, h, phase;
  };
  constexpr Tongue tongues[] = {
      {-11, 11, 20, 0.0}, {11, 11, 22, 2.1}, {-5, 13, 32, 4.0}, {5, 13, 30, 1.3}, {0, 15, 42, 3.2}};
  std::vector<rt::Shape> art;
  for (int f = 1; f <= kFlameFrames; ++f) {
    // Dividing by the frame count puts frame 12 at 330 degrees, one step short of frame 1. The
    // tongues use whole multiples of `t`, so their loop closes without a jump.
    const double t = 2 * kPi * (f - 1) / kFlameFrames;
    const auto tongue = [&](const Tongue& g, double k, rt::Colour c) {
      // Height swings between 0.55 and 1.05 of `h`: the tallest tongue on frame 1 is 42 * (0.8 +
      // 0.25 * sin 3.2), about 33. `sway` is not scaled by `k`, so the tips of all three layers
      // lean alike.
      const double h = k * g.h * (0.8 + 0.25 * std::sin(2 * t + g.phase)),
                   w = k * g.w * (0.9 + 0.1 * std::cos(t + g.phase)),
                   sway = 5 * std::sin(t + g.phase), x = g.x, y = 2 - 2 * (1 - k);
      art.push_back(kit::onFrame(kit::polygon(lib,
                                              {{x - w / 2, y},
                                               {x - w * 0.45, y - h * 0.35},
                                               {x - w * 0.15 + sway * 0.5, y - h * 0.72},
                                               {x + sway, y - h},
                                               {x + w * 0.2 + sway * 0.6, y - h * 0.62},
                                               {x + w * 0.45, y - h * 0.3},
                                               {x + w / 2, y}},
                                              c),
                                 f));
    };
    // One layer for all the tongues at a time, so that no outside covers a neighbour's core.
    for (const Tongue& g : tongues) tongue(g, 1, kFlameOut);
    for (const Tongue& g : tongues) tongue(g, 0.72, kFlameMid);
    for (const Tongue& g : tongues) tongue(g, 0.42, kFlameCore);
    // A spark or two breaking off above.
    const double rise = 10 * ((f - 1) % 6);
    // `rise` goes from 0 to 50 in six frames, twice a loop, so kFlameFrames must stay a multiple
    // of six.
    art.push_back(kit::onFrame(
        kit::ellipseAround(kit::At(4 * std::sin(3 * t), -44 - rise), 2, 2.5, kFlameMid), f));
  }
  lib.add(kit::makeClass("Symbol262_504", kFlameFrames, kit::art(lib, std::move(art))));
}

void addFlickerSmokeAndTar(rt::ClassLibrary& lib) {
  rt::ClassDef flick =
      kit::makeClass("Symbol252_758", 25,
                     kit::art(lib, {art::disc(kit::At(0, 0), 26, {255, 220, 140, 90}),
                                    art::disc(kit::At(0, 0), 12, {255, 240, 190, 140})}));
  // The class needs its 25 frames: Flicker counts down and stops on frame 25.
  flick.make = flicker();
  lib.add(std::move(flick));

  lib.add(kit::makeClass("smokePuff", 1, kit::art(lib, art::puff(18, {60, 56, 54, 170}))));
  lib.add(kit::makeClass("smokeBoxx", 1, {}, {kit::place("boxx", "smokePuff", kit::At(0, 0))}));
  // The keys scale the outer boxx and the random size goes to the puff inside it, so the two
  // multiply: 0.75 to 1.25 times the keyed 0.3 to 1.4. Starting on frame 1 to 6 keeps puffs out of
  // step, and the hold comes once alpha is 0.
  static const std::vector<rt::CueRow> smoke{
      {1,
       {randomScale(0.75, 0.5, "boxx.boxx"), randomRotation(0, 360, "boxx.boxx"),
        randomRotation(-3, 6), mirrorChance(50), randomFrame(5, 1)}},
      {48, {hold()}}};
  const auto rising = [] {
    return std::vector<rt::Placement>{
        kit::keyed("boxx", "smokeBoxx", kit::Frames(1, 48),
                   {key(1, kit::At(0, 0), 0.3), key(24, kit::At(0, -20), 1, 0, 0.8),
                    key(48, kit::At(0, -40), 1.4, 0, 0)})};
  };
  lib.add(sprite("Symbol261_505", 48, smoke, rising()));
  // The same puff again and again, a thin wisp that keeps rising from where it is placed.
  static const std::vector<rt::CueRow> wisp{
      {1, {randomScale(0.5, 0.3, "boxx.boxx"), randomRotation(0, 360, "boxx.boxx")}}};
  lib.add(sprite("smokeWisp", 48, wisp, rising()));

  addHeadFlames(lib);

  lib.add(kit::makeClass(
      "tarDrop", 1,
      kit::art(lib,
               {art::shape(lib, {{0, -10}, {5, -1}, {4, 5}, {0, 7}, {-4, 5}, {-5, -1}}, c::kTar),
                art::disc(kit::At(-1.5, 1), 1.5, {90, 80, 70})})));
  lib.add(kit::makeClass("tarBoxx", 1, {}, {kit::place("boxx", "tarDrop", kit::At(0, 0))}));
  // Width and height are drawn separately, on the clip and again on the inner drop, with the
  // drop's turn in between, so drops differ in shape as well as size. The last frame holds them at
  // alpha 0.6.
  static const std::vector<rt::CueRow> tar{
      {1,
       {randomX(-50, 100), randomY(-50, 100), randomScaleX(0.5, 1), randomScaleY(0.5, 1),
        mirrorChance(50), randomScaleX(0.5, 1, "boxx.boxx"), randomScaleY(0.5, 1, "boxx.boxx"),
        randomRotation(0, 360, "boxx.boxx"), randomFrame(4, 1)}},
      {41, {hold()}}};
  lib.add(sprite("tarDropsMc_2_654", 41, tar,
                 {kit::keyed("boxx", "tarBoxx", kit::Frames(1, 41),
                             {key(1, kit::At(0, -30)), key(20, kit::At(6, 10), 1.1),
                              key(41, kit::At(10, 60), 1.3, 0, 0.6)})}));
}

void addUprightFlames(rt::ClassLibrary& lib) {
  lib.add(
      kit::makeClass("flamesBoxx", 1, {},
                     {kit::place("", "pieceFlame", kit::At(-10, 0), kit::Frames(1, 0), 0.8, 0.8),
                      kit::place("", "pieceFlame", kit::At(8, 2), kit::Frames(1, 0), 0.9, 1.1)}));
  // The table names no `holder`, so the follower looks among this clip's own children, and the
  // placement's name must match kFlamesBoxx.
  rt::ClassDef a = kit::makeClass("Symbol311_671", 1, {},
                                  {kit::place("flamesBoxx", "flamesBoxx", kit::At(0, 0))});
  a.cues = kit::stopOnFirstFrame();
  // Easing goes on though the timeline stands on frame 1: with the clip at 40, the flames go from
  // 0 to -4, then to -7.6.
  a.make = rotationFollower(kEaseUpright);
  lib.add(std::move(a));
  // Frames 1 and 17 have the same size, so going back to 2 avoids showing it twice running.
  static const std::vector<rt::CueRow> loop{{17, {toFrame(2)}}};
  rt::ClassDef b = sprite("Symbol314_665", 17, loop,
                          {kit::keyed("boxx", "pieceFlame", kit::Frames(1, 17),
                                      {key(1, kit::At(0, 0), 0.9), key(9, kit::At(0, 0), 1.1),
                                       key(17, kit::At(0, 0), 0.9)})});
  b.make = rotationFollower(kKeepUpright);
  lib.add(std::move(b));
}

}  // namespace

void addFireSprites(rt::ClassLibrary& lib) {
  addFlames(lib);
  addFlickerSmokeAndTar(lib);
  addUprightFlames(lib);
}

}  // namespace qm::pieces
