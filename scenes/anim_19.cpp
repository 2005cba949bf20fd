// Kill 19, the hammer and the stake: Lisa creeps up with the hammer, picks up the stake and
// drives it into the bound killer's heart, then strikes twice more.
#include <vector>

#include "content/art_kit.h"
#include "content/cue_vocabulary.h"
#include "content/prop_art.h"
#include "scenes/groups.h"
#include "scenes/scene_kit.h"

namespace qm::scenes {

using namespace qm::cues;
using kit::At;
using kit::keyAt;

namespace {

constexpr int kFrames = 409;
constexpr int kPickUp = 104;       // its obHand at 33 comes with the scene's at 136
constexpr int kStake = 149;        // resumes at its 74 and 100, on the waits at 222 and 234
constexpr int kWatch = kStake + 114;  // her stake clip's last frame, after the waits: she waits on
constexpr int kHammer = 366;       // resumes at its 19, on the wait at 380
constexpr int kHammerAgain = 396;  // a second hammer for the wait at 396: two blows
// The killer lies on the table, his head at its far end; Lisa comes in from the left in front of
// it, picks the stake up off the floor clear of its end and goes round that end, at his feet, to
// stand behind the table at his hips, reaching to his chest, so that he and the stake in him are
// drawn over her and her head clears his.
constexpr double kKillerX = 390, kPickX = 246, kLisaX = 341, kBehind = 585;
constexpr int kRound = kStake + 12;     // past the table's end, she turns along behind it
constexpr double kFront = kFloor + 24;  // her way in, in front of the floor cage and clear of it
constexpr int kDriven = 235;            // the stake goes in
constexpr double kHeartX = 397, kHeartY = 533;  // his heart, where the stake goes in
std::span<const rt::CueRow> sheet() {
  static const std::vector<rt::CueRow> rows{
      {1, {killer(1), above("chair", "anims"), toggle("tortureTable"), toggle("surgeryTools")}},
      {64, {obHand(5), toggle("hammer")}},
      {136, {obHand(6), toggle("stake")}},
      {207, {sound(710)}},
      {222, {wait()}},
      {234, {wait()}},
      {235, {sound(538), sound(546)}},
      {237, {screenBlood(2, 33)}},
      {259, {obHand(5)}},
      {349, {killer(2)}},
      {365, {wait()}},
      {380, {wait()}},
      {396, {wait()}},
      {kFrames, {sound(678, 3), end(), wait()}},
  };
  return rows;
}

std::vector<rt::Placement> children() {
  return {
      cam(kFrames, {keyAt(1, At(290, 540), 0.6), keyAt(kPickUp, At(300, 545), 0.55),
                    keyAt(kStake + 30, At(365, 530), 0.5), keyAt(kFrames, At(365, 530), 0.5)}),
      actor("dog_1", "whiskyMc_1_419", 1, kFrames, 760),
      // Behind the rack: from the stake up, she goes up past its end and along behind it.
      actor("lisa_1", "lisa_ob_stake__981", kStake, kWatch - 1,
            {keyAt(kStake, At(kPickX, kFront)), keyAt(kRound, At(kPickX, kBehind)),
             keyAt(kStake + 30, At(kLisaX, kBehind)), keyAt(kWatch - 1, At(kLisaX, kBehind))}),
      actor("lisa_1", "lisa_watch_stake", kWatch, kHammer - 1,
            {keyAt(kWatch, At(kLisaX, kBehind))}),
      actor("lisa_1", "lisa_ob_hammer__989", kHammer, kHammerAgain - 1,
            {keyAt(kHammer, At(kLisaX, kBehind))}),
      actor("lisa_1", "lisa_ob_hammer__989", kHammerAgain, kFrames,
            {keyAt(kHammerAgain, At(kLisaX, kBehind))}),
      kit::place("", "anim_3_tortureTable", kit::At(kKillerX, 600), kit::Frames(1, kFrames)),
      // Once her hand lets go, the stake stands in his heart, its point under his chest.
      kit::place("", "anim_19_stake", kit::At(kHeartX, kHeartY - 18), kit::Frames(259, kFrames)),
      actor("killer_1", "killer_killed_stake__983", 1, kFrames, {keyAt(1, At(kKillerX, 570))}),
      kit::place("", "anim_19_wound", kit::At(kHeartX, kHeartY - 4), kit::Frames(kDriven, kFrames)),
      // His heart beats inside his chest, under the stake's point.
      kit::place("", "Symbol142_985", kit::At(kHeartX, kHeartY + 6), kit::Frames(1, kFrames), 0.45,
                 0.45),
      // In front of the rack on her way in and while she picks the stake up.
      actor("lisa_1", "lisa_walkstealth_stake__980", 1, kPickUp - 1,
            {keyAt(1, At(40, kFront)), keyAt(kPickUp - 1, At(kPickX, kFront))}),
      actor("lisa_1", "lisa_pickbottom_stake__979", kPickUp, kStake - 1,
            {keyAt(kPickUp, At(kPickX, kFront))}),
  };
}

}  // namespace

void addScene19(rt::ClassLibrary& lib) {
  namespace c = kit::cast;
  // As in her hand, point down, bloody where it stands in his chest.
  std::vector<rt::Shape> stake = kit::props::draw(
      lib, kit::props::Object::Stake, {.w = 8.8, .h = 40.5, .centre = {0, 40.5 / 2 - 10.5}});
  stake.push_back(kit::rect(-4.4, 6, 8.8, 12, c::kBlood));
  stake.push_back(kit::rect(0.5, 1, 2.5, 6, c::kBlood));
  lib.add(kit::makeClass("anim_19_stake", 1, kit::art(lib, std::move(stake))));
  // The wound the stake has opened in his chest, blood welling round it and running down.
  lib.add(kit::makeClass(
      "anim_19_wound", 1,
      kit::art(lib, {kit::ellipseAround(At(0, 2), 10, 4.5, kit::palette::kBloodDark),
                     kit::ellipseAround(At(0, 0), 6.5, 2.5, c::kBlood),
                     kit::rect(5, 2, 3, 11, c::kBlood), kit::rect(-8, 2, 2.5, 7, c::kBlood)})));
  lib.add(sceneClip(lib, {"anim_19", kFrames, "the stake", 510, 330, sheet(), children()}));
}

}  // namespace qm::scenes
