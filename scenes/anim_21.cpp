// The finale: Lisa breaks the trap door's lock, Patrick comes out and takes the katana, and
// the two of them fight the killer through four quick-time checks and a beat-up of four
// blows, until the killer dies on frame 1900. A miss holds the scene on its decision frame
// while the check opens the failure panel; the retry starts again at "skip_2".
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "content/art_kit.h"
#include "content/cue_vocabulary.h"
#include "core/game_root.h"
#include "core/gameplay/level_access.h"
#include "core/quick_time.h"
#include "scenes/finale.h"
#include "scenes/groups.h"
#include "scenes/level/level_layout.h"
#include "scenes/scene_kit.h"

namespace qm::scenes {

using namespace qm::cues;
using kit::At;
using kit::keyAt;

const std::array<finale::Decision, 4>& finale::decisions() {
  static const std::array<Decision, 4> table{{
      {{970, {patrick(5)}}, {970, {patrick(5), killer(12)}}},
      {{1073, {patrick(9)}}, {1073, {patrick(9), killer(13)}}},
      {{1120, {lisa(3)}}, {1120, {lisa(2), killer(9)}}},
      {{1341, {patrick(1)}}, {1341, {patrick(2), killer(2), dog(2)}}},
  }};
  return table;
}

namespace {

constexpr int kFrames = finale::kFrames;

// A hit sends the success part and plays on; a miss sends the check to its failure branch,
// sends the reaction and holds the frame.
template <std::size_t I>
void decide(rt::Clip& scene) {
  const finale::Decision& d = finale::decisions()[I];
  const finale::Check& check = finale::kChecks[I];
  core::GameRoot& g = core::gameRoot(scene);
  switch (core::decideCheck(g, scene.child(check.name))) {
    case core::Verdict::Hit:
      rt::runCues(scene, {&d.hit, 1}, check.decision);
      break;
    case core::Verdict::Miss:
      rt::runCues(scene, {&d.miss, 1}, check.decision);
      scene.stop();
      break;
    case core::Verdict::None:
      break;
  }
}

// Frame 1 after a failed check: the settings of frames 579 to 612, the banner the pick timer
// would have opened, the props as a normal arrival leaves them, and on to "skip_2".
void retryStart(rt::Clip& scene) {
  core::GameRoot& g = core::gameRoot(scene);
  if (g.fromFailCombo != 2 || g.rewindRuns()) return;
  g.fromFailCombo = 1;
  g.faceLisa = 11;
  g.facePatrick = 4;
  g.music = 8;
  g.changeMenu(5);
  if (rt::Clip* crowbar = core::levelChild(g, "crowbar")) crowbar->setVisible(false);
  if (rt::Clip* sword = core::levelChild(g, "sword")) sword->gotoAndStop(2);
  if (rt::Clip* lock = scene.child("lockk")) lock->gotoAndStop(lock->totalFrames());
  if (rt::Clip* mask = rt::childPath(scene, "trap.maskk")) mask->gotoAndStop(3);
  scene.gotoAndPlay(finale::kRetryLabel);
}

std::span<const rt::CueRow> sheet() {
  static const std::vector<rt::CueRow> rows{
      {1,
       {set("clothesPatrick", 2), patrickFace(16), toggle("guillotine"), toggle("sledgeHammer"),
        toggle("barrel"), toggle("propane"), toggle("tortureTable"), toggle("surgeryTools"),
        toggle("vice"), toggle("chair"), levelMove("chair", -60), hook("retry", &retryStart)}},
      {8, {lisaFace(8), sound(710)}},
      {82, {obHand(16), toggle("crowbar")}},
      {86, {wait()}},
      {148, {wait()}},
      {153, {lisaFace(2)}},
      {205, {childGotoPlay("trap", "part_1")}},
      {214, {wait()}},
      {218, {lisaFace(16)}},
      {241, {wait()}},
      {244, {sound(406)}},
      {327, {wait()}},
      {409, {wait()}},
      {411, {sound(672)}},
      {495, {wait()}},
      {500, {lisaFace(6), sound(708)}},
      {537, {sound(744)}},
      {563, {shake(5), patrick(1), sound(408), sound(44), obHand(1)}},
      {570, {wait()}},
      {579, {lisaFace(11)}},
      {605, {wait()}},
      {610, {music(8)}},
      {612, {patrickFace(4), sound(410)}},
      {709, {wait()}},
      {741, {patrick(2)}},
      {807, {patrick(3), killer(2)}},
      {873, {toggle("glove"), killer(4)}},
      {881, {patrick(0)}},
      {930, {wait()}},
      {934, {patrick(4)}},
      {970, {hook("decision 1", &decide<0>)}},
      {974, {shake(14), killer(6), floorBlood(), screenBlood(2, 10), sound(144, 3), sound(58, 4)}},
      {1003, {patrick(6)}},
      {1014, {killer(7)}},
      {1038, {patrick(8)}},
      {1073, {hook("decision 2", &decide<1>)}},
      {1078, {shake(15), killer(8), sound(28)}},
      {1120, {hook("decision 3", &decide<2>)}},
      {1124, {shake(14), killer(10), set("shots", 0), sound(22, 4)}},
      {1140, {partByShots("patrick", 0, 4, 5, 7), ifShotsOverGoto(6, "beatup_2")}},
      {1145,
       {sound(524, 8), shake(14), partByShots("killer", 0, 4, 8, 12), add("shots", 1),
        sound(144, 4), sound(58, 4)}},
      {1152, {ifShotsOverPart(6, "patrick", 10)}},
      {1163, {partByShots("lisa", 1, 5, 2, 3)}},
      {1168, {shake(14), killer(10), add("shots", 1), to("beatup_1")}},
      {1169, {kick(40), shake(20), sound(14)}},
      {1192, {wait()}},
      {1194, {sound(166)}},
      {1213, {steadyShake(7), sound(296), sound(302)}},
      {1225, {killer(1), dog(1)}},
      {1307, {steadyShake(0), shake(0), soundOnce(304)}},
      {1341, {hook("decision 4", &decide<3>)}},
      {1346, {wait()}},
      {1348, {sound(58), sound(60), sound(62), sound(64)}},
      {1362, {sound(168)}},
      {1390,
       {shake(20), killer(2), screenBlood(2, 10), toggle("chair"), sound(58), sound(60), sound(62),
        sound(64), sound(102), sound(98), sound(538)}},
      {1537, {wait()}},
      {1620, {killer(2)}},
      {1704, {wait()}},
      {1707, {screenBlood(2, 10), tailDead()}},
      {1900, {end(), wait()}},
  };
  return rows;
}

constexpr int kFirstBlow = 974;
constexpr double kTrapX = 1120, kKillerX = 1300, kPatrickX = 1190, kDogX = 965;
constexpr double kShort = 60;  // how far his fight's first blows stop short of the killer
constexpr double kPatrickOut = kTrapX + 85;  // where his climb leaves him, off the shut lid
constexpr double kKatanaLies = 1300;         // its hilt under his hand as he squats to it
constexpr int kTakesKatana = 280 + 34;       // his katana clip's frame 35
constexpr double kLisaAtTrap = 1030;  // left of the trap door's hinge, the lock in reach
constexpr double kLisaHeld = 1110;    // on Patrick's free side as his katana clip holds her
constexpr double kLisaWaits = 1018;   // while Patrick fights: between the dog and his blade
constexpr double kLisaStabs = 1374;   // behind the killer, his back in the scissors' reach
constexpr double kLisaNearer = 44;    // nearer than he: his body falls behind her feet
constexpr double kFront = 40;         // how much nearer she runs past them, in front of both
constexpr int kLisaTurns = 924;
constexpr double kLisaTurnsX = kLisaStabs + 70;  // past his back, where she turns to it
constexpr int kLisaBack = 632;
constexpr int kLisaWatches = 170;        // after her crowbar clip's resume (148)
constexpr int kTakesScissors = 900 + 3;  // her scissors run's frame 4
constexpr double kScissorsLie = 48;      // from her feet to her hand as she bends to them
constexpr double kBehindDog = 10;
constexpr int kDogRuns = 1391, kDogBites = 1425, kDogLets = 1600, kDogBack = 1636;
constexpr double kDogAtLeg = kKillerX - 40, kDogNearer = 22;
constexpr int kDogPasses = kDogLets + (kDogBack - kDogLets) * 2 / 5;  // going back past Patrick
constexpr double kDogWide = 48;
constexpr int kCheckShown = 20;    // frames after the decision: the success section to its end
constexpr int kGetsUp = 1255;      // up off the floor as Patrick comes at him for the uppercut
constexpr double kDownShort = 25;  // how much nearer Patrick he goes down, in Lisa's reach

// A check over its window and success frames, coming on screen kCheckLead frames before its
// decision; none spans the beat-up loop.
rt::Placement check(std::size_t i, double x, double y) {
  const finale::Check& c = finale::kChecks[i];
  const int from = c.decision - finale::kCheckLead;
  const int to = std::min(c.decision + kCheckShown,
                          c.decision < finale::kBeatUpFrom ? finale::kBeatUpFrom - 1 : kFrames);
  return kit::place(std::string(c.name), "KeyEventMc_7_1053", kit::At(x, y), kit::Frames(from, to));
}

rt::Placement prop(std::string name, std::string cls, double x, double y) {
  return kit::place(std::move(name), std::move(cls), kit::At(x, y), kit::Frames(1, kFrames));
}

// The scene's copy of a prop the level hides, where the level has it.
rt::Placement copy(std::string_view name) {
  const PropSpot* p = propSpot(name);
  return prop(std::string(name), "anim_21_" + std::string(name), p ? p->x : 0, p ? p->y : 0);
}

// A standing prop that nothing holds up, laid on its side on the floor where it stood.
rt::Placement laidDown(rt::Placement p) {
  const std::string_view name = std::string_view(p.className).substr(sizeof("anim_21_") - 1);
  const PropSpot* spot = propSpot(name);
  rt::Keyframe& k = p.keys.front();
  k.rotation = -90;
  if (spot) k.y = kFloor - spot->w / 2;
  return p;
}

// The crowbar on the floor at her feet from the frame she lets it go.
constexpr int kCrowbarFalls = 563;
rt::Placement dropped(rt::Placement p, double x, int from) {
  p.from = from;
  rt::Keyframe& k = p.keys.front();
  k.x = x;
  k.y = kFloor + 2;  // a little nearer than her feet
  k.rotation = 90;
  return p;
}

// The ending, once the last wait (1704) is over: the killer down on his back, Lisa runs on
// from behind him to the door and opens it with the key; Patrick follows her on the near side
// of his body.
// As he is thrown back she steps back out of his fall, clear of his head where he lies.
constexpr int kThrownBack = 1707, kStepsBack = 1732;
constexpr int kLastBlows = 1640;
constexpr double kGivesGround = 22;
constexpr double kLisaClear = kLisaStabs + 75;
constexpr int kRunsOff = 1784, kFollows = 1795, kAtTheDoor = 1850;
constexpr int kDoorOpens = kAtTheDoor + 38;  // her door clip's frame 39
constexpr double kLockX = 0.3;               // the door's lock, right of its middle by its width
constexpr double kKeyReach = 40;             // from her feet to the key in her reaching hand

std::vector<rt::Placement> children() {
  const double f = kFloor;
  const PropSpot* door = propSpot("door");
  const double atDoor = door ? door->x - door->w / 2 - 40 : kPatrickX;
  // where she unlocks it: at the foot of the door, her hand with the key at its lock
  const At atLock =
      door ? At(door->x + kLockX * door->w - kKeyReach, door->y + door->h / 2 + 2) : At(atDoor, f);
  return {
      cam(kFrames, {keyAt(1, At(1040, 540), 0.6), keyAt(84, At(1100, 560), 0.55),
                    keyAt(242, At(1160, 560), 0.6), keyAt(640, At(1220, 560), 0.6),
                    keyAt(900, At(1190, 560), 0.62), keyAt(kRunsOff, At(1210, 560), 0.62),
                    keyAt(kAtTheDoor, At(atDoor - 40, 545), 0.6),
                    keyAt(kFrames, At(atDoor - 40, 545), 0.6)}),
      // the scene's own copies of the props the level hides, where the level has them
      copy("barrel"),
      prop("casee", "anim_21_casee", 1460, f),
      // the level's chair is moved aside; clear of Lisa coming round the killer's back
      prop("chair", "anim_21_chair", 1440, f - 40),
      copy("guillotine"),
      copy("propane"),
      // farther than Patrick, who walks out in front of it and stops there
      laidDown(copy("sledgeHammer")),
      prop("trap", "basement_latchcopy_1009", kTrapX, f),
      prop("lockk", "anim_21_lock", kTrapX - 25, f - 8),
      prop("maskOff", "anim_21_maskOff", kKillerX, f - 140),
      // the first blow's pool spreading under him from the frame it lands
      kit::place("", "anim_21_poolSpreads", At(0, 0), kit::Frames(kFirstBlow, kFrames)),
      kit::place("", "anim_21_doorway", At(door ? door->x : 0, door ? door->y : 0),
                 kit::Frames(kDoorOpens, kFrames)),
      // Lisa
      // she runs in behind the dog, a step farther from the front of the floor
      actor("lisa_1", "lisa_run_1044", 1, 83,
            {keyAt(1, At(880, f - kBehindDog)), keyAt(70, At(1015, f - kBehindDog)),
             keyAt(83, At(kLisaAtTrap, f))}),
      actor("lisa_1", "lisa_ob_crowbar__1029", 84, 109, kLisaAtTrap),
      actor("lisa_1", "lisa_ob_crowbar__1029", 110, kLisaWatches - 1, kLisaAtTrap),
      // the lock broken, she watches Patrick climb out and take the katana
      actor("lisa_1", "lisa_finale_watches", kLisaWatches, 419, kLisaAtTrap),
      // she steps back from the fight, facing where she goes, and waits there, watching it
      actor("lisa_1", "lisa_run_1044", 606, kLisaBack - 1,
            {keyAt(606, At(kLisaHeld, f), 1, true),
             keyAt(kLisaBack - 1, At(kLisaWaits, f), 1, true)}),
      actor("lisa_1", "lisa_standidle_1112", kLisaBack, 709, kLisaWaits),
      actor("lisa_1", "lisa_standidle_1112", 710, 899, kLisaWaits),
      // the killer, behind Patrick so that his blade shows across him
      actor("killer_1", "killer_finale_rush", 606, 639,
            {keyAt(606, At(kKillerX + 330, f)), keyAt(639, At(kKillerX + 20, f))}),
      actor("killer_1", "killer_killed_katana_part2copy_1072", 640, 709, kKillerX),
      actor("killer_1", "killer_killed_katana__1048", 710, 1190, kKillerX),
      // reeling from the last blows he gives ground, so that Patrick's lunge runs him through
      // with his body clear of Patrick's
      actor("killer_1", "killer_killed_katana__1048", 1281, 1706,
            {keyAt(1281, At(kKillerX, f)), keyAt(kLastBlows, At(kKillerX, f)),
             keyAt(kLastBlows + 10, At(kKillerX + kGivesGround, f))}),
      actor("killer_1", "killer_killed_katana_part2copy2_1090", 1707, kFrames,
            {keyAt(1707, At(kKillerX + kGivesGround, f)),
             keyAt(1750, At(kKillerX + 30, f))}),  // thrown back
      // she stabs the killer in the back, facing Patrick over him, then steps back from his
      // fall and watches him die
      actor("lisa_1", "lisa_ob_scissorsfinal__1052", 1120, 1706,
            {keyAt(1120, At(kLisaStabs, f + kLisaNearer), 1, true)}),
      actor("lisa_1", "lisa_walkreverse_566", kThrownBack, kStepsBack - 1,
            {keyAt(kThrownBack, At(kLisaStabs, f + kLisaNearer), 1, true),
             keyAt(kStepsBack - 1, At(kLisaClear, f + kLisaNearer), 1, true)}),
      actor("lisa_1", "lisa_standidle_1112", kStepsBack, kRunsOff,
            {keyAt(kStepsBack, At(kLisaClear, f + kLisaNearer), 1, true)}),
      // the dog, nearer than Lisa and the killer
      actor("dog_1", "whiskyMc_1_419", 1, 709, kDogX),
      actor("dog_1", "whiskyMc_1_419", 710, kDogRuns - 1, kDogX),
      actor("dog_1", "whiskyMc_1_419", kDogBack, kFrames, kDogX),
      // Patrick
      actor("patrick_1", "patrick_walk_1031", 242, 279,
            {keyAt(242, At(kPatrickOut, f)), keyAt(279, At(1250, f))}),
      actor("patrick_1", "patrick_ob_katana__1032", 280, 329, 1250),
      actor("patrick_1", "patrick_ob_katana_part2_1035", 330, 419, 1250),
      actor("patrick_1", "patrick_ob_katana_part3_1037", 420, 605, 1150),
      actor("patrick_1", "anim_21_approach", 606, 639, 1150),
      actor("patrick_1", "patrick_walk_katana_part4copy_1058", 640, 709, kPatrickX),
      // his blows fall short of the killer until the first check's, which he lunges in with
      actor("patrick_1", "patrick_walk_katana_part4_1047", 710, 1280,
            {keyAt(710, At(kPatrickX - kShort, f)),
             keyAt(finale::kChecks[0].decision - 6, At(kPatrickX - kShort, f)),
             keyAt(finale::kChecks[0].decision + 5, At(kPatrickX, f))}),
      // with the scissors she dashes along the front of the floor, nearer than Patrick and the
      // killer, past the two of them, turns at his back and drives them into it
      actor("lisa_1", "lisa_run_scissors_copy_1083", 900, 994,
            {keyAt(900, At(kLisaWaits, f)), keyAt(kTakesScissors + 2, At(kLisaWaits, f)),
             keyAt(910, At(kLisaWaits + 40, f + kFront)),
             keyAt(kLisaTurns, At(kLisaTurnsX, f + kFront)),
             keyAt(kLisaTurns + 1, At(kLisaTurnsX, f + kFront), 1, true),  // turns to him
             keyAt(930, At(kLisaStabs + 10, f + kFront), 1, true),
             keyAt(943, At(kLisaStabs, f + kLisaNearer), 1, true)}),
      // her scissors in his back, she waits over him, poised to strike again
      actor("lisa_1", "lisa_finale_poised", 995, 1119,
            {keyAt(995, At(kLisaStabs, f + kLisaNearer), 1, true)}),
      // he staggers towards Patrick and goes down, his head clear of Lisa's feet, his legs
      // nearer than Patrick's feet, and gets up
      actor("killer_1", "killer_killed_katana_part2copy3_1084", 1191, kGetsUp - 1,
            {keyAt(1191, At(kKillerX, f)), keyAt(1231, At(kKillerX - kDownShort, f))}),
      actor("killer_1", "killer_finale_getsUp", kGetsUp, 1280,
            {keyAt(kGetsUp, At(kKillerX - kDownShort, f)), keyAt(1280, At(kKillerX, f))}),
      actor("patrick_1", "patrick_uppercut_1089", 1281, 1509, kPatrickX),
      actor("patrick_1", "patrick_walk_katana_copy2_1071", 1510, 1639, kPatrickX),
      actor("patrick_1", "patrick_walk_katana_part4copy_1058", 1640, 1729, kPatrickX),
      actor("patrick_1", "patrick_finale_lowers", 1730, kFollows - 1, kPatrickX),
      // the checks, over the fighters
      // the ending: Patrick in front of the dead killer, following Lisa
      actor("patrick_1", "anim_21_walkOut", kFollows, kFrames, kPatrickX),
      actor("lisa_1", "lisa_run_1044", kRunsOff + 1, kAtTheDoor - 1,
            {keyAt(kRunsOff + 1, At(kLisaClear, f + kLisaNearer)), keyAt(kAtTheDoor - 1, atLock)}),
      actor("lisa_1", "lisa_opendoor_1251", kAtTheDoor, kFrames, {keyAt(kAtTheDoor, atLock)}),
      // the dog joins in once the uppercut has thrown him: it runs at him in front of Patrick,
      // bites his leg and worries it, and goes back before the last blows
      actor("dog_1", "dog_trots", kDogRuns, kDogBites - 1,
            {keyAt(kDogRuns, At(kDogX, f)),
             keyAt(kDogRuns + (kDogBites - kDogRuns) * 3 / 5, At(kPatrickX, f + kDogWide)),
             keyAt(kDogBites - 1, At(kDogAtLeg, f + kDogNearer))}),
      actor("dog_1", "dog_gnaws_rope", kDogBites, kDogLets - 1,
            {keyAt(kDogBites, At(kDogAtLeg, f + kDogNearer))}),
      actor("dog_1", "dog_trots", kDogLets, kDogBack - 1,
            {keyAt(kDogLets, At(kDogAtLeg, f + kDogNearer), 1, true),
             keyAt(kDogPasses, At(kPatrickX, f + kDogWide), 1, true),  // well in front of him
             keyAt(kDogBack - 1, At(kDogX, f), 1, true)}),
      // the crowbar she lets fall as Patrick comes out with the katana (her hand empty, 563)
      dropped(copy("crowbar"), kLisaHeld - 35, kCrowbarFalls),
      // the scissors on the floor before her as she waits, until she takes them up
      kit::keyed("", "lisa_held_scissors", kit::Frames(kLisaBack, kTakesScissors - 1),
                 {{.x = kLisaWaits + kScissorsLie, .y = f - 4, .rotation = -90}}),
      // the scissors she lets fall at her feet as she steps back from his fall
      kit::keyed("", "lisa_held_scissors", kit::Frames(kThrownBack, kFrames),
                 {{.x = kLisaStabs + 12, .y = f + kLisaNearer - 12, .rotation = -90}}),
      // the katana on the floor before him until he squats and takes it up (his frame 35)
      kit::keyed("", "patrick_katana", kit::Frames(1, kTakesKatana - 1),
                 {{.x = kKatanaLies, .y = f - 3, .rotation = -20}}),  // its blade laid flat
      check(0, 1230, 540),
      check(1, 1200, 500),
      check(2, 1150, 560),
      check(3, 1230, 500),
  };
}

}  // namespace

void addScene21(rt::ClassLibrary& lib) {
  rt::ClassDef d = sceneClip(lib, {"anim_21", kFrames, "", 0, 0, sheet(), children()});
  d.labels = {{std::string(finale::kRetryLabel), finale::kRetryFrame},
              {"beatup_1", finale::kBeatUpFrom},
              {"beatup_2", finale::kBeatUpExit}};
  lib.add(std::move(d));
}

}  // namespace qm::scenes
