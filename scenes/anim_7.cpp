// Kill 7, the whip, the hot tar and the feathers. Lisa takes the whip and the feather bag,
// whips the killer, pours the tar and throws the feathers, lights a torch in the oven, burns
// him and whips him again; then a second pour.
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

constexpr int kFrames = 1228;
constexpr double kKillerX = 780;
// Tied between the posts he stands this far right of it, his feet clear of the traps before him.
constexpr double kTiedX = kKillerX + 20;
// Where she stands: on the floor behind the bear traps' row (640 to 765), her feet clear of them,
// the pot and the torch in reach of him; she whips him from a lash's length away.
constexpr double kStrikeX = 712, kBehindTraps = kFloor - 40, kLash = 126;
// The posts stand back, behind the traps and her.
constexpr double kPosts = kFloor - 44, kPostGap = 15;
constexpr int kAtStrike = 186;           // the whip taken up once she stands there
// The whip's frame she lets the sack drop at, and the scene frame she takes it up again.
constexpr int kDropSack = 124, kTakeSack = 491;
constexpr int kSteps = 1166;             // she steps back from his body
constexpr int kBackOff = kSteps + 12;    // once she has lowered the pot
constexpr double kLieX = kKillerX + 88;  // lying, his feet clear of the traps; he burns there
// The whip she lays down to light the torch lies an arm's reach before where she stands to whip
// him lying, so that her hand, bent to it, takes it up there.
constexpr double kWhipDownX = kLieX - kLash;
constexpr int kBurnt = 1156;             // the fire kills him
// The second pour: the scene waits at kPourSwing while she swings the pail at his face, and plays
// on once its tar has hit him (kPourHits); the pail's mouth is here as it strikes.
constexpr int kPourSwing = 1095, kPourHits = kPourSwing + 1;
constexpr rt::Vec2 kPailMouth{812, 550};
// The stepladder under the oven's door, and the height of its top over the floor.
constexpr double kLadderX = 505, kLadderTop = 98;

std::span<const rt::CueRow> sheet() {
  static const std::vector<rt::CueRow> rows{
      {15, {lisaFace(5)}},
      {118, {obHand(9), levelHide("shelf.whip"), sound(172)}},
      {156, {obHand(14), toggle("featherBag")}},
      {163, {wait()}},
      {198, {lisaFace(10)}},
      {335, {toggle("hotTar"), obHand(13)}},
      {339, {wait()}},
      {399, {wait()}},
      {400, {spray("blood_1", 20, 10, -15, 0)}},
      {448, {killer(99)}},
      {450, {wait()}},
      {479, {wait()}},
      {484, {lisa(2), sound(564)}},
      {508, {killer(2)}},
      {547, {killer(4)}},
      {565, {killer(4)}},
      {571, {killer(4)}},
      {593, {killer(5)}},
      {636, {killer(7)}},
      {643, {killer(7)}},
      {666, {killer(7), playChild("featherChoke"), sound(592)}},
      {671, {wait()}},
      {724, {wait()}},
      {726, {steadyShake(8)}},
      {741, {wait()}},
      {777, {steadyShake(3)}},
      {793, {steadyShake(8)}},
      {856, {obHand(0), steadyShake(0)}},
      {874, {wait()}},
      {880, {wait()}},
      {894, {wait()}},
      {974, {wait()}},
      {987, {wait()}},
      {1084, {lisa(1)}},
      {1095, {wait()}},
      {1156, {killer(6)}},
      {kFrames, {end(), wait()}},
  };
  return rows;
}

