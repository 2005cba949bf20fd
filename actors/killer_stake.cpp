// The killer in the stake kill: bound, the stake set on his heart, and the last hammer blow.
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "actors/faces.h"
#include "actors/figures.h"
#include "actors/follower.h"
#include "actors/groups.h"
#include "content/art_kit.h"
#include "content/cue_vocabulary.h"

namespace qm::actors {

using namespace qm::cues;

namespace {

constexpr int kLastBlow = 186, kHeartStops = 191;
constexpr int kCryOut = 6;  // ticks his strain eases into the cry: no blow sends it
constexpr std::string_view kBlowHead = "killer_head_stake_blow";
constexpr std::string_view kStruckHead = "killer_head_stake_struck";
// Until the last blow he cries out while a blow shakes the room, and bears it in pain between.
const FollowSetup kStruckFace{.frameField = "shake"};
// On the last blow his face is the pain face until his heart has stopped, the dead face after:
// each later blow sends him back to the blow.
const FollowSetup kBlowFace{.frameField = "heartStopped"};

std::span<const rt::CueRow> stakeSheet() {
  static const std::vector<rt::CueRow> sheet{
      {1, {face(1)}},
      {69, {to("part_1")}},
      {98, {sound(72), sound(530)}},
      {105, {sound(152)}},
      {136, {sound(540)}},
      {152, {resume()}},
      {185, {to("part_3")}},
      {kLastBlow, {sound(524), sound(541), tailDead()}},
      {kHeartStops, {set("heartStopped", 2)}},
      {265, {hold()}},
  };
  return sheet;
}

// Stretched on the rack, his arms bound over his head and clear of his chest: he strains in his
// loops and at the stake, and lies limp after the last blow. Raised onto the board: his back
// lies on it in every pose, as it does once he lies limp.
constexpr double kOnBoard = -7;
constexpr std::pair<int, std::string_view> kStraining[] = {
    {1, "stretched"},   {30, "strainA"},    {69, "stretched"},  {98, "strainLegs"},
    {136, "strainA"},   {152, "stretched"}, {153, "stretched"}, {170, "strainA"},
    {185, "stretched"}, {186, "strainA"}};
Poses bound() {
  Poses keys;
  for (const auto& [frame, pose] : kStraining)
    keys.push_back({frame, pose, rt::Ease::InOut, 0, kOnBoard});
  keys.push_back({191, "torn"});
  keys.push_back({265, "torn"});
  return keys;
}

}  // namespace

void addKillerStake(rt::ClassLibrary& lib) {
  using kit::face::Brows, kit::face::Eyes, kit::face::Mark, kit::face::Mouth;
  const kit::face::Expression blow[] = {sufferingKillerFaces()[0],
                                        {Eyes::Dead, Brows::None, Mouth::Tongue, Mark::Blood}};
  const kit::face::Expression struck[] = {sufferingKillerFaces()[0],
                                          {Eyes::Squint, Brows::Worried, Mouth::Scream}};
  const auto addHead = [&](std::string_view name, std::span<const kit::face::Expression> faces,
                           const FollowSetup& setup) {
    rt::ClassDef head =
        kit::makeClass(std::string(name), 2,
                       kit::art(lib, kit::face::headFrames(lib, kKillerHeadLook, faces, false)));
    head.make = follower(setup);
    lib.add(std::move(head));
  };
  addHead(kBlowHead, blow, kBlowFace);
  addHead(kStruckHead, struck, kStruckFace);
  // part_2 resumes 54 frames after its label, the scene waiting 16 frames after sending it;
  // part_4 follows the loop of part_3 directly.
  rt::ClassDef d =
      killerClip(lib,
                 {"killer_killed_stake__983",
                  265,
                  "stake",
                  stakeSheet(),
                  {{"part_1", 2}, {"part_2", 98, kCryOut}, {"part_3", 153}, {"part_4", 186}},
                  {},
                  bound(),
                  {}},
                 kStruckHead);
  headFrom(d, kLastBlow, kBlowHead);
  deadHeadFrom(d, kHeartStops);  // the heart stops, and he with it
  lib.add(std::move(d));
}

}  // namespace qm::actors
