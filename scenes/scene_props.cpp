// The pieces the kill scenes place: the camera frame, blood emitters, the body hole, and the
// scenes' own copies of the props their actors drive.
#include <vector>

#include "content/art_kit.h"
#include "content/cue_vocabulary.h"
#include "runtime/number_fields_clip.h"
#include "scenes/groups.h"

namespace qm::scenes {

namespace c = kit::cast;
using namespace qm::cues;
using kit::ellipse;
using kit::label;
using kit::rect;

namespace {

const rt::NumberFieldNames kEmitter{{"speedRangeX", "speedMinusX", "speedRangeY", "speedMinusY"}};
const rt::NumberFieldNames kTrap{{"flesh"}};

constexpr int kBodyHoleFrames = 95;  // as many as the shotgun death clip
constexpr int kDoorStages = 100;

// Armed by playing from frame 2, it stops open at 20; from 21 it snaps shut.
std::span<const rt::CueRow> bearTrapSheet() {
  static const std::vector<rt::CueRow> sheet{
      {1, {hold()}}, {2, {showSelf()}}, {20, {hold()}}, {21, {sound(116)}}, {98, {hold()}}};
  return sheet;
}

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
  lib.add(kit::makeClass("sceneCam", 1,
                         kit::art(lib, {rect(-400, -225, 800, 450, c::kNone, c::kInk, 2)})));
  rt::ClassDef emitter = kit::makeClass("bloodEmitter", 1);
  emitter.make = rt::numberFields(kEmitter);
  lib.add(std::move(emitter));
  std::vector<rt::Shape> hole;
  for (int f = 1; f <= kBodyHoleFrames; ++f) {
    const double r = 4 + (f % 6);
    hole.push_back(kit::onFrames(ellipse(-r, -r, 2 * r, 2 * r, c::kBlood), f, f));
  }
  rt::ClassDef bodyHole =
      kit::makeClass("killer_bodyhole", kBodyHoleFrames, kit::art(lib, std::move(hole)));
  bodyHole.cues = kit::stopOnFirstFrame();
  lib.add(std::move(bodyHole));
}

void addBearTrap(rt::ClassLibrary& lib) {
  std::vector<rt::Shape> art{rect(-28, -4, 56, 6, c::kSteel, c::kDark, 1),
                             label(lib, -30, 6, 60, 10, "trap", 8, kit::cast::kInk)};
  for (int f = 2; f <= 20; ++f)  // the jaws open as it is armed
    art.push_back(kit::onFrames(rect(-24, -4 - f, 4, f, c::kSteel), f, f));
  art.push_back(kit::onFrames(rect(-24, -24, 48, 20, c::kSteel, c::kDark, 1), 21, 98));
  rt::ClassDef trap = kit::makeClass("ob_beartrapcopy_197", 98, kit::art(lib, std::move(art)));
  trap.cues = bearTrapSheet();
  trap.make = rt::numberFields(kTrap);
  lib.add(std::move(trap));
}

void addIronMaiden(rt::ClassLibrary& lib) {
  std::vector<rt::Shape> door;
  for (int f = 1; f <= kDoorStages; ++f)
    door.push_back(kit::onFrames(
        rect(0, -180, 40, 180, {150, std::uint8_t(156 - f), std::uint8_t(166 - f)}, c::kDark, 1), f,
        f));
  rt::ClassDef doorDef =
      kit::makeClass("ob_iron_maiden_door", kDoorStages, kit::art(lib, std::move(door)));
  doorDef.cues = kit::stopOnFirstFrame();
  lib.add(std::move(doorDef));
  rt::ClassDef maiden = kit::makeClass(
      "ob_iron_maiden_578", 60,
      kit::art(lib, {rect(-45, -190, 90, 190, c::kDark, c::kSteel, 2),
                     label(lib, -50, -206, 100, 12, "IRON MAIDEN", 10, kit::cast::kInk)}),
      {kit::place("door_3", "ob_iron_maiden_door", kit::At(-45, 0), kit::Frames(1, 60)),
       kit::place("door_1", "ob_iron_maiden_door", kit::At(-40, 0), kit::Frames(1, 60)),
       kit::place("boxx", "killer_killed_ironmaiden__580", kit::At(0, 0), kit::Frames(1, 60)),
       kit::place("door_2", "ob_iron_maiden_door", kit::At(5, 0), kit::Frames(1, 60))});
  maiden.labels = {{"part_1", 2}, {"part_2", 31}, {"part_3", 47}, {"part_4", 53}};
  maiden.cues = ironMaidenSheet();
  lib.add(std::move(maiden));
}

void addSceneCopies(rt::ClassLibrary& lib) {
  rt::ClassDef table = kit::makeClass(
      "anim_3_tortureTable", 2,
      kit::art(lib, {rect(-90, -40, 180, 40, c::kWood, c::kDark, 2),
                     label(lib, -60, -56, 120, 12, "TORTURE TABLE", 10, kit::cast::kInk),
                     kit::onFrames(ellipse(-40, -50, 80, 20, c::kBlood), 2, 2)}),
      {kit::place("wheel_1", "anim_3_wheel", kit::At(-70, -20), kit::Frames(1, 2)),
       kit::place("wheel_2", "anim_3_wheel", kit::At(0, -20), kit::Frames(1, 2)),
       kit::place("wheel_3", "anim_3_wheel", kit::At(70, -20), kit::Frames(1, 2))});
  table.cues = kit::stopOnFirstFrame();
  lib.add(std::move(table));
  lib.add(kit::makeClass("anim_3_wheel", 1,
                         kit::art(lib, {ellipse(-12, -12, 24, 24, c::kSteel, c::kDark, 2),
                                        rect(-1, -12, 2, 24, c::kDark)})));
  lib.add(kit::makeClass("anim_3_sledgeHammer", 1,
                         kit::art(lib, {rect(-3, -70, 6, 70, c::kWood),
                                        rect(-16, -82, 32, 16, c::kSteel, c::kDark, 1)})));
  std::vector<rt::Shape> mask{label(lib, -30, 12, 60, 10, "mask", 8, kit::cast::kInk)};
  for (int f = 1; f <= 30; ++f)  // the mask flies up and away when played
    mask.push_back(kit::onFrames(rect(-10 + 2 * f, -8 - 3 * f, 20, 10, c::kMask), f, f));
  rt::ClassDef maskFly = kit::makeClass("anim_5_maskFly", 30, kit::art(lib, std::move(mask)));
  static const std::vector<rt::CueRow> flyOnce{{1, {hold()}}, {30, {hold()}}};
  maskFly.cues = flyOnce;
  lib.add(std::move(maskFly));
  lib.add(kit::makeClass("anim_5_ironMaidenDebug", 1,
                         kit::art(lib, {rect(-45, -190, 90, 190, c::kNone, c::kFire, 1)})));
}

}  // namespace

void addSceneProps(rt::ClassLibrary& lib) {
  addCameraAndBlood(lib);
  addBearTrap(lib);
  addIronMaiden(lib);
  addSceneCopies(lib);
}

}  // namespace qm::scenes
