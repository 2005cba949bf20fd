// Lisa's walk cycles, runs and pick-ups.
#include <algorithm>
#include <array>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "actors/figures.h"
#include "actors/groups.h"
#include "content/art_kit.h"
#include "content/cue_vocabulary.h"
#include "content/prop_art.h"
#include "content/roles.h"

namespace qm::actors {

using namespace qm::cues;

namespace {

// A walk cycle: footsteps on two frames, no hold and no jump; a step pose on each footstep.
struct Walk {
  const char* name;
  int step1, step2;
  const char* carries;  // the named art child it carries, if any
  bool stealthy = false;
};

constexpr Walk kWalks[] = {
    {"lisa_walk_631", 15, 30, nullptr},
    {"lisa_walk_shotgun__443", 15, 30, "shotgun"},
    {"lisa_walkback_427", 15, 30, nullptr},
    {"lisa_walkback_glove__894", 16, 30, nullptr},
    {"lisa_walkreverse_566", 16, 30, nullptr},
    {"lisa_walkreverse_shotgun__479", 16, 30, "shotgun"},
    {"lisa_walkstealth_385", 16, 31, nullptr, true},
    {"lisa_walkstealth_beartraps__557", 16, 31, "bearTraps_3", true},
    {"lisa_walkstealth_stake__980", 16, 31, "hammer", true},
    {"lisa_walkstealth_lug", 16, 31, "lug", true},  // the lug brought from the logs
};

Poses walkPoses(const Walk& w) {
  const char* a = w.stealthy ? "sneakA" : "walkA";
  const char* b = w.stealthy ? "sneakB" : "walkB";
  return {{1, a}, {w.step1, b}, {w.step2, a}};
}

// What each carried child is.
kit::props::Object carried(std::string_view name) {
  if (name == "shotgun") return kit::props::Object::Shotgun;
  if (name == "hammer") return kit::props::Object::Hammer;
  if (name == "lug") return kit::props::Object::Lug;
  return kit::props::Object::BearTrap;
}

constexpr std::size_t kWalkCount = std::size(kWalks);

std::span<const rt::CueRow> walkSheet(std::size_t i) {
  static const auto sheets = [] {
    std::array<std::vector<rt::CueRow>, kWalkCount> s;
    for (std::size_t k = 0; k < kWalkCount; ++k)
      s[k] = {{kWalks[k].step1, {sound(30, 4)}}, {kWalks[k].step2, {sound(30, 4)}}};
    return s;
  }();
  return sheets[i];
}

std::span<const rt::CueRow> runSheet() {
  static const std::vector<rt::CueRow> sheet{
      {5, {sound(30, 4)}},  {11, {sound(30, 4)}}, {20, {sound(30, 4)}},
      {27, {sound(30, 4)}}, {32, {to("part_1")}},
  };
  return sheet;
}

std::span<const rt::CueRow> runScissorsSheet() {
  static const std::vector<rt::CueRow> sheet{
      {5, {lisaFace(12), sound(30, 4)}},
      {14, {sound(30, 4)}},
      {22, {sound(30, 4)}},
      {28, {sound(30, 4)}},
      {32, {to("part_1")}},
  };
  return sheet;
}

// A pick-up reaches (low, to the middle or high) for the thing and takes it at `grab`.
struct Pickup {
  const char* name;
  int frames;
  std::span<const rt::CueRow> (*sheet)();
  int grab;
  const char* reach;
  const char* after = "carry";  // the pose she brings it to
};

Poses pickPoses(const Pickup& p) {
  Poses out;
  for (const kit::figure::Key& k : Poses{{1, "stand"},
                                         {std::max(2, p.grab - 12), p.reach},
                                         {p.grab, p.reach},
                                         {p.grab + 14, p.after},
                                         {p.frames, "stand"}})
    if (k.frame <= p.frames && (out.empty() || k.frame > out.back().frame)) out.push_back(k);
  return out;
}

std::span<const rt::CueRow> pickShotgun() {
  static const std::vector<rt::CueRow> s{
      {2, {sound(660, 3)}}, {14, {sound(42)}}, {15, {toggle("shotgun")}}, {60, {resume(), hold()}}};
  return s;
}
constexpr int kPairTaken = 70;  // the bear traps' pick-up takes the pair on the floor
std::span<const rt::CueRow> pickBearTraps() {
  static const std::vector<rt::CueRow> s{{35, {sound(660)}},
                                         {47, {sound(38)}},
                                         {53, {sound(110, 4), sound(662)}},
                                         {54, {toggle("bearTrap_1")}},
                                         {67, {sound(40), sound(670)}},
                                         {70, {toggle("bearTrap_2")}},
                                         {110, {resume(), hold()}}};
  return s;
}
std::span<const rt::CueRow> pickMiddle() {
  static const std::vector<rt::CueRow> s{
      {15, {sound(664)}}, {20, {sound(38), sound(660, 3)}}, {31, {resume(), hold()}}};
  return s;
}
std::span<const rt::CueRow> pickUp() {
  static const std::vector<rt::CueRow> s{
      {10, {sound(660, 3)}}, {18, {sound(42)}}, {60, {resume(), hold()}}};
  return s;
}
std::span<const rt::CueRow> pickMiddleCube() {
  static const std::vector<rt::CueRow> s{
      {16, {sound(664)}}, {39, {sound(40), sound(708)}}, {66, {resume(), hold()}}};
  return s;
}
std::span<const rt::CueRow> pickBottom() {
  static const std::vector<rt::CueRow> s{{17, {sound(44)}}, {53, {resume()}}};
  return s;
}
std::span<const rt::CueRow> pickBottomStake() {
  static const std::vector<rt::CueRow> s{{32, {sound(40)}}, {33, {obHand(6)}}, {69, {resume()}}};
  return s;
}
std::span<const rt::CueRow> pickMiddleSledge() {
  static const std::vector<rt::CueRow> s{
      // The held hammer shows a tick after it is set: the floor one goes with it.
      {37, {sound(42)}},
      {38, {obHand(2), set("obHandRotation", 25)}},
      {39, {toggle("sledgeHammer")}},
      {65, {resume()}}};
  return s;
}

// Pick-ups that play on after their resume have frames to spare: the scene replaces them
// before they wrap to frame 1.
constexpr Pickup kPickups[] = {
    {"lisa_pickback_shotgun__436", 60, &pickShotgun, 15, "reachHigh"},
    {"lisa_pickback_beartraps__556", 110, &pickBearTraps, 54, "reachLow"},
    {"lisa_pickbackmiddle_588", 31, &pickMiddle, 20, "reachMid"},
    {"lisa_pickbackup_646", 60, &pickUp, 18, "reachHigh"},
    {"lisa_pickbackmiddle_cube__740", 66, &pickMiddleCube, 39, "reachMid", "reachMid"},  // held out
    {"lisa_pickbottom_846", 90, &pickBottom, 17, "reachLow"},
    {"lisa_pickbottom_stake__979", 100, &pickBottomStake, 33, "reachLow"},
    {"lisa_pickmiddle_1114", 100, &pickMiddleSledge, 38, "reachLow"},  // by the handle
};

void addCarriedArt(rt::ClassLibrary& lib) {
  // The shotgun is carried at the length she fires it; the lug as she swings it.
  struct Carried {
    const char* name;
    double width, length;
  };
  for (const Carried& c :
       {Carried{"shotgun", 14, 72}, Carried{"hammer", 14, 40}, Carried{"lug", 26, 30}})
    lib.add(
        kit::makeClass(std::string("lisa_carried_") + c.name, 1,
                       kit::art(lib, kit::props::held(lib, carried(c.name), c.width, c.length))));
  // The bear traps shut and hung from her hand by their chains, one to three, each a step lower
  // and further out than the last, so the count shows.
  for (int n = 1; n <= 3; ++n) {
    std::vector<rt::Shape> traps;
    for (int i = n - 1; i >= 0; --i) {
      std::vector<rt::Shape> one = kit::props::draw(
          lib, kit::props::Object::BearTrap, {.w = 28, .h = 16, .centre = {4.0 * i, 12.0 + 9 * i}});
      traps.insert(traps.end(), one.begin(), one.end());
    }
    lib.add(kit::makeClass("lisa_carried_bearTraps_" + std::to_string(n), 1,
                           kit::art(lib, std::move(traps))));
  }
}

// What a pick-up has in hand once it has taken it: the shotgun, the two traps, the box.
std::vector<rt::Placement> pickedUp(std::string_view name, int grab) {
  if (name == "lisa_pickback_shotgun__436") return {onHand("", "lisa_carried_shotgun", grab)};
  if (name == "lisa_pickbackmiddle_cube__740") return {onHand("", "lisa_cube_faces", grab)};
  if (name == "lisa_pickback_beartraps__556")  // the single trap, then the pair with it
    return {onHand("", "lisa_carried_bearTraps_1", grab, kPairTaken - 1),
            onHand("", "lisa_carried_bearTraps_3", kPairTaken)};
  if (name ==
      "lisa_pickbottom_stake__979")  // the stake to her near hand, the hammer to her far one
    return {
        kit::figure::onBone(kit::place("", "lisa_held_hammer", kit::At(0, 3), kit::Frames(grab, 0)),
                            kit::figure::kFarHand)};
  return {};
}

}  // namespace

void addLisaMoves(rt::ClassLibrary& lib) {
  addCarriedArt(lib);
  for (std::size_t i = 0; i < kWalkCount; ++i) {
    const Walk& w = kWalks[i];
    std::vector<rt::Placement> held;
    if (w.carries)
      held.push_back(onHand(w.carries, std::string("lisa_carried_") + w.carries, 1, w.step2));
    lib.add(
        lisaClip(lib, {w.name, w.step2, "walk", walkSheet(i), {}, std::move(held), walkPoses(w)}));
  }
  const Poses running{{1, "runA"}, {8, "runB"}, {16, "runA"}, {24, "runB"}, {32, "runA"}};
  lib.add(lisaClip(lib, {"lisa_run_1044", 32, "run", runSheet(), {{"part_1", 1}}, {}, running}));
  lib.add(lisaClip(
      lib, {"lisa_run_scissors__877",
            32,
            "run",
            runScissorsSheet(),
            {{"part_1", 1}},
            {onHand("scissors", "lisa_held_scissors")},  // she runs at him with the scissors
            running}));
  for (const Pickup& p : kPickups) {
    rt::ClassDef d = lisaClip(
        lib, {p.name, p.frames, "pick up", p.sheet(), {}, pickedUp(p.name, p.grab), pickPoses(p)});
    // The machete is in her hand before she stoops for it: it shows there once she has it.
    if (std::string_view(p.name) == "lisa_pickbottom_846") heldOnly(d, p.grab, 0);
    lib.add(std::move(d));
  }
  lib.add(lisaClip(lib, {"lisa_stand_hub", 1, "waiting", {}}));  // the hub's Lisa
}

}  // namespace qm::actors
