// Kill 13, the paint can and the machete: Lisa takes the can of paint from the shelf and
// throws it at the killer washing at the sink, picks up the machete and strikes him there.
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

constexpr int kFrames = 541;
constexpr int kMacheteTaken = 385;  // her pick-up's hand closes on it on the next frame
// Lisa takes the can under the shelf, then crosses behind the bear traps (640 to 765) and the
// counter (820 to 980), which comes over the scene at its end, to the killer beyond them.
constexpr double kKillerX = 1110, kThrowX = 970, kShelfX = 720;
constexpr double kBehindTraps = kFloor - 22;  // a step behind the traps' row, never on it
constexpr double kStartX = 625;               // clear of the chair and the log pile
constexpr double kStrikeX = kThrowX + 66;     // the machete's reach from his neck
constexpr double kPickX = kStrikeX - 96;      // she picks it up clear of the basin and walks in
// She stoops for the can from 100; her hand closes on it as the cue at 113 puts it there.
constexpr int kStoops = 100, kCanTaken = 112, kWalksOn = 127;
constexpr double kCanAhead = 48;  // where her low reach comes down, ahead of her

std::span<const rt::CueRow> sheet() {
  static const std::vector<rt::CueRow> rows{
      {112, {sound(172)}},  {113, {obHand(10), levelHide("shelf.canOfPaint")}},
      {127, {lisaFace(5)}}, {197, {lisaFace(1)}},
      {203, {wait()}},      {209, {wait()}},
      {328, {obHand(11)}},  {418, {wait()}},
      {429, {wait()}},      {kFrames, {sound(702, 3), end(), wait()}},
  };
  return rows;
}

// He washes, then holds his last wipe until the machete; the scene keeps him alive: he sways
// at the basin, jerks and staggers back when the can strikes his head at 209, and rocks dazed
// under the paint.
// The paint on him keeps to him: it takes his keys from the hit.
constexpr int kHit = 209, kCut = 464;      // the can strikes; the last frame before the machete
constexpr int kHeadIn = 509, kDown = 508;  // his head drops into the basin; his body falls
constexpr int kStepBack = 492;             // her machete clip has held its last frame a while
// Where she stands at the end: a step back and toward us from the basin, facing away from it,
// so that she stoops to put the machete down in front of the counter and clear of it.
constexpr At kStepped{kStrikeX - 40, kFloor + 24};
std::vector<rt::Keyframe> swaying(int from) {
  struct Move {
    int frame;
    double dx, rotation;
  };
  static constexpr Move kMoves[] = {{1, 0, 0},       {70, 2, 1.5},  {100, -2, -1.5}, {130, 2, 1.5},
                                    {160, -2, -1.5}, {190, 2, 1.5}, {205, 0, 0},     {kHit, 0, 0},
                                    {212, 10, 9},    {222, 16, 4},  {232, 6, -3},    {240, 0, 0}};
  std::vector<rt::Keyframe> out;
  const auto add = [&](int frame, double dx, double rotation) {
    if (frame < from) return;
    rt::Keyframe k = keyAt(frame, At(kKillerX + dx, kFloor));
    k.rotation = rotation;
    out.push_back(k);
  };
  for (const Move& m : kMoves) add(m.frame, m.dx, m.rotation);
  // Dazed under the paint he rocks at the basin, every half second to the other side.
  for (int f = 247, side = 1; f < kCut; f += 15, side = -side) add(f, 8 * side, 6 * side);
  add(kCut, 0, 0);
  return out;
}

// A key on the basin's rim, below his head, its run lengthened by `scaleY`.
rt::Keyframe rimKey(int frame, double scaleY) {
  rt::Keyframe k = kit::stretchKey(frame, scaleY);
  k.x = kKillerX - 40;
  k.y = kFloor - 100;
  return k;
}

