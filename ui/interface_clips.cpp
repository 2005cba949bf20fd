/*
 * Registers the clips that lie over a level: the combo bar, the hover label and a soft glow. Small
 * classes are added under names, and larger ones place them by those names, so a class name must
 * match wherever it is used. The combo bar is built without a behaviour and starts with its slots
 * and question marks hidden, while the hover label has its own behaviour and timeline.
 */
#include <array>
#include <string>

#include "content/art_kit.h"
#include "content/prop_art.h"
#include "runtime/behaviour.h"
#include "ui/screen_extras.h"
#include "ui/ui_classes.h"

namespace qm::ui {

namespace {

using namespace kit;
using namespace kit::palette;

// The combo bar's slot icons: each level object drawn in a box of its own shape, objects 1 to 35
// in order.
struct SlotIcon {
  props::Object object;
  double w, h;
};
// An icon's place in the table is its object number less one, so rows cannot be reordered; the
// trap door stands twice, as objects 20 and 35. A dropped row would still compile and leave a
// zero-sized entry at the end.
constexpr std::array<SlotIcon, 35> kSlotIcons{{
    {props::Object::Axe, 30, 42},           {props::Object::Hammer, 30, 42},
    {props::Object::RatHole, 40, 26},       {props::Object::Barrel, 34, 42},
    {props::Object::BearTrapOpen, 42, 30},  {props::Object::Whip, 30, 42},
    {props::Object::Chainsaw, 42, 24},      {props::Object::HandSaw, 42, 24},
    {props::Object::Scissors, 30, 42},      {props::Object::Rope, 40, 36},
    {props::Object::ElectricChair, 32, 32}, {props::Object::ChoppingBlock, 40, 40},
    {props::Object::FuseBox, 36, 38},       {props::Object::Shotgun, 44, 20},
    {props::Object::ToyBox, 40, 32},        {props::Object::TarBucket, 36, 32},
    {props::Object::IronMaiden, 30, 42},    {props::Object::Brick, 40, 22},
    {props::Object::Guillotine, 32, 42},    {props::Object::TrapDoor, 40, 40},
    {props::Object::Cage, 42, 34},          {props::Object::Oven, 38, 42},
    {props::Object::TortureTable, 42, 24},  {props::Object::Crowbar, 24, 42},
    {props::Object::SurgeryTools, 42, 30},  {props::Object::Vice, 34, 34},
    {props::Object::Padlock, 32, 40},       {props::Object::Sink, 42, 30},
    {props::Object::GasBottle, 26, 42},     {props::Object::RatCage, 40, 40},
    {props::Object::Stake, 16, 42},         {props::Object::Pillar, 18, 42},
    {props::Object::PaintCan, 32, 34},      {props::Object::Keys, 34, 34},
    {props::Object::TrapDoor, 40, 40},
}};

void addComboBar(rt::ClassLibrary& lib) {
  std::vector<rt::Shape> icons;  // frame n + 10 shows object n
  for (int n = 1; n <= int(kSlotIcons.size()); ++n) {
    const SlotIcon& icon = kSlotIcons[std::size_t(n - 1)];
    // The tile goes in before the object so that it lies behind it. It is 48 square and the
    // longest icon side is 44, which leaves a margin of at least 2.
    icons.push_back(onFrame(rect(-24, -24, 48, 48, kWall, kGold, 2), n + 10));
    for (const rt::Shape& s : props::draw(lib, icon.object, {.w = icon.w, .h = icon.h}))
      icons.push_back(onFrame(s, n + 10));
  }
  // Frames 1 to 10 have no icon, objects 1 to 35 take frames 11 to 45, and frames 46 to 70 are
  // blank.
  rt::ClassDef icon = makeClass("comboIcon", 10 + 60, art(lib, std::move(icons)));
  // Without the stop the clip would run through all the icons instead of waiting on an empty
  // frame.
  icon.cues = stopOnFirstFrame();
  lib.add(std::move(icon));
  lib.add(makeClass("comboSlot", 1, art(lib, {rect(-28, -28, 56, 56, kShade, kAsh, 1)}),
                    {place("boxx", "comboIcon", At(0, 0))}));

  lib.add(makeClass("comboQuestion", 1, art(lib, {label(lib, -15, -14, 30, 28, "?", 26, kAsh)})));
  lib.add(
      makeClass("comboCount", 1, art(lib, {textField(lib, -20, -10, 40, 20, "txx", 16, kGold)})));
  addTextBox(lib, "comboWord", 84, 18, 12, 13);  // as wide as the plate's end
  lib.add(makeClass(
      "comboCaption", 1, {},
      {place("txxBoxx_1", "comboWord", At(0, -12)), place("txxBoxx_2", "comboCount", At(0, 14))}));

  std::vector<rt::Placement> parts;
  for (int i = 1; i <= 3; ++i) {
    // Slots run from right to left, at x 0, -75 and -150.
    parts.push_back(place("ob_" + std::to_string(i), "comboSlot", At(-(i - 1) * 75.0, 0)));
    parts.back().visible = false;
  }
  for (int i = 1; i <= 2; ++i) {
    // The pluses fall midway between slots, at -37 and -112. They are left visible here; the
    // hiding below touches only the question mark, the last part added.
    parts.push_back(place("plus_" + std::to_string(i), "Symbol58_97", At(-(i - 1) * 75.0 - 37, 0)));
    // Question mark i shares its place with slot i + 1, so the first lies on slot 2 at -75. It
    // comes later in the list, and the first slot has none.
    parts.push_back(place("qMark_" + std::to_string(i), "comboQuestion", At(-i * 75.0, 0)));
    parts.back().visible = false;
  }
  parts.push_back(place("comboBoxx", "comboCaption", At(55, 0)));
  parts.push_back(place("mc_1", "ButtonMc_2_99", At(-53, -50), Frames(1, 1), 0.7, 0.7));
  // An opaque plate, so that nothing of the level shows through. With its outline it ends 29
  // below the bar's origin: at the lowest place the bar eases to (y 420), just above the edge.
  lib.add(makeClass("interr_combo", 1, art(lib, {rect(-190, -33, 290, 61, kCellar, kBloodDark, 2)}),
                    std::move(parts)));
}

void addHoverLabel(rt::ClassLibrary& lib) {
  lib.add(makeClass("hoverBack", 1, art(lib, {rect(-60, -16, 120, 32, kShade, kGold, 1)})));
  lib.add(makeClass("hoverBackHolder", 1, {}, {place("boxx", "hoverBack", At(0, 0))}));
  rt::ClassDef label = makeClass("Symbol31_103", 50);  // 1 hidden; 2..50 appears and holds
  rt::Placement back = place("boxx", "hoverBackHolder", At(0, 0), Frames(2, 50));
  // The plate and the text are separate placements with the same keys, so they rise 10 units and
  // fade in together over frames 2 to 8. A change to one set of keys needs the same change in the
  // other.
  back.keys = {{.frame = 2, .y = 10, .alpha = 0}, {.frame = 8, .y = 0, .alpha = 1}};
  rt::Placement text = place("txxBoxx", "hoverText", At(0, 0), Frames(2, 50));
  text.keys = {{.frame = 2, .y = 10, .alpha = 0}, {.frame = 8, .y = 0, .alpha = 1}};
  label.placements = {back, text};
  // The stop on frame 1 keeps the label hidden until it is sent on, and the one on frame 50 keeps
  // it from looping back to hidden. The rows are static so that they outlive this call.
  static const std::vector<rt::CueRow> cues{{1, {rt::cue::stop()}}, {50, {rt::cue::stop()}}};
  label.cues = cues;
  label.make = rt::behaviour<HoverLabel>();
  lib.add(std::move(label));
  // The label above already names this class; it has to be registered by the time a label is
  // built, not before the label's definition.
  addTextBox(lib, "hoverText", 300, 18, 14, 15);
}

}  // namespace

void addLevelInterface(rt::ClassLibrary& lib) {
  addComboBar(lib);
  addHoverLabel(lib);
  // Two faint ellipses share a centre, so the inner 120 units, where they overlap, look brighter
  // than the ring out to 220.
  lib.add(makeClass("interr_shadow", 1,
                    art(lib, {ellipse(-110, -110, 220, 220, {255, 240, 200, 28}),
                              ellipse(-60, -60, 120, 120, {255, 240, 200, 30})})));
}

}  // namespace qm::ui