// Who ends each wait: the bottom pick-up 163; the whip 339 and 399 (its resumes at 203 and
// 301); the tar's first blow 450; the surprised killer 479; the torch 671; the burn 724 and
// 741; the whip again, shown a second time, 874 to 987; the second pour 1095. The whip sends
// the killer's part 4 at scene frame 420; the whip death gives way to the tar at 429, before its
// part 4 reaches the steady shake at its frame 87 that only its frame 149 would end.
std::vector<rt::Placement> children() {
  const At spot(kStrikeX, kBehindTraps), stepIn(kStrikeX + 60, kBehindTraps);
  const At again(kLieX - kLash - 36, kBehindTraps);  // a lash from him lying, by the bucket
  const At closing(kStrikeX - 16, kBehindTraps);
  const At byBucket(kKillerX - kLash + 2, kBehindTraps);
  // At the foot of the stepladder under the oven, up its treads, and on its top, her hands at
  // the oven's door.
  const At belowOven(kLadderX + 42, kBehindTraps), onLadder(kLadderX, kBehindTraps - kLadderTop);
  const At tread1(kLadderX + 6, kBehindTraps - 30), tread2(kLadderX + 2, kBehindTraps - 62);
  const At whipping(kKillerX - kLash, kBehindTraps);
  const At standing(kTiedX, kFloor), lying(kLieX, kFloor), burning(kLieX, kFloor);
  const At loose(kKillerX + 28, kFloor);  // torn from the posts, his feet clear of the traps
  // Under the whip's hook and the sack's on the wall, clear of the chair.
  const At shelf(686, kBehindTraps), bag(636, kBehindTraps);
  return {
      // Lisa and the killer side by side, the floor he falls on above the skip button.
      // Up and over to the oven while she lights the torch at it.
      cam(kFrames, {keyAt(1, At(600, 700), 0.6), keyAt(163, At(750, 540), 0.62),
                    keyAt(593, At(750, 540), 0.62), keyAt(608, At(710, 515), 0.62),
                    keyAt(666, At(710, 515), 0.62), keyAt(700, At(750, 540), 0.62),
                    keyAt(kFrames, At(750, 540), 0.62)}),
      kit::place("", "anim_7_stepladder", kit::At(kLadderX, kBehindTraps), kit::Frames(1, kFrames)),
      // The dog stands on the log pile before the stepladder, clear of Lisa's way to it.
      actor("dog_1", "whiskyMc_1_419", 1, kFrames, {keyAt(1, At(486, kFloor - 16))}),
      // The posts he is tied between until the tar, standing behind the traps and close at his
      // sides, clear of the table's top; he tears loose from them and they stand on.
      kit::place("rope", "anim_7_rope", kit::At(kTiedX - kPostGap, kPosts),
                 kit::Frames(1, kFrames)),
      kit::place("rope_2", "anim_7_rope", kit::At(kTiedX + kPostGap, kPosts),
                 kit::Frames(1, kFrames)),
      actor("killer_1", "killer_killed_whip__687", 1, 428, kTiedX),
      actor("killer_1", "killer_killed_hottar_part_1_651", 429, 450, kTiedX),
      actor("killer_1", "killer_surprised_hottar__657", 451, 479, kTiedX),
      // Torn loose he runs clear of the traps, falls (from 593) where he lies clear of them, his
      // head between the table's legs, and gets up burning there (725 to 729), a step from her
      // torch.
      actor("killer_1", "killer_chargerunning_hottar__660", 480, kBurnt - 1,
            {keyAt(480, standing), keyAt(490, loose), keyAt(600, loose), keyAt(615, lying),
             keyAt(725, lying), keyAt(729, burning)}),
      // Burnt to death from 1156: he sinks from his knees onto his back where he lay.
      actor("killer_1", "killer_burnsdown_hottar", kBurnt, kFrames, kLieX),
      // On his welts where the last lash lands, small enough that the drops fall about him.
      kit::place("blood_1", "bloodDropEmitter", kit::At(kTiedX + 2, kFloor - 86),
                 kit::Frames(400, kFrames), 0.18, 0.18),
      // The feathers fly out of the sack she swings at him: the burst turned to blow rightwards,
      // small enough that they settle on the floor about him.
      kit::keyed("featherAnim", "anim_7_featherAnim", kit::Frames(1, kFrames),
                 {keyAt(1, At(kKillerX - kLash + 46, kFloor - 95), 0.5, true)}),
      // Emptied, dropped behind her on the floor, its spilt feathers clear of the traps.
      kit::place("featherBag", "anim_7_featherBag", kit::At(kKillerX - kLash - 36, kBehindTraps),
                 kit::Frames(1, kFrames)),
      // The bucket she sets down before her, until she takes it up there for the second pour;
      // the whip she lays down to light the torch, until she takes it up again, and lets drop
      // for the second pour; the bucket she drops once he is dead.
      kit::place("", "anim_7_bucketDown", kit::At(kKillerX - kLash + 30, kBehindTraps + 2),
                 kit::Frames(kTakeSack - 3, 1050)),
      kit::place("", "anim_7_whipDown", kit::At(kWhipDownX, kBehindTraps + 2),
                 kit::Frames(595, 858)),
      kit::place("", "anim_7_whipDown", kit::At(kKillerX - kLash + 20, kBehindTraps + 2),
                 kit::Frames(1047, kFrames)),
      kit::place("", "anim_7_bucketDropped", kit::At(kStrikeX + 70, kBehindTraps + 2),
                 kit::Frames(kBackOff, kFrames)),
      // The torch she drops once he burns, to take the whip up again.
      kit::place("", "anim_7_torchDropped", kit::At(kLieX - kLash - 4, kBehindTraps + 2),
                 kit::Frames(856, kFrames)),
      // The full sack she drops by her feet as she whips him, until she takes it up again.
      kit::place("", "anim_7_sackDropped", kit::At(kKillerX - kLash - 16, kBehindTraps + 2),
                 kit::Frames(kAtStrike - 1 + kDropSack, kTakeSack)),
      // At his mouth as he lies choking.
      kit::place("featherChoke", "anim_7_featherChoke", kit::At(kKillerX + 60, kFloor - 30),
                 kit::Frames(1, kFrames)),
      actor("lisa_1", "lisa_walk_631", 1, 100, {keyAt(1, At(600, kFloor)), keyAt(100, shelf)}),
      actor("lisa_1", "lisa_pickbackup_646", 101, 136, {keyAt(1, shelf)}),
      actor("lisa_1", "lisa_pickbackbottom_647", 137, 163, {keyAt(137, shelf), keyAt(150, bag)}),
      // She steps behind the traps towards him before the first crack, in to him for the pour
      // after the last (her frames 305 to 322) and back; there she throws the feathers and
      // lights the torch.
      actor("lisa_1", "lisa_walk_whip", 164, kAtStrike - 1,
            {keyAt(164, bag), keyAt(kAtStrike - 1, whipping)}),
      actor("lisa_1", "lisa_ob_whip__675", kAtStrike, 450,
            {keyAt(kAtStrike, whipping), keyAt(403, whipping), keyAt(420, spot), keyAt(436, spot),
             keyAt(450, whipping)}),
      actor("lisa_1", "lisa_whip_wait", 451, 483, {keyAt(1, whipping)}),
      actor("lisa_1", "lisa_ob_hottar__648", 484, 592, {keyAt(1, whipping)}),
      // She runs to the stepladder under the oven, climbs it and opens the oven's door, takes the
      // torch lit from the fire, climbs down and runs at him with it.
      actor(
          "lisa_1", "lisa_ob_torsh__670", 593, 671,
          {keyAt(593, whipping), keyAt(605, belowOven), keyAt(608, tread1), keyAt(611, tread2),
           keyAt(614, onLadder), keyAt(660, onLadder), keyAt(663, tread2), keyAt(666, belowOven)}),
      actor("lisa_1", "lisa_run_torch", 672, 704, {keyAt(672, belowOven), keyAt(704, closing)}),
      actor("lisa_1", "lisa_ob_torsh_part2_674", 705, 790,
            {keyAt(705, closing), keyAt(722, stepIn)}),
      actor("lisa_1", "lisa_walkreverse_torch", 791, 849, {keyAt(791, stepIn), keyAt(849, again)}),
      actor("lisa_1", "lisa_whip_takeUp", 850, 864, {keyAt(1, again)}),
      actor("lisa_1", "lisa_ob_whip__675", 865, 1029, {keyAt(1, again)}),
      actor("lisa_1", "lisa_whip_takeBucket", 1030, 1083,
            {keyAt(1030, again), keyAt(1040, byBucket), keyAt(1066, byBucket), keyAt(1078, again)}),
      // And steps in again to pour the second pot over him.
      actor("lisa_1", "lisa_ob_hottar__648", 1084, kSteps - 1,
            {keyAt(1084, again), keyAt(1110, stepIn)}),
      // The second pour gushes from the pail over his face and runs down him; the fire flares
      // up on him from the tar and burns him to death.
      kit::place("", "anim_7_tarPour", kit::At(kPailMouth.x, kPailMouth.y),
                 kit::Frames(kPourSwing, kBurnt - 1)),
      kit::keyed("", "pieceFlame", kit::Frames(kPourHits, kBurnt + 2),
                 {keyAt(kPourHits, At(kPailMouth.x + 30, kPailMouth.y + 46), 0.2),
                  keyAt(kPourHits + 14, At(kPailMouth.x + 30, kPailMouth.y + 46), 1.4),
                  keyAt(kBurnt + 2, At(kPailMouth.x + 40, kPailMouth.y + 64), 0.8)}),
      // He is dead: she lowers the pot, lets the bucket drop and backs away from him as he burns
      // out.
      actor("lisa_1", "lisa_tar_lowers", kSteps, kBackOff - 1, {keyAt(1, stepIn)}),
      actor("lisa_1", "lisa_walkreverse_emptyHanded", kBackOff, kFrames,
            {keyAt(kBackOff, stepIn), keyAt(kFrames, At(kStrikeX - 20, kBehindTraps))}),
  };
}

}  // namespace

void addScene7(rt::ClassLibrary& lib) {
  lib.add(sceneClip(
      lib, {"anim_7", kFrames, "the whip, the tar, the feathers", 700, 320, sheet(), children()}));
}

}  // namespace qm::scenes
