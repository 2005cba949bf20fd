/*
 * Builds the killer's skeleton as single-frame classes and hands back the placements that pin them
 * to the bones of his figure. Each piece is an `XRay` clip that decides for itself, tick by tick,
 * whether it shows, by looking up through its parents to the scene's `electricFx`. The pieces
 * share no state, but as they all read the same two flags they appear and vanish together.
 */
#include "actors/xray.h"

#include <string>

#include "content/art_kit.h"
#include "content/figure.h"
#include "content/roles.h"
#include "runtime/behaviour.h"
#include "runtime/clip.h"

namespace qm::actors {

namespace {

namespace fig = kit::figure;

constexpr rt::Colour kBone{230, 240, 255, 235}, kSocket{40, 50, 70, 235};

// Seen only while the scene's flash shows its x-ray in front of him.
class XRay : public rt::Clip {
 public:
  using rt::Clip::Clip;
  void frameScript(int frame) override {
    rt::Clip::frameScript(frame);
    // Coming back to frame 1 must not start the tick twice. The first check is made here at once,
    // so that a piece doesn't wait for the next tick to get its right visibility.
    if (frame != 1 || runsEveryFrame()) return;
    everyFrame();
    startEveryFrame();
  }

 protected:
  // The climb is exactly two levels, piece to figure to scene, so a piece has to sit directly on
  // the figure and the figure directly on the scene. If a parent, `electricFx` or its child `dude`
  // is absent, the chain falls through to null and the piece is hidden. Both flags must be on: an
  // `electricFx` that shows without its `dude` gives no bones.
  void everyFrame() override {
    const rt::Clip* figure = parent();
    const rt::Clip* scene = figure ? figure->parent() : nullptr;
    const rt::Clip* fx = scene ? scene->child("electricFx") : nullptr;
    const rt::Clip* shot = fx ? fx->child("dude") : nullptr;
    const bool on = fx && shot && fx->visible() && shot->visible();
    if (visible() != on) setVisible(on);
  }
};

// Replaces the class's `make`, so that each placement of the piece creates an `XRay` with its own
// visibility check.
rt::ClassDef piece(rt::ClassLibrary& lib, std::string name, std::vector<rt::Shape> art) {
  rt::ClassDef d = kit::makeClass(std::move(name), 1, kit::art(lib, std::move(art)));
  d.make = rt::behaviour<XRay>();
  return d;
}

// A long bone down its limb from the joint, knobbed at both ends.
std::vector<rt::Shape> longBone(rt::ClassLibrary& lib, double length) {
  // The bone starts at the joint and runs towards +y. The knobs are centred 1 unit in from the
  // ends: for a length of 30, at 1 and 29.
  return {kit::line(lib, {{0, 0}, {0, length}}, kBone, 4),
          kit::ellipseAround(kit::At(0, 1), 3, 3, kBone),
          kit::ellipseAround(kit::At(0, length - 1), 3, 3, kBone)};
}

// The art is drawn around each bone's own origin, since the placements add no offset: limbs run
// towards +y, the spine towards -y, and the skull is raised by `kHeadLift`, which its sockets and
// teeth follow.
void addPieces(rt::ClassLibrary& lib) {
  // The skull where his head clip sits, facing +x: sockets, nose hole and teeth.
  lib.add(
      piece(lib, "killer_xray_skull",
            {kit::ellipseAround(kit::At(0, fig::kHeadLift), 12, 13, kBone),
             kit::ellipseAround(kit::At(5, fig::kHeadLift - 2), 3.5, 4, kSocket),
             kit::ellipseAround(kit::At(-3, fig::kHeadLift - 2), 3, 4, kSocket),
             kit::ellipseAround(kit::At(3, fig::kHeadLift + 4), 1.5, 2, kSocket),
             kit::rect(-4, fig::kHeadLift + 9, 11, 6, kBone),
             kit::line(lib, {{-3, fig::kHeadLift + 12}, {6, fig::kHeadLift + 12}}, kSocket, 1)}));
  // Spine up the torso with the ribs across it.
  std::vector<rt::Shape> chest{kit::line(lib, {{0, 0}, {0, -fig::kTorsoLength}}, kBone, 4)};
  // Four ribs, 8 units apart from 12 below the top of the spine, each narrower by 1 on either
  // side: `w` goes 11, 10, 9, 8. Their ends hang 2 units below the middle.
  for (int i = 0; i < 4; ++i) {
    const double y = -fig::kTorsoLength + 12 + 8 * i, w = 11 - i;
    chest.push_back(kit::line(lib, {{-w, y + 2}, {0, y}, {w, y + 2}}, kBone, 3));
  }
  lib.add(piece(lib, "killer_xray_chest", std::move(chest)));
  lib.add(piece(lib, "killer_xray_pelvis",
                {kit::polygon(lib, {{-11, -4}, {11, -4}, {7, 6}, {-7, 6}}, kBone)}));
  lib.add(piece(lib, "killer_xray_upper_arm", longBone(lib, fig::kUpperArm)));
  lib.add(piece(lib, "killer_xray_forearm", longBone(lib, fig::kForearm)));
  lib.add(piece(lib, "killer_xray_thigh", longBone(lib, fig::kThigh)));
  lib.add(piece(lib, "killer_xray_shin", longBone(lib, fig::kShin)));
}

}  // namespace

// `frames` should be the length of the clip that takes the placements, since the bones are placed
// from frame 1 to that frame.
std::vector<rt::Placement> xrayBones(rt::ClassLibrary& lib, int frames) {
  addPieces(lib);
  const auto on = [&](const char* cls, int bone) {
    return fig::onBone(kit::place(bone == fig::kHead ? "xraySkull" : "", cls, kit::At(0, 0),
                                  kit::Frames(1, frames)),
                       bone);
  };
  // Runs from the far limbs through pelvis, chest and skull to the near limbs. Both sides share
  // the four limb classes, so seven classes make eleven placements.
  return {on("killer_xray_thigh", fig::kFarThigh),
          on("killer_xray_shin", fig::kFarShin),
          on("killer_xray_upper_arm", fig::kFarUpperArm),
          on("killer_xray_forearm", fig::kFarForearm),
          on("killer_xray_pelvis", fig::kHips),
          on("killer_xray_chest", fig::kTorso),
          on("killer_xray_skull", fig::kHead),
          on("killer_xray_thigh", fig::kNearThigh),
          on("killer_xray_shin", fig::kNearShin),
          on("killer_xray_upper_arm", fig::kNearUpperArm),
          on("killer_xray_forearm", fig::kNearForearm)};
}

}  // namespace qm::actors
