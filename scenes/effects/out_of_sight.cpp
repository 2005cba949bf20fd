#include "scenes/effects/out_of_sight.h"

#include <algorithm>
#include <cmath>

#include "core/game_root.h"
#include "runtime/screen_fit.h"

namespace qm::effects {

namespace {

// Room for the drawing's growth as it turns and stretches after the test.
constexpr double kSlack = 20;

// Farthest corner of the particle's drawing from its origin, in design units.
double reach(const rt::Clip& particle, const rt::Affine& toWorld, rt::Vec2 origin) {
  const rt::Rect b = rt::transformRect(toWorld, particle.boundsInParent());
  double r = 0;
  for (double x : {b.x, b.x + b.w})
    for (double y : {b.y, b.y + b.h}) r = std::max(r, std::hypot(x - origin.x, y - origin.y));
  return r;
}

}  // namespace

rt::Rect visibleArea(const rt::Clip& any) {
  const auto* root = dynamic_cast<const core::GameRoot*>(any.stage().root());
  const double ax = root ? root->rd.adjustX : 0, ay = root ? root->rd.adjustY : 0;
  return {-ax, -ay, rt::kDesignW + 2 * ax, rt::kDesignH + 2 * ay};
}

bool outOfSightForGood(const rt::Clip& particle, double travelX, const rt::Rect& area) {
  const rt::Affine m = particle.parent() ? particle.parent()->worldMatrix() : rt::Affine{};
  const rt::Vec2 o = m.apply({particle.x(), particle.y()});
  const double r = reach(particle, m, o) + kSlack;
  const rt::Vec2 fall{m.c, m.d};                       // local +y on the screen
  const rt::Vec2 drift{m.a * travelX, m.b * travelX};  // the x travel left, on the screen
  struct Edge {
    rt::Vec2 out;   // outward normal
    double beyond;  // distance of the origin past the edge
  };
  const Edge edges[] = {{{0, 1}, o.y - (area.y + area.h)},
                        {{0, -1}, area.y - o.y},
                        {{-1, 0}, area.x - o.x},
                        {{1, 0}, o.x - (area.x + area.w)}};
  for (const Edge& e : edges) {
    const double falling = e.out.x * fall.x + e.out.y * fall.y;
    const double drifting = e.out.x * drift.x + e.out.y * drift.y;
    if (falling >= 0 && e.beyond + std::min(0.0, drifting) > r) return true;
  }
  return false;
}

}  // namespace qm::effects
