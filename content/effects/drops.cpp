// The drop emitter `bloodDropEmitter`, a wrapper that holds the spray `BloodDrop12_476` of
// eight drops from its first frame, so the spray starts the frame after the wrapper is placed.
#include <string_view>

#include "content/effects/effect_art.h"
#include "content/effects/groups.h"
#include "scenes/effects/drop_spray.h"
#include "scenes/effects/emitter.h"

namespace qm::effects::content {

namespace {

constexpr std::string_view kDropNames[] = {"mc_1", "mc_2", "mc_3", "mc_4",
                                           "mc_5", "mc_6", "mc_7", "mc_8"};
const SprayData kSpray{.drops = kDropNames};

}  // namespace

void addDrops(rt::ClassLibrary& lib) {
  // One drop along its x axis, 7 long and 4 thick at scale 1.
  lib.add(effectClass("bloodDropShape", 1,
                      keep(lib, {ellipse(0, 0, 3.5, 2, colour::kDrop),
                                 ellipse(1.5, -0.5, 1, 0.7, colour::kSplatDark)})));
  rt::ClassDef one = effectClass("bloodDrop", 1, {}, {at("boxx", "bloodDropShape", 1, 1)});
  one.make = drop();
  lib.add(std::move(one));
  rt::ClassDef spray = effectClass("BloodDrop12_476", 1);
  for (std::string_view name : kDropNames)
    spray.placements.push_back(at(std::string(name), "bloodDrop", 1, 1));
  spray.make = dropSpray(kSpray);
  lib.add(std::move(spray));
  rt::ClassDef wrapper =
      effectClass("bloodDropEmitter", 1, {}, {at("drops", "BloodDrop12_476", 1, 1)});
  wrapper.make = emitter();
  lib.add(std::move(wrapper));
}

}  // namespace qm::effects::content
