// The pieces the kill scenes place: the camera frame, blood emitters, the body hole, and the
// scenes' own copies of the props their actors drive.
#include <vector>

#include "content/actors/sketch.h"
#include "content/scenes/groups.h"
#include "content/cue_vocabulary.h"
#include "scenes/field_prop.h"

namespace qm::scenes::content {

namespace c = sketch::colour;
using namespace qm::cues;
using sketch::box;
using sketch::oval;
using sketch::text;

namespace {

const FieldPropSetup kEmitter{{"speedRangeX", "speedMinusX", "speedRangeY", "speedMinusY"}};
const FieldPropSetup kTrap{{"flesh"}};

constexpr int kBodyHoleFrames = 95;  // as many as the shotgun death clip
// Also the number of shades the door passes through, one per frame.
constexpr int kDoorStages = 100;

std::span<const rt::CueRow> holdOnFirst() {
  static const std::vector<rt::CueRow> sheet{{1, {hold()}}};
  return sheet;
}

// Armed by playing from frame 2, it stops open at 20; from 21 it snaps shut.
std::span<const rt::CueRow> bearTrapSheet() {
  // The hold on 1 keeps the trap idle, and the one on 20 keeps it open until it is played on.
  // Frame 2 shows the clip itself, so a trap hidden beforehand appears when it is armed.
  static const std::vector<rt::CueRow> sheet{
      {1, {hold()}}, {2, {showSelf()}}, {20, {hold()}}, {21, {sound(116)}}, {98, {hold()}}};
  return sheet;
}

// Each hold ends one part, and the next part's label in addIronMaiden is the frame right after it:
// 2 to 30, 31 to 46, 47 to 52 and 53 to 60. Playing from a label therefore runs exactly one part;
// if a hold moves, the label after it has to move too.
std::span<const rt::CueRow> ironMaidenSheet() {
  static const std::vector<rt::CueRow> sheet{
      {1, {hold()}},
      {30, {hold()}},
      {46, {hold()}},
      {47, {sound(142), sound(14, 4)}},
      {52, {shake(20), add("ironMaidenBlood", 1), sound(58, 2), hold()}},
      {53, {sound(140)}},
      {60, {hold()}},
  };
  return sheet;
}

void addCameraAndBlood(rt::ClassLibrary& lib) {
  // An outline without fill, 800 by 450 around the origin, so the position of the clip is the
  // centre of the framed picture.
  lib.add(sketch::clip("sceneCam", 1,
                       sketch::keep(lib, {box(-400, -225, 800, 450, c::kNone, c::kInk, 2)})));
  // Nothing is drawn here; the behaviour comes from fieldProp with the emitter's field names.
  rt::ClassDef emitter = sketch::clip("bloodEmitter", 1);
  emitter.make = fieldProp(kEmitter);
  lib.add(std::move(emitter));
  std::vector<rt::Shape> hole;
  // The radius cycles through 4 to 9: frame 1 gives 5, frame 5 gives 9, frame 6 drops back to 4.
  // The clip holds on frame 1, so the hole changes size only when it is moved to another frame
  // from outside.
  for (int f = 1; f <= kBodyHoleFrames; ++f) {
    const double r = 4 + (f % 6);
    hole.push_back(sketch::onFrames(oval(-r, -r, 2 * r, 2 * r, c::kBlood), f, f));
  }
  rt::ClassDef bodyHole =
      sketch::clip("killer_bodyhole", kBodyHoleFrames, sketch::keep(lib, std::move(hole)));
  bodyHole.cues = holdOnFirst();
  lib.add(std::move(bodyHole));
}

void addBearTrap(rt::ClassLibrary& lib) {
  std::vector<rt::Shape> art{box(-28, -4, 56, 6, c::kSteel, c::kDark, 1),
                             text(lib, -30, 6, 60, 10, "trap", 8)};
  // The bar rises from its foot at -4, 2 high on frame 2 and 20 high on frame 20, where the sheet
  // stops it. From 21 on a single closed box of that same height takes over.
  for (int f = 2; f <= 20; ++f)  // the jaws open as it is armed
    art.push_back(sketch::onFrames(box(-24, -4 - f, 4, f, c::kSteel), f, f));
  art.push_back(sketch::onFrames(box(-24, -24, 48, 20, c::kSteel, c::kDark, 1), 21, 98));
  rt::ClassDef trap = sketch::clip("ob_beartrapcopy_197", 98, sketch::keep(lib, std::move(art)));
  trap.cues = bearTrapSheet();
  trap.make = fieldProp(kTrap);
  lib.add(std::move(trap));
}

// The three doors share one class but are separate children, so each can stand at its own stage.
// Their names and that of boxx tell them apart.
void addIronMaiden(rt::ClassLibrary& lib) {
  std::vector<rt::Shape> door;
  // Green and blue drop by one per frame, down to 56 and 66 on the last, so the door darkens and
  // reddens. Both must stay at zero or above to fit a byte: more than 156 stages would wrap green
  // round to a bright value.
  for (int f = 1; f <= kDoorStages; ++f)
    door.push_back(sketch::onFrames(
        box(0, -180, 40, 180, {150, std::uint8_t(156 - f), std::uint8_t(166 - f)}, c::kDark, 1), f,
        f));
  rt::ClassDef doorDef =
      sketch::clip("ob_iron_maiden_door", kDoorStages, sketch::keep(lib, std::move(door)));
  doorDef.cues = holdOnFirst();
  lib.add(std::move(doorDef));
  rt::ClassDef maiden =
      sketch::clip("ob_iron_maiden_578", 60,
                   sketch::keep(lib, {box(-45, -190, 90, 190, c::kDark, c::kSteel, 2),
                                      text(lib, -50, -206, 100, 12, "IRON MAIDEN", 10)}),
                   {sketch::place("door_3", "ob_iron_maiden_door", 1, 60, -45, 0),
                    sketch::place("door_1", "ob_iron_maiden_door", 1, 60, -40, 0),
                    sketch::place("boxx", "killer_killed_ironmaiden__580", 1, 60, 0, 0),
                    sketch::place("door_2", "ob_iron_maiden_door", 1, 60, 5, 0)});
  // Each label is the frame after a hold in ironMaidenSheet, except that part_1 follows the
  // resting frame 1.
  maiden.labels = {{"part_1", 2}, {"part_2", 31}, {"part_3", 47}, {"part_4", 53}};
  maiden.cues = ironMaidenSheet();
  lib.add(std::move(maiden));
}

void addSceneCopies(rt::ClassLibrary& lib) {
  // Frame 2 is the same table with blood on it. The clip holds on 1, and the wheels span both
  // frames, so the switch leaves them in place.
  rt::ClassDef table =
      sketch::clip("anim_3_tortureTable", 2,
                   sketch::keep(lib, {box(-90, -40, 180, 40, c::kWood, c::kDark, 2),
                                      text(lib, -60, -56, 120, 12, "TORTURE TABLE", 10),
                                      sketch::onFrames(oval(-40, -50, 80, 20, c::kBlood), 2, 2)}),
                   {sketch::place("wheel_1", "anim_3_wheel", 1, 2, -70, -20),
                    sketch::place("wheel_2", "anim_3_wheel", 1, 2, 0, -20),
                    sketch::place("wheel_3", "anim_3_wheel", 1, 2, 70, -20)});
  table.cues = holdOnFirst();
  lib.add(std::move(table));
  lib.add(sketch::clip("anim_3_wheel", 1,
                       sketch::keep(lib, {oval(-12, -12, 24, 24, c::kSteel, c::kDark, 2),
                                          box(-1, -12, 2, 24, c::kDark)})));
  lib.add(sketch::clip("anim_3_sledgeHammer", 1,
                       sketch::keep(lib, {box(-3, -70, 6, 70, c::kWood),
                                          box(-16, -82, 32, 16, c::kSteel, c::kDark, 1)})));
  std::vector<rt::Shape> mask{text(lib, -30, 12, 60, 10, "mask", 8)};
  // Moves 2 right and 3 up per frame, from (-8, -11) on frame 1 to (50, -98) on frame 30.
  for (int f = 1; f <= 30; ++f)  // the mask flies up and away when played
    mask.push_back(sketch::onFrames(box(-10 + 2 * f, -8 - 3 * f, 20, 10, c::kMask), f, f));
  rt::ClassDef maskFly = sketch::clip("anim_5_maskFly", 30, sketch::keep(lib, std::move(mask)));
  // The first hold waits for a play, the second ends the flight on the last frame, so one play
  // gives one flight.
  static const std::vector<rt::CueRow> flyOnce{{1, {hold()}}, {30, {hold()}}};
  maskFly.cues = flyOnce;
  lib.add(std::move(maskFly));
  // An unfilled outline of the same size and position as the cabinet drawn in addIronMaiden.
  lib.add(sketch::clip("anim_5_ironMaidenDebug", 1,
                       sketch::keep(lib, {box(-45, -190, 90, 190, c::kNone, c::kFire, 1)})));
}

}  // namespace

void addSceneProps(rt::ClassLibrary& lib) {
  addCameraAndBlood(lib);
  addBearTrap(lib);
  addIronMaiden(lib);
  addSceneCopies(lib);
}

}  // namespace qm::scenes::content
