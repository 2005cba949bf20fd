// The pieces that follow root fields: the electric effect, the flesh in a bear trap, the rat,
// the beating heart, the vice's blood, an axe blow's blast and the fire blast it sets off, the
// bomb's read-out and the torture table's crank.
#include <cmath>
#include <string>
#include <vector>

#include "content/cue_vocabulary.h"
#include "content/rat_art.h"
#include "core/trigger_listener.h"
#include "scenes/pieces/bomb_readout.h"
#include "scenes/pieces/electric_effect.h"
#include "scenes/pieces/followers.h"
#include "scenes/pieces/groups.h"
#include "scenes/pieces/hooks.h"
#include "scenes/pieces/piece_art.h"

namespace qm::pieces {

namespace {

namespace c = art::colour;
using namespace qm::cues;
using art::key;
using kit::onFrames;
using kit::rect;

constexpr std::string_view kWheels[] = {"wheel_1", "wheel_2", "wheel_3"};
constexpr int kSparkFrom = 90, kSparkTo = 128, kDudeFrames = 12;
constexpr int kBlastEnds[] = {13, 27, 47, 67, 80};
constexpr int kBlastHold = 100;

const FollowData kFlesh{.field = "flesh", .ofParent = true, .once = true};
const FollowData kViceBlood{.field = "bloodOnVice"};
const core::TriggerData kRat{.field = "bodyRatGo", .fires = 3};
const TurnData kCrank{.rule = TurnRule::kCounterTurn, .holder = "tortureTable", .targets = kWheels};

std::span<const rt::CueRow> fireBlastReaction() {
  static const std::vector<rt::CueRow> rows{
      {0, {sound(332), sound(68, 4), sound(68, 4), sound(152), shake(15)}}};
  return rows;
}
const core::TriggerData kFireBlast{
    .field = "fireBlastHotGo", .fires = 2, .reaction = fireBlastReaction(), .backToFirst = true};

rt::ClassDef withMake(rt::ClassDef d, std::span<const rt::CueRow> sheet, rt::ClipFactory make) {
  d.cues = sheet;
  d.make = std::move(make);
  return d;
}

// The flash's x-ray: shown while the flash stands in front of the jolted man, it shows his
// bones, which lie on his own figure (none of its own art); its frame is the jolt's.
void addElectric(rt::ClassLibrary& lib) {
  rt::ClassDef d = kit::makeClass("electricDude", kDudeFrames, {});
  d.cues = kit::stopOnFirstFrame();
  lib.add(std::move(d));
  std::vector<rt::Shape> bolts;
  for (int f = kSparkFrom; f <= kSparkTo; ++f)
    for (int i = 0; i < 3; ++i)
      bolts.push_back(onFrames(art::bolt(lib, {-40.0 + 40 * i, -160}, {-30.0 + 30 * i, -20}, 6, 10,
                                         f + i, c::kBolt, 2.5f),
                               f, f));
  rt::ClassDef fx = kit::makeClass("Symbol148_914", kSparkTo, kit::art(lib, bolts),
                                   {kit::place("boxx", "electricGlow", kit::At(0, -80)),
                                    kit::place("dude", "electricDude", kit::At(0, 0))});
  fx.make = electricEffect();
  lib.add(std::move(fx));
  lib.add(kit::makeClass("electricGlow", 1,
                         kit::art(lib, {art::disc(kit::At(0, 0), 70, {150, 200, 255, 50})})));
}

// The rat runs to the left, mirrored; its head dips as it turns by `turn`.
rt::Keyframe ratKey(int frame, double x, double y, double scale, double turn = 0,
                    double alpha = 1) {
  return {.frame = frame,
          .x = x,
          .y = y,
          .scaleX = -scale,
          .scaleY = scale,
          .rotation = turn,
          .alpha = alpha};
}

void addTrapAndRat(rt::ClassLibrary& lib) {
  // What the bite leaves where the trap lay: blood splashed on the floor round the spot, more
  // of it from the second trap.
  rt::ClassDef flesh =
      kit::makeClass("Symbol124copy_202", 2,
                     kit::art(lib, {kit::ellipse(-14, 1, 28, 6, c::kBlood),
                                    onFrames(art::disc(kit::At(-18, 3), 2, c::kBlood), 1, 1),
                                    onFrames(kit::ellipse(-22, 0, 44, 8, c::kBlood), 2, 2),
                                    onFrames(art::disc(kit::At(24, 3), 3, c::kBlood), 2, 2),
                                    onFrames(art::disc(kit::At(-27, 4), 2, c::kBlood), 2, 2)}));
  flesh.make = frameFollower(kFlesh);
  lib.add(std::move(flesh));

  // A rat side on, facing +x, its feet on the line y = 9, running: four frames of its stride.
  std::vector<rt::Shape> running;
  for (int f = 1; f <= 4; ++f) {
    std::vector<rt::Shape> shapes;
    const double stride = f % 2 ? 1 : -1, swish = f <= 2 ? 1 : -1;
    kit::ratShapes(lib, {.y = -3, .size = 2, .stride = stride, .swish = swish}, shapes);
    for (rt::Shape& sh : shapes) running.push_back(onFrames(std::move(sh), f, f));
  }
  lib.add(kit::makeClass("ratBody", 4, kit::art(lib, std::move(running))));
  // The rat gnaws its way out of the wound in his belly beside the cage, runs up onto his
  // chest, leaps from it over his head and off the table's end, lands on its feet on the floor
  // and runs off; the size of the rats in the cage.
  constexpr double kRatSize = 0.7;
  static const std::vector<rt::CueRow> rat{
      {1, {hold()}}, {4, {killer(7)}}, {75, {killer(8)}}, {79, {killer(9), hold()}}};
  lib.add(withMake(
      kit::makeClass("Symbol139_965", 79, {},
                     {kit::keyed("rat", "ratBody", kit::Frames(1, 79),
                                 {ratKey(1, -56, 8, 0.3, 0, 0), ratKey(2, -56, 8, 0.3, 0, 0),
                                  ratKey(6, -56, 4, 0.35), ratKey(30, -56, -10, kRatSize),
                                  ratKey(45, -72, -12, kRatSize), ratKey(52, -104, -26, kRatSize, 20),
                                  ratKey(58, -128, 30, kRatSize, -50),
                                  ratKey(63, -140, 82, kRatSize), ratKey(79, -160, 82, kRatSize)})}),
      rat, core::triggerListener(kRat)));
}

void addHeartAndVice(rt::ClassLibrary& lib) {
  lib.add(kit::makeClass(
      "heartShape", 1,
      kit::art(
          lib,
          {art::shape(
              lib,
              {{0, 14}, {-16, -2}, {-16, -10}, {-9, -16}, {0, -10}, {9, -16}, {16, -10}, {16, -2}},
              {170, 20, 30})})));
  static const std::vector<rt::CueRow> heart{{1, {waitWhile("heartStopped", 2)}},
                                             {2, {sound(346)}}};
  rt::ClassDef h =
      kit::makeClass("Symbol142_985", 24, {},
                     {kit::keyed("heart", "heartShape", kit::Frames(1, 24),
                                 {key(1, kit::At(0, 0), 0.9), key(4, kit::At(0, 0), 1.15),
                                  key(8, kit::At(0, 0), 0.95), key(11, kit::At(0, 0), 1.08),
                                  key(24, kit::At(0, 0), 0.9)})});
  h.cues = heart;
  lib.add(std::move(h));

  rt::ClassDef vice =
      kit::makeClass("Symbol372_710", 2,
                     kit::art(lib, {onFrames(kit::ellipse(-20, -6, 40, 12, c::kBlood), 2, 2),
                                    onFrames(rect(-12, 0, 4, 18, c::kBlood), 2, 2),
                                    onFrames(rect(6, 0, 3, 12, c::kBlood), 2, 2)}));
  vice.make = frameFollower(kViceBlood);
  lib.add(std::move(vice));
}

// Five blasts of the axe, each a burst of its own size; all end on frame 100, which sets
// the fire blast off.
void addBlasts(rt::ClassLibrary& lib) {
  static const std::vector<rt::CueRow> blast = [] {
    std::vector<rt::CueRow> rows{{1, {hook("blastSegment", &hooks::blastSegment)}}};
    for (int end : kBlastEnds) rows.push_back({end, {rt::cue::gotoStop(kBlastHold)}});
    rows.push_back({kBlastHold, {set("fireBlastHotGo", 2), hold()}});
    return rows;
  }();
  lib.add(kit::makeClass("blastStar", 1,
                         kit::art(lib, {art::star(lib, kit::At(0, 0), 9, 40, 16, 0, c::kSpark),
                                        art::star(lib, kit::At(0, 0), 7, 22, 10, 12, c::kFlame)})));
  std::vector<rt::Placement> kids;
  int from = 2;
  for (std::size_t i = 0; i < std::size(kBlastEnds); ++i) {
    const int to = kBlastEnds[i];
    const double s = 0.45 + 0.1 * double(i);  // small enough to see the blow land
    kids.push_back(
        kit::keyed("", "blastStar", kit::Frames(from, to),
                   {key(from, kit::At(0, 0), 0.1 * s), key((from + to) / 2, kit::At(0, 0), s),
                    key(to, kit::At(0, 0), 0.3 * s, 30, 0.3)}));
    from = to + 1;
  }
  rt::ClassDef b = kit::makeClass("Symbol371_945", kBlastHold, {}, std::move(kids));
  b.labels = {{"part_1", 2}, {"part_2", 14}, {"part_3", 28}, {"part_4", 48}, {"part_5", 68}};
  b.cues = blast;
  lib.add(std::move(b));

  static const std::vector<rt::CueRow> fire{{1, {hold()}}, {40, {hold()}}};
  rt::ClassDef f =
      kit::makeClass("Symbol283_219", 40, {},
                     {kit::keyed("ball", "fireBall", kit::Frames(2, 40),
                                 {key(2, kit::At(0, 0), 0.1), key(10, kit::At(0, -10), 1.2),
                                  key(40, kit::At(0, -60), 1.8, 0, 0)})});
  lib.add(kit::makeClass("fireBall", 1,
                         kit::art(lib, {art::disc(kit::At(0, 0), 50, {240, 110, 20, 220}),
                                        art::disc(kit::At(0, 4), 32, c::kFlame),
                                        art::disc(kit::At(0, 8), 16, c::kFlameCore)})));
  lib.add(withMake(std::move(f), fire, core::triggerListener(kFireBlast)));
}

void addReadoutAndCrank(rt::ClassLibrary& lib) {
  rt::ClassDef readout = kit::makeClass(
      "Symbol325_993", 1,
      kit::art(lib, {rect(-46, -14, 92, 28, {20, 22, 20}, c::kOutline, 2),
                     kit::textField(lib, -44, -11, 88, 22, "txx", 18, {240, 40, 30})}));
  readout.make = bombReadout();
  lib.add(std::move(readout));
  rt::ClassDef crank =
      kit::makeClass("Symbol117copy_553", 1,
                     kit::art(lib, {art::disc(kit::At(0, 0), 7, c::kIron, c::kOutline, 1),
                                    rect(-3, -34, 6, 34, c::kSteel, c::kOutline, 1),
                                    rect(-7, -37, 14, 7, c::kWoodDark)}));  // the grip on top
  crank.make = rotationFollower(kCrank);
  lib.add(std::move(crank));
}

}  // namespace

void addFlagPieces(rt::ClassLibrary& lib) {
  addElectric(lib);
  addTrapAndRat(lib);
  addHeartAndVice(lib);
  addBlasts(lib);
  addReadoutAndCrank(lib);
}

}  // namespace qm::pieces
