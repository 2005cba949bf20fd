// The props that move by themselves: the basement latch, the finale's trap door, the paint
// can being hit, the chainsaw, the oven and its door, the toy box, the torch and the light
// shadow; and the level's props with more than one look (tools, fuse box, sword, the shelf).
#include <string>
#include <vector>

#include "content/cue_vocabulary.h"
#include "scenes/pieces/followers.h"
#include "scenes/pieces/groups.h"
#include "scenes/pieces/hooks.h"
#include "scenes/pieces/light_shadow.h"
#include "scenes/pieces/piece_art.h"
#include "scenes/pieces/trigger_listener.h"

namespace qm::pieces {

namespace {

namespace c = art::colour;
using namespace qm::cues;
using art::key;
using art::keyed;
using content::ellipse;
using content::onFrames;
using content::place;
using content::rect;

const TriggerData kChainsaw{.field = "chainSawGo", .fires = 2, .untilStarted = true};
const FollowData kTorch{.field = "flameBig", .offset = 1, .startFrame = 2};

rt::ClassDef timeline(rt::ClassLibrary& lib, std::string name, int frames,
                      std::vector<rt::Shape> shapes, std::span<const rt::CueRow> sheet,
                      std::vector<rt::Placement> children = {}) {
  rt::ClassDef d = content::makeClass(std::move(name), frames, content::art(lib, std::move(shapes)),
                                      std::move(children));
  d.cues = sheet;
  return d;
}

void addLatches(rt::ClassLibrary& lib) {
  lib.add(content::makeClass("latchBolt", 1,
                             content::art(lib, {rect(-14, -3, 28, 6, c::kSteel, c::kOutline, 1),
                                                rect(10, -7, 5, 14, c::kSteel, c::kOutline, 1)})));
  static const std::vector<rt::CueRow> latch{{1, {hook("latchTest", &hooks::latchTest)}},
                                             {10, {randomFrame(65, 11)}}};
  lib.add(timeline(lib, "basement_latch_210", 80,
                   {rect(-22, -14, 20, 28, c::kIron, c::kOutline, 1),
                    rect(18, -10, 10, 20, c::kIron, c::kOutline, 1),
                    ellipse(-16, -9, 4, 4, c::kSteel), ellipse(-16, 5, 4, 4, c::kSteel)},
                   latch,
                   {keyed("bolt", "latchBolt", 1, 80,
                          {key(1, 4, 0), key(2, 4, 0), key(3, 8, -2, 1, 6), key(4, 1, 1, 1, -5),
                           key(5, 7, -1, 1, 4), key(6, 2, 2, 1, -4), key(7, 6, 0, 1, 3),
                           key(8, 3, 1, 1, -2), key(10, 4, 0), key(80, 4, 0)})}));

  std::vector<rt::Shape> mask;
  for (int f = 1; f <= 3; ++f)
    mask.push_back(
        onFrames(rect(-60, 0, 120, 70, {0, 0, 0, std::uint8_t(240 - 110 * (f - 1))}), f, f));
  rt::ClassDef maskk = content::makeClass("trapDoorMask", 3, content::art(lib, std::move(mask)));
  maskk.cues = content::stopOnFirstFrame();
  lib.add(std::move(maskk));
  lib.add(content::makeClass(
      "trapDoorLeaf", 1,
      content::art(
          lib, {rect(0, -6, 120, 12, c::kWood, c::kWoodDark, 2), rect(20, -6, 6, 12, c::kWoodDark),
                rect(90, -6, 6, 12, c::kWoodDark), ellipse(100, -4, 8, 8, c::kIron)})));
  static const std::vector<rt::CueRow> trap{
      {1, {hold()}},  {4, {sound(360)}},  {7, {childGotoStop("maskk", 2)}},
      {21, {hold()}}, {42, {sound(424)}}, {53, {hold()}},
      {80, {hold()}}};
  rt::ClassDef door = timeline(
      lib, "basement_latchcopy_1009", 80, {rect(-64, 0, 128, 74, c::kSoot)}, trap,
      {place("maskk", "trapDoorMask", 0, 2),
       keyed("leaf", "trapDoorLeaf", 1, 80,
             {key(1, -60, 0), key(2, -60, 0), key(21, -60, 0, 1, -35), key(22, -60, 0, 1, -35),
              key(53, -60, 0, 1, -110), key(54, -60, 0, 1, -110), key(80, -60, 0, 1, 0)})});
  door.labels = {{"part_1", 2}, {"part_2", 22}, {"part_3", 54}};
  lib.add(std::move(door));
}

void addPaintCanAndChainsaw(rt::ClassLibrary& lib) {
  lib.add(content::makeClass(
      "paintCan", 1,
      content::art(lib, {rect(-14, -34, 28, 34, c::kSteel, c::kOutline, 1),
                         rect(-14, -24, 28, 14, c::kPaint), ellipse(-14, -38, 28, 8, c::kIron),
                         content::line(lib, {{-13, -36}, {0, -50}, {13, -36}}, c::kIron, 2)})));
  lib.add(content::makeClass(
      "paintSplash", 1,
      content::art(lib, {ellipse(-40, -8, 80, 16, c::kPaint), art::disc(-46, -10, 5, c::kPaint),
                         art::disc(44, -4, 4, c::kPaint)})));
  static const std::vector<rt::CueRow> can{{51, {sound(172)}}, {55, {sound(42)}}, {72, {hold()}}};
  lib.add(timeline(
      lib, "canPaintHited_845", 72, {}, can,
      {keyed("can", "paintCan", 1, 72,
             {key(1, 0, 0), key(40, 0, 0, 1, 8), key(51, 6, 0, 1, -12), key(55, 30, 4, 1, 85),
              key(72, 44, 6, 1, 90)}),
       keyed("splash", "paintSplash", 55, 72, {key(55, 50, 6, 0.2), key(72, 60, 6, 1.2)})}));

  std::vector<rt::Shape> saw{
      rect(-10, -30, 50, 30, {230, 120, 30}, c::kOutline, 2),
      rect(-4, -40, 34, 8, c::kIron, c::kOutline, 1),
      content::polygon(lib, {{40, -22}, {124, -18}, {130, -12}, {124, -6}, {40, -4}}, c::kSteel),
      rect(-26, -24, 18, 8, c::kIron)};
  for (int f = 1; f <= 11; ++f)  // the chain's teeth run while it saws
    for (int i = 0; i < 7; ++i)
      saw.push_back(
          onFrames(content::rect(44 + 12 * i + (f % 2) * 6, -21, 4, 3, c::kOutline), f, f));
  for (int f = 2; f <= 11; f += 2)
    saw.push_back(onFrames(art::disc(-30 - (f % 4) * 3, -30, 6, {120, 116, 112, 120}), f, f));
  rt::ClassDef chainsaw = content::makeClass("ob_chainsaw_321", 11, content::art(lib, saw));
  static const std::vector<rt::CueRow> run{{1, {hold()}}, {11, {toFrame(2)}}};
  chainsaw.cues = run;
  chainsaw.make = triggerListener(kChainsaw);
  lib.add(std::move(chainsaw));
}

void addOven(rt::ClassLibrary& lib) {
  lib.add(content::makeClass(
      "ovenDoorPlate", 1,
      content::art(lib, {rect(0, -26, 56, 52, c::kIron, c::kOutline, 2),
                         rect(8, -8, 40, 4, c::kOutline), rect(8, 0, 40, 4, c::kOutline),
                         rect(8, 8, 40, 4, c::kOutline), rect(48, -4, 6, 8, c::kSteel)})));
  static const std::vector<rt::CueRow> door{{1, {hold()}}, {2, {sound(360)}}, {25, {hold()}}};
  lib.add(timeline(lib, "Symbol136_215", 25, {}, door,
                   {keyed("plate", "ovenDoorPlate", 1, 25,
                          {key(1, 0, 0), key(2, 0, 0), {.frame = 25, .scaleX = -0.2}})}));
  static const std::vector<rt::CueRow> oven{{5, {sound(86), hold()}}};
  lib.add(timeline(
      lib, "ob_oven_214", 5,
      {rect(-50, -60, 100, 110, c::kIron, c::kOutline, 2), rect(-10, -130, 16, 72, c::kIron),
       rect(-44, 50, 10, 16, c::kOutline), rect(34, 50, 10, 16, c::kOutline),
       rect(-28, -26, 56, 52, c::kSoot), rect(-40, -52, 80, 14, {96, 98, 106})},
      oven,
      {keyed("fire", "pieceFlame", 1, 5, {key(1, 0, 24, 0.4, 0, 0.4), key(5, 0, 24, 0.8)}),
       place("boxx", "Symbol136_215", -28, 0)}));
}

void addToyBox(rt::ClassLibrary& lib) {
  lib.add(content::makeClass("toyBoxLid", 1,
                             content::art(lib, {rect(0, -8, 80, 10, c::kRust, c::kOutline, 2)})));
  lib.add(content::makeClass(
      "toyBoxToy", 1,
      content::art(lib,
                   {art::disc(0, -10, 11, {200, 170, 120}), art::disc(-8, -20, 5, {200, 170, 120}),
                    art::disc(8, -20, 5, {200, 170, 120}), art::disc(-4, -11, 2, c::kOutline),
                    art::disc(4, -11, 2, c::kOutline), rect(-2, 0, 4, 30, c::kSteel)})));
  static const std::vector<rt::CueRow> toys{
      {1, {hold()}},      {25, {sound(18)}},           {41, {resume()}},
      {58, {sound(248)}}, {59, {resume(), shake(10)}}, {69, {hold()}}};
  rt::ClassDef box = timeline(
      lib, "ob_toys_262", 69,
      {rect(-40, -40, 80, 40, c::kWood, c::kWoodDark, 2), rect(-40, -26, 80, 6, c::kWoodDark),
       art::disc(-20, -12, 6, {220, 60, 60}), art::disc(14, -10, 5, {60, 160, 220})},
      toys,
      {keyed("toy", "toyBoxToy", 1, 69,
             {key(1, 0, 0, 0.1), key(40, 0, 0, 0.1), key(44, 0, -40), key(58, 4, -36, 1, 10),
              key(69, 0, -10, 0.6)}),
       keyed("boxx", "toyBoxLid", 1, 69,
             {key(1, -40, -40), key(25, -40, -40), key(30, -40, -40, 1, -80),
              key(69, -40, -40, 1, -100)})});
  box.labels = {{"part_3", 20}};
  lib.add(std::move(box));
}

void addTorchAndShadow(rt::ClassLibrary& lib) {
  std::vector<rt::Shape> torch{rect(-6, -4, 12, 26, {40, 40, 44}, c::kOutline, 1),
                               rect(-4, -10, 30, 8, c::kSteel), rect(24, -9, 10, 6, {200, 170, 60}),
                               content::line(lib, {{0, 22}, {-8, 40}}, c::kOutline, 3)};
  for (int f = 1; f <= 2; ++f) {
    torch.push_back(onFrames(content::ellipse(34, -11, 18, 10, {120, 170, 255, 220}), f, f));
    torch.push_back(onFrames(content::ellipse(36, -9, 8, 6, {230, 240, 255}), f, f));
  }
  torch.push_back(onFrames(
      content::polygon(lib, {{34, -14}, {70, -18}, {96, -6}, {70, 6}, {34, 2}}, c::kFlame), 3, 3));
  torch.push_back(onFrames(content::ellipse(34, -12, 40, 12, {150, 190, 255, 230}), 3, 3));
  rt::ClassDef gun = content::makeClass("ob_welding_gun_511", 3, content::art(lib, torch));
  static const std::vector<rt::CueRow> torchSheet{{2, {hold()}}};
  gun.cues = torchSheet;
  gun.make = frameFollower(kTorch);
  lib.add(std::move(gun));

  rt::ClassDef shadow = content::makeClass(
      "Symbol220_323", 1,
      content::art(lib, {content::ellipse(-260, -150, 520, 300, {0, 0, 0, 60}),
                         content::ellipse(-170, -100, 340, 200, {0, 0, 0, 50})}));
  shadow.make = lightShadow();
  lib.add(std::move(shadow));
}

// Props of the level that other clips send to another look.
void addLevelLooks(rt::ClassLibrary& lib) {
  std::vector<rt::Shape> tools{rect(-45, 8, 90, 10, c::kSteel, c::kOutline, 1)};
  for (int f = 1; f <= 2; ++f) {  // laid out, then taken up and used
    tools.push_back(onFrames(rect(-36, -2, 26, 4, c::kSteel), f, f));
    tools.push_back(onFrames(rect(-38, -4, 8, 8, c::kOutline), f, f));
  }
  tools.push_back(onFrames(rect(-2, -6, 30, 10, c::kSteel), 1, 1));
  tools.push_back(onFrames(content::line(lib, {{6, -6}, {26, -6}}, c::kOutline, 1), 1, 1));
  tools.push_back(onFrames(art::disc(14, 2, 6, c::kBlood), 2, 2));
  rt::ClassDef t = content::makeClass("lvl_surgeryTools", 2, content::art(lib, tools));
  t.cues = content::stopOnFirstFrame();
  lib.add(std::move(t));

  std::vector<rt::Shape> fuse{rect(-30, -40, 60, 80, {80, 84, 90}, c::kOutline, 2),
                              onFrames(rect(-26, -36, 52, 72, {96, 100, 106}), 1, 1),
                              onFrames(art::disc(0, 0, 5, c::kOutline), 1, 1)};
  for (int f = 2; f <= 3; ++f) {
    fuse.push_back(onFrames(rect(-26, -36, 52, 72, c::kSoot), f, f));
    for (int i = 0; i < 3; ++i)
      fuse.push_back(onFrames(rect(-18 + 14 * i, -28, 8, 16, {220, 200, 120}), f, f));
    fuse.push_back(onFrames(rect(-4, f == 2 ? 4 : 14, 8, 18, c::kSteel), f, f));
  }
  fuse.push_back(onFrames(art::star(lib, 0, 20, 6, 12, 5, 0, c::kSpark), 3, 3));
  rt::ClassDef box = content::makeClass("lvl_electricBox", 3, content::art(lib, fuse));
  box.cues = content::stopOnFirstFrame();
  lib.add(std::move(box));

  rt::ClassDef sword = content::makeClass(
      "lvl_sword", 2,
      content::art(lib, {rect(-50, -4, 6, 10, c::kWoodDark), rect(44, -4, 6, 10, c::kWoodDark),
                         onFrames(rect(-60, -2, 90, 4, {220, 224, 232}), 1, 1),
                         onFrames(rect(30, -3, 30, 6, {40, 30, 30}), 1, 1),
                         onFrames(rect(28, -6, 3, 12, {200, 170, 60}), 1, 1)}));
  sword.cues = content::stopOnFirstFrame();
  lib.add(std::move(sword));

  lib.add(content::makeClass(
      "lvl_whip", 1,
      content::art(lib, {rect(-4, -20, 8, 20, c::kWoodDark),
                         content::line(lib, {{0, 0}, {10, 10}, {-8, 16}, {12, 24}, {-4, 30}},
                                       {60, 40, 30}, 3)})));
  lib.add(content::makeClass("lvl_canOfPaint", 1, {}, {place("", "paintCan", 0, 0)}));
  lib.add(content::makeClass(
      "lvl_shelf", 1,
      content::art(lib,
                   {rect(-110, -100, 220, 8, c::kWood, c::kWoodDark, 1),
                    rect(-110, -2, 220, 8, c::kWood, c::kWoodDark, 1),
                    rect(-108, -100, 6, 106, c::kWoodDark), rect(102, -100, 6, 106, c::kWoodDark),
                    rect(40, -126, 14, 26, {90, 120, 80}), rect(60, -122, 12, 22, {140, 110, 60})}),
      {place("toyBox", "ob_toys_262", -50, -2), place("canOfPaint", "lvl_canOfPaint", 40, -2),
       place("whip", "lvl_whip", -70, -100)}));
}

}  // namespace

void addLevelProps(rt::ClassLibrary& lib) {
  addLatches(lib);
  addPaintCanAndChainsaw(lib);
  addOven(lib);
  addToyBox(lib);
  addTorchAndShadow(lib);
  addLevelLooks(lib);
}

}  // namespace qm::pieces
