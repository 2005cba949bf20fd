// The drop emitter `bloodDropEmitter`, a wrapper that holds the spray `BloodDrop12_476` of
// eight drops from its first frame, so the spray starts the frame after the wrapper is placed.
#include <string_view>

#include "content/art_kit.h"
#include "scenes/effects/drop_spray.h"
#include "scenes/effects/effect_colours.h"
#include "scenes/effects/emitter.h"
#include "scenes/effects/groups.h"

namespace qm::effects {

using namespace kit;

namespace {

constexpr std::string_view kDropNames[] = {"mc_1", "mc_2", "mc_3", "mc_4",
                                           "mc_5", "mc_6", "mc_7", "mc_8"};
const SprayData kSpray{.drops = kDropNames};

}  // namespace

void addDrops(rt::ClassLibrary& lib) {
  // One drop along its x axis, 7 long and 4 thick at scale 1.
  lib.add(makeClass("bloodDropShape", 1,
                    art(lib, {ellipseAround(At(0, 0), 3.5, 2, colour::kDrop),
                              ellipseAround(At(1.5, -0.5), 1, 0.7, colour::kSplatDark)})));
  rt::ClassDef one =
      makeClass("bloodDrop", 1, {}, {place("boxx", "bloodDropShape", At(0, 0), Frames(1, 1))});
  one.make = drop();
  lib.add(std::move(one));
  rt::ClassDef spray = makeClass("BloodDrop12_476", 1);
  for (std::string_view name : kDropNames)
    spray.placements.push_back(place(std::string(name), "bloodDrop", At(0, 0), Frames(1, 1)));
  spray.make = dropSpray(kSpray);
  lib.add(std::move(spray));
  rt::ClassDef wrapper = makeClass("bloodDropEmitter", 1, {},
                                   {place("drops", "BloodDrop12_476", At(0, 0), Frames(1, 1))});
  wrapper.make = emitter();
  lib.add(std::move(wrapper));
}

}  // namespace qm::effects
