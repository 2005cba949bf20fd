// The scenes' own copies of the props of kills 16 to 20: the electric chair, the axe left in
// the body, and the hand saw.
#include <vector>

#include "content/art_kit.h"
#include "content/cue_vocabulary.h"
#include "scenes/groups.h"

namespace qm::scenes {

namespace c = kit::cast;
using namespace qm::cues;
using kit::onFrames;
using kit::rect;

namespace {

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

// The hand saw on its chain: swung into reach, then the last cut's bloody blade.
void addSaw(rt::ClassLibrary& lib) {
  std::vector<rt::Shape> saw;
  for (int f = 1; f <= kSawFrames; ++f) {
    const double swing = f < kSawCut ? 30.0 * (f % 20 < 10 ? f % 10 : 10 - f % 10) / 10 : 0;
    saw.push_back(onFrames(rect(-30 + swing, -20, 60, 14, c::kSteel, c::kDark, 1), f, f));
    saw.push_back(onFrames(rect(30 + swing, -24, 22, 20, c::kWood, c::kDark, 1), f, f));
  }
  saw.push_back(onFrames(rect(-30, -8, 60, 6, c::kBlood), kSawCut, kSawFrames));
  static const std::vector<rt::CueRow> sheet{{1, {hold()}}, {kSawFrames, {hold()}}};
  rt::ClassDef d = kit::makeClass("anim_20_saw", kSawFrames, kit::art(lib, std::move(saw)));
  d.labels = {{"part_2", 2}, {"part_3", kSawCut}};
  d.cues = sheet;
  lib.add(std::move(d));
}

}  // namespace

void addLateKillProps(rt::ClassLibrary& lib) {
  addElectricChair(lib);
  addAxe(lib);
  addSaw(lib);
}

}  // namespace qm::scenes
