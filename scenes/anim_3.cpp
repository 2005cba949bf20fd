// Kill 3, the torture table: Lisa drags the knocked-out killer, the scene following her
// strokes; after a time skip she cranks the table.
#include <vector>

#include "content/art_kit.h"
#include "content/cue_vocabulary.h"
#include "scenes/groups.h"
#include "scenes/scene_kit.h"

namespace qm::scenes {

using namespace qm::cues;
using kit::At;
using kit::keyAt;

namespace {

constexpr int kFrames = 430;
constexpr int kDragEnd = 120;     // the drag leaves during the time skip
constexpr int kCrankFrom = 293;   // with the scene's killer 1, hers wins: he stays on the rack
constexpr double kCrankX = 1156;  // her crank's hub on the axle of the table's first wheel

std::span<const rt::CueRow> sheet() {
  static const std::vector<rt::CueRow> rows{
      {1, {killer(1)}},
      {18, {wait()}},
      {21, {wait()}},
      {110, {fadeOut(2)}},
      {120,
       {above("anims", "tortureTable"), toggle("tortureTable"), toggle("chair"), lisaFace(11)}},
      {195, {fadeIn()}},
      {293, {killer(1)}},
      {411, {wait()}},
      {422, {wait()}},
      {430, {sound(678, 3), lisaFace(11), end(), wait()}},
  };
  return rows;
}

std::vector<rt::Placement> children() {
  const double tableX = 1290;
  const double onBoard = 18;  // his head clear of her as she leans in to crank
  return {
      cam(kFrames, {keyAt(1, At(1000, 500), 0.7), keyAt(kDragEnd, At(1150, 500), 0.7),
                    keyAt(kDragEnd + 1, At(1260, 500), 0.6), keyAt(kFrames, At(1260, 500), 0.55)}),
      // Out of the way of the drag, then by the table's end.
      actor("dog_1", "whiskyMc_1_419", 1, kDragEnd, 790),
      actor("dog_1", "whiskyMc_1_419", kDragEnd + 1, kFrames, 1000),
      kit::place("sledgeHammer", "anim_3_sledgeHammer", kit::At(880, kFloor),
                 kit::Frames(1, kFrames)),
      kit::place("tortureTable", "anim_3_tortureTable", kit::At(tableX, 600),
                 kit::Frames(kDragEnd, kFrames)),
      actor("killer_1", "killer_killed_torturetable__534", 1, kFrames,
            {keyAt(1, At(1010, kFloor)), keyAt(kDragEnd, At(1150, kFloor)),
             keyAt(kDragEnd + 1, At(tableX + onBoard, 546)),
             keyAt(kFrames, At(tableX + onBoard, 546))}),
      // His ankles held up in her hands, a leg's length beyond his hips; he lies clear of the
      // counter and the hammer, and her feet clear of his legs.
      actor("lisa_1", "lisa_drag_521", 1, kDragEnd,
            {keyAt(1, At(1097, kFloor)), keyAt(kDragEnd, At(1237, kFloor))}),
      actor("lisa_1", "lisa_walk_631", kDragEnd + 1, kCrankFrom - 1,
            {keyAt(kDragEnd + 1, At(1245, kFloor)), keyAt(kCrankFrom - 1, At(kCrankX, kFloor))}),
      actor("lisa_1", "lisa_ob_torturetable__552", kCrankFrom, kFrames, kCrankX),
  };
}

}  // namespace

void addScene3(rt::ClassLibrary& lib) {
  lib.add(sceneClip(lib, {"anim_3", kFrames, "the torture table", 1150, 330, sheet(), children()}));
}

}  // namespace qm::scenes
