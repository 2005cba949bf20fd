// The scenes' own copies of the props of kills 16 to 20: the electric chair, the axe left in
// the body, and the hand saw.
#include <cmath>
#include <string>
#include <vector>

#include "content/art_kit.h"
#include "content/cue_vocabulary.h"
#include "content/prop_art.h"
#include "scenes/groups.h"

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

void addElectricChair(rt::ClassLibrary& lib) {
  lib.add(kit::makeClass(
      "anim_16_chair", 1,
      kit::art(lib,
               {rect(-40, -120, 10, 120, c::kWood, c::kDark, 2),
                rect(-40, -50, 80, 12, c::kWood, c::kDark, 2),
                rect(30, -50, 10, 50, c::kWood, c::kDark, 2),
                rect(-34, -150, 26, 20, c::kSteel, c::kDark, 1),
                kit::line(lib, {{-21, -150}, {-21, -190}, {90, -190}, {90, -320}}, c::kDark, 3)})));
}

// The axe after each blow lies nearer the floor, bloodier each time.
void addAxe(rt::ClassLibrary& lib) {
  std::vector<rt::Shape> axe;
  for (int f = 2; f <= kAxeFrames; ++f) {
    const double drop = 8.0 * (f - 2);
    axe.push_back(onFrames(rect(-40, -60 + drop, 70, 6, c::kWood), f, f));
    axe.push_back(onFrames(rect(26, -72 + drop, 20, 28, c::kSteel, c::kDark, 1), f, f));
    axe.push_back(onFrames(rect(40, -72 + drop, 6, 4.0 * (f - 1), c::kBlood), f, f));
  }
  rt::ClassDef d = kit::makeClass("anim_17_axe", kAxeFrames, kit::art(lib, std::move(axe)));
  d.cues = kit::stopOnFirstFrame();
  lib.add(std::move(d));
}

// The hand saw, toothed blade and wooden grip, as it lies on frame 1. "part_2" slips it slowly
// off the dead man's lap; "part_3" drops it, its blade red with his blood, to the floor below.
void addSaw(rt::ClassLibrary& lib) {
  for (const bool bloody : {false, true}) {
    std::vector<rt::Shape> s =
        kit::props::draw(lib, kit::props::Object::HandSaw, {.w = 64, .h = 24, .centre = {0, -12}});
    if (bloody) s.push_back(rect(-10, -8, 40, 6, c::kBlood));
    lib.add(kit::makeClass(bloody ? "anim_20_sawBloody" : "anim_20_sawClean", 1,
                           kit::art(lib, std::move(s))));
  }
  const auto at = [](int f, double x, double y, double turn) {
    return rt::Keyframe{.frame = f, .x = x, .y = y, .rotation = turn};
  };
  constexpr double kLap = 40;  // from his lap to the floor
  static const std::vector<rt::CueRow> sheet{{1, {hold()}}, {kSawFrames, {hold()}}};
  rt::ClassDef d =
      kit::makeClass("anim_20_saw", kSawFrames, {},
                     {kit::keyed("blade", "anim_20_sawClean", kit::Frames(1, kSawCut - 1),
                                 {at(1, 0, 0, 0), at(2, 0, 0, 0), at(kSawCut - 1, -8, 3, -14)}),
                      kit::keyed("blade", "anim_20_sawBloody", kit::Frames(kSawCut, kSawFrames),
                                 {at(kSawCut, -8, 3, -14), at(kSawCut + 9, -22, kLap - 6, -60),
                                  at(kSawCut + 13, -28, kLap + 2, -6),
                                  at(kSawCut + 16, -29, kLap, 0), at(kSawFrames, -29, kLap, 0)})});
  d.labels = {{"part_2", 2}, {"part_3", kSawCut}};
  d.cues = sheet;
  lib.add(std::move(d));
}

// A web of spokes and rings spun round a centre, in the figure's units.
std::vector<rt::Shape> web(rt::ClassLibrary& lib, kit::At at, double r) {
  constexpr rt::Colour silk{210, 210, 215, 150};
  std::vector<rt::Shape> out;
  for (int k = 0; k < 6; ++k) {
    const double a = k * 3.14159265 / 3;
    out.push_back(
        kit::line(lib, {{at.x, at.y}, {at.x + r * std::cos(a), at.y + r * std::sin(a)}}, silk, 1));
  }
  for (double ring : {0.35, 0.7}) {
    std::vector<rt::Vec2> pts;
    for (int k = 0; k <= 6; ++k) {
      const double a = k * 3.14159265 / 3;
      pts.push_back({at.x + ring * r * std::cos(a), at.y + ring * r * std::sin(a)});
    }
    out.push_back(kit::line(lib, std::move(pts), silk, 1));
  }
  return out;
}

// A year on: webs from the killer's head to the wall and under the chair, dust on the floor.
void addYearLater(rt::ClassLibrary& lib) {
  std::vector<rt::Shape> s = web(lib, kit::At(28, -84), 34);
  for (const rt::Shape& w : web(lib, kit::At(-10, -18), 22)) s.push_back(w);
  s.push_back(kit::ellipse(-120, -10, 240, 16, {120, 112, 100, 70}));
  lib.add(kit::makeClass("anim_20_cobwebs", 1, kit::art(lib, std::move(s))));
  lib.add(kit::makeClass(
      "anim_20_deadClock", 1,
      kit::art(lib, {rect(-46, -14, 92, 28, {20, 22, 20}, c::kDark, 2),
                     rect(-40, -8, 80, 16, {34, 36, 34}),
                     kit::line(lib, {{-46, -14}, {-10, 4}, {46, 14}}, {210, 210, 215, 150}, 1)})));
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
  addYearLater(lib);
}

}  // namespace qm::scenes
