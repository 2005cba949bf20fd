// The intro's dog cage, drawn as the level's (its door swinging open and the dog let out):
// its back, front and grill, and the cage piece that holds the caged dog
// and, on its second play, opens the cage and hands Lisa her last two parts.
#include <vector>

#include "content/art_kit.h"
#include "content/cue_vocabulary.h"
#include "scenes/groups.h"
#include "scenes/hooks.h"
#include "scenes/pieces/cage_art.h"

namespace qm::scenes {

using namespace qm::cues;
namespace cage = pieces::cage;

namespace {

constexpr int kPieceFrames = 310;
constexpr int kGrillFrames = 20;  // 2..10 the grill swings, 11..20 it rattles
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
  std::vector<rt::Shape> bars;
  std::vector<rt::Keyframe> lockAt;
  for (int f = 1; f <= kGrillFrames; ++f) {
    const double dx = f >= 11 ? ((f % 2) ? 3 : -3) : 0;  // rattling
    const double open = f >= 2 && f <= 10 ? (f - 1) / 9.0 : 0;
    for (rt::Shape& x : cage::door(lib, open, {dx, 0}))
      bars.push_back(kit::onFrames(std::move(x), f, f));
    const rt::Vec2 at = cage::lockOnDoor(open);
    lockAt.push_back(kit::keyAt(f, kit::At(at.x + dx, at.y)));
  }
  rt::Placement lock = kit::keyed("boxx", "anim_31_lock", kit::Frames(1, kGrillFrames), {});
  lock.keys = std::move(lockAt);
  rt::ClassDef grill = kit::makeClass("anim_31_grill", kGrillFrames, kit::art(lib, std::move(bars)),
                                      {std::move(lock)});
  grill.cues = grillSheet();
  lib.add(std::move(grill));
}

}  // namespace

void addCage(rt::ClassLibrary& lib) {
  addGrill(lib);
  // The dark inside and its bars are the piece's, under the dog: re-layered in front of the
  // opened cage, its back would hide what stands in it.
  lib.add(kit::makeClass("anim_31_cageBack", 1));
  std::vector<rt::Shape> front = cage::frame(0);
  front.push_back(kit::traced(kit::label(lib, -40, -122, 80, 12, "CAGE", 10, kit::cast::kInk)));
  lib.add(kit::makeClass("anim_31_cageFront", 1, kit::art(lib, std::move(front))));
  rt::ClassDef piece = kit::makeClass(
      "Symbol89_1103", kPieceFrames, kit::art(lib, cage::back(0)),
      {// done at the bars, the caged dog gives way to the one that waits about the cage
       kit::keyed("boxx", "whiskyMc_1copy2_1104", kit::Frames(1, kDogOut - 1),
                  {kit::scaleKey(1, 1), kit::scaleKey(2, 1, 0)}),
       kit::place("", "whiskyMc_waitsCaged", kit::At(0, 0), kit::Frames(2, kDogOut - 1))});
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
