/*
 * Finds points for the finger by testing candidates against the same hit tests and button lookup
 * that the game offers. Buttons and hotspots share a grid laid over the art of the current frame,
 * while a free spot is searched for in widening rings around a wanted point. Candidates have to
 * lie inside the visible area, less a small inset. Finding no point is an ordinary result: an
 * empty optional or an empty list.
 */
#include "platform/autoplay/tap_points.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/gameplay/gameplay_loop.h"
#include "core/gameplay/object_record.h"
#include "runtime/art.h"
#include "runtime/clip.h"

namespace qm::autoplay {

namespace {

constexpr double kEdge = 6;  // keeps taps off the very rim of the screen

// Visible clip and ancestors.
bool shown(const rt::Clip& c) {
  // One hidden ancestor is enough to hide the clip, so its own flag alone does not settle it.
  for (const rt::Clip* p = &c; p; p = p->parent())
    if (!p->visible()) return false;
  return c.inTree();
}

// Grid points over a clip's art, in design units: the centre first, then rows of 5; none
// without art.
struct Grid {
  // Room for the centre and 5 rows of 5: 1 + 25 = 26.
  std::array<rt::Vec2, 26> points;
  std::size_t size = 0;
  const rt::Vec2* begin() const { return points.data(); }
  const rt::Vec2* end() const { return points.data() + size; }
};

Grid artGrid(const rt::Clip& c) {
  Grid g;
  rt::Rect box;
  if (!rt::artBounds(c.art(), c.currentFrame(), box)) return g;
  g.points[g.size++] = c.localToGlobal({box.x + box.w / 2, box.y + box.h / 2});
  for (int j = 1; j <= 5; ++j)
    for (int i = 1; i <= 5; ++i)
      g.points[g.size++] = c.localToGlobal({box.x + box.w * i / 6, box.y + box.h * j / 6});
  return g;
}

bool onHotspot(core::GameRoot& g, rt::Vec2 p) {
  for (int n = 1; n < core::ObjectRecord::kSize; ++n)
    if (const rt::Clip* h = g.loop.hotspot(n); h && h->inTree() && h->hitTestPoint(p, true, true))
      return true;
  return false;
}

}  // namespace

rt::Vec2 Area::clamp(rt::Vec2 p, double insetX, double insetY) const {
  // The insets must leave the low bound no higher than the high one, or std::clamp is undefined.
  return {std::clamp(p.x, left + insetX, right - insetX),
          std::clamp(p.y, top + insetY, bottom - insetY)};
}

Area visibleArea(const rt::ScreenFit& rd) {
  // The margins extend both sides: with adjustX 40, x runs from -40 to kDesignW + 40.
  return {-rd.adjustX, -rd.adjustY, rt::kDesignW + rd.adjustX, rt::kDesignH + rd.adjustY};
}

std::optional<rt::Vec2> artCentre(const rt::Clip& c) {
  rt::Rect box;
  if (!rt::artBounds(c.art(), c.currentFrame(), box)) return std::nullopt;
  return c.localToGlobal({box.x + box.w / 2, box.y + box.h / 2});
}

std::optional<rt::Vec2> buttonPoint(const rt::Stage& stage, const rt::Clip& button, const Area& a) {
  const rt::Clip* bt = button.child("bt");
  if (!bt || !shown(*bt)) return std::nullopt;
  // The stage must name `bt` itself at the point; where another button covers it, the next grid
  // point is tried.
  for (rt::Vec2 p : artGrid(*bt))
    if (a.contains(p, kEdge) && stage.buttonAt(p) == bt) return p;
  return std::nullopt;
}

void hotspotPoints(const rt::Stage& stage, const rt::Clip& hotspot, const Area& a,
                   std::vector<rt::Vec2>& out, std::size_t most) {
  out.clear();
  for (rt::Vec2 p : artGrid(hotspot)) {
    if (out.size() >= most) return;
    if (a.contains(p, kEdge) && hotspot.hitTestPoint(p, true, true) && !stage.buttonAt(p))
      out.push_back(p);
  }
}

std::optional<rt::Vec2> freePoint(core::GameRoot& g, const Area& a, rt::Vec2 want) {
  constexpr double kStep = 30;
  const rt::Vec2 start = a.clamp(want, 20, 20);
  // Rings grow in steps of 30 units up to ring 12, so the search reaches 360 units each way from
  // the start.
  for (int ring = 0; ring <= 12; ++ring) {
    for (int i = -ring; i <= ring; ++i) {
      for (int j = -ring; j <= ring; ++j) {
        // Only the ring's rim is new, as smaller rings covered the inside: at ring 2, (2, -1) is
        // tried and (1, 1) is skipped.
        if (std::max(std::abs(i), std::abs(j)) != ring) continue;
        const rt::Vec2 p{start.x + i * kStep, start.y + j * kStep};
        if (a.contains(p, 20) && !onHotspot(g, p) && !g.stage().buttonAt(p)) return p;
      }
    }
  }
  return std::nullopt;
}

}  // namespace qm::autoplay
