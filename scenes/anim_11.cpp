// Kill 11, the dolls: the toy box opens and the dolls come out; the lead doll plays Lisa on, the
// others set on the killer, the brawl shakes him about, and a screw through his head ends it.
#include <algorithm>
#include <utility>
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

constexpr int kFrames = 1095;
constexpr double kKillerX = 500;    // left of the chair, clear of its seat
constexpr double kKillerY = 692;    // on the floor at the front of the log pile
constexpr double kShoulders = 104;  // the lead doll's feet on his back, as his clip has her
constexpr double kLisaX = 355;
constexpr double kBehindHead = 6;   // and her body beside his head, clear of his face
constexpr double kLeadWaits = 700;  // beyond the right-hand dolls, behind the traps
constexpr double kLeadBack = kFloor - 40;

// The dolls close in two a side, their knives at arm's length: a small one in front, whose knife
// goes into his shin, and a big one behind and beyond it, clear of it, whose knife reaches his
// thigh, far enough out that its hand and knife show beside the small one's head; the small ones
// stand wide enough apart that his legs and the knives in them show between them.
struct DollSpot {
  std::string_view name;
  double out;             // where it runs in from, past the edge of the picture on its side
  double waits;           // where it stands watching the lead doll (the scene's wait at 341)
  double dx, dy;          // where it stabs, from where he stands
  double aside, asideDy;  // where it steps aside to, from him, clear of where he lies and of
                          // the bear traps, which the ones on his right stand behind
  double size;
};
constexpr DollSpot kDolls[] = {{"doll_1", 70, 420, -66, -38, -140, -38, 1.0},
                               {"doll_4", 1000, 590, 66, -38, 265, -104, 1.0},
                               {"doll_2", 40, 385, -47, -12, -80, -12, 0.85},
                               {"doll_3", 960, 630, 47, -12, 160, -76, 0.85}};
constexpr int kBackDolls = 2;  // the big ones, first

rt::Keyframe hidden(rt::Keyframe k) {
  k.alpha = 0;
  return k;
}

// Hand over hand up his back from his heels, its feet on his legs and back, to his shoulder.
rt::Placement leadClimbs() {
  return actor(
      "", "leadDollClimbing", 866, 921,
      {keyAt(866, At(kKillerX + 48, kKillerY - 12)), keyAt(874, At(kKillerX + 36, kKillerY - 26)),
       keyAt(886, At(kKillerX + 20, kKillerY - 46)), keyAt(898, At(kKillerX + 13, kKillerY - 66)),
       keyAt(910, At(kKillerX + 10, kKillerY - 82)), keyAt(921, At(kKillerX + 10, kKillerY - 96))});
}

std::span<const rt::CueRow> sheet() {
  static const std::vector<rt::CueRow> rows{
      {1, {toggle("tortureTable"), toggle("surgeryTools"), toggle("vice"), lisaFace(11), music(6)}},
      {97, {levelPlayFrom("shelf.toyBox", "part_3")}},
      {131, {wait()}},
      {132, {sound(250)}},
      {176, {wait()}},
      {209, {wait()}},
      {211, {sound(252)}},
      {245, {childGotoPlay("chucky", "part_2")}},
      {341, {wait()}},
      {342, {sound(538)}},
      {349, {wait()}},
      {368, {sound(540)}},
      {381, {wait()}},
      {383,
       {childGotoPlay("doll_1", "part_1"), childGotoPlay("doll_2", "part_1"),
        childGotoPlay("doll_3", "part_1"), childGotoPlay("doll_4", "part_1")}},
      {448, {sound(270)}},
      {487, {wait()}},
      {497,
       {childGotoPlay("doll_1", "part_2"), childGotoPlay("doll_2", "part_2"),
        childGotoPlay("doll_3", "part_2"), childGotoPlay("doll_4", "part_2"), sound(254)}},
      {527,
       {childGotoPlay("doll_1", "part_1"), childGotoPlay("doll_2", "part_1"),
        childGotoPlay("doll_3", "part_1"), childGotoPlay("doll_4", "part_1")}},
      {544,
       {childGotoPlay("doll_1", "part_3"), childGotoPlay("doll_2", "part_3"),
        childGotoPlay("doll_3", "part_3"), childGotoPlay("doll_4", "part_3"),
        childGotoPlay("chucky", "part_3"), steadyShake(6)}},
      {777,
       {shake(15), steadyShake(0), set("devilTailDead", 2), childGotoPlay("doll_1", "part_1"),
        childGotoPlay("doll_3", "part_1"), childGotoPlay("doll_4", "part_1"),
        childGotoStop("chucky", "part_21"), childGotoStop("killer_1", "part_21")}},
      {866,
       {childGotoPlay("doll_1", "part_4"), childGotoPlay("doll_3", "part_4"),
        childGotoPlay("doll_4", "part_4"), childGotoStop("chucky", "part_4"), sound(262)}},
      {922,
       {childGotoPlay("doll_1", "part_5"), childGotoPlay("doll_3", "part_5"),
        childGotoPlay("doll_4", "part_5"), childGotoStop("chucky", "part_5"), sound(262)}},
      {984, {steadyShake(4), killer(3), sound(436)}},
      {993, {wait()}},
      {995, {steadyShake(0), shake(20)}},
      {1061, {sound(440)}},
      {kFrames, {end(), wait()}},
  };
  return rows;
}

