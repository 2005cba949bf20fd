#pragma once
// Where a player would put a finger: on a button, on an object of the level, or on a free spot
// of the level to drag the camera. Points are in design units and lie on the visible screen.
#include <cstdint>
#include <optional>
#include <vector>

#include "core/game_root.h"
#include "runtime/geometry.h"

namespace qm::autoplay {

// The device's visible area in design units, margins included.
struct Area {
  double left = 0, top = 0, right = 800, bottom = 450;
  bool contains(rt::Vec2 p, double inset = 0) const {
    return p.x >= left + inset && p.x <= right - inset && p.y >= top + inset &&
           p.y <= bottom - inset;
  }
  rt::Vec2 clamp(rt::Vec2 p, double insetX, double insetY) const;
  rt::Vec2 centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
};
Area visibleArea(const rt::ScreenFit& rd);

// The centre of a clip's art on its current frame, in design units.
std::optional<rt::Vec2> artCentre(const rt::Clip& c);
// A point that presses the button (its hit area `bt` takes it), or none when the button is
// hidden, off screen or covered.
std::optional<rt::Vec2> buttonPoint(const rt::Stage& stage, const rt::Clip& button, const Area& a);
// Points inside a level hotspot that are on screen and under no button, its centre first,
// into `out` (its storage reused); the first `most` of them.
void hotspotPoints(const rt::Stage& stage, const rt::Clip& hotspot, const Area& a,
                   std::vector<rt::Vec2>& out, std::size_t most = SIZE_MAX);
// A point near `want` with no hotspot and no button under it, where a press picks nothing.
std::optional<rt::Vec2> freePoint(core::GameRoot& g, const Area& a, rt::Vec2 want);

}  // namespace qm::autoplay