// The paint-can clip comes at 180: its resume at its frame 35 ends the wait at 203 and the
// one at 44, nine frames later, the wait at 209. The pick-up at 370 ends the wait at 418 with
// its resume at 53 and leaves before it could come round again; the can hits the killer's
// head at 209 and lies where it rolls, its paint run down him to the floor; the machete clip
// at 419 ends the wait at 429 with its resume at 23 and sends the killer his part 1.
std::vector<rt::Placement> children() {
  rt::Placement killer = kit::place("killer_1", "killer_killed_sink__844", At(kKillerX, kFloor),
                                    kit::Frames(1, kFrames));
  killer.keys = swaying(1);
  rt::Placement paint =
      kit::place("", "anim_13_paintOnHim", At(kKillerX, kFloor), kit::Frames(kHit + 1, kCut));
  paint.keys = swaying(kHit);
  paint.keys.front().frame = kHit + 1;
  return {
      cam(kFrames, {keyAt(1, At(700, 530), 0.6), keyAt(90, At(930, 540), 0.56),
                    keyAt(180, At(1020, 540), 0.55), keyAt(kFrames, At(1040, 550), 0.5)}),
      kit::place("machette", "anim_13_machete", At(kPickX + 68, kFloor + 2),
                 kit::Frames(1, kMacheteTaken)),
      actor("dog_1", "whiskyMc_1_419", 1, kFrames, 795),
      // The paint runs off him into a pool at his feet.
      kit::keyed("", "anim_13_paintPool", kit::Frames(kHit + 14, kFrames),
                 {keyAt(kHit + 14, At(kKillerX - 6, kFloor + 2), 0.2),
                  keyAt(kHit + 90, At(kKillerX - 6, kFloor + 2), 1)}),
      // The blood from his neck pools on the floor where he lies, clear of the basin's stand.
      kit::keyed("", "anim_13_bloodPool", kit::Frames(kDown, kFrames),
                 {keyAt(kDown, At(kKillerX + 42, kFloor - 22), 0.2),
                  keyAt(kFrames, At(kKillerX + 42, kFloor - 22), 1)}),
      std::move(killer),
      std::move(paint),
      kit::place("", "anim_13_basin", At(kKillerX - 42, kFloor), kit::Frames(1, kFrames)),
      // His head's blood runs over the basin's rim and down its front.
      kit::keyed("", "anim_13_basinBlood", kit::Frames(kHeadIn, kFrames),
                 {rimKey(kHeadIn, 0.1), rimKey(kFrames, 1)}),
      // It comes in from her throw as her clip lets the scene on from the wait at the hit.
      kit::place("canOfPaint", "canPaintHited_845", At(kKillerX - 34, kFloor - 110),
                 kit::Frames(kHit + 1, kFrames)),
      // The can stands on the floor under the shelf until her hand closes on it.
      kit::place("", "paintCan", At(kShelfX + kCanAhead, kBehindTraps), kit::Frames(1, kCanTaken)),
      actor("lisa_1", "lisa_walk_631", 1, kStoops - 1,
            {keyAt(1, At(kStartX, kBehindTraps)), keyAt(kStoops - 1, At(kShelfX, kBehindTraps))}),
      actor("lisa_1", "lisa_takes_can", kStoops, kWalksOn - 1,
            {keyAt(kStoops, At(kShelfX, kBehindTraps))}),
      actor("lisa_1", "lisa_walk_631", kWalksOn, 179,
            {keyAt(kWalksOn, At(kShelfX, kBehindTraps)), keyAt(150, At(800, kBehindTraps)),
             keyAt(179, At(kThrowX, kFloor))}),
      // She backs off from the basin to where she stoops for the machete.
      actor("lisa_1", "lisa_ob_canofpaint__843", 180, 369,
            {keyAt(180, At(kThrowX, kFloor)), keyAt(335, At(kThrowX, kFloor)),
             keyAt(369, At(kPickX, kFloor))}),
      actor("lisa_2", "lisa_pickbottom_846", 370, 418, kPickX),
      actor("lisa_1", "lisa_killed_machetesink__847", 419, kStepBack - 1, kStrikeX),
      // She turns from the body where she struck and steps back from it.
      actor("lisa_1", "lisa_walk_631", kStepBack, kStepBack + 15,
            {keyAt(kStepBack, At(kStrikeX, kFloor), 1, true),
             keyAt(kStepBack + 15, kStepped, 1, true)}),
      actor("lisa_1", "lisa_stand_hub", kStepBack + 16, kFrames,
            {keyAt(kStepBack + 16, kStepped, 1, true)}),
  };
}

}  // namespace

