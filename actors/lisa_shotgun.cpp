// Lisa fires the shotgun twice; between the shots the level's shells turn.
#include <vector>

#include "actors/figures.h"
#include "actors/groups.h"
#include "content/art_kit.h"
#include "content/cue_vocabulary.h"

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

void addShotgunArt(rt::ClassLibrary& lib) {
  namespace c = kit::cast;
  rt::ClassDef gun =
      kit::makeClass("lisa_shotgun_art", 3,
                     kit::art(lib, {kit::rect(0, -4, 60, 8, c::kDark, c::kSteel, 1),
                                    kit::onFrames(kit::rect(20, 4, 14, 6, c::kWood), 2, 2),
                                    kit::onFrames(kit::ellipse(58, -8, 16, 16, c::kFire), 3, 3)}));
  gun.cues = kit::stopOnFirstFrame();
  lib.add(std::move(gun));
}

}  // namespace

void addLisaShotgun(rt::ClassLibrary& lib) {
  addShotgunArt(lib);
  // Each part's label sits where the scene's next wait comes before the part's resume:
  // part_1 resumes 20 frames on, the scene waits 11 frames after sending it; part_8 sits
  // 16 frames before its resume at 78, the scene waiting 4 frames after sending it.
  lib.add(lisaClip(
      lib, {"lisa_ob_shotgun__439",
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
            {kit::place("shotgun", "lisa_shotgun_art", kit::At(18, -66), kit::Frames(1, 581))}}));
}

}  // namespace qm::actors
