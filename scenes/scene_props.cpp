// The pieces the kill scenes place: the camera frame, blood emitters, the body hole, and the
// scenes' own copies of the props their actors drive.
#include <vector>

#include "content/art_kit.h"
#include "content/cue_vocabulary.h"
#include "content/prop_art.h"
#include "scenes/groups.h"

namespace qm::scenes {

namespace c = kit::cast;
namespace props = kit::props;
using namespace qm::cues;
using kit::ellipse;
using kit::label;
using kit::rect;

namespace {

constexpr int kBodyHoleFrames = 95;  // as many as the shotgun death clip

void addCameraAndBlood(rt::ClassLibrary& lib) {
  lib.add(kit::makeClass("sceneCam", 1,
                         kit::art(lib, {rect(-400, -225, 800, 450, c::kNone, c::kInk, 2)})));
  std::vector<rt::Shape> hole;
  for (int f = 1; f <= kBodyHoleFrames; ++f) {
    const double r = 4 + (f % 6);
    hole.push_back(kit::onFrames(ellipse(-r, -r, 2 * r, 2 * r, c::kBlood), f, f));
  }
  rt::ClassDef bodyHole =
      kit::makeClass("killer_bodyhole", kBodyHoleFrames, kit::art(lib, std::move(hole)));
  bodyHole.cues = kit::stopOnFirstFrame();
  lib.add(std::move(bodyHole));
}

// The table, its top bloodied on frame 2.
std::vector<rt::Shape> withBlood(std::vector<rt::Shape> table) {
  table.push_back(kit::onFrames(ellipse(-50, -62, 100, 14, c::kBlood), 2, 2));
  return table;
}

void addSceneCopies(rt::ClassLibrary& lib) {
  rt::ClassDef table =
      kit::makeClass("anim_3_tortureTable", 2,
                     kit::art(lib, withBlood(props::draw(lib, props::Object::TortureTable,
                                                         {.w = 190, .h = 56, .centre = {0, -28}}))),
                     {kit::place("wheel_1", "anim_3_wheel", kit::At(-70, -20), kit::Frames(1, 2)),
                      kit::place("wheel_2", "anim_3_wheel", kit::At(0, -20), kit::Frames(1, 2)),
                      kit::place("wheel_3", "anim_3_wheel", kit::At(70, -20), kit::Frames(1, 2))});
  table.cues = kit::stopOnFirstFrame();
  lib.add(std::move(table));
  // A spoked wheel with a grip on its rim, so that its turn shows.
  lib.add(kit::makeClass("anim_3_wheel", 1,
                         kit::art(lib, {ellipse(-12, -12, 24, 24, c::kSteel, c::kDark, 2),
                                        kit::line(lib, {{0, -11}, {0, 0}, {9.5, 5.5}}, c::kDark, 2),
                                        kit::line(lib, {{0, 0}, {-9.5, 5.5}}, c::kDark, 2),
                                        ellipse(-3, -15, 6, 6, c::kWood, c::kDark, 1)})));
  lib.add(kit::makeClass("anim_3_sledgeHammer", 1,
                         kit::art(lib, {rect(-3, -70, 6, 70, c::kWood),
                                        rect(-16, -82, 32, 16, c::kSteel, c::kDark, 1)})));
  static const std::vector<rt::CueRow> flyOnce{{1, {hold()}}, {30, {hold()}}};  // when played
  // Blood knocked out of his head by the blow: drops thrown away from it that fall to the floor
  // (132 below) and splash there.
  std::vector<rt::Shape> knocked;
  for (int f = 2; f < 27; ++f) {
    const double t = f - 2;
    for (int d = 0; d < 3; ++d) {
      const double x = -2 - (0.1 + 0.1 * d) * t, y = -4 * t + (0.42 + 0.03 * d) * t * t;
      if (y < 130) knocked.push_back(kit::onFrames(ellipse(x, y, 5, 5, c::kBlood), f, f));
    }
  }
  knocked.push_back(kit::onFrames(ellipse(-6, 128, 22, 5, c::kBlood), 24, 30));
  rt::ClassDef bloodKnocked =
      kit::makeClass("anim_5_bloodKnocked", 30, kit::art(lib, std::move(knocked)));
  bloodKnocked.cues = flyOnce;
  lib.add(std::move(bloodKnocked));
  // The killer's death takes the place of the one pinned in the maiden.
  rt::ClassDef standIn = kit::makeClass("anim_5_deathStandIn", 1);
  static const std::vector<rt::CueRow> takesHisPlace{{1, {hideSibling("ironMaiden.boxx"), hold()}}};
  standIn.cues = takesHisPlace;
  lib.add(std::move(standIn));
  lib.add(kit::makeClass("anim_5_ironMaidenDebug", 1,
                         kit::art(lib, {rect(-45, -190, 90, 190, c::kNone, c::kFire, 1)})));
}

}  // namespace

void addSceneProps(rt::ClassLibrary& lib) {
  addCameraAndBlood(lib);
  addSceneCopies(lib);
}

}  // namespace qm::scenes
