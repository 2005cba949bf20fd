// The props that move by themselves: the basement latch, the finale's trap door, the paint
// can being hit, the chainsaw, the oven and its door, the toy box, the torch and the light
// shadow; and the level's props with more than one look (tools, fuse box, sword, the shelf).
#include <string>
#include <vector>

#include "content/cue_vocabulary.h"
#include "content/prop_art.h"
#include "core/trigger_listener.h"
#include "runtime/number_fields_clip.h"
#include "scenes/pieces/followers.h"
#include "scenes/pieces/groups.h"
#include "scenes/pieces/hooks.h"
#include "scenes/pieces/light_shadow.h"
#include "scenes/pieces/piece_art.h"

namespace qm::pieces {

namespace {

namespace c = art::colour;
using namespace qm::cues;
using art::key;
using kit::ellipse;
using kit::onFrames;
using kit::rect;

constexpr std::string_view kDoors[] = {"door_1", "door_2", "door_3", "door_4"};
constexpr int kDoorStages = 100;
const rt::NumberFieldNames kTrap{{"flesh"}};
const FollowData kMaidenDoors{
    .field = "ironMaidenBlood", .targets = kDoors, .runsAbove = 5, .runsBelow = kDoorStages};
const core::TriggerData kChainsaw{.field = "chainSawGo", .fires = 2, .untilStarted = true};
const FollowData kTorch{.field = "flameBig", .offset = 1, .startFrame = 2};

rt::ClassDef timeline(rt::ClassLibrary& lib, std::string name, int frames,
                      std::vector<rt::Shape> shapes, std::span<const rt::CueRow> sheet,
                      std::vector<rt::Placement> children = {}) {
  rt::ClassDef d = kit::makeClass(std::move(name), frames, kit::art(lib, std::move(shapes)),
                                  std::move(children));
  d.cues = sheet;
  return d;
}

void addLatches(rt::ClassLibrary& lib) {
  lib.add(kit::makeClass("latchBolt", 1,
                         kit::art(lib, {rect(-14, -3, 28, 6, c::kSteel, c::kOutline, 1),
                                        rect(10, -7, 5, 14, c::kSteel, c::kOutline, 1)})));
  static const std::vector<rt::CueRow> latch{{1, {hook("latchTest", &hooks::latchTest)}},
                                             {10, {randomFrame(65, 11)}}};
  lib.add(timeline(lib, "basement_latch_210", 80,
                   {rect(-22, -14, 20, 28, c::kIron, c::kOutline, 1),
                    rect(18, -10, 10, 20, c::kIron, c::kOutline, 1),
                    ellipse(-16, -9, 4, 4, c::kSteel), ellipse(-16, 5, 4, 4, c::kSteel)},
                   latch,
                   {kit::keyed("bolt", "latchBolt", kit::Frames(1, 80),
                               {key(1, kit::At(4, 0)), key(2, kit::At(4, 0)),
                                key(3, kit::At(8, -2), 1, 6), key(4, kit::At(1, 1), 1, -5),
                                key(5, kit::At(7, -1), 1, 4), key(6, kit::At(2, 2), 1, -4),
                                key(7, kit::At(6, 0), 1, 3), key(8, kit::At(3, 1), 1, -2),
                                key(10, kit::At(4, 0)), key(80, kit::At(4, 0))})}));

  std::vector<rt::Shape> mask;
  for (int f = 1; f <= 3; ++f)
    mask.push_back(
        onFrames(rect(-60, 0, 120, 70, {0, 0, 0, std::uint8_t(240 - 110 * (f - 1))}), f, f));
  rt::ClassDef maskk = kit::makeClass("trapDoorMask", 3, kit::art(lib, std::move(mask)));
  maskk.cues = kit::stopOnFirstFrame();
  lib.add(std::move(maskk));
  // the hole dark below the leaf for as long as the leaf is up off it
  lib.add(
      kit::makeClass("trapDoorHole", 1, kit::art(lib, {rect(-60, 0, 120, 70, {0, 0, 0, 200})})));
  lib.add(kit::makeClass(
      "trapDoorLeaf", 1,
      kit::art(lib,
               {rect(0, -6, 120, 12, c::kWood, c::kWoodDark, 2), rect(20, -6, 6, 12, c::kWoodDark),
                rect(90, -6, 6, 12, c::kWoodDark), ellipse(100, -4, 8, 8, c::kIron)})));
  // Shut while Lisa breaks the lock; hinged at the hole's far edge, pushed up from below as
  // Patrick's head comes out, it swings up and over away from him and lies open on the floor
  // beyond the hole while he climbs out, and swings back shut once he has stepped off it.
  constexpr double kLeafStands = -34, kLeafBeyond = -14;  // its middle, up and lying open
  const auto leafAt = [](int frame, double y, double scaleY) {
    rt::Keyframe k = key(frame, kit::At(-60, y));
    k.scaleY = scaleY;
    return k;
  };
  static const std::vector<rt::CueRow> trap{
      {1, {hold()}},  {4, {sound(360)}},  {7, {childGotoStop("maskk", 2)}},
      {21, {hold()}}, {42, {sound(424)}}, {53, {hold()}},
      {80, {hold()}}};
  rt::ClassDef door = timeline(
      lib, "basement_latchcopy_1009", 80, {rect(-64, 0, 128, 74, c::kSoot)}, trap,
      {kit::place("maskk", "trapDoorMask", kit::At(0, 2)),
       kit::place("", "trapDoorHole", kit::At(0, 2), kit::Frames(2, 52)),
       // the leaf behind Patrick, so that he climbs out in front of it, never through it
       kit::keyed("leaf", "trapDoorLeaf", kit::Frames(1, 80),
                  {leafAt(1, 0, 1), leafAt(2, kLeafStands / 2, 2.5), leafAt(3, kLeafStands, 4),
                   leafAt(4, kLeafBeyond, -1), leafAt(50, kLeafBeyond, -1),
                   leafAt(51, kLeafStands, 4), leafAt(52, 0, 1), key(57, kit::At(-60, 0), 1, -4),
                   key(61, kit::At(-60, 0)), key(80, kit::At(-60, 0))}),
       // Patrick climbing out, over the door's first two segments
       kit::place("", "patrick_trap_1011", kit::At(0, 0), kit::Frames(2, 53))});
  door.labels = {{"part_1", 2}, {"part_2", 22}, {"part_3", 54}};
  lib.add(std::move(door));
}

void addPaintCanAndChainsaw(rt::ClassLibrary& lib) {
  // The same green can on the shelf, in Lisa's hand and flying, its base on the origin.
  lib.add(kit::makeClass("paintCan", 1,
                         kit::art(lib, kit::props::draw(lib, kit::props::Object::PaintCan,
                                                        {.w = 28, .h = 40, .centre = {0, -20}}))));
  constexpr rt::Colour kGreen{70, 140, 70, 255};
  lib.add(kit::makeClass(
      "paintSplash", 1,
      kit::art(lib,
               {art::disc(kit::At(-14, -12), 5, kGreen), art::disc(kit::At(12, -14), 4, kGreen),
                art::disc(kit::At(-20, 2), 3, kGreen), art::disc(kit::At(18, 0), 3.5, kGreen),
                art::disc(kit::At(0, -18), 3, kGreen)})));
  // The can strikes his head and the paint bursts off it (the scene's paint stays on him); the
  // can bounces off and rolls to a stop on its side on the floor, the size it was in her hand.
  constexpr double kCan = 0.5;
  static const std::vector<rt::CueRow> can{{51, {sound(172)}}, {55, {sound(42)}}, {72, {hold()}}};
  lib.add(timeline(
      lib, "canPaintHited_845", 72, {}, can,
      {kit::keyed("can", "paintCan", kit::Frames(1, 72),
                  {key(1, kit::At(0, 0), kCan), key(8, kit::At(14, -16), kCan, 70),
                   key(24, kit::At(34, 108), kCan, 160), key(51, kit::At(44, 104), kCan, 90),
                   key(72, kit::At(48, 104), kCan, 90)}),
       kit::keyed("splash", "paintSplash", kit::Frames(2, 12),
                  {key(2, kit::At(0, 0), 0.4), key(12, kit::At(0, -4), 1.6)})}));

  // Centred on its origin: the motor housing, its handle, the guide bar and the rear grip.
  std::vector<rt::Shape> saw{
      rect(-62, -10, 50, 30, {230, 120, 30}, c::kOutline, 2),
      rect(-56, -20, 34, 8, c::kIron, c::kOutline, 1),
      kit::polygon(lib, {{-12, -2}, {72, 2}, {78, 8}, {72, 14}, {-12, 16}}, c::kSteel),
      rect(-78, -4, 18, 8, c::kIron)};
  for (int f = 1; f <= 11; ++f)  // the chain's teeth run while it saws
    for (int i = 0; i < 7; ++i)
      saw.push_back(onFrames(rect(-8 + 12 * i + (f % 2) * 6, -1, 4, 3, c::kOutline), f, f));
  for (int f = 2; f <= 11; f += 2)
    saw.push_back(
        onFrames(art::disc(kit::At(-82 - (f % 4) * 3, -10), 6, {120, 116, 112, 120}), f, f));
  rt::ClassDef chainsaw = kit::makeClass("ob_chainsaw_321", 11, kit::art(lib, saw));
  static const std::vector<rt::CueRow> run{{1, {hold()}}, {11, {toFrame(2)}}};
  chainsaw.cues = run;
  chainsaw.make = core::triggerListener(kChainsaw);
  lib.add(std::move(chainsaw));
}

void addOven(rt::ClassLibrary& lib) {
  lib.add(kit::makeClass(
      "ovenDoorPlate", 1,
      kit::art(lib, {rect(0, -26, 56, 52, c::kIron, c::kOutline, 2),
                     rect(8, -8, 40, 4, c::kOutline), rect(8, 0, 40, 4, c::kOutline),
                     rect(8, 8, 40, 4, c::kOutline), rect(48, -4, 6, 8, c::kSteel)})));
  static const std::vector<rt::CueRow> door{{1, {hold()}}, {2, {sound(360)}}, {25, {hold()}}};
  lib.add(timeline(
      lib, "Symbol136_215", 25, {}, door,
      {kit::keyed("plate", "ovenDoorPlate", kit::Frames(1, 25),
                  {key(1, kit::At(0, 0)), key(2, kit::At(0, 0)), {.frame = 25, .scaleX = -0.2}})}));
  // The fire burns on a grate high in the firebox, clear of the head of one walking past.
  static const std::vector<rt::CueRow> oven{{5, {sound(86), hold()}}};
  lib.add(timeline(lib, "ob_oven_214", 5,
                   {rect(-50, -60, 100, 110, c::kIron, c::kOutline, 2),
                    rect(-10, -130, 16, 72, c::kIron), rect(-44, 50, 10, 16, c::kOutline),
                    rect(34, 50, 10, 16, c::kOutline), rect(-28, -26, 56, 52, c::kSoot),
                    rect(-40, -52, 80, 14, {96, 98, 106}), rect(-26, -2, 52, 4, c::kOutline)},
                   oven,
                   {kit::keyed("fire", "pieceFlame", kit::Frames(1, 5),
                               {key(1, kit::At(0, -2), 0.3, 0, 0.3), key(5, kit::At(0, -2), 0.55)}),
                    kit::place("boxx", "Symbol136_215", kit::At(-28, 0))}));
}

void addToyBox(rt::ClassLibrary& lib) {
  lib.add(kit::makeClass("toyBoxLid", 1,
                         kit::art(lib, {rect(0, -8, 80, 10, c::kRust, c::kOutline, 2)})));
  lib.add(kit::makeClass(
      "toyBoxToy", 1,
      kit::art(lib, {art::disc(kit::At(0, -10), 11, {200, 170, 120}),
                     art::disc(kit::At(-8, -20), 5, {200, 170, 120}),
                     art::disc(kit::At(8, -20), 5, {200, 170, 120}),
                     art::disc(kit::At(-4, -11), 2, c::kOutline),
                     art::disc(kit::At(4, -11), 2, c::kOutline), rect(-2, 0, 4, 30, c::kSteel)})));
  static const std::vector<rt::CueRow> toys{
      {1, {hold()}},      {25, {sound(18)}},           {41, {resume()}},
      {58, {sound(248)}}, {59, {resume(), shake(10)}}, {69, {hold()}}};
  rt::ClassDef box = timeline(
      lib, "ob_toys_262", 69,
      {rect(-40, -40, 80, 40, c::kWood, c::kWoodDark, 2), rect(-40, -26, 80, 6, c::kWoodDark),
       art::disc(kit::At(-20, -12), 6, {220, 60, 60}),
       art::disc(kit::At(14, -10), 5, {60, 160, 220})},
      toys,
      {kit::keyed("toy", "toyBoxToy", kit::Frames(1, 69),
                  {key(1, kit::At(0, 0), 0.1, 0, 0), key(40, kit::At(0, 0), 0.1, 0, 0),
                   key(44, kit::At(0, -40)), key(58, kit::At(4, -36), 1, 10),
                   key(69, kit::At(0, -10), 0.6)}),
       kit::keyed("boxx", "toyBoxLid", kit::Frames(1, 69),
                  {key(1, kit::At(-40, -40)), key(25, kit::At(-40, -40)),
                   key(30, kit::At(-40, -40), 1, -80), key(69, kit::At(-40, -40), 1, -100)})});
  box.labels = {{"part_3", 20}};
  lib.add(std::move(box));
}

void addTorchAndShadow(rt::ClassLibrary& lib) {
  std::vector<rt::Shape> torch{rect(-6, -4, 12, 26, {40, 40, 44}, c::kOutline, 1),
                               rect(-4, -10, 30, 8, c::kSteel), rect(24, -9, 10, 6, {200, 170, 60}),
                               kit::line(lib, {{0, 22}, {-8, 40}}, c::kOutline, 3)};
  for (int f = 1; f <= 2; ++f) {
    torch.push_back(onFrames(kit::ellipse(34, -11, 18, 10, {120, 170, 255, 220}), f, f));
    torch.push_back(onFrames(kit::ellipse(36, -9, 8, 6, {230, 240, 255}), f, f));
  }
  torch.push_back(onFrames(
      kit::polygon(lib, {{34, -14}, {70, -18}, {96, -6}, {70, 6}, {34, 2}}, c::kFlame), 3, 3));
  torch.push_back(onFrames(kit::ellipse(34, -12, 40, 12, {150, 190, 255, 230}), 3, 3));
  rt::ClassDef gun = kit::makeClass("ob_welding_gun_511", 3, kit::art(lib, torch));
  static const std::vector<rt::CueRow> torchSheet{{2, {hold()}}};
  gun.cues = torchSheet;
  gun.make = frameFollower(kTorch);
  lib.add(std::move(gun));

  rt::ClassDef shadow =
      kit::makeClass("Symbol220_323", 1,
                     kit::art(lib, {kit::ellipse(-300, -170, 600, 340, {0, 0, 0, 14}),
                                    kit::ellipse(-240, -136, 480, 272, {0, 0, 0, 14}),
                                    kit::ellipse(-180, -100, 360, 200, {0, 0, 0, 14})}));
  shadow.make = lightShadow();
  lib.add(std::move(shadow));
}

// Armed by playing from frame 2, it opens its jaws up to 20; from 21 they snap on the flesh.
// A shut trap is drawn on the limb it bit (the killer's clip carries it there), so from 21 the
// prop on the floor shows only the blood its bite leaves.
void addBearTrap(rt::ClassLibrary& lib) {
  std::vector<rt::Shape> trap;
  auto body = [&](int f) {  // the plate, the spring and the chain back to its stake
    trap.push_back(onFrames(rect(-22, -4, 44, 6, c::kIron, c::kOutline, 1), f, f));
    trap.push_back(onFrames(art::disc(kit::At(0, -2), 5, c::kSteel, c::kOutline, 1), f, f));
    trap.push_back(onFrames(kit::line(lib, {{14, -3}, {20, -8}, {26, -10}}, c::kIron, 2), f, f));
  };
  // Each jaw a bar of teeth from its hinge: upright and meeting at the top when shut, lying
  // flat and spread when armed (open 1).
  auto jaws = [&](int f, double open) {
    body(f);
    for (int side : {-1, 1}) {
      const rt::Vec2 hinge{side * 18.0, -2};
      const rt::Vec2 tip{side * (2 + 28 * open), -24 + 20 * open};
      trap.push_back(onFrames(kit::line(lib, {hinge, tip}, c::kSteel, 3), f, f));
      for (int k = 1; k <= 3; ++k) {
        const double t = k / 4.0, x = hinge.x + (tip.x - hinge.x) * t;
        const double y = hinge.y + (tip.y - hinge.y) * t;
        trap.push_back(
            onFrames(kit::polygon(lib, {{x - 2, y}, {x + 2, y}, {x - side * 3, y - 5 + 4 * open}},
                                  c::kSteel),
                     f, f));
      }
    }
  };
  jaws(1, 0);
  for (int f = 2; f <= 20; ++f) jaws(f, (f - 1) / 19.0);
  rt::ClassDef d = kit::makeClass(
      "ob_beartrapcopy_197", 98, kit::art(lib, std::move(trap)),
      {kit::place("flesh", "Symbol124copy_202", kit::At(0, -4), kit::Frames(21, 98))});
  static const std::vector<rt::CueRow> sheet{
      {1, {hold()}}, {2, {showSelf()}}, {20, {hold()}}, {21, {sound(116)}}, {98, {hold()}}};
  d.cues = sheet;
  d.make = rt::numberFields(kTrap);
  lib.add(std::move(d));
}

// While the door stays shut on him (the maiden's frame 52), blood wells out at its edges and runs
// down them to the floor.
void addMaidenBleed(rt::ClassLibrary& lib, double w) {
  constexpr int kFrames = 150;
  struct Run {
    double x, top;
    int start;
  };
  constexpr Run kRuns[] = {{-1, -118, 6}, {1, -92, 14}, {1, -150, 40}, {-1, -60, 60}, {1, -40, 90}};
  std::vector<rt::Shape> bleed;
  for (int f = 1; f <= kFrames; ++f)
    for (const Run& r : kRuns) {
      if (f < r.start) continue;
      const double x = r.x * (w / 2 - 3), len = std::min(-r.top, 1.6 * (f - r.start) + 3);
      bleed.push_back(onFrames(rect(x - 1.5, r.top, 3, len, c::kBlood), f, f));
      bleed.push_back(onFrames(ellipse(x - 2.5, r.top + len - 3, 5, 5, c::kBlood), f, f));
    }
  rt::ClassDef d = kit::makeClass("ob_iron_maiden_bleed", kFrames, kit::art(lib, std::move(bleed)));
  static const std::vector<rt::CueRow> once{{kFrames, {hold()}}};
  d.cues = once;
  lib.add(std::move(d));
}

// A spiked iron coffin: its lining (`door_3`) and spikes (`door_1`) behind and on the killer
// inside, and one front door (`door_2`) hinged on its right that swings open and slams shut on
// him. Each of the three reddens with the blood stage `ironMaidenBlood`.
void addIronMaiden(rt::ClassLibrary& lib) {
  constexpr double kW = 90, kH = 176;
  std::vector<rt::Shape> lining, spikes, front;
  for (int f = 1; f <= kDoorStages; ++f) {
    const auto red = std::uint8_t(std::min(150, 40 + f)), dark = std::uint8_t(30);
    lining.push_back(onFrames(rect(0, -kH, kW, kH, {36, 32, 36}, c::kOutline, 1), f, f));
    for (int k = 0; k < 6; ++k) {  // steel spikes along both walls, pointing in, tips reddening
      const double y = -158.0 + 28 * k;
      for (double side : {1.0, -1.0}) {
        const double wall = side > 0 ? 1 : kW - 1, tip = wall + side * 20;
        spikes.push_back(
            onFrames(kit::polygon(lib, {{wall, y - 6}, {wall, y + 6}, {tip, y}}, c::kSteel), f, f));
        spikes.push_back(
            onFrames(kit::polygon(lib, {{tip - side * 7, y - 2}, {tip - side * 7, y + 2}, {tip, y}},
                                  {red, dark, dark}),
                     f, f));
      }
    }
    front.push_back(onFrames(rect(0, -kH, kW, kH, c::kIron, c::kOutline, 1.5), f, f));
    front.push_back(onFrames(rect(8, -kH + 10, kW - 16, 40, {86, 88, 96}), f, f));
    front.push_back(onFrames(rect(kW - 14, -kH / 2 - 8, 6, 16, c::kSteel, c::kOutline, 1), f, f));
    const double seep = std::min(80.0, 14.0 * (f - 1));  // blood running out under the door
    if (f > 1) front.push_back(onFrames(rect(6, -seep, kW - 12, seep, {red, 8, 12, 230}), f, f));
  }
  auto stagesOf = [&lib](const char* name, std::vector<rt::Shape> shapes) {
    rt::ClassDef d = kit::makeClass(name, kDoorStages, kit::art(lib, std::move(shapes)));
    d.cues = kit::stopOnFirstFrame();
    lib.add(std::move(d));
  };
  stagesOf("ob_iron_maiden_lining", std::move(lining));
  stagesOf("ob_iron_maiden_spikes", std::move(spikes));
  stagesOf("ob_iron_maiden_door", std::move(front));
  std::vector<rt::Shape> pool;  // run out under the door (`door_4`), from the first slam on
  for (int f = 2; f <= kDoorStages; ++f) {
    const double w = std::min(110.0, 50.0 + 20 * (f - 2));
    pool.push_back(onFrames(ellipse(-w / 2 + 4, -3, w, 7, c::kBlood), f, f));
  }
  stagesOf("ob_iron_maiden_pool", std::move(pool));
  addMaidenBleed(lib, kW);
  static const std::vector<rt::CueRow> sheet{
      {1, {hold()}},
      {30, {hold()}},
      {46, {hold()}},
      {47, {sound(142), sound(14, 4)}},
      {52, {shake(20), add("ironMaidenBlood", 1), sound(58, 2), hold()}},
      {53, {sound(140)}},
      {60, {hold()}},
  };
  // The door on the maiden's frames: shut at 1, swung open by 30 (part 1), slammed shut from
  // 47 to 52 (part 3), open again by 60 (part 4).
  // Hinged on the right, the side Lisa works it from, it swings open towards her.
  constexpr double kOpen = 0.3, kShut = -1, kHinge = kW / 2;
  rt::Placement door =
      kit::place("door_2", "ob_iron_maiden_door", kit::At(kHinge, 0), kit::Frames::all(), kShut);
  door.to = 60;
  door.keys = {
      {.frame = 1, .x = kHinge, .scaleX = kShut},  {.frame = 30, .x = kHinge, .scaleX = kOpen},
      {.frame = 47, .x = kHinge, .scaleX = kOpen}, {.frame = 52, .x = kHinge, .scaleX = kShut},
      {.frame = 53, .x = kHinge, .scaleX = kShut}, {.frame = 60, .x = kHinge, .scaleX = kOpen}};
  // The inside of the open door: its spikes stand out of it towards the body.
  std::vector<rt::Shape> doorSpikes;
  for (int k = 0; k < 6; ++k) {
    const double y = -150.0 + 27 * k, base = 6 + (k % 2) * 8;
    doorSpikes.push_back(kit::polygon(lib, {{base, y - 5}, {base, y + 5}, {-14, y}}, c::kSteel));
    doorSpikes.push_back(kit::polygon(lib, {{-8, y - 2}, {-8, y + 2}, {-14, y}}, c::kBlood));
  }
  lib.add(kit::makeClass("ob_iron_maiden_doorSpikes", 1, kit::art(lib, std::move(doorSpikes))));
  rt::ClassDef maiden = kit::makeClass(
      "ob_iron_maiden_578", 60,
      kit::art(
          lib,
          {kit::polygon(lib, {{-45, 0}, {45, 0}, {50, -150}, {30, -190}, {-30, -190}, {-50, -150}},
                        c::kIron),
           kit::ellipse(-18, -186, 36, 30, {96, 98, 106}, c::kOutline, 1),
           art::disc(kit::At(-7, -172), 3, c::kOutline),
           art::disc(kit::At(7, -172), 3, c::kOutline), rect(-6, -162, 12, 3, c::kOutline)}),
      {kit::place("door_3", "ob_iron_maiden_lining", kit::At(-kW / 2, 0)),
       kit::place("door_1", "ob_iron_maiden_spikes", kit::At(-kW / 2, 0)),
       kit::place("boxx", "killer_killed_ironmaiden__580", kit::At(0, 0)), std::move(door),
       kit::place("door_4", "ob_iron_maiden_pool", kit::At(0, 0)),
       kit::place("", "ob_iron_maiden_bleed", kit::At(0, 0), kit::Frames(52, 52)),
       kit::place("", "ob_iron_maiden_doorSpikes", kit::At(kHinge, 0), kit::Frames(30, 47)),
       kit::place("", "ob_iron_maiden_doorSpikes", kit::At(kHinge, 0), kit::Frames(58, 60))});
  maiden.labels = {{"part_1", 2}, {"part_2", 31}, {"part_3", 47}, {"part_4", 53}};
  maiden.cues = sheet;
  maiden.make = frameFollower(kMaidenDoors);
  lib.add(std::move(maiden));
}

// Props of the level that other clips send to another look.
void addLevelLooks(rt::ClassLibrary& lib) {
  std::vector<rt::Shape> tools{rect(-45, 8, 90, 10, c::kSteel, c::kOutline, 1)};
  for (int f = 1; f <= 2; ++f) {  // laid out, then taken up and used
    tools.push_back(onFrames(rect(-36, -2, 26, 4, c::kSteel), f, f));
    tools.push_back(onFrames(rect(-38, -4, 8, 8, c::kOutline), f, f));
  }
  tools.push_back(onFrames(rect(-2, -6, 30, 10, c::kSteel), 1, 1));
  tools.push_back(onFrames(kit::line(lib, {{6, -6}, {26, -6}}, c::kOutline, 1), 1, 1));
  tools.push_back(onFrames(art::disc(kit::At(14, 2), 6, c::kBlood), 2, 2));
  // The second and third bear traps, the one lying on the floor behind the other, taken up
  // together: the room holds the three the kill sets.
  std::vector<rt::Shape> pair =
      kit::props::draw(lib, kit::props::Object::BearTrap, {.w = 50, .h = 21, .centre = {8, -4}});
  for (const rt::Shape& one :
       kit::props::draw(lib, kit::props::Object::BearTrap, {.w = 56, .h = 24, .centre = {-3, 2}}))
    pair.push_back(one);
  lib.add(kit::makeClass("lvl_bearTrapPair", 1, kit::art(lib, std::move(pair))));

  rt::ClassDef t = kit::makeClass("lvl_surgeryTools", 2, kit::art(lib, tools));
  t.cues = kit::stopOnFirstFrame();
  lib.add(std::move(t));

  std::vector<rt::Shape> fuse{rect(-30, -40, 60, 80, {80, 84, 90}, c::kOutline, 2),
                              onFrames(rect(-26, -36, 52, 72, {96, 100, 106}), 1, 1),
                              onFrames(art::disc(kit::At(0, 0), 5, c::kOutline), 1, 1)};
  for (int f = 2; f <= 3; ++f) {
    fuse.push_back(onFrames(rect(-26, -36, 52, 72, c::kSoot), f, f));
    for (int i = 0; i < 3; ++i)
      fuse.push_back(onFrames(rect(-18 + 14 * i, -28, 8, 16, {220, 200, 120}), f, f));
    fuse.push_back(onFrames(rect(-4, f == 2 ? 4 : 14, 8, 18, c::kSteel), f, f));
  }
  fuse.push_back(onFrames(art::star(lib, kit::At(0, 20), 6, 12, 5, 0, c::kSpark), 3, 3));
  rt::ClassDef box = kit::makeClass("lvl_electricBox", 3, kit::art(lib, fuse));
  box.cues = kit::stopOnFirstFrame();
  lib.add(std::move(box));

  rt::ClassDef sword = kit::makeClass(
      "lvl_sword", 2,
      kit::art(lib, {rect(-50, -4, 6, 10, c::kWoodDark), rect(44, -4, 6, 10, c::kWoodDark),
                     onFrames(rect(-60, -2, 90, 4, {220, 224, 232}), 1, 1),
                     onFrames(rect(30, -3, 30, 6, {40, 30, 30}), 1, 1),
                     onFrames(rect(28, -6, 3, 12, {200, 170, 60}), 1, 1)}));
  sword.cues = kit::stopOnFirstFrame();
  lib.add(std::move(sword));

  lib.add(
      kit::makeClass("lvl_whip", 1,
                     kit::art(lib, {rect(-4, -20, 8, 20, c::kWoodDark),
                                    kit::line(lib, {{0, 0}, {10, 10}, {-8, 16}, {12, 24}, {-4, 30}},
                                              {196, 132, 70}, 3)})));
  lib.add(kit::makeClass("lvl_canOfPaint", 1, {}, {kit::place("", "paintCan", kit::At(0, 0))}));
  lib.add(kit::makeClass(
      "lvl_shelf", 1,
      kit::art(lib,
               {rect(-110, -100, 220, 8, c::kWood, c::kWoodDark, 1),
                rect(-110, -2, 220, 8, c::kWood, c::kWoodDark, 1),
                rect(-108, -100, 6, 106, c::kWoodDark), rect(102, -100, 6, 106, c::kWoodDark),
                rect(40, -126, 14, 26, {90, 120, 80}), rect(60, -122, 12, 22, {140, 110, 60})}),
      {kit::place("toyBox", "ob_toys_262", kit::At(-50, -2)),
       kit::place("canOfPaint", "lvl_canOfPaint", kit::At(40, -2)),
       // The whip hangs on its hook low on the wall by the sack, at Lisa's reach.
       kit::place("whip", "lvl_whip", kit::At(-20, 228))}));
}

}  // namespace

void addLevelProps(rt::ClassLibrary& lib) {
  addLatches(lib);
  addPaintCanAndChainsaw(lib);
  addOven(lib);
  addToyBox(lib);
  addTorchAndShadow(lib);
  addBearTrap(lib);
  addIronMaiden(lib);
  addLevelLooks(lib);
}

}  // namespace qm::pieces
