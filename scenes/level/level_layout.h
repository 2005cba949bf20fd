#pragma once
// The basement's layout: where each object's hotspot and each prop stands, in level units.
#include <span>
#include <string_view>

#include "runtime/art.h"

namespace qm::scenes {

inline constexpr double kLevelW = 1800;  // the camera's bounds (`limit`)
inline constexpr double kLevelH = 700;
// How far the room's walls and floor run on past those bounds on every side, for the shakes
// and the eases that carry the view beyond them.
inline constexpr double kRoomMargin = 300;

struct Hotspot {
  int object;
  double x, y, w, h;  // centre and size; the shape is an ellipse
};

struct PropSpot {
  std::string_view name;  // level child name
  double x, y, w, h;      // centre and size
  rt::Colour colour;      // for a prop that has no drawing of its own
  bool visible = true;
  std::string_view className;  // the prop's own class, drawn as the object; none: a placeholder
  int quarterTurns = 0;        // its object drawn turned clockwise by quarter turns
};

std::span<const Hotspot> hotspots();
std::span<const PropSpot> props();
// Level children that only layering code names (counter, shells, logs).
std::span<const PropSpot> fittings();
// The prop of that level child name, if the level has one.
const PropSpot* propSpot(std::string_view name);
// The light's shadows on the walls, under everything else.
std::span<const PropSpot> shadows();
// The hotspot of the object whose pick starts kill k (for a lead-in, the kill after it); null
// when k is no kill.
const Hotspot* killSpot(int kill);
// Every level child that the cue operations show, hide, move or step by name.
std::span<const std::string_view> cueLevelChildren();

}  // namespace qm::scenes