// The toy box's resume at its frame 59 ends the wait at 131; the killer's first clip at 140
// ends 176 at its frame 50. The lead doll, from 80, ends 209 at its frame 197 and again, sent
// to part 2 at 245, the wait at 341, sending Lisa her part 11, whose resume ends 349. The
// other dolls, from 300, end 381 at their frame 244, and again from part 1 at 383 the wait at
// 487. The twitch jerks the killer's second clip about only from 544 to 776; his part 3 at 984
// brings the screw head, which ends 993.
std::vector<rt::Placement> children() {
  const At kStands(kKillerX, kKillerY);
  std::vector<rt::Placement> out{
      // down a little as he comes forward, his feet clear of the bottom of the picture
      cam(kFrames, {keyAt(1, At(440, 530), 0.6), keyAt(140, At(465, 552), 0.564),
                    keyAt(383, At(510, 545), 0.5), keyAt(kFrames, At(515, 550), 0.5)}),
      actor("dog_1", "whiskyMc_1_419", 1, kFrames, 250),
      // Played on by the lead doll, then watching: she steps back from the knives and again
      // from the brawl and the screw.
      actor("lisa_1", "lisa_dolls_gather", 1, 200,
            {keyAt(1, At(kLisaX, kFloor)), keyAt(60, At(kLisaX - 10, kFloor)),
             keyAt(150, At(kLisaX + 6, kFloor)), keyAt(180, At(kLisaX - 4, kFloor)),
             keyAt(200, At(kLisaX, kFloor))}),
      actor("lisa_1", "lisa_ob_dolls__797", 201, 349, kLisaX),
      actor("lisa_1", "lisa_dolls_knives", 350, 543,
            {keyAt(350, At(kLisaX, kFloor)), keyAt(382, At(kLisaX, kFloor)),
             keyAt(396, At(kLisaX - 12, kFloor))}),
      actor("lisa_1", "lisa_dolls_brawl", 544, 776,
            {keyAt(544, At(kLisaX - 12, kFloor)), keyAt(556, At(kLisaX - 24, kFloor))}),
      actor("lisa_1", "lisa_dolls_climb", 777, 983, kLisaX - 24),
      actor("lisa_1", "lisa_dolls_screw", 984, kFrames,
            {keyAt(984, At(kLisaX - 24, kFloor)), keyAt(996, At(kLisaX - 24, kFloor)),
             keyAt(1008, At(kLisaX - 36, kFloor))}),
      // The lead doll runs in from past the left of the picture, in front of the dog and Lisa,
      // and keeps clear of the others by his side and of the bear traps (it waits
      // behind them, `kLeadWaits`, before the others come out). When the brawl ends it walks
      // round to his heels as he kneels, climbs his back (`leadClimbs`, drawn over him, while
      // it stands hidden), and steps onto his back beside his head (`leadDollDriving`), its
      // screwdriver on the top of his head. From his part 3 his own clip carries it there
      // (`dollRider`, at the same spot), drives the screw home and leaps off as he falls.
      actor("chucky", "DollsMc_1_768", 80, 983,
            {keyAt(80, At(30, kFloor + 24)), keyAt(108, At(420, kFloor + 12)),
             keyAt(116, At(440, kFloor)), keyAt(245, At(440, kFloor)),
             // behind him and along the front of the logs past the chair, then back
             keyAt(262, At(530, kFloor + 2)), keyAt(275, At(612, kFloor + 4)),
             keyAt(287, At(640, kLeadBack - 10)), keyAt(300, At(kLeadWaits, kLeadBack)),
             keyAt(812, At(kLeadWaits, kLeadBack)), keyAt(826, At(kLeadWaits - 60, kLeadBack)),
             keyAt(865, At(kKillerX + 48, kKillerY - 12)),
             hidden(keyAt(866, At(kKillerX + 48, kKillerY - 12))),
             hidden(keyAt(921, At(kKillerX + 10, kKillerY - 96))),
             hidden(keyAt(983, At(kKillerX + 10, kKillerY - 96)))}),
      actor("", "killer_stand_leadin", 1, 139, 640),
      // He comes round the front of the log pile and stands scared among the dolls until their
      // knives go in; each stab (their resumes end the waits at 381 and 487) starts his second
      // clip afresh: he jerks and screams.
      actor("killer_1", "killer_killed_dolls_part1_801", 140, 176,
            {keyAt(140, At(640, kFloor)), keyAt(156, At(585, kKillerY)),
             keyAt(176, At(kKillerX, kKillerY))}),
      // then backs off a step, looks round at the dolls coming and behind him, and is still
      actor("killer_1", "killer_dolls_fear", 177, 381,
            {keyAt(177, kStands), keyAt(200, At(kKillerX + 10, kKillerY)),
             keyAt(240, At(kKillerX + 10, kKillerY)),
             keyAt(241, At(kKillerX + 10, kKillerY), 1, true),
             keyAt(275, At(kKillerX + 4, kKillerY), 1, true),
             keyAt(276, At(kKillerX + 4, kKillerY)), keyAt(330, kStands)}),
      actor("killer_1", "killer_killed_dolls_part2_802", 382, 487, {keyAt(382, kStands)}),
      actor("killer_1", "killer_killed_dolls_part2_802", 488, kFrames, {keyAt(488, kStands)}),
      leadClimbs(),
      actor("", "leadDollDriving", 922, 983,
            {keyAt(922, At(kKillerX + 10, kKillerY - 96)),
             keyAt(932, At(kKillerX + kBehindHead, kKillerY - kShoulders))}),
      actor("", "Symbol199_810", 544, 776, {keyAt(544, kStands)}),
      actor("", "fightCloud_1_817", 544, 776, {keyAt(544, kStands)}),
      // the blows land where the small dolls' knives reach his shins
      actor("", "Symbol202_822", 544, 776, {keyAt(544, At(kKillerX - 8, kKillerY - 28))}),
      actor("", "Symbol202_822", 560, 776, {keyAt(560, At(kKillerX + 10, kKillerY - 32))}),
  };
  // The dolls walk in from the edges of the picture and close in on him slowly, at his legs as
  // the scene waits for their knives; they press in on him through the brawl and step aside
  // when it ends. The big ones beyond him are drawn behind him, so that his arms show over them.
  std::ptrdiff_t behind =
      std::find_if(out.begin(), out.end(),
                   [](const rt::Placement& p) { return p.className == "killer_stand_leadin"; }) -
      out.begin();
  for (const DollSpot& d : kDolls) {
    const bool right = d.dx > 0;  // turned to face him, knife on his side
    const At at(kKillerX + d.dx, kKillerY + d.dy);
    const double aside = kKillerX + d.aside;
    // in the brawl the small ones fall back a little, his legs showing between them
    const bool back = &d - kDolls < kBackDolls;
    const At brawl(at.x + (back ? 0 : right ? 6 : -6), at.y);
    // the big ones come in along a lane in front of the dog and the traps, then step back
    const double lane = back ? kKillerY - 18 : at.y;
    const double step = brawl.x + (right ? -12 : 12);  // back first, then aside past the traps
    std::vector<rt::Keyframe> keys{keyAt(300, At(d.out, lane), d.size, right),
                                   keyAt(340, At(d.waits, lane), d.size, right),
                                   keyAt(381, at, d.size, right),
                                   keyAt(544, at, d.size, right),
                                   keyAt(556, brawl, d.size, right),
                                   keyAt(776, brawl, d.size, right)};
    if (right) {
      // along the front of the logs past the chair, then back by the traps, one after the
      // other so that the two stay apart
      const int lag = back ? 0 : 6;
      const At past(back ? 612 : 598, at.y), corner(back ? 640 : 630, back ? 596 : 610);
      for (auto [f, p] :
           {std::pair{786, past}, {796, corner}, {804, At(aside, kKillerY + d.asideDy)}})
        keys.push_back(keyAt(f + lag, p, d.size, right));
    } else {
      keys.push_back(keyAt(783, At(step, kKillerY + d.asideDy), d.size, right));
      keys.push_back(keyAt(790, At(aside, kKillerY + d.asideDy), d.size, right));
    }
    rt::Placement doll = actor(std::string(d.name), "DollsMc_1copy_798", 300, kFrames, {});
    doll.keys = std::move(keys);
    out.insert(back ? out.begin() + behind++ : out.end(), std::move(doll));
  }
  return out;
}

}  // namespace

void addScene11(rt::ClassLibrary& lib) {
  lib.add(sceneClip(lib, {"anim_11", kFrames, "", 0, 0, sheet(), children()}));
}

}  // namespace qm::scenes
