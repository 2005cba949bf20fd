// The shipped art fills by the rule its hit test uses: every polygon of the class library as
// triangles (no renderer needed), and a concave star and the title's drips as drawn pixels.
#include <gtest/gtest.h>

#include <string>

#include "platform/game.h"
#include "platform/sdl/software_canvas.h"
#include "runtime/clip.h"
#include "runtime/draw_triangles.h"
#include "runtime/memory_ports.h"
#include "runtime/outline.h"

namespace qm::test {
namespace {

// The point is inside when it lies on the same side of all three edges. Accepting both signs makes
// the winding irrelevant. Zero fits either sign, so a point exactly on an edge shared by two
// triangles counts as covered by both.
bool inTriangle(rt::Vec2 a, rt::Vec2 b, rt::Vec2 c, rt::Vec2 p) {
  const double d1 = rt::cross(a, b, p), d2 = rt::cross(b, c, p), d3 = rt::cross(c, a, p);
  return (d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0);
}

// Corners are reached through the index list: firstIndex is where the item's indices begin and k
// the offset within them, so k, k + 1 and k + 2 with k a multiple of 3 are one triangle.
rt::Vec2 at(const rt::DrawTriangles& t, int firstIndex, int k) {
  const rt::Vertex& v = t.vertices()[std::size_t(t.indices()[std::size_t(firstIndex + k)])];
  return {v.x, v.y};
}

class LibraryArt : public ::testing::Test {
 protected:
  // The first polygon of a class's art.
  const rt::Shape* polygonOf(std::string_view cls) const {
    // Gives null for an unknown class as well as for art without a polygon, so callers must check
    // before using the result.
    const rt::ClassDef* d = game.library().find(cls);
    if (!d) return nullptr;
    for (const rt::Shape& s : d->art.shapes)
      if (s.kind == rt::ShapeKind::Polygon) return &s;
    return nullptr;
  }
  // Must stay above `game`: members are built in order of declaration and destroyed in reverse,
  // and the game is built from these ports.
  rt::MemoryPorts ports;
  Game game{ports.ports()};
};

TEST_F(LibraryArt, EveryPolygonFillsExactlyWhereItsHitTestHits) {
  constexpr double kScale = 6;  // design units to pixels
  int polygons = 0, concave = 0;
  for (const auto& [name, def] : game.library().all()) {
    for (const rt::Shape& s : def.art.shapes) {
      if (s.kind != rt::ShapeKind::Polygon || s.fill.a == 0) continue;
      ++polygons;
      rt::Shape fill = s;  // the fill alone: an outline draws over the edge on both sides
      fill.strokeWidth = 0;
      rt::DrawList list;
      // The list holds a pointer to `fill`, which must stay alive until the triangles are built.
      list.items.push_back({&fill, rt::Affine{}, 1.0f, {}, nullptr});
      rt::DrawTriangles t;
      t.build(list, rt::Affine{kScale, 0, 0, kScale, 0, 0}, false);
      concave += !rt::makePolygonFill(s.points).convex;
      const rt::ItemTriangles& it = t.items()[0];
      rt::Shape any = s;
      any.fromFrame = 0;  // bounds on every frame
      rt::Rect box;
      ASSERT_TRUE(rt::artBounds(rt::Art{std::span<const rt::Shape>(&any, 1)}, 1, box));
      int wrong = 0, inside = 0;
      // The samples start one unit outside the bounds so that fill spilling over the edge is seen
      // too. The uneven steps keep most samples off round coordinates, where a shared edge would
      // count twice.
      for (double y = box.y - 1; y < box.y + box.h + 1; y += 0.173) {
        for (double x = box.x - 1; x < box.x + box.w + 1; x += 0.191) {
          const bool hit = rt::insideOutline(s.points, {x, y});
          int covering = 0;
          for (int k = 0; k < it.indexCount; k += 3)
            covering += inTriangle(at(t, it.firstIndex, k), at(t, it.firstIndex, k + 1),
                                   at(t, it.firstIndex, k + 2), {x * kScale, y * kScale});
          // Exactly one triangle must cover a point that is hit and none a point that is not: 0
          // inside is a gap, 2 an overlap. The triangles were built at kScale, so the sample is
          // scaled for them but not for the hit test.
          wrong += covering != (hit ? 1 : 0);
          inside += hit;
        }
      }
      EXPECT_EQ(wrong, 0) << name << ": samples filled other than the hit test says";
      // Without this, a polygon that no sample hits would pass having proved nothing.
      EXPECT_GT(inside, 0) << name;
    }
  }
  EXPECT_GE(polygons, 40);
  EXPECT_GE(concave, 20) << "the stars, splashes, pointer, drips and splash are concave";
}

// Drawn at medium quality (sharp edges): a pixel is the fill's colour exactly when the hit
// test hits its centre.
TEST_F(LibraryArt, ConcaveStarAndTitleDripsDrawWhereTheyAreHit) {
  for (const char* cls : {"bloodSplashLooks", "menuLogo"}) {
    const rt::Shape* found = polygonOf(cls);
    ASSERT_NE(found, nullptr) << cls;
    // On a convex polygon even a plain fan gives the right pixels, so only a concave one can show
    // the difference.
    ASSERT_FALSE(rt::makePolygonFill(found->points).convex) << cls << ": a fan would fill it";
    rt::Shape s = *found;
    s.fill = {250, 20, 20, 255};
    s.fromFrame = 0;
    rt::ClassLibrary lib;
    lib.add({.name = "root"});
    rt::ClassDef d{.name = "art"};
    d.art.shapes = std::span<const rt::Shape>(&s, 1);
    lib.add(std::move(d));
    rt::Stage stage(lib, ports.ports());
    stage.setRoot("root");
    rt::ClipRef c = stage.make("art");
    rt::Rect box;
    ASSERT_TRUE(rt::artBounds(c->art(), 1, box));
    // The longer side becomes 300 pixels and the middle of the bounds goes to (400, 225), the
    // middle of the canvas. With box.x 10 and a width of 50 as the longer side, scale is 6 and x
    // is 400 - 35 * 6 = 190, so the art spans 250 to 550.
    const double scale = 300 / std::max(box.w, box.h);
    c->setScaleX(scale);
    c->setScaleY(scale);
    c->setX(400 - (box.x + box.w / 2) * scale);
    c->setY(225 - (box.y + box.h / 2) * scale);
    stage.root()->addChild(c);
    sdl::SoftwareCanvas canvas(800, 450, nullptr);
    canvas.setQuality(rt::Quality::Medium);
    rt::DrawList list;
    rt::buildDrawList(*stage.root(), list);
    canvas.draw(list);
    const SDL_Surface* px = canvas.surface();
    int filled = 0, wrong = 0;
    for (int y = 0; y < 450; ++y)
      for (int x = 0; x < 800; ++x) {
        // The colour set above as it lies in a 32-bit pixel, alpha first: 255, 250, 20, 20 is FF
        // FA 14 14. The pitch is in bytes, so it is divided by 4 to step in pixels.
        const bool drawn =
            static_cast<const Uint32*>(px->pixels)[y * (px->pitch / 4) + x] == 0xFFFA1414u;
        const bool hit = c->hitTestPoint({x + 0.5, y + 0.5}, true, false);
        filled += drawn;
        wrong += drawn != hit;
      }
    // An empty canvas and a hit test that never hits would agree on every pixel; this rules that
    // out.
    EXPECT_GT(filled, 5000) << cls;
    EXPECT_EQ(wrong, 0) << cls << ": pixels drawn other than the hit test says";
  }
}

}  // namespace
}  // namespace qm::test
