// Kill 15, the scissors and the glove: Lisa takes the glove and the scissors and jumps the
// killer; four clips of his take the blades in turn until she runs back at him the last time.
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

constexpr int kFrames = 429;

std::span<const rt::CueRow> sheet() {
  static const std::vector<rt::CueRow> rows{
      {1,
       {above("log_1", "anims"), above("log_2", "anims"), above("log_3", "anims"),
        above("log_4", "anims"), above("log_5", "anims"), above("log_6", "anims"),
        above("lug", "anims"), above("axe", "anims"), above("stake", "anims")}},
      {11, {above("chair", "anims")}},
      {78, {toggle("glove"), obHand(12)}},
      {86, {lisaFace(10), obHand(0)}},
      {92, {wait()}},
      {98, {lisaFace(12), sound(306)}},
      {126,
       {below("log_1", "anims"), below("log_2", "anims"), below("log_3", "anims"),
        below("log_4", "anims"), below("log_5", "anims"), below("log_6", "anims"),
        below("lug", "anims"), below("axe", "anims"), below("stake", "anims"),
        below("chair", "anims"), lisaFace(13), sound(378), sound(20), sound(688)}},
      {134, {wait()}},
      {135,
       {sound(146), sound(146), sound(22), sound(64), sound(660), sound(532),
        set("faceKiller", 1)}},
      {139, {lisaFace(12)}},
      {143, {sound(606)}},
      {144, {wait()}},
      {153, {wait()}},
      {162, {wait()}},
      {167, {sound(194), sound(194), sound(26), sound(686), sound(534)}},
      {171, {lisaFace(13), sound(378), sound(14)}},
      {181, {wait()}},
      {194, {wait()}},
      {200, {lisaFace(11)}},
      {255, {sound(306), sound(720)}},
      {269, {killer(2)}},
      {285, {killer(3)}},
      {295, {wait()}},
      {334, {wait()}},
      {372, {floorBlood(), sound(660)}},
      {377, {screenBlood(3, 5)}},
      {381, {wait()}},
      {382, {spray("blood_1", 10, 5, -25, -15)}},
      {408, {wait()}},
      {kFrames, {end(), wait()}},
  };
  return rows;
}

// No clip of the killer's is on stage before 135: the first, his scissors loop, comes there
// and ends the waits at 144, 153 and 162 on its first three passes. Lisa's first jump at 84
// ends 92, her second section at 93 ends 134, her jump at 150 ends 181; the killer's second
// clip at 163 ends 194. His third clip, from 195, takes parts 2 and 3 from the scene and part
// 4 from Lisa's run back at 250, whose resumes at its 183 and 260 end 295 and 334. Her second
// run back at 340 sends it part 6 and ends 381; his last clip at 385 ends 408.
// Lisa keeps an arm's and a blade's length from him, so that the two stay two figures.
constexpr double kLisaFight = 1180, kLisaClose = 1195;
// Her last run back throws him down away from her (her part 6 to him lands at 345), so that he
// lies clear of her feet and she stabs down into his chest.
constexpr double kKillerX = 1280, kKillerDown = 1330, kLisaLast = 1250;
// Her run-back stabs reach him where he leans on the bench; thrown back off his feet, he
// falls back along the floor in front of its top and lands there on his back.
constexpr int kThrown = 345, kDown = 357;
// Rising from her last stab she steps back off his legs as he writhes.
constexpr int kStoodBack = 397;
constexpr double kLisaBack = 1228;

std::vector<rt::Placement> children() {
  return {
      cam(kFrames, {keyAt(1, At(1120, 530), 0.6), keyAt(135, At(1230, 545), 0.5),
                    keyAt(kFrames, At(1240, 550), 0.5)}),
      // Her last stab, in his chest as he lies.
      kit::place("blood_1", "bloodDropEmitter", At(kKillerDown - 24, kFloor - 34),
                 kit::Frames(382, kFrames)),
      // The struggle for the scissors kicks up dust behind the two of them, the blows' words
      // flying out above their heads; dust flies again as her run-back stab lands (her 44).
      kit::place("", "brawlClouds", At(kKillerX - 45, kFloor - 185), kit::Frames(135, 194), 1.3,
                 1.3),
      kit::place("", "brawlClouds", At(kKillerX - 20, kFloor - 175), kit::Frames(293, 300), 1.1,
                 1.1),
      actor("dog_1", "whiskyMc_1_419", 1, kFrames, 980),
      actor("", "killer_stand_leadin", 1, 83, kKillerX),
      actor("", "killer_fends_scissors", 84, 134, kKillerX),
      actor("killer_1", "killer_killed_scissors__880", 135, 162, kKillerX),
      actor("killer_1", "killer_killed_scissors_part2_883", 163, 194, kKillerX),
      actor("killer_1", "killer_killed_scissors_part3_889", 195, 384,
            {keyAt(195, At(kKillerX, kFloor)), keyAt(kThrown, At(kKillerX, kFloor)),
             keyAt(kDown, At(kKillerDown, kFloor))}),
      actor("killer_1", "killer_killed_scissors_part4_898", 385, kFrames, kKillerDown),
      actor("lisa_1", "lisa_walkback_glove__894", 1, 83,
            {keyAt(1, At(1040, kFloor)), keyAt(83, At(1130, kFloor))}),
      actor("lisa_1", "lisa_ob_scissors_jumpfirst_878", 84, 92, 1130),
      actor("lisa_1", "lisa_ob_scissors_part2_874", 93, 134, kLisaFight),
      actor("lisa_1", "lisa_run_scissors__877", 135, 149,
            {keyAt(135, At(kLisaFight, kFloor)), keyAt(149, At(kLisaClose, kFloor))}),
      actor("lisa_1", "lisa_ob_scissors_jump_886", 150, 181, kLisaClose),
      actor("lisa_2", "lisa_ob_scissors_part3_887", 182, 249, kLisaClose),
      actor("lisa_1", "lisa_runback_scissors_part1_893", 250, 339,
            {keyAt(250, At(1120, kFloor)), keyAt(300, At(kLisaClose, kFloor))}),
      actor("lisa_1", "lisa_runback_scissors_part2_896", 340, kFrames,
            {keyAt(340, At(1150, kFloor)), keyAt(345, At(kLisaClose, kFloor)),
             keyAt(385, At(kLisaLast, kFloor)), keyAt(kStoodBack, At(kLisaBack, kFloor))}),
  };
}

}  // namespace

void addScene15(rt::ClassLibrary& lib) {
  lib.add(sceneClip(lib, {"anim_15", kFrames, "", 0, 0, sheet(), children()}));
}

}  // namespace qm::scenes