void addScene13(rt::ClassLibrary& lib) {
  namespace c = kit::cast;
  // The machete on the floor until Lisa picks it up, its grip to her, where her hand closes.
  lib.add(kit::makeClass("anim_13_machete", 1,
                         kit::art(lib, {kit::rect(-14, -6, 44, 6, c::kSteel, c::kDark, 1),
                                        kit::rect(-32, -7, 18, 8, c::kWood, c::kDark, 1)})));
  // The deep basin on its stand that he washes in, his hands down in it, and where his head
  // drops.
  lib.add(kit::makeClass(
      "anim_13_basin", 1,
      kit::art(lib, {kit::rect(-7, -48, 14, 44, c::kInk, c::kDark, 1.5f),
                     kit::rect(-20, -6, 40, 6, c::kInk, c::kDark, 1.5f),
                     kit::polygon(lib, {{-58, -100}, {42, -100}, {32, -48}, {-42, -48}}, c::kInk),
                     kit::line(lib, {{-58, -100}, {42, -100}, {32, -48}, {-42, -48}, {-58, -100}},
                               c::kDark, 1.5f)})));
  // The paint over his head and down his face and neck to his shoulders, drawn from his feet as
  // he leans over the basin; and its pool on the floor.
  constexpr rt::Colour kPaint{70, 140, 70, 255};
  constexpr double hx = -40, hy = -128;  // over his head's crown in his last wipe
  // It drips off his face in turn, and he sputters it from his mouth now and then.
  lib.add(
      kit::makeClass("anim_13_paintDrop", 1, kit::art(lib, {kit::ellipse(-1.5, 0, 3, 4, kPaint)})));
  constexpr int kDrip = 24;
  lib.add(kit::makeClass(
      "anim_13_paintOnHim", kDrip,
      kit::art(lib,
               {kit::ellipse(hx - 15, hy - 17, 30, 15, kPaint, c::kDark, 1),
                kit::rect(hx - 9, hy - 6, 3, 13, kPaint), kit::rect(hx + 2, hy - 5, 3, 16, kPaint),
                kit::rect(hx - 3, hy - 4, 2.5f, 9, kPaint),
                kit::ellipse(hx + 14, hy + 20, 20, 8, kPaint, c::kDark, 1),
                kit::rect(hx + 24, hy + 24, 3, 12, kPaint)}),
      {kit::keyed("", "anim_13_paintDrop", kit::Frames(1, 14),
                  {keyAt(1, At(hx - 8, hy + 7)), keyAt(14, At(hx - 8, hy + 40))}),
       kit::keyed("", "anim_13_paintDrop", kit::Frames(10, kDrip),
                  {keyAt(10, At(hx + 3, hy + 11)), keyAt(kDrip, At(hx + 3, hy + 46))}),
       kit::keyed("", "anim_13_paintDrop", kit::Frames(1, 6),
                  {keyAt(1, At(hx - 14, hy + 16)), keyAt(6, At(hx - 30, hy + 10))}),
       kit::keyed("", "anim_13_paintDrop", kit::Frames(1, 6),
                  {keyAt(1, At(hx - 14, hy + 18)), keyAt(6, At(hx - 26, hy + 24))})}));
  lib.add(kit::makeClass("anim_13_paintPool", 1,
                         kit::art(lib, {kit::ellipse(-34, -5, 68, 10, kPaint, c::kDark, 1)})));
  lib.add(kit::makeClass("anim_13_bloodPool", 1,
                         kit::art(lib, {kit::ellipse(-32, -6, 64, 12, c::kBlood, c::kDark, 1)})));
  lib.add(kit::makeClass(
      "anim_13_basinBlood", 1,
      kit::art(lib, {kit::rect(-8, 0, 4, 34, c::kBlood), kit::rect(5, 0, 3, 22, c::kBlood),
                     kit::ellipse(-10, -3, 20, 5, c::kBlood)})));
  lib.add(sceneClip(lib, {"anim_13", kFrames, "", 0, 0, sheet(), children()}));
}

}  // namespace qm::scenes
