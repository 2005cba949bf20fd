#pragma once
// Props drawn as the objects they are, each fitted to a box centred on the clip's origin.
#include <optional>
#include <string_view>
#include <vector>

#include "runtime/art.h"
#include "runtime/class_library.h"

namespace qm::kit::props {

enum class Object {
  Axe,
  Barrel,
  BearTrap,
  BearTrapOpen,
  Bench,
  Brick,
  Brain,
  Cables,
  Cage,
  Chainsaw,
  Chair,
  Crowbar,
  Door,
  ElectricChair,
  FeatherBag,
  Feathers,
  FuseBox,
  GasBottle,
  Glove,
  Guillotine,
  Hammer,
  HandSaw,
  IronMaiden,
  Keys,
  Limb,
  Log,
  Lug,
  Machete,
  PaintCan,
  Pillar,
  RatHole,
  Scalpel,
  Shells,
  Shotgun,
  Shovel,
  Sink,
  SinkBlood,
  SledgeHammer,
  Stake,
  SurgeryTools,
  TarBucket,
  Tongs,
  Torch,
  TortureTable,
  Vice,
  Whip,
};

// The object's shapes filling a w × h box centred on the origin; mirrored, turned over in x.
std::vector<rt::Shape> draw(rt::ClassLibrary& lib, Object o, double w, double h,
                            bool mirrored = false);
// The object that a level child of that name is, if any.
std::optional<Object> levelObject(std::string_view childName);

}  // namespace qm::kit::props
