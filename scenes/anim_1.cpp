// Kill 1, the shotgun: Lisa takes the shotgun and fires twice; the killer's clips and the
// blood follow each shot. No cue reaches the killer: his clips play by themselves.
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

constexpr int kFrames = 910;

std::span<const rt::CueRow> sheet() {
  static const std::vector<rt::CueRow> rows{
      {99, {wait()}},
      {104, {lisaFace(11)}},
      {135, {wait()}},
      {263, {lisaFace(12)}},
      {281, {lisa(0)}},
      {317, {lisa(1)}},
      {328, {wait()}},
      {331, {toggle("sinkBlood")}},
      {375, {sound(506)}},
      {411, {sound(566)}},
      {425, {lisa(2)}},
      {426, {sound(58), sound(532), shirtBlood(3), spray("killer_shot.blood_1", 15, 5, -15, 0)}},
      {467, {sound(568)}},
      {515, {lisa(3)}},
      {559, {lisa(4)}},
      {569, {lisa(4)}},
      {600, {lisa(5)}},
      {661, {wait()}},
      {665, {lisaFace(2)}},
      {709, {lisa(6), lisaFace(8)}},
      {741, {wait()}},
      {786, {lisa(7)}},
      {816, {wait()}},
      {817,
       {sound(48), sound(62), sound(524), shirtBlood(5),
        spray("killer_shot.blood_2", 20, 15, -20, 0)}},
      {868, {wait()}},
      {902, {lisa(8)}},
      {906, {wait()}},
      {910, {sound(678), end(), wait()}},
  };
  return rows;
}

// The scene's pace before Lisa comes back with the gun: it resumes the waits at 99 and 135 as
// they come, while the killer scrubs at the chair she was tied to. The second death copy,
// placed at the second shot, resumes the wait at 868.
std::span<const rt::CueRow> paceSheet() {
  static const std::vector<rt::CueRow> rows{{99, {resume()}}, {135, {resume(), hold()}}};
  return rows;
}

constexpr int kPicked = 70;  // her pick-up has the gun in hand and holds
constexpr double kKillerX = 655, kKillerY = kFloor - 40;   // past the chair, behind the traps
constexpr double kScrubX = 619, kScrubY = kFloor + 7;      // at the chair, left of the traps
constexpr double kLisaX = 198, kBehindCage = kFloor - 98;  // under the gun, behind the cage
constexpr double kHop = 28;  // she springs up to the gun to take it off the wall

std::vector<rt::Placement> children() {
  return {
      cam(kFrames, {keyAt(1, At(450, 470), 0.8), keyAt(425, At(540, 480), 0.6),
                    keyAt(kFrames, At(540, 470), 0.7)}),
      actor("dog_1", "whiskyMc_1_419", 1, kFrames, 320),
      kit::place("", "anim_1_pace", At(0, 0), kit::Frames(1, 135)),
      // Bent over the chair's back, his rag on its top rail; startled, he backs off behind the
      // traps.
      actor("", "killer_busy_leadin", 1, 280, {keyAt(1, At(kScrubX, kScrubY))}),
      actor("", "killer_surprisedback_444", 281, 424,
            {keyAt(281, At(kScrubX, kScrubY)), keyAt(287, At(kScrubX + 4, kKillerY + 16)),
             keyAt(293, At(kKillerX, kKillerY))}),
      actor("killer_shot", "killer_killed_shotgun__457", 425, 816,
            {keyAt(425, At(kKillerX, kKillerY))}),
      actor("killer_shot", "killer_killed_shotgun_copy_480", 817, kFrames,
            {keyAt(817, At(kKillerX, kKillerY))}),
      // She takes the gun off the wall from behind the cage, and comes round it on the floor in
      // front of the glove and of the dog.
      actor("lisa_1", "lisa_pickback_shotgun__436", 1, kPicked,
            {keyAt(1, At(kLisaX, kBehindCage)), keyAt(8, At(kLisaX, kBehindCage)),
             keyAt(14, At(kLisaX, kBehindCage - kHop)), keyAt(17, At(kLisaX, kBehindCage - kHop)),
             keyAt(24, At(kLisaX, kBehindCage))}),
      actor("lisa_1", "lisa_walk_shotgun__443", kPicked + 1, 230,
            {keyAt(kPicked + 1, At(kLisaX, kBehindCage)), keyAt(88, At(226, kBehindCage + 4)),
             keyAt(104, At(238, kFloor - 56)), keyAt(140, At(320, kFloor + 14)),
             keyAt(185, At(380, kFloor + 14)), keyAt(230, At(430, kFloor))}),
      actor("lisa_1", "lisa_walkreverse_shotgun__479", 231, 280,
            {keyAt(231, At(430, kFloor)), keyAt(280, At(380, kFloor))}),
      actor("lisa_1", "lisa_ob_shotgun__439", 281, kFrames, 380),
  };
}

}  // namespace

void addScene1(rt::ClassLibrary& lib) {
  rt::ClassDef pace = kit::makeClass("anim_1_pace", 135);
  pace.cues = paceSheet();
  lib.add(std::move(pace));
  lib.add(sceneClip(lib, {"anim_1", kFrames, "the shotgun", 450, 300, sheet(), children()}));
}

}  // namespace qm::scenes
