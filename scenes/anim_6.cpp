// Kill 6, the surgery: the killer strapped to the torture table, Lisa at work in passes that
// alternate between the head and the chest. The scene never ends: it jumps back for ever, and
// Lisa's tools pass after the first cut reports the kill.
#include <vector>

#include "content/art_kit.h"
#include "content/cue_vocabulary.h"
#include "scenes/groups.h"
#include "scenes/hooks.h"
#include "scenes/scene_kit.h"

namespace qm::scenes {

using namespace qm::cues;
using kit::At;
using kit::keyAt;

namespace {

constexpr int kFrames = 794;
// Both jumps back land after the fade-in and the killer's part 1, before Lisa's part 2.
constexpr int kLoop = 232;
// The passes begin after the switch at 405 (one landing on it would switch again, for ever).
constexpr int kChest = 406, kHead = 694;
constexpr int kOrganClip = 445;  // its resume at 11 falls on the wait at 453
constexpr double kTableX = 1290, kHeadX = 1150, kChestX = 1235;
constexpr double kCamX = 1375;  // the lead-in's pool, left of the room, stays out of sight
constexpr double kLoopX = 1310, kClose = 0.32, kCloser = 0.28;  // still clear of the pool

std::span<const rt::CueRow> sheet() {
  static const std::vector<rt::CueRow> rows{
      {1,
       {above("anims", "tortureTable"), lisa(0), toggle("tortureTable"), levelTo("surgeryTools", 2),
        levelTo("oven.boxx", 25), toggle("pillar"), toggle("electricChair"), toggle("ratHole"),
        toggle("electricBox"), levelMove("chair", 500), obHand(8), set("shots", 0),
        setFlag("medicalMaskOn", true), music(4), setOwn("goingHead", 1)}},
      {3, {sound(478)}},
      {208, {fadeIn(), lisa(99)}},
      {231, {killer(1)}},
      {366, {lisa(2)}},
      {371, {wait()}},
      {390, {killer(2), hook("came back", &hooks::cameBack)}},
      {405, {obHand(7), hook("pass switch", &hooks::passSwitch)}},
      {453, {wait()}},
      {462, {obHand(9)}},
      {472, {wait()}},
      {493, {wait()}},
      {517, {sound(588)}},
      {520, {killer(4)}},
      {607, {sound(166)}},
      {654, {lisa(2)}},
      {677, {wait()}},
      {693, {to("loop")}},
      {736, {wait()}},
      {747, {wait()}},
      {755, {wait()}},
      {794, {to("walkBack")}},
  };
  return rows;
}

// The table stands over the room's own one, so that the two show as one; behind it for the
// chest passes, her legs behind its legs, her hands over him.
constexpr double kTableY = kFloor - 20, kBehind = kFloor - 50;
// Past the table's head end, clear of it; when she turns that corner on her way there and back.
constexpr double kEndX = kHeadX - 10;
constexpr int kRound = 420, kOrganDone = 677, kBack = 688;
// After the wait at 493 her organ clip has ended; the next one starts on the cue at 654.
constexpr int kWork = 494, kNextOrgan = 654;

constexpr int kDrapeFrames = 7;

// The sheet under him hangs over the table's front past its apron, so that behind it her legs
// and shoes are hidden: she stands beyond the table, not in it.
void addDrape(rt::ClassLibrary& lib) {
  constexpr rt::Colour sheet{150, 182, 160}, fold{110, 140, 120};
  std::vector<rt::Vec2> edge{{-84, -64}, {74, -64}, {76, -26}};
  for (int i = 0; i < 10; ++i) edge.push_back({60.0 - 16 * i, i % 2 ? -27.0 : -22.0});  // the hem
  edge.push_back({-86, -26});
  std::vector<rt::Shape> art{kit::polygon(lib, edge, sheet)};
  edge.push_back(edge.front());
  art.push_back(kit::line(lib, edge, kit::cast::kDark, 1.5));
  for (double x : {-44.0, -8.0, 30.0, 58.0})
    art.push_back(kit::line(lib, {{x, -52}, {x - 3, -28}}, fold, 1));
  // His blood soaks into it as she works (frame 2 on: from his head; then from his chest,
  // more with each organ she takes), run down from its top edge.
  constexpr rt::Colour soak{120, 20, 26, 220};
  const auto stain = [&](double x, double w, double down, int from) {
    art.push_back(kit::onFrames(kit::polygon(lib,
                                             {{x - w, -64},
                                              {x + w, -64},
                                              {x + w * 0.7, -64 + down * 0.6},
                                              {x + w * 0.2, -64 + down},
                                              {x - w * 0.4, -64 + down * 0.8},
                                              {x - w * 0.8, -64 + down * 0.4}},
                                             soak),
                                from, kDrapeFrames));
  };
  stain(-64, 7, 16, 2);
  stain(-64, 10, 26, 4);
  for (int k = 0; k < kDrapeFrames - 2; ++k) stain(-30 + 9 * k, 7 + k, 14 + 5 * k, 3 + k);
  rt::ClassDef d = kit::makeClass("anim_6_drape", kDrapeFrames, kit::art(lib, std::move(art)));
  d.cues = kit::stopOnFirstFrame();
  lib.add(std::move(d));
}

std::vector<rt::Placement> children() {
  return {
      // Dark until the fade-in; then close on the table, closer in the middle of each pass
      // and back where the loop jumps, so that no jump changes the zoom.
      cam(kFrames,
          {keyAt(1, At(kCamX, 520), 0.5), keyAt(208, At(kCamX, 520), 0.5),
           keyAt(kLoop, At(kLoopX, 540), kClose), keyAt(kChest - 1, At(kLoopX, 540), kClose),
           keyAt(kChest, At(kLoopX, 540), kClose), keyAt(550, At(kLoopX, 550), kCloser),
           keyAt(kHead - 1, At(kLoopX, 540), kClose), keyAt(kHead, At(kLoopX, 540), kClose),
           keyAt(745, At(kLoopX - 10, 550), kCloser), keyAt(kFrames, At(kLoopX, 540), kClose)}),
      // To the chest and back she goes round the table's head end, clear of its wheels: back
      // past its end, then along behind it; drawn behind it all the way, facing where she goes.
      actor("lisa_1", "lisa_walk_631", kChest, kOrganClip - 1,
            {keyAt(kChest, At(kHeadX, kFloor)), keyAt(kRound, At(kEndX, kBehind)),
             keyAt(kOrganClip - 1, At(kChestX, kBehind))}),
      // The organ's cut; between it and the next she works on in his chest.
      actor("lisa_1", "lisa_ob_surgerytools_part2_632", kOrganClip, kWork - 1,
            {keyAt(kOrganClip, At(kChestX, kBehind))}),
      actor("lisa_1", "lisa_surgery_working", kWork, kNextOrgan - 1,
            {keyAt(kWork, At(kChestX, kBehind))}),
      actor("lisa_1", "lisa_ob_surgerytools_part2_632", kNextOrgan, kOrganDone,
            {keyAt(kNextOrgan, At(kChestX, kBehind))}),
      kit::keyed("lisaArms", "lisa_ob_surgery_arms", kit::Frames(kOrganClip, kOrganDone),
                 {keyAt(kOrganClip, At(kChestX, kBehind))}),
      actor("lisa_1", "lisa_walk_631", kOrganDone + 1, kHead - 1,
            {keyAt(kOrganDone + 1, At(kChestX, kBehind), 1, true),
             keyAt(kBack, At(kEndX, kBehind), 1, true),
             keyAt(kHead - 1, At(kHeadX, kFloor), 1, true)}),
      kit::place("tortureTable", "anim_3_tortureTable", kit::At(kTableX, kTableY),
                 kit::Frames(1, kFrames)),
      kit::place("drape", "anim_6_drape", kit::At(kTableX, kTableY), kit::Frames(1, kFrames)),
      actor("dog_1", "whiskyMc_1_419", 1, kFrames, 1480),  // clear of the tray at its foot
      kit::place("killer_1", "killer_killed_surgerytools__614", kit::At(kTableX, kTableY - 62),
                 kit::Frames(1, kFrames)),
      actor("lisa_1", "lisa_ob_surgerytools__608", 1, kChest - 1, kHeadX),
      actor("lisa_1", "lisa_ob_surgery_brain_636", kHead, kFrames, kHeadX),
      kit::keyed("lisaArms", "lisa_ob_surgery_arms", kit::Frames(kHead, kFrames),
                 {keyAt(kHead, At(kHeadX, kFloor))}),
  };
}

}  // namespace

void addScene6(rt::ClassLibrary& lib) {
  addDrape(lib);
  rt::ClassDef d =
      sceneClip(lib, {"anim_6", kFrames, "the surgery", kTableX, 330, sheet(), children()});
  d.labels = {{"walkBack", kLoop}, {"loop", kLoop}, {"goingChest", kChest}, {"goingHead", kHead}};
  lib.add(std::move(d));
}

}  // namespace qm::scenes
