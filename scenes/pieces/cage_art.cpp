#include "scenes/pieces/cage_art.h"

#include <cmath>

#include "content/art_kit.h"

namespace qm::pieces {

namespace c = kit::cast;
using kit::rect;

namespace {

constexpr double kHinge = -65, kDoorW = 130, kSwing = 1.92;  // radians at fully open
constexpr int kLockFrames = 3;
constexpr rt::Colour kYellow{214, 180, 50};  // the padlock, as the level's props paint it

// A point `d` along the door from its hinge at height `y`: as it swings towards us its far
// edge is drawn a little taller, its foot staying on the floor.
rt::Vec2 onDoor(double d, double y, double open) {
  const double a = kSwing * open;
  return {kHinge + d * std::cos(a), y < -50 ? y - d * std::sin(a) * 0.16 : y};
}

}  // namespace

namespace cage {

std::vector<rt::Shape> back(double y) {
  std::vector<rt::Shape> s{rect(-65, y - 100, 130, 100, {34, 30, 34}, c::kDark, 2)};
  for (int i = 0; i < 6; ++i) s.push_back(rect(-50 + i * 20, y - 96, 2, 92, {62, 62, 70}));
  return s;
}

std::vector<rt::Shape> frame(double y) {
  return {rect(-67, y - 104, 134, 7, c::kSteel, c::kDark, 1),
          rect(-67, y - 5, 134, 7, c::kSteel, c::kDark, 1)};
}

std::vector<rt::Shape> door(rt::ClassLibrary& lib, double open, rt::Vec2 by) {
  const auto at = [&](double d, double y) {
    const rt::Vec2 p = onDoor(d, y, open);
    return rt::Vec2{p.x + by.x, p.y + by.y};
  };
  std::vector<rt::Shape> s;
  for (double y : {-100.0, -4.0})
    s.push_back(kit::line(lib, {at(4, y), at(kDoorW - 4, y)}, c::kSteel, 2));
  for (int i = 0; i <= 7; ++i) {
    const double d = 5 + i * 120.0 / 7;
    s.push_back(kit::line(lib, {at(d, -98), at(d, -6)}, c::kSteel, 3));
  }
  return s;
}

rt::Vec2 lockOnDoor(double open) {
  return onDoor(kDoorW - 12, -50, open);
}

}  // namespace cage

void addCage(rt::ClassLibrary& lib) {
  std::vector<rt::Shape> lock;
  // shut, its shackle loosened, then sprung open with the body hanging from one side of it
  for (int f = 1; f <= kLockFrames; ++f) {
    const double drop = 3.0 * (f - 1), lift = f == 1 ? 0 : 4, aside = f == kLockFrames ? 5 : 0;
    lock.push_back(kit::onFrames(rect(-4 + aside, -12 - lift, 8, 8, c::kNone, c::kSteel, 2), f, f));
    lock.push_back(kit::onFrames(rect(-7, -6 + drop, 14, 12, kYellow, c::kDark, 1), f, f));
  }
  rt::ClassDef lockDef =
      kit::makeClass("anim_31_lock", kLockFrames, kit::art(lib, std::move(lock)));
  lockDef.cues = kit::stopOnFirstFrame();
  lib.add(std::move(lockDef));
  // The level's prop is centred on its box, 50 above the cage's floor.
  std::vector<rt::Shape> s = cage::back(50);
  for (rt::Shape& x : cage::frame(50)) s.push_back(std::move(x));
  for (rt::Shape& x : cage::door(lib, 1, {0, 50})) s.push_back(std::move(x));
  const rt::Vec2 at = cage::lockOnDoor(1);
  lib.add(kit::makeClass("lvl_cage", 1, kit::art(lib, std::move(s)),
                         {kit::place("", "anim_31_lock", kit::At(at.x, at.y + 50))}));
}

}  // namespace qm::pieces
