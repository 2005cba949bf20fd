// Outlines filled by triangles: the triangles cover exactly the points the hit test calls
// inside (an odd number of rings around them), for concave, holed and self-touching outlines;
// convex fills are cut into horizontal slabs; polygon triangles are worked out once.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "runtime/art.h"
#include "runtime/draw_triangles.h"
#include "runtime/ear_clip.h"
#include "runtime/outline.h"
#include "runtime/stage.h"
#include "tests/runtime/fixture.h"

namespace qm::rt::test {
namespace {

// Points alternate between the two radii, half a tip apart in angle: with 5 tips there are 10
// points 36 degrees apart, the first at (outer, 0) and the second on the inner radius. The inner
// points make the outline concave.
std::vector<Vec2> star(int tips, double outer, double inner) {
  std::vector<Vec2> p;
  for (int i = 0; i < 2 * tips; ++i) {
    const double r = i % 2 ? inner : outer, t = 3.14159265358979 * i / tips;
    p.push_back({r * std::cos(t), r * std::sin(t)});
  }
  return p;
}

// Puts several rings into one point list, each closed by repeating its first point, so two squares
// give ten points. A ring must not be empty, because its front() is read.
std::vector<Vec2> join(std::initializer_list<std::vector<Vec2>> rings) {
  std::vector<Vec2> out;
  for (const auto& r : rings) {
    out.insert(out.end(), r.begin(), r.end());
    out.push_back(r.front());  // back to its first point: the ring ends
  }
  return out;
}

// Reversing the list keeps the same region but walks it the other way round, so a test can vary a
// ring's direction without moving it.
std::vector<Vec2> square(double x, double y, double s, bool reversed = false) {
  std::vector<Vec2> p{{x, y}, {x + s, y}, {x + s, y + s}, {x, y + s}};
  if (reversed) std::reverse(p.begin(), p.end());
  return p;
}

struct Outline {
  std::string name;
  std::vector<Vec2> points;
};

std::vector<Outline> outlines() {
  return {
      {"five-pointed star", star(5, 20, 7)},
      {"drips", {{150, 30}, {160, 60}, {166, 34}, {172, 72}, {178, 30}}},
      {"arrow", {{0, 0}, {0, 26}, {7, 19}, {13, 31}, {18, 28}, {12, 17}, {21, 17}}},
      {"collinear and repeated points",
       {{0, 0}, {5, 0}, {10, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 5}}},
      {"square with a hole", join({square(0, 0, 30), square(10, 10, 10)})},
      {"hole written the same way round", join({square(0, 0, 30), square(10, 10, 10, true)})},
      {"two holes and an island in one",
       join({square(0, 0, 40), square(4, 4, 14), square(22, 4, 14), square(8, 8, 6)})},
      {"touching itself at a corner", {{0, 0}, {10, 0}, {5, 5}, {10, 10}, {0, 10}, {5, 5}}},
      {"keyhole: a hole reached by a slit",
       {{0, 0},
        {30, 0},
        {30, 30},
        {0, 30},
        {0, 15},
        {10, 15},
        {10, 20},
        {20, 20},
        {20, 10},
        {10, 10},
        {10, 15},
        {0, 15}}},
      {"hole touching its outline", join({square(0, 0, 20), {{0, 5}, {5, 10}, {0, 15}}})},
  };
}

// A point is inside when the three cross products agree in sign, so either winding works and edges
// count as inside. For a triangle without area the products add up to zero, so only points on its
// own line pass.
bool inTriangle(Vec2 a, Vec2 b, Vec2 c, Vec2 p) {
  const double d1 = cross(a, b, p), d2 = cross(b, c, p), d3 = cross(c, a, p);
  return (d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0);
}

TEST(Fill, TrianglesCoverExactlyWhatTheHitTestCallsInside) {
  for (const Outline& o : outlines()) {
    std::vector<int> tri;
    triangulate(o.points, tri);
    ASSERT_EQ(tri.size() % 3, 0u) << o.name;
    int inside = 0;
    for (double y = -25; y < 80; y += 0.37) {  // an odd step: no sample lies on an edge
      for (double x = -25; x < 190; x += 0.41) {
        const Vec2 p{x, y};
        int covering = 0;
        for (std::size_t i = 0; i < tri.size(); i += 3)
          covering += inTriangle(o.points[std::size_t(tri[i])], o.points[std::size_t(tri[i + 1])],
                                 o.points[std::size_t(tri[i + 2])], p);
        // An inside point must lie in exactly one triangle: a count of 0 would be a gap and 2 an
        // overlap. Comparing at each sample catches both, where comparing total areas could let
        // one cancel the other.
        const bool hit = insideOutline(o.points, p);
        inside += hit;
        ASSERT_EQ(covering, hit ? 1 : 0) << o.name << " at " << x << ", " << y;
      }
    }
    // Without this the test would also pass if the hit test found nothing and no triangles were
    // made.
    EXPECT_GT(inside, 100) << o.name;
  }
}

TEST(Fill, TheHitTestSeesHolesAndRings) {
  const std::vector<Vec2> holed = join({square(0, 0, 30), square(10, 10, 10)});
  const Shape s{.kind = ShapeKind::Polygon, .points = holed};
  const Art art{std::span<const Shape>(&s, 1)};
  EXPECT_TRUE(artHit(art, 1, {5, 5}, true));
  EXPECT_FALSE(artHit(art, 1, {15, 15}, true)) << "the hole is not hit";
  const std::vector<Vec2> nested = join({square(0, 0, 40), square(4, 4, 30), square(8, 8, 20)});
  // (20, 20) lies within all three rings, an odd count, so it is inside; (6, 20) lies within the
  // outer two only, an even count, so it is in the hole.
  EXPECT_TRUE(insideOutline(nested, {20, 20})) << "an island in a hole";
  EXPECT_FALSE(insideOutline(nested, {6, 20}));
}

class DrawFill : public RuntimeTest {
 protected:
  // Registers a new class for each call, named after the library's current size, so that two
  // placed clips do not share a name: with only the root class added, the first is "c1". The root
  // holds the clip after addChild, which keeps the returned reference valid. Callers pass static
  // shapes, which outlive the class.
  Clip& place(std::span<const Shape> art, double rotation) {
    std::string name = std::to_string(lib.all().size());
    name.insert(name.begin(), 'c');
    ClassDef& d = addClass(name, 1);
    d.art.shapes = art;
    ClipRef c = make(d.name);
    c->setX(200);
    c->setY(200);
    c->setRotation(rotation);
    stage->root()->addChild(c);
    return *c;
  }
  DrawTriangles build(bool smooth) {
    buildDrawList(*stage->root(), list);
    DrawTriangles t;
    // Doubles both axes and shifts x by 10. Areas grow by four, which the slab test's expected
    // area takes into account.
    t.build(list, Affine{2, 0, 0, 2, 10, 0}, smooth);
    return t;
  }
  DrawList list;
};

// A software rasteriser scans each triangle's bounding box: slabs across a rotated ellipse keep
// those boxes close to the shape's own area, where a fan or diagonal strips cover it many times.
TEST_F(DrawFill, ConvexShapesAreCutIntoHorizontalSlabs) {
  static constexpr Shape kArt[] = {
      {.kind = ShapeKind::Ellipse, .box = {-100, -12, 200, 24}, .fill = {200, 0, 0, 255}}};
  makeRoot(addClass("root", 1).name);
  Clip& c = place(kArt, 33);
  for (const double turn : {33.0, -60.0, 90.0, 0.0}) {
    c.setRotation(turn);
    const DrawTriangles t = build(false);
    const ItemTriangles& it = t.items().at(0);
    ASSERT_GT(it.indexCount, 0);
    EXPECT_TRUE(it.opaque);
    // A triangle fills at most half of its bounding box, so the boxes add up to at least twice the
    // area. The limit of 2.5 therefore allows only a quarter more than the best possible cut.
    double area = 0, boxes = 0;
    for (int k = 0; k < it.indexCount; k += 3) {
      Vec2 p[3];
      for (int j = 0; j < 3; ++j) {
        const Vertex& v =
            t.vertices()[std::size_t(t.indices()[std::size_t(it.firstIndex + k + j)])];
        p[j] = {v.x, v.y};
      }
      area += std::abs(cross(p[0], p[1], p[2])) / 2;
      const auto [x0, x1] = std::minmax({p[0].x, p[1].x, p[2].x});
      const auto [y0, y1] = std::minmax({p[0].y, p[1].y, p[2].y});
      boxes += (x1 - x0) * (y1 - y0);
    }
    // 3.14159 * 100 * 12 * 4 is about 15080, so the tolerance of 150 is near one percent, room for
    // the curve being replaced by straight edges.
    EXPECT_NEAR(area, 3.14159 * 100 * 12 * 4, 150) << "the ellipse, at scale 2";
    EXPECT_LT(boxes, 2.5 * area) << "turned " << turn;
  }
}

TEST_F(DrawFill, PolygonTrianglesAreWorkedOutOnceAndSmoothEdgesFadeOut) {
  static const std::vector<Vec2> kStar = star(6, 20, 8);
  static const Shape kArt[] = {
      {.kind = ShapeKind::Polygon, .fill = {200, 0, 0, 255}, .points = kStar}};
  makeRoot(addClass("root", 1).name);
  place(kArt, 0);
  place(kArt, 90);
  // Both clips have their own class but point at the same shape array, so the second can reuse the
  // triangles of the first even though it is turned by 90 degrees.
  const DrawTriangles sharp = build(false);
  EXPECT_EQ(sharp.keptPolygons(), 1u) << "one shape, drawn twice, worked out once";
  for (const Vertex& v : sharp.vertices()) EXPECT_EQ(v.colour.a, 255);
  const DrawTriangles smooth = build(true);
  int clear = 0;
  for (const Vertex& v : smooth.vertices()) clear += v.colour.a == 0;
  // The star has 6 tips and so 12 points; drawn twice, that makes 24 vertices with zero alpha.
  EXPECT_EQ(clear, 2 * int(kStar.size())) << "each outline point gets a faded twin";
  EXPECT_FALSE(smooth.items()[0].opaque);
}

}  // namespace
}  // namespace qm::rt::test
