/*
 * Keeps the basement's layout as constant tables and hands them out as spans over static storage,
 * so nothing is copied and the pointers stay valid for the whole run. addLevelClasses walks the
 * shadows, then the fittings, then the props, and places one level child per row, so row order is
 * also layer order. killSpot joins two of the tables, from a kill's number to its object and on to
 * that object's hotspot, which gives a blood pool its default place.
 */
#include "scenes/level/level_layout.h"

#include <array>

namespace qm::scenes {

namespace {

// Each row becomes a hidden child obOver_N of class lvlHotspot_N, N being the object number, so a
// number must not appear twice.
constexpr std::array<Hotspot, 35> kHotspots{{
    {1, 1095, 430, 80, 70},    {2, 575, 200, 70, 60},     {3, 1500, 630, 90, 60},
    {4, 120, 480, 110, 130},   {5, 700, 640, 130, 60},    {6, 480, 200, 80, 70},
    {7, 860, 300, 110, 70},    {8, 960, 230, 90, 60},     {9, 1250, 320, 70, 60},
    {10, 1320, 170, 70, 90},   {11, 1660, 420, 120, 150}, {12, 1180, 520, 100, 70},
    {13, 1740, 250, 80, 90},   {14, 160, 372, 130, 60},   {15, 440, 590, 120, 90},
    {16, 580, 480, 90, 90},    {17, 1420, 380, 110, 200}, {18, 665, 555, 70, 50},
    {19, 1000, 420, 100, 180}, {20, 850, 680, 150, 40},   {21, 160, 610, 140, 110},
    {22, 580, 300, 110, 110},  {23, 1290, 600, 180, 80},  {24, 60, 180, 70, 110},
    {25, 900, 540, 100, 70},   {26, 1320, 480, 80, 60},   {27, 1760, 600, 60, 60},
    {28, 740, 340, 100, 70},   {29, 35, 490, 60, 120},    {30, 1600, 560, 100, 70},
    {31, 370, 170, 50, 100},   {32, 1180, 170, 60, 220},  {33, 500, 390, 60, 60},
    {34, 1060, 160, 60, 50},   {35, 1120, 660, 120, 40},
}};

// These show only on a prop with neither a class nor a drawing: a filled box whose outline has
// each channel halved, so kSteel is edged with 75, 77, 82.
constexpr rt::Colour kSteel{150, 155, 165, 255}, kWood{130, 90, 50, 255}, kRust{150, 70, 35, 255},
    kRed{170, 30, 30, 255}, kDark{60, 60, 66, 255}, kGreen{60, 110, 60, 255},
    kYellow{190, 170, 60, 255}, kBlue{60, 80, 150, 255}, kPale{200, 190, 170, 255};

// A row without a class gets one named lvlProp_ plus its name, sized by w and h; a row with a
// class passes on only its name, position and visibility. Names must stay unique across this table
// and the fittings. A declared count above the number of rows would leave blank rows at the end,
// placed as nameless props.
constexpr std::array<PropSpot, 38> kProps{{
    {"axe", 1095, 430, 40, 70, kSteel},
    {"barrel", 120, 480, 100, 120, kWood},
    {"bearTrap_1", 670, 645, 60, 25, kSteel},
    {"bearTrap_2", 735, 645, 60, 25, kSteel, true, "lvl_bearTrapPair"},
    {"brick", 665, 555, 50, 28, kRust},
    {"cables", 1700, 330, 30, 120, kDark},
    {"cage", 160, 610, 130, 100, kDark, true, "lvl_cage"},  // open: the intro lets the dog out
    {"chainSaw", 860, 300, 100, 45, kYellow, true, "ob_chainsaw_321"},
    {"chair", 560, 610, 60, 80, kWood},
    {"door", 1760, 460, 70, 160, kWood},
    {"electricBox", 1740, 250, 70, 80, kDark, true, "lvl_electricBox"},
    {"electricChair", 1660, 420, 100, 140, kWood},
    {"featherBag", 650, 470, 50, 50, kPale},
    {"flameThrower", 120, 405, 60, 30, kRed},
    {"glove", 250, 560, 30, 25, kYellow},
    {"guillotine", 1000, 420, 90, 170, kWood},
    {"hammer", 575, 200, 40, 60, kSteel},
    {"handSaw", 960, 230, 80, 35, kSteel},
    {"hotTar", 596, 494, 44, 46, kDark},
    {"ironMaiden", 1420, 380, 100, 190, kSteel},
    {"key", 1060, 160, 30, 30, kYellow},
    {"lug", 450, 640, 60, 20, kSteel},
    {"pillar", 1180, 170, 50, 210, kWood},
    {"propane", 35, 500, 56, 120, kRed},
    {"ratHole", 1500, 640, 60, 30, kDark},
    {"shotgun", 160, 372, 120, 30, kDark},  // low enough for her to reach from the cage
    {"shovel", 1560, 330, 30, 120, kSteel},
    {"sinkBlood", 760, 500, 16, 24, kRed, false},  // on the wall behind the first shot
    {"sledgeHammer", 1598, 648, 40, 44, kSteel, true, {}, 2},  // stood on its head, handle up
    {"stake", 370, 170, 20, 90, kWood},
    {"surgeryTools", 900, 540, 90, 40, kSteel, true, "lvl_surgeryTools"},
    {"tortureTable", 1290, 600, 170, 60, kWood},
    {"crowbar", 60, 180, 20, 100, kRust},  // after the table: a scene put above it stands in front
    {"vice", 1320, 430, 70, 50, kBlue},
    {"oven", 480, 370, 100, 200, kDark, true, "ob_oven_214"},
    {"shelf", 720, 250, 220, 130, kWood, true, "lvl_shelf"},
    {"sword", 1560, 230, 120, 12, kSteel, true, "lvl_sword"},
    {"latch", 1735, 450, 50, 30, kSteel, true, "basement_latch_210"},
}};

// ElectricEffect looks these two up by name to flicker the lights, so a rename here must be made
// there too.
constexpr std::array<PropSpot, 2> kShadows{{
    {"shadow1", 450, 300, 520, 300, kDark, true, "Symbol220_323"},
    {"shadow2", 1350, 300, 520, 300, kDark, true, "Symbol220_323"},
}};

// Placed before the props, so they lie beneath them. propSpot does not search this table: counter
// gives null.
constexpr std::array<PropSpot, 10> kFittings{{
    {"counter", 900, 600, 160, 60, kWood},
    {"shellShelf", 175, 328, 48, 6, kWood},  // the board the shells stand on, over the gun
    {"shells", 175, 318, 30, 14, kRed},
    {"log_1", 480, 660, 70, 18, kWood},
    {"log_2", 500, 645, 70, 18, kWood},
    {"log_3", 520, 660, 70, 18, kWood},
    {"log_4", 540, 645, 70, 18, kWood},
    {"log_5", 560, 660, 70, 18, kWood},
    {"log_6", 580, 645, 70, 18, kWood},
    {"sink", 740, 340, 90, 50, kGreen},
}};

// The object that starts each kill, by kill number.
constexpr std::array<int, 22> kKillObject{0,  14, 29, 23, 5, 17, 25, 6, 19, 26, 18,
                                          15, 34, 33, 7,  9, 11, 1,  3, 2,  8,  24};

// These must match the names addLevelClasses places; blood and anims come from there, not from a
// table above.
constexpr std::string_view kCueLevelChildren[] = {
    "axe",           "barrel",       "bearTrap_1",   "bearTrap_2", "brick",      "cables",
    "cage",          "chainSaw",     "chair",        "crowbar",    "door",       "electricBox",
    "electricChair", "featherBag",   "flameThrower", "glove",      "guillotine", "hammer",
    "handSaw",       "hotTar",       "ironMaiden",   "key",        "lug",        "pillar",
    "propane",       "ratHole",      "shotgun",      "shovel",     "sinkBlood",  "sledgeHammer",
    "stake",         "surgeryTools", "tortureTable", "vice",       "counter",    "shells",
    "log_1",         "log_2",        "log_3",        "log_4",      "log_5",      "log_6",
    "blood",         "anims",        "oven",         "shelf",      "sword",      "shadow1",
    "shadow2"};

}  // namespace

// Kill 12, for example, gives object 34, whose hotspot is centred at 1060, 160; addFloorBlood then
// clamps 160 + 25 up to 640 to bring the pool down to the floor.
const Hotspot* killSpot(int kill) {
  // Slot 0 is a filler, so kills run from 1 to 21. The check comes before the cast, which would
  // turn a negative number into a huge index.
  if (kill < 1 || kill >= int(kKillObject.size())) return nullptr;
  for (const Hotspot& h : kHotspots)
    if (h.object == kKillObject[std::size_t(kill)]) return &h;
  return nullptr;
}

std::span<const std::string_view> cueLevelChildren() {
  return kCueLevelChildren;
}

std::span<const Hotspot> hotspots() {
  return kHotspots;
}
std::span<const PropSpot> props() {
  return kProps;
}
const PropSpot* propSpot(std::string_view name) {
  for (const PropSpot& p : kProps)
    if (p.name == name) return &p;
  return nullptr;
}
std::span<const PropSpot> fittings() {
  return kFittings;
}
std::span<const PropSpot> shadows() {
  return kShadows;
}

}  // namespace qm::scenes
