// Kill 14, the chainsaw: the killer comes at Lisa with the chainsaw, starts it, trips over the
// dog and falls on it; Lisa picks it up from the floor and finishes him.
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

constexpr int kFrames = 776;
constexpr int kBloodFrames = 8, kBloodShown = 7;

std::span<const rt::CueRow> sheet() {
  static const std::vector<rt::CueRow> rows{
      {1, {below("shells", "anims")}},
      {12, {lisaFace(5)}},
      {93, {wait()}},
      {94, {sound(14), sound(690)}},
      {104, {wait()}},
      {135, {lisaFace(16)}},
      {184, {wait()}},
      {202, {wait()}},
      {236, {wait()}},
      {364, {sound(298), sound(298)}},
      {398, {sound(296)}},
      {414, {steadyShake(7), killer(2), sound(20), sound(290), sound(300), sound(302)}},
      {443, {lisaFace(11)}},
      {459, {sound(18), sound(284), sound(248), sound(248)}},
      {529, {steadyShake(0), shake(8), killer(4), sound(304)}},
      {549, {wait()}},
      {550, {sound(288), sound(292)}},
      {554, {floorBlood(), steadyShake(6)}},
      {555, {screenBlood(1, 5)}},
      {570, {floorBlood()}},
      {571, {screenBlood(1, 5)}},
      {590, {floorBlood()}},
      {591, {screenBlood(1, 5)}},
      {610, {floorBlood()}},
      {611, {screenBlood(1, 5)}},
      {631, {floorBlood()}},
      {632, {screenBlood(1, 5)}},
      {637, {floorBlood()}},
      {638, {screenBlood(1, 5)}},
      {662, {floorBlood()}},
      {663, {screenBlood(1, 5)}},
      {688, {floorBlood()}},
      {689, {screenBlood(1, 5)}},
      {702, {floorBlood()}},
      {703, {screenBlood(1, 5)}},
      {708,
       {childGotoStop("bloodCustom", kBloodShown), sound(294), sound(286), sound(74),
        steadyShake(0)}},
      {724, {wait()}},
      {735, {sound(710)}},
      {755, {wait()}},
      {kFrames, {sound(288), sound(294), sound(702, 3), end(), wait()}},
  };
  return rows;
}

// Lisa's pose at 50 ends the wait at 93; the machete clip, from frame 1, ends 104, 184 and
// 202 with its resumes at 145, 258 and 435, and 236 with the 435 of its first repeat of
// part 1; its part 4 ends 549. The killer's second clip at 680 ends 724 at its frame 55, and
// Lisa's chainsaw pick-up at 725 sends it part 1 on her frame 18 and ends 755 at her 112. The
// machete's chainsaw trigger at its 205 starts the level's chainsaw, which then listens no
// more; Lisa's at her 18 starts the saw left in his chest, placed when he comes to lie still.
// The fight is right of the counter (820 to 980), which comes over the scene at its end. He
// walks at her swinging the saw and charges. The dog slips behind him, he stumbles
// back over it and falls with the running saw on his chest.
constexpr double kKillerX = 1200, kLisaX = 990, kBodyX = 1140;
// As he comes on she backs away and waits there, afraid, until he charges with the saw (443,
// her cold smile), where her pose's resume at its 58 comes while the scene plays on; once he
// lies under it she walks back to the saw, at his feet.
constexpr int kBacksOff = 120, kWaits = 150, kSawFalls = 443, kGoesBack = 690;
constexpr double kLisaBack = 930, kLisaAtSaw = kBodyX - 75;
// As he walks at her with the saw she backs away from him, and again from his blows, until the
// counter is at her back.
constexpr int kDodge1 = 185, kDodge2 = 300, kDodgeFor = 17;
constexpr double kDodgeBy = 32, kLisaCornered = kLisaBack - 2 * kDodgeBy;
// The dog slips round behind him while he swings the saw and watches from there; as he comes
// on it creeps up at his heels, he steps back into it and topples over it, and it bolts clear
// of his head before he lands.
constexpr int kDogGoes = 380, kDogWatches = 410, kDogCreeps = 470, kDogAtHeels = 500,
              kDogClear = 549;
// It bites at his trouser leg from kDogReach; its clip pulls it back to his heels as he
// staggers and backs it out to kDogSafe.
constexpr double kDogWatch = 1300, kDogHeels = kBodyX + 46, kDogReach = kDogHeels - 95,
                 kDogSafe = kDogReach + 240, kDogBehindHim = -22;
// Running past him it keeps well back, its paws clear above his feet.
constexpr int kDogPasses = kDogGoes + 19;
constexpr double kDogPassX = 1110, kDogFarBehind = -36;

