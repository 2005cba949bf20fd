// The finale's own props: the objects the level hides while the finale runs, the trap door's
// lock that Lisa breaks, and the killer's mask that flies off.
#include <string>
#include <vector>

#include "content/art_kit.h"
#include "content/cue_vocabulary.h"
#include "scenes/groups.h"

namespace qm::scenes {

namespace c = kit::cast;
using kit::ellipse;
using kit::onFrames;
using kit::rect;

namespace {

// The lock and the mask rest on frame 1; played from frame 2, each stops on its last frame.
constexpr int kPieceFrames = 24;

std::span<const rt::CueRow> restAtBothEnds() {
  static const std::vector<rt::CueRow> sheet{{1, {qm::cues::hold()}},
                                             {kPieceFrames, {qm::cues::hold()}}};
  return sheet;
}

void addProp(rt::ClassLibrary& lib, std::string name, std::vector<rt::Shape> art) {
  lib.add(kit::makeClass(std::move(name), 1, kit::art(lib, std::move(art))));
}

}  // namespace

void addFinaleProps(rt::ClassLibrary& lib) {
  const rt::Colour iron{70, 72, 78}, gas{170, 40, 40};
  addProp(lib, "anim_21_barrel", {rect(-40, -110, 80, 110, c::kWood, c::kDark, 2)});
  addProp(lib, "anim_21_casee", {rect(-50, -70, 100, 70, c::kWood, c::kDark, 2)});
  addProp(lib, "anim_21_chair",
          {rect(-25, -50, 50, 8, c::kWood), rect(-25, -100, 8, 100, c::kWood),
           rect(17, -50, 8, 50, c::kWood)});
  addProp(lib, "anim_21_guillotine",
          {rect(-45, -180, 10, 180, c::kWood), rect(35, -180, 10, 180, c::kWood),
           kit::polygon(lib, {{-35, -170}, {35, -150}, {35, -130}, {-35, -130}}, c::kSteel)});
  addProp(lib, "anim_21_propane", {ellipse(-24, -110, 48, 110, gas, c::kDark, 2)});
  addProp(lib, "anim_21_sledgeHammer",
          {rect(-4, -90, 8, 90, c::kWood), rect(-20, -100, 40, 22, iron)});
  std::vector<rt::Shape> lock{onFrames(rect(-10, -14, 20, 16, iron, c::kDark, 1), 1, 1),
                              onFrames(ellipse(-7, -24, 14, 16, c::kNone, iron, 3), 1, 1)};
  for (int f = 2; f <= kPieceFrames; ++f)
    lock.push_back(onFrames(rect(-10 + 3 * (f - 1), -14 + f * f / 6.0, 20, 16, iron), f, f));
  rt::ClassDef lockk = kit::makeClass("anim_21_lock", kPieceFrames, kit::art(lib, lock));
  lockk.cues = restAtBothEnds();
  lib.add(std::move(lockk));
  std::vector<rt::Shape> mask;  // knocked up off his face, it lands on the floor below
  for (int f = 2; f <= kPieceFrames; ++f)
    mask.push_back(
        onFrames(ellipse(-14 + 4 * f, -20 - 8 * f + 0.59 * f * f, 28, 34, c::kMask), f, f));
  rt::ClassDef maskOff = kit::makeClass("anim_21_maskOff", kPieceFrames, kit::art(lib, mask));
  maskOff.cues = restAtBothEnds();
  lib.add(std::move(maskOff));
  // Patrick's approach to the killer: the halting katana walk halts this holder's motion.
  lib.add(
      kit::makeClass("anim_21_approach", 40, {},
                     {kit::keyed("", "patrick_walk_katana_part3_1046", kit::Frames(1, 40),
                                 {kit::keyAt(1, kit::At(0, 0)), kit::keyAt(23, kit::At(40, 0))})}));
}

}  // namespace qm::scenes
