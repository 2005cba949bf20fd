// The intro's dog cage: its back, front and grill, and the cage piece that holds the caged dog
// and, on its second play, opens the cage and hands Lisa her last two parts.
#include <vector>

#include "content/art_kit.h"
#include "content/cue_vocabulary.h"
#include "scenes/groups.h"
#include "scenes/hooks.h"

namespace qm::scenes {

namespace c = kit::cast;
using namespace qm::cues;
using kit::rect;

namespace {

constexpr int kPieceFrames = 310;
constexpr int kGrillFrames = 20;  // 2..10 the grill swings, 11..20 it rattles
constexpr int kLockFrames = 3;    // shut, loosened, open
constexpr int kDogOut = 189;      // the caged dog gives way to the scene's dog walking out

// Stops at 170 until both plays have come (see hooks::cageRest); the second run re-layers
// the cage so that the dog stands in front of it.
std::span<const rt::CueRow> pieceSheet() {
  static const std::vector<rt::CueRow> sheet{
      {1, {hold()}},
      {71, {sound(368)}},
      {170, {hook("cage rest", &hooks::cageRest)}},
      {171, {siblingDepth("grill", "cageBack"), siblingDepth("cageFront", "grill")}},
      {188, {resume()}},
      {225, {lisa(5), sound(372)}},
      {282, {lisa(7)}},
      {kPieceFrames, {hold()}},
  };
  return sheet;
}

std::span<const rt::CueRow> grillSheet() {
  static const std::vector<rt::CueRow> sheet{{1, {hold()}}, {10, {hold()}}, {20, {hold()}}};
  return sheet;
}

void addGrill(rt::ClassLibrary& lib) {
  std::vector<rt::Shape> lock;
  for (int f = 1; f <= kLockFrames; ++f)
    lock.push_back(kit::onFrames(rect(-6, -8 + 4 * (f - 1), 12, 12, c::kSteel, c::kDark, 1), f, f));
  rt::ClassDef lockDef =
      kit::makeClass("anim_31_lock", kLockFrames, kit::art(lib, std::move(lock)));
  lockDef.cues = kit::stopOnFirstFrame();
  lib.add(std::move(lockDef));
  std::vector<rt::Shape> bars;
  for (int f = 1; f <= kGrillFrames; ++f) {
    const double dx = f >= 11 ? ((f % 2) ? 3 : -3) : 0;  // rattling
    const double open = f >= 2 && f <= 10 ? 0.1 * (f - 1) : 0;
    // The door swings out on its left hinge: seen edge-on, its bars close up beside the cage.
    for (int i = 0; i < 6; ++i)
      bars.push_back(kit::onFrames(
          rect(-60 + i * 22 * (1 - open) - 30 * open + dx, -96, 4, 92, c::kSteel), f, f));
  }
  rt::ClassDef grill = kit::makeClass(
      "anim_31_grill", kGrillFrames, kit::art(lib, std::move(bars)),
      {kit::place("boxx", "anim_31_lock", kit::At(54, -50), kit::Frames(1, kGrillFrames))});
  grill.cues = grillSheet();
  lib.add(std::move(grill));
}

}  // namespace

void addCage(rt::ClassLibrary& lib) {
  addGrill(lib);
  // The back wall, barred like the door, so that the cage reads as one with its door open.
  std::vector<rt::Shape> back{rect(-66, -100, 132, 100, {40, 36, 40}, c::kDark, 2)};
  for (int i = 0; i < 6; ++i) back.push_back(rect(-50 + i * 20, -96, 3, 92, {92, 96, 104}));
  lib.add(kit::makeClass("anim_31_cageBack", 1, kit::art(lib, std::move(back))));
  lib.add(kit::makeClass("anim_31_cageFront", 1,
                         kit::art(lib, {rect(-70, -106, 140, 8, c::kSteel, c::kDark, 1),
                                        rect(-70, -4, 140, 6, c::kSteel, c::kDark, 1),
                                        kit::traced(kit::label(lib, -40, -122, 80, 12, "CAGE", 10,
                                                               kit::cast::kInk))})));
  rt::ClassDef piece = kit::makeClass(
      "Symbol89_1103", kPieceFrames, {},
      {kit::place("boxx", "whiskyMc_1copy2_1104", kit::At(0, 0), kit::Frames(1, kDogOut - 1))});
  piece.cues = pieceSheet();
  lib.add(std::move(piece));
  lib.add(kit::makeClass(
      "anim_31_cage", 1, {},
      {kit::place("cageBack", "anim_31_cageBack", kit::At(0, 0), kit::Frames(1, 1)),
       kit::place("dog", "Symbol89_1103", kit::At(0, 0), kit::Frames(1, 1)),
       kit::place("grill", "anim_31_grill", kit::At(0, 0), kit::Frames(1, 1)),
       kit::place("cageFront", "anim_31_cageFront", kit::At(0, 0), kit::Frames(1, 1))}));
}

}  // namespace qm::scenes
