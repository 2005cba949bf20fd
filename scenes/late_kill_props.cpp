// The scenes' own copies of the props of kills 16 to 20: the electric chair, the axe left in
// the body, and the hand saw.
#include <string>
#include <vector>

#include "content/art_kit.h"
#include "content/cue_vocabulary.h"
#include "content/prop_art.h"
#include "scenes/groups.h"
#include "scenes/pieces/followers.h"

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

// The chair faces left, its back post behind him; the cable runs from the post to the fuse box.
void addElectricChair(rt::ClassLibrary& lib) {
  lib.add(kit::makeClass(
      "anim_16_chair", 1,
      kit::art(lib, {rect(30, -120, 10, 120, c::kWood, c::kDark, 2),
                     rect(-40, -50, 80, 12, c::kWood, c::kDark, 2),
                     rect(-40, -50, 10, 50, c::kWood, c::kDark, 2),
                     kit::line(lib, {{35, -120}, {35, -175}, {100, -175}}, c::kDark, 3)})));
}

// The axe left in him, its blade in the wound and its handle towards Lisa: in his chest after
// the first blow (frame 1, while her hand is empty of it), then in each wound in turn (frames 2
// to 5) until she takes it again, and on the floor after the last blow (6).
constexpr int kHandFrames = 21;  // obHand 0 to 20
const pieces::FollowData kFollowHand{.field = "obHand", .offset = 1};

struct AxeLeft {
  double x, y, rotation;
};
constexpr AxeLeft kAxeLeft[kAxeFrames] = {{-48, -80, -107}, {-44, -96, -107}, {-48, -90, -107},
                                          {-46, -56, -107}, {-48, -52, -107}, {-80, -6, -90}};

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
      if (bloody) s.push_back(rect(x - 10, -8, 40, 6, c::kBlood));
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
  // the blade down from his hand; from there to the floor in front of the pool below him
  constexpr double kHang = 100, kDrop = 94, kAside = -50;
  static const std::vector<rt::CueRow> sheet{{1, {hold()}}, {kSawFrames, {hold()}}};
  rt::ClassDef d = kit::makeClass(
      "anim_20_sawHand", kSawFrames, {},
      {kit::keyed("blade", "anim_20_sawCleanGrip", kit::Frames(1, kSawCut - 1),
                  {at(1, 0, 0, kHang), at(2, 0, 0, kHang), at(kSawCut - 1, 1, 7, kHang - 6)}),
       kit::keyed("blade", "anim_20_sawBloodyGrip", kit::Frames(kSawCut, kSawFrames),
                  {at(kSawCut, 1, 7, kHang - 6), at(kSawCut + 8, kAside / 2, kDrop * 0.6, 40),
                   at(kSawCut + 12, kAside, kDrop, -8), at(kSawCut + 15, kAside, kDrop - 4, -3),
                   at(kSawCut + 18, kAside, kDrop, 0), at(kSawFrames, kAside, kDrop, 0)})});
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
  addAxe(lib);
  addSaw(lib);
  addChain(lib);
  addTally(lib);
  addDeadClock(lib);
}

}  // namespace qm::scenes
