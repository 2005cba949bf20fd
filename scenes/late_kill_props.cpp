// The scenes' own copies of the props of kills 16 to 20: the electric chair, the axe left in
// the body, and the hand saw.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/art_kit.h"
#include "content/cue_vocabulary.h"
#include "content/prop_art.h"
#include "scenes/groups.h"
#include "scenes/pieces/followers.h"
#include "scenes/pieces/piece_art.h"

namespace qm::scenes {

namespace c = kit::cast;
using namespace qm::cues;
using kit::onFrames;
using kit::rect;

namespace {

constexpr rt::Colour kIron{70, 72, 78};
constexpr int kAxeFrames = 6;  // frame 1: in Lisa's hand; 2 to 6: left after blows 1 to 5
constexpr int kSawFrames = 110;
constexpr int kSawCut = 41;  // "part_3": the last cut

// The chair faces left, its back post behind him, its arm under his strapped forearm; the
// cable runs from the post to the switch.
void addElectricChair(rt::ClassLibrary& lib) {
  lib.add(kit::makeClass(
      "anim_16_chair", 1,
      kit::art(lib,
               {rect(30, -120, 10, 120, c::kWood, c::kDark, 2),
                rect(-40, -50, 80, 12, c::kWood, c::kDark, 2),
                rect(-40, -50, 10, 50, c::kWood, c::kDark, 2),
                rect(-60, -68, 96, 7, c::kWood, c::kDark, 2),
                rect(-58, -62, 6, 62, c::kWood, c::kDark, 2),
                kit::line(lib, {{54, -51}, {54, -150}, {35, -150}, {35, -120}}, c::kDark, 3)})));
}

// The switch on the wall under the fuse box, its conduit running up to the box: a steel plate
// and a lever on the pivot (0, 0), drawn pointing up. While the current is on, sparks run
// along the cable from the switch over to the chair's post.
constexpr int kCurrentFrames = 8, kSparks = 3;
void addSwitchAndCurrent(rt::ClassLibrary& lib) {
  lib.add(kit::makeClass(
      "anim_16_switch", 1,
      kit::art(lib, {rect(6, -306, 6, 268, c::kDark), rect(6, -306, 18, 6, c::kDark),
                     rect(-13, -40, 26, 80, kIron, c::kDark, 2), rect(-7, 24, 14, 8, {200, 60, 40}),
                     rect(-7, -32, 14, 8, {60, 160, 70})})));
  lib.add(kit::makeClass("anim_16_lever", 1,
                         kit::art(lib, {rect(-2.5, -30, 5, 30, c::kSteel, c::kDark, 1),
                                        rect(-6, -38, 12, 10, {40, 34, 30}, c::kDark, 1),
                                        kit::ellipse(-4, -4, 8, 8, c::kDark)})));
  // The cable's path from the plate's top to the post's top, from the lever's pivot.
  constexpr rt::Vec2 path[] = {{-6, -40}, {-6, -121}, {-21, -121}, {-21, -96}};
  double total = 0;
  for (int i = 1; i < 4; ++i)
    total += std::hypot(path[i].x - path[i - 1].x, path[i].y - path[i - 1].y);
  const auto along = [&](double d) {
    for (int i = 1; i < 4; ++i) {
      const double leg = std::hypot(path[i].x - path[i - 1].x, path[i].y - path[i - 1].y);
      if (d <= leg || i == 3) {
        const double u = std::min(1.0, d / leg);
        return kit::At(path[i - 1].x + (path[i].x - path[i - 1].x) * u,
                       path[i - 1].y + (path[i].y - path[i - 1].y) * u);
      }
      d -= leg;
    }
    return kit::At(path[3].x, path[3].y);
  };
  std::vector<rt::Shape> sparks;
  for (int f = 1; f <= kCurrentFrames; ++f)
    for (int k = 0; k < kSparks; ++k) {
      const double d = (k + double(f - 1) / kCurrentFrames) / kSparks * total;
      sparks.push_back(onFrames(
          pieces::art::star(lib, along(d), 5, 8, 3, f * 0.7, pieces::art::colour::kSpark), f, f));
    }
  lib.add(kit::makeClass("anim_16_current", kCurrentFrames, kit::art(lib, std::move(sparks))));
}

// The axe left in him, its blade in the wound and its handle towards Lisa: in his chest after
// the first blow (frame 1, while her hand is empty of it), level where her fists drove it, then in
// each arm's wound (frames 2 and 3) until she takes it again; dropped at his feet while she takes
// each leg (4 and 5), and after the last blow (6).
constexpr int kHandFrames = 21;  // obHand 0 to 20
const pieces::FollowData kFollowHand{.field = "obHand", .offset = 1};

struct AxeLeft {
  double x, y, rotation;
};
constexpr AxeLeft kAxeLeft[kAxeFrames] = {{-42, -100, -86}, {-44, -96, -107}, {-48, -90, -107},
                                          {-78, -5, -86},   {-74, -4, -94},   {-80, -6, -90}};

void addAxe(rt::ClassLibrary& lib) {
  const std::vector<rt::Shape> axe = kit::props::held(lib, kit::props::Object::Axe, 22, 48);
  const auto follower = [&](const char* name, int from, int to, bool except) {
    std::vector<rt::Shape> shown;
    for (int f = 1; f <= kHandFrames; ++f) {
      if ((f >= from && f <= to) == except) continue;
      for (const rt::Shape& x : axe) shown.push_back(onFrames(x, f, f));
      shown.push_back(onFrames(rect(-3, 34, 6, 8, c::kBlood), f, f));  // the bloody blade
    }
    rt::ClassDef d = kit::makeClass(name, kHandFrames, kit::art(lib, std::move(shown)));
    d.make = pieces::frameFollower(kFollowHand);
    lib.add(std::move(d));
  };
  follower("anim_17_axeIn", 1, 1, false);   // obHand 0: the axe stays in him
  follower("anim_17_axeLeft", 5, 5, true);  // obHand 4: the axe is in her hand
  rt::ClassDef d = kit::makeClass("anim_17_axe", kAxeFrames, {});
  for (int f = 1; f <= kAxeFrames; ++f) {
    const AxeLeft& at = kAxeLeft[f - 1];
    rt::Placement p = kit::place("", f == 1 ? "anim_17_axeIn" : "anim_17_axeLeft",
                                 kit::At(at.x, at.y), kit::Frames(f, f), 0.88, 0.88);
    p.keys.front().rotation = at.rotation;
    d.placements.push_back(std::move(p));
  }
  d.cues = kit::stopOnFirstFrame();
  lib.add(std::move(d));
}

// The hand saw, toothed blade and wooden grip, lying on the floor in reach ("anim_20_saw"), and
// hanging by its grip from the dead man's hand ("anim_20_sawHand", its origin at the grip):
// "part_2" slips it slowly through his fingers, "part_3" drops it, its blade red with his
// blood, flat on the floor by his foot.
void addSaw(rt::ClassLibrary& lib) {
  for (const bool bloody : {false, true}) {
    const std::string name = bloody ? "anim_20_sawBloody" : "anim_20_sawClean";
    const auto blade = [&lib, bloody](double x) {
      std::vector<rt::Shape> s = kit::props::draw(lib, kit::props::Object::HandSaw,
                                                  {.w = 64, .h = 24, .centre = {x, -12}});
      if (bloody) {  // smeared along the teeth' edge of the blade, a drip off it
        s.push_back(kit::polygon(
            lib, {{x - 8, -5}, {x - 3, -9}, {x + 5, -7}, {x + 13, -10}, {x + 22, -7}, {x + 28, -5}},
            c::kBlood));
        s.push_back(
            kit::polygon(lib, {{x + 9, -5}, {x + 12, -5}, {x + 11, -1}, {x + 10, -1}}, c::kBlood));
      }
      return s;
    };
    if (!bloody) lib.add(kit::makeClass(name, 1, kit::art(lib, blade(0))));
    lib.add(kit::makeClass(name + "Grip", 1, kit::art(lib, blade(26))));
  }
  lib.add(kit::makeClass("anim_20_saw", 1, {},
                         {kit::place("blade", "anim_20_sawClean", kit::At(0, 0))}));
  const auto at = [](int f, double x, double y, double turn) {
    return rt::Keyframe{.frame = f, .x = x, .y = y, .rotation = turn};
  };
  // the blade slanting down from his hanging hand, its point on the floor; from there it
  // drops flat to the floor in front of the pool below him
  constexpr double kHang = 132, kDrop = 58, kAside = -24, kFlat = 180;
  static const std::vector<rt::CueRow> sheet{{1, {hold()}}, {kSawFrames, {hold()}}};
  rt::ClassDef d = kit::makeClass(
      "anim_20_sawHand", kSawFrames, {},
      {kit::keyed("blade", "anim_20_sawCleanGrip", kit::Frames(1, kSawCut - 1),
                  {at(1, 0, 0, kHang), at(2, 0, 0, kHang), at(kSawCut - 1, 1, 7, kHang - 6)}),
       kit::keyed("blade", "anim_20_sawBloodyGrip", kit::Frames(kSawCut, kSawFrames),
                  {at(kSawCut, 1, 7, kHang - 6), at(kSawCut + 8, kAside / 2, kDrop * 0.6, 170),
                   at(kSawCut + 12, kAside, kDrop, kFlat + 8),
                   at(kSawCut + 15, kAside, kDrop - 4, kFlat + 3),
                   at(kSawCut + 18, kAside, kDrop, kFlat), at(kSawFrames, kAside, kDrop, kFlat)})});
  d.labels = {{"part_2", 2}, {"part_3", kSawCut}};
  d.cues = sheet;
  lib.add(std::move(d));
}

// From the first skip on: the clock hangs dead, its display dark.
void addDeadClock(rt::ClassLibrary& lib) {
  lib.add(kit::makeClass("anim_20_deadClock", 1,
                         kit::art(lib, {rect(-46, -14, 92, 28, {20, 22, 20}, c::kDark, 2),
                                        rect(-40, -8, 80, 16, {34, 36, 34})})));
}

// The days he has counted, scratched on the wall in fives: a week, a month, a year.
void addTally(rt::ClassLibrary& lib) {
  constexpr rt::Colour scratch{196, 186, 168, 210};
  constexpr int kPerRow = 10;
  constexpr double kMark = 3, kGroup = 14, kRow = 16, kTall = 11;
  for (const int days : {7, 31, 365}) {
    std::vector<rt::Shape> s;
    for (int d = 0; d < days; ++d) {
      const int group = d / 5, row = group / kPerRow;
      const double x = (group % kPerRow) * kGroup, y = row * kRow;
      if (d % 5 < 4) {
        s.push_back(rect(x + kMark * (d % 5), y, 1.2, kTall, scratch));
      } else {
        s.push_back(kit::polygon(
            lib,
            {{x - 2, y + kTall - 1}, {x + 12, y + 1}, {x + 12, y + 2.4}, {x - 2, y + kTall + 0.4}},
            scratch));
      }
    }
    lib.add(kit::makeClass("anim_20_tally" + std::to_string(days), 1, kit::art(lib, std::move(s))));
  }
}

// The chain from a ring in the floor to the killer's ankle.
void addChain(rt::ClassLibrary& lib) {
  std::vector<rt::Shape> s{kit::ellipse(48, -8, 16, 10, kit::palette::kNone, kIron, 3)};
  s.push_back(kit::line(lib, {{56, -4}, {30, 0}, {0, -2}, {-22, -6}}, kIron, 3));
  lib.add(kit::makeClass("anim_20_chain", 1, kit::art(lib, std::move(s))));
}

}  // namespace

void addLateKillProps(rt::ClassLibrary& lib) {
  addElectricChair(lib);
  addSwitchAndCurrent(lib);
  addAxe(lib);
  addSaw(lib);
  addChain(lib);
  addTally(lib);
  addDeadClock(lib);
}

}  // namespace qm::scenes
