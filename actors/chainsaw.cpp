// The chainsaw kill: the killer comes with the chainsaw and starts it, trips over the dog and
// falls on it and shakes under it; Lisa picks it up from the floor, starts it and saws.
#include <vector>

#include "actors/figures.h"
#include "actors/groups.h"
#include "actors/held.h"
#include "actors/jitter.h"
#include "content/art_kit.h"
#include "content/cue_vocabulary.h"
#include "core/trigger_listener.h"

namespace qm::actors {

using namespace qm::cues;

namespace {

constexpr int kMacheteFrames = 530, kTakesSaw = 205;
constexpr int kMachetePart1 = 280, kMachetePart2 = 446, kMachetePart3 = 460, kMachetePart4 = 496;
constexpr int kJitterFrames = 20;
constexpr int kDownFrames = 110, kDownPart1 = 60;
constexpr int kDies = 95;  // the last blow: his tail drops, his face is dead
constexpr int kPoseFrames = 58, kPickFrames = 112, kSawInHand = 19;
constexpr double kSawRaised = -70;        // the turn of the saw in her hand off the strokes
constexpr int kTips = 500, kLands = 512;  // his heel caught, he goes over backwards
constexpr double kStepsBack = -60;
// Saw in hand he walks this far at her, and lunges this much further at each blow of his first
// round; cornered, she is too close for a lunge, and he stops short of her.
constexpr double kAdvance = 90, kLunge = 18;
constexpr int kCorpseFrames = 40;
// How far the dog pulls back at his leg as he staggers, and backs out from under him in all.
constexpr double kDogPullsBack = 95, kDogBacksOut = 240;
constexpr int kDogTurns = 5, kDogTripFrames = 49;
// Where the saw lies on him as he lies on his back, bar down into his chest.
constexpr double kSawOnChestX = 0, kSawOnChestY = -42, kSawOnChestTurn = 35;

// The body with the chainsaw in it waits on its frame 1 for the saw to start, then plays from
// frame 2 to its hold at 40; each start takes the trigger.
const core::TriggerData kCorpseSaw{.field = "chainSawGo", .fires = 2, .frame = 2};

std::span<const rt::CueRow> macheteSheet() {
  static const std::vector<rt::CueRow> sheet{
      {1, {face(1)}},
      {5, {sound(14), sound(14), sound(14)}},
      {76, {sound(510)}},
      {135, {sound(132), sound(152)}},
      {145, {resume()}},
      {175, {sound(20)}},
      {kTakesSaw, {toggle("chainSaw"), set("chainSawGo", 2), shake(12), sound(284)}},
      {209, {sound(286)}},
      {228, {sound(154, 4), sound(512)}},
      {250, {sound(16)}},
      {258, {resume()}},
      {261, {sound(14, 4), sound(290), sound(508, 3)}},
      {267, {sound(672, 3)}},
      {356, {sound(14, 4), sound(290), sound(508, 3)}},
      {361, {sound(672, 3)}},
      {435, {resume()}},
      {445, {sound(154, 4), to("part_1")}},
      {446, {sound(536)}},
      {464, {sound(602)}},
      {484, {sound(24, 3), shake(12)}},
      {495, {sound(154, 4), to("part_3")}},
      {496, {sound(526)}},
      {519, {sound(68)}},
      {530, {shake(22), resume(), sound(604), sound(534), hold()}},
  };
  return sheet;
}

std::span<const rt::CueRow> downSheet() {
  static const std::vector<rt::CueRow> sheet{
      {55, {resume(), hold()}},
      {kDies, {shake(15), sound(530), sound(586), tailDead()}},
      {110, {hold()}},
  };
  return sheet;
}

std::span<const rt::CueRow> corpseSheet() {
  static const std::vector<rt::CueRow> sheet{{kCorpseFrames, {hold()}}};
  return sheet;
}

// The sitting dog this stands in for drew on the shared random stream every ten frames; these
// draws, which never jump, keep the stream, and the blood that falls by it, as it was.
std::span<const rt::CueRow> dogTripsSheet() {
  static const std::vector<rt::CueRow> sheet{{10, {chanceToFrame(0, 11)}},
                                             {20, {chanceToFrame(0, 21)}},
                                             {30, {chanceToFrame(0, 31)}},
                                             {40, {chanceToFrame(0, 41)}},
                                             {kDogTripFrames, {hold()}}};
  return sheet;
}

std::span<const rt::CueRow> poseSheet() {
  static const std::vector<rt::CueRow> sheet{{58, {resume(), hold()}}};
  return sheet;
}

std::span<const rt::CueRow> pickChainsawSheet() {
  static const std::vector<rt::CueRow> sheet{
      {11, {sound(38), sound(670)}},
      {18, {killer(1), set("chainSawGo", 2), sound(288), sound(292)}},
      {26, {add("bloodShirtLisa", 1)}},
      {37, {add("bloodShirtLisa", 1)}},
      {47, {add("bloodShirtLisa", 1)}},
      {58,
       {sound(294), sound(290), sound(286), sound(18), sound(58), sound(58),
        add("bloodShirtLisa", 1)}},
      {63, {sound(668), add("bloodShirtLisa", 1)}},
      {112, {resume(), hold()}},
  };
  return sheet;
}

// He comes on with the chainsaw in his hand (the wall it hangs on is far from here), holds it
// up as it starts, walks at her with it and swings it at her through his part 1 loop, lunging at
// each blow; charges on part 2, and on part 4 stumbles back the way he came and falls to the floor.
Poses machete() {
  Poses p = kit::figure::walk(1, 196, 0, 0, 14);
  for (const kit::figure::Key& k : Poses{{kTakesSaw, "reachHigh"}, {215, "carry"}}) p.push_back(k);
  for (const kit::figure::Key& k : kit::figure::walk(216, 270, 0, kAdvance, 9)) p.push_back(k);
  for (const kit::figure::Key& k : Poses{{kMachetePart1, "swingBack", rt::Ease::InOut, kAdvance},
                                         {330, "strike", rt::Ease::InOut, kAdvance + kLunge},
                                         {380, "swingBack", rt::Ease::InOut, kAdvance},
                                         {445, "stand", rt::Ease::InOut, kAdvance},
                                         {kMachetePart2, "charge", rt::Ease::Out, kAdvance},
                                         {kMachetePart3, "swingBack", rt::Ease::InOut, kAdvance},
                                         {478, "strike", rt::Ease::InOut, kAdvance},
                                         {495, "swingBack", rt::Ease::InOut, kAdvance},
                                         {kMachetePart4, "stagger", rt::Ease::Out, kAdvance},
                                         {kTips, "stagger", rt::Ease::In},
                                         {kLands, "lieBack"}})
    p.push_back(k);
  return p;
}

// Down with his own running saw on his chest: each of the frames the jitter picks is another
// writhe.
Poses jitter() {
  Poses p;
  for (int f = 1; f <= kJitterFrames; ++f)
    p.push_back({f, f % 2 ? "writheA" : "writheB", rt::Ease::Hold});
  return p;
}

Poses downPoses() {
  return {{1, "writheB"},
          {30, "lieBack"},
          {kDownPart1, "lieBack"},
          {75, "writheA"},
          {95, "writheB", rt::Ease::Out},
          {kDownFrames, "lieBack"}};
}

rt::Placement sawOnChest(std::string name, int to) {
  rt::Placement p = kit::place(std::move(name), "killer_corpse_chainsaw",
                               kit::At(kSawOnChestX, kSawOnChestY), kit::Frames(1, to));
  p.keys.front().rotation = kSawOnChestTurn;
  return p;
}

Poses pose() {
  return {{1, "scared"}, {30, "crouch"}, {kPoseFrames, "scared"}};
}

// Bent to it until the saw is in her hand (18), she lifts it a little at each stroke, its bar
// kept over his chest, and saws down into it.
Poses sawing() {
  return {{1, "crouch"},     {11, "reachLow"}, {19, "reachLow"},  {26, "strike", rt::Ease::Out},
          {31, "reachInto"}, {37, "strike"},   {42, "reachInto"}, {47, "strike"},
          {52, "reachInto"}, {58, "strike"},   {63, "strike"},    {70, "stand"}};
}

// The saw in her hand: bar raised off him as she pulls it up, down into him at the strokes, and
// raised again, clear of the floor, as she stands with it.
rt::Placement heldSaw() {
  rt::Placement p = onHand("saw", "held_chainsaw", kSawInHand);
  const rt::Keyframe at = p.keys.front();
  p.keys.clear();
  for (const auto& [frame, turn] : {std::pair{kSawInHand, kSawRaised},
                                    {26, 0.0},
                                    {63, 0.0},
                                    {70, kSawRaised},
                                    {kPickFrames, kSawRaised}}) {
    rt::Keyframe k = at;
    k.frame = frame;
    k.rotation = turn;
    p.keys.push_back(k);
  }
  return p;
}

// She bends over him for the chainsaw, pulls it up running on her frame 18 and saws down into
// his chest; then she stands and steps back off his feet with it.
Poses pickChainsaw() {
  Poses p = sawing();
  for (const kit::figure::Key& k : kit::figure::walk(71, 95, 0, kStepsBack, 12)) p.push_back(k);
  p.push_back({kPickFrames, "stand", rt::Ease::InOut, kStepsBack});
  return p;
}

// The dog at his heels, facing them: it bites his trouser leg and tugs at it while he swings
// at her; as he staggers back it pulls back with him and drops flat under him, his heel on it,
// and once he goes over it it scrambles out backwards from under him, clear of his head.
constexpr int kDogPulls = 26, kDogStaggers = 30, kDogFlat = 35, kDogScrambles = 42;
Poses dogTrips() {
  Poses p{{1, "crouchLow"}};
  for (int f = 6; f < kDogPulls; f += 10) {
    p.push_back({f, "bite", rt::Ease::Out});
    p.push_back({f + 5, "tug"});
  }
  for (const kit::figure::Key& k :
       Poses{{kDogPulls, "bite", rt::Ease::Out},
             {kDogStaggers, "tug", rt::Ease::InOut},
             {kDogFlat, "lie", rt::Ease::Out, -kDogPullsBack},
             {kDogScrambles - 1, "lie", rt::Ease::InOut, -kDogPullsBack}})
    p.push_back(k);
  for (const kit::figure::Key& k :
       kit::figure::walk(kDogScrambles, kDogTripFrames - 1, -kDogPullsBack, -kDogBacksOut, 4))
    p.push_back(k);
  p.push_back({kDogTripFrames, "stand", rt::Ease::Out, -kDogBacksOut});
  return p;
}

}  // namespace

void addChainsaw(rt::ClassLibrary& lib) {
  lib.add(killerClip(lib, {"killer_machete_850",
                           kMacheteFrames,
                           "machete, chainsaw",
                           macheteSheet(),
                           {{"part_1", kMachetePart1},
                            {"part_2", kMachetePart2},
                            {"part_3", kMachetePart3},
                            {"part_4", kMachetePart4}},
                           {onHand("saw", "held_chainsaw")},
                           machete()}));
  lib.add(kit::makeClass(
      "killer_corpse_chainsaw", 1,
      kit::art(lib, kit::props::draw(lib, kit::props::Object::Chainsaw, {.w = 70, .h = 24}))));
  // The saw lies across his chest, its bar in him, from his fall until Lisa takes it up; he
  // screams under it until he dies.
  rt::ClassDef shaking = killerClip(lib,
                                    {"killer_killed_chainsaw__864",
                                     kJitterFrames,
                                     "",
                                     {},
                                     {},
                                     {sawOnChest("saw", kJitterFrames)},
                                     jitter()},
                                    kAgonyHead);
  shaking.make = jitterClip();
  lib.add(std::move(shaking));
  rt::ClassDef down = killerClip(lib,
                                 {"killer_killed_chainsaw_part2_868",
                                  kDownFrames,
                                  "down",
                                  downSheet(),
                                  {{"part_1", kDownPart1}},
                                  {},
                                  downPoses()},
                                 kAgonyHead);
  deadHeadFrom(down, kDies);
  lib.add(std::move(down));
  // What is left of him with the chainsaw in it: the saw, until Lisa starts it in her hands.
  rt::ClassDef corpse =
      kit::makeClass("killer_corps1copy9_865", kCorpseFrames, {}, {sawOnChest("chainsawqv", 1)});
  corpse.cues = corpseSheet();
  corpse.make = core::triggerListener(kCorpseSaw);
  lib.add(std::move(corpse));
  lib.add(dogClip(lib, {.name = "dog_trips_killer",
                        .frames = kDogTripFrames,
                        .tag = "trips him",
                        .cues = dogTripsSheet(),
                        .poses = dogTrips(),
                        .easeIn = kDogTurns}));
  // Backed against the counter while he comes at her with the saw, she shows no smile.
  lib.add(lisaClip(lib, {"lisa_ob_chainsaw__849", kPoseFrames, "", poseSheet(), {}, {}, pose()},
                   kCorneredLisaHead));
  lib.add(lisaClip(lib, {"lisa_pickbottom_chainsaw__872",
                         kPickFrames,
                         "chainsaw",
                         pickChainsawSheet(),
                         {},
                         {heldSaw()},
                         pickChainsaw()}));
}

}  // namespace qm::actors