std::vector<rt::Placement> children() {
  return {
      cam(kFrames, {keyAt(1, At(1010, 530), 0.6), keyAt(414, At(1090, 545), 0.5),
                    keyAt(kFrames, At(1125, 550), 0.5)}),
      kit::place("bloodCustom", "anim_14_bloodCustom", At(kBodyX + 60, kFloor),
                 kit::Frames(1, kFrames)),
      actor("dog_1", "whiskyMc_1_419", 1, kDogGoes - 1, 790),
      actor("dog_1", "dog_trots", kDogGoes, kDogWatches - 1,
            {keyAt(kDogGoes, At(790, kFloor)),
             keyAt(kDogPasses, At(kDogPassX, kFloor + kDogFarBehind)),
             keyAt(kDogWatches - 1, At(kDogWatch, kFloor + kDogBehindHim))}),
      actor("dog_1", "whiskyMc_1_419", kDogWatches, kDogCreeps - 1,
            {keyAt(kDogWatches, At(kDogWatch, kFloor + kDogBehindHim), 1, true)}),
      actor("dog_1", "dog_trots", kDogCreeps, kDogAtHeels - 1,
            {keyAt(kDogCreeps, At(kDogWatch, kFloor + kDogBehindHim), 1, true),
             keyAt(kDogAtHeels - 1, At(kDogReach, kFloor), 1, true)}),
      actor("dog_1", "dog_trips_killer", kDogAtHeels, kDogClear - 1,
            {keyAt(kDogAtHeels, At(kDogReach, kFloor), 1, true)}),
      actor("dog_2", "whiskyMc_1_419", kDogClear, kFrames,
            {keyAt(kDogClear, At(kDogSafe, kFloor), 1, true)}),
      actor("killer_1", "killer_machete_850", 1, 549,
            {keyAt(1, At(kKillerX + 60, kFloor)), keyAt(200, At(kKillerX, kFloor)),
             keyAt(445, At(kKillerX, kFloor)), keyAt(478, At(kBodyX - 20, kFloor)),
             keyAt(529, At(kBodyX - 20, kFloor)), keyAt(545, At(kBodyX, kFloor))}),
      actor("", "killer_killed_chainsaw__864", 550, 679, kBodyX),
      actor("killer_1", "killer_killed_chainsaw_part2_868", 680, kFrames, kBodyX),
      actor("", "killer_corps1copy9_865", 680, kFrames, kBodyX),
      actor("lisa_1", "lisa_walk_631", 1, 49,
            {keyAt(1, At(kLisaX - 100, kFloor)), keyAt(49, At(kLisaX, kFloor))}),
      actor("lisa_1", "lisa_ob_chainsaw__849", 50, kBacksOff - 1, kLisaX),
      actor("lisa_1", "lisa_walkreverse_566", kBacksOff, kWaits - 1,
            {keyAt(kBacksOff, At(kLisaX, kFloor)), keyAt(kWaits - 1, At(kLisaBack, kFloor))}),
      actor("lisa_1", "lisa_standidle_1112", kWaits, kDodge1 - 1, kLisaBack),
      actor("lisa_1", "lisa_walkreverse_566", kDodge1, kDodge1 + kDodgeFor - 1,
            {keyAt(kDodge1, At(kLisaBack, kFloor)),
             keyAt(kDodge1 + kDodgeFor - 1, At(kLisaBack - kDodgeBy, kFloor))}),
      actor("lisa_1", "lisa_standidle_1112", kDodge1 + kDodgeFor, kDodge2 - 1,
            kLisaBack - kDodgeBy),
      actor("lisa_1", "lisa_walkreverse_566", kDodge2, kDodge2 + kDodgeFor - 1,
            {keyAt(kDodge2, At(kLisaBack - kDodgeBy, kFloor)),
             keyAt(kDodge2 + kDodgeFor - 1, At(kLisaCornered, kFloor))}),
      actor("lisa_1", "lisa_standidle_1112", kDodge2 + kDodgeFor, kSawFalls - 1, kLisaCornered),
      actor("lisa_1", "lisa_ob_chainsaw__849", kSawFalls, kGoesBack - 1, kLisaCornered),
      actor("lisa_1", "lisa_walkback_427", kGoesBack, 724,
            {keyAt(kGoesBack, At(kLisaCornered, kFloor)), keyAt(724, At(kLisaAtSaw, kFloor))}),
      actor("lisa_2", "lisa_pickbottom_chainsaw__872", 725, kFrames, kLisaAtSaw),
  };
}

}  // namespace

void addScene14(rt::ClassLibrary& lib) {
  namespace c = kit::cast;
  // The pool of blood under the killer: empty on frame 1, its last stage on frame 7.
  std::vector<rt::Shape> pool;
  for (int f = 2; f <= kBloodFrames; ++f)
    pool.push_back(kit::onFrame(kit::ellipse(-12 * f, -4 - f, 24 * f, 8 + 2 * f, c::kBlood), f));
  rt::ClassDef blood = kit::makeClass("anim_14_bloodCustom", kBloodFrames, kit::art(lib, pool));
  blood.cues = kit::stopOnFirstFrame();
  lib.add(std::move(blood));
  lib.add(sceneClip(lib, {"anim_14", kFrames, "", 0, 0, sheet(), children()}));
}

}  // namespace qm::scenes
