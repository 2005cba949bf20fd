// Lisa fires the shotgun twice; between the shots the level's shells turn.
#include <vector>

#include "actors/figures.h"
#include "actors/groups.h"
#include "content/art_kit.h"
#include "content/cue_vocabulary.h"
#include "content/prop_art.h"

namespace qm::actors {

using namespace qm::cues;

namespace {

std::span<const rt::CueRow> shotgunSheet() {
  static const std::vector<rt::CueRow> sheet{
      {41, {sound(46)}},
      {42, {childGotoStop("shotgun", 2)}},
      {47, {childGotoStop("shotgun", 1)}},
      {50, {sound(702)}},
      {60, {resume(), hold()}},
      {62, {sound(712)}},
      {66, {lisaFace(10)}},
      {78, {lisaFace(12), resume()}},
      {112, {lisaFace(17)}},
      {120, {hold()}},
      {121, {shake(20), flash(), sound(48)}},
      {125, {screenBlood(3, 20)}},
      {140, {lisaFace(4), hold()}},
      {155, {sound(50)}},
      {165, {lisaFace(2), hold()}},
      {170, {sound(52)}},
      {174, {childGotoStop("shotgun", 3)}},
      {199, {sound(710)}},
      {231, {sound(568)}},
      {249, {sound(708)}},
      {275, {lisaFace(5)}},
      {291, {lisaFace(20)}},
      {333, {lisaFace(2), sound(714)}},
      {353, {resume(), hold()}},
      {379, {rotateLevelChild("shells", 20)}},
      {380, {sound(66)}},
      {383, {rotateLevelChild("shells", 20), sound(568)}},
      {406, {rotateLevelChild("shells", -20)}},
      {409, {rotateLevelChild("shells", -20)}},
      {414, {lisaFace(11)}},
      {418, {resume(), hold()}},
      {424, {childGotoStop("shotgun", 3)}},
      {463, {sound(54)}},
      {470, {lisaFace(2)}},
      {485, {sound(54)}},
      {501, {sound(56)}},
      {502, {childGotoStop("shotgun", 1)}},
      {537, {lisaFace(17)}},
      {545, {shake(20), flash(), resume()}},
      {548, {screenBlood(3, 20)}},
      {559, {lisaFace(11)}},
      {562, {hold()}},
      {581, {hold()}},
  };
  return sheet;
}

// The gun in her hand, pointing along her forearm: frame 2 pumped (the fore-end drawn back),
// frame 3 open with a shell going in.
void addShotgunArt(rt::ClassLibrary& lib) {
  namespace c = kit::cast;
  std::vector<rt::Shape> s = kit::props::held(lib, kit::props::Object::Shotgun, 14, 72);
  s.push_back(kit::onFrame(kit::rect(-7, 16, 6, 14, {150, 110, 70, 255}, c::kDark, 1), 2));
  s.push_back(kit::onFrame(kit::rect(-3, 2, 5, 9, {190, 40, 30, 255}, c::kDark, 1), 3));
  s.push_back(kit::onFrame(kit::rect(-3, 9, 5, 3, {220, 180, 60, 255}), 3));
  rt::ClassDef gun = kit::makeClass("lisa_shotgun_art", 3, kit::art(lib, std::move(s)));
  gun.cues = kit::stopOnFirstFrame();
  lib.add(std::move(gun));
}

// Gun lowered, pumped, raised to aim; each shot kicks her back; she lowers it to reload and
// turns the shells, then aims down at him where he lies for the second shot.
Poses firing() {
  return {{1, "gunDown"},
          {40, "gunDown"},
          {42, "pump"},
          {47, "gunDown"},
          {60, "aim"},
          {120, "aim", rt::Ease::Hold},
          {121, "recoil", rt::Ease::Out},
          {132, "aim"},
          {141, "aim"},
          {160, "gunDown"},
          {166, "gunDown"},
          {174, "pump"},
          {199, "gunDown"},
          {231, "pump"},
          {260, "gunDown"},
          {353, "gunDown"},
          {370, "reachMid"},
          {383, "reachMid"},
          {395, "gunDown"},
          {406, "reachMid"},
          {418, "gunDown"},
          {424, "pump"},
          {463, "pump"},
          {485, "pump"},
          {502, "gunDown"},
          {537, "aimLow"},
          {544, "aimLow", rt::Ease::Hold},
          {545, "recoilLow", rt::Ease::Out},
          {556, "aimLow"},
          {581, "aimLow"}};
}

}  // namespace

void addLisaShotgun(rt::ClassLibrary& lib) {
  addShotgunArt(lib);
  // Each part's label sits where the scene's next wait comes before the part's resume:
  // part_1 resumes 20 frames on, the scene waits 11 frames after sending it; part_8 sits
  // 16 frames before its resume at 78, the scene waiting 4 frames after sending it.
  lib.add(lisaClip(lib, {"lisa_ob_shotgun__439",
                         581,
                         "shotgun",
                         shotgunSheet(),
                         {{"part_1", 40},
                          {"part_8", 62},
                          {"part_2", 121},
                          {"part_3", 141},
                          {"part_4", 166},
                          {"part_5", 200},
                          {"part_6", 370},
                          {"part_7", 420}},
                         {onHand("shotgun", "lisa_shotgun_art")},
                         firing()}));
}

}  // namespace qm::actors
