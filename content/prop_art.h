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
  ChoppingBlock,
  Crowbar,
  Door,
  ElectricChair,
  FeatherBag,
  Feathers,
  FuseBox,
  GasBottle,
  Glove,
  Guillotine,
  GuillotineFrame,  // the guillotine without its blade, for a blade that moves
  Hammer,
  HandSaw,
  IronMaiden,
  Keys,
  Limb,
  Log,
  Lug,
  Machete,
  Oven,
  PaintCan,
  Padlock,
  Pillar,
  RatCage,
  RatHole,
  Rope,
  Scalpel,
  Scissors,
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
  ToyBox,
  TrapDoor,
  Vice,
  Whip,
};

// Where an object is drawn: a w × h box (before turning) centred on `centre`, mirrored in x
// first, then turned clockwise by quarter turns.
struct Fit {
  double w, h;
  rt::Vec2 centre{};
  int quarterTurns = 0;
  bool mirrored = false;
};

std::vector<rt::Shape> draw(rt::ClassLibrary& lib, Object o, const Fit& fit);
// The object in a hand: its grip at the origin, the object reaching along +y, `w` wide and
// `length` long (a tool head first away from the hand; a can or a bag hanging below it).
std::vector<rt::Shape> held(rt::ClassLibrary& lib, Object o, double w, double length);
// The object that a level child of that name is, if any.
std::optional<Object> levelObject(std::string_view childName);

}  // namespace qm::kit::props
