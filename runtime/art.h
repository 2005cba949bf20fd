#pragma once
// Placeholder art: shapes drawn in a clip's local space, optionally limited to a frame span.
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "runtime/geometry.h"
#include "runtime/rig.h"

namespace qm::rt {

struct Colour {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;
};

enum class ShapeKind : std::uint8_t { Rect, Ellipse, Polygon, Line, Text };
enum class Align : std::uint8_t { Left, Centre, Right };

struct Shape {
  ShapeKind kind = ShapeKind::Rect;
  Rect box;                   // rect/ellipse/text box in local units
  Colour fill;                // fill colour (text colour for text)
  Colour stroke{0, 0, 0, 0};  // outline, alpha 0 = none
  float strokeWidth = 0;
  std::span<const Vec2> points;  // polygon or line points
  std::string_view text;         // literal text
  std::string_view textField;    // or the clip's text field of that name
  float fontSize = 14;
  Align align = Align::Left;
  int fromFrame = 0;  // 0 = every frame
  int toFrame = 0;
  bool hitArea = false;    // counts for hit tests but is not drawn
  bool traceOnly = false;  // drawn only when the game runs with tracing on
  std::int8_t bone = -1;   // drawn in that bone's space when the art has a rig

  bool onFrame(int f) const { return fromFrame == 0 || (f >= fromFrame && f <= toFrame); }
};

struct Art {
  std::span<const Shape> shapes;
  const Rig* rig = nullptr;  // poses the shapes that name a bone
};

// Each shape's matrix into the clip's space on a frame: the bone's for a shape on a bone.
// Art without a rig costs nothing: the bone matrices are made only for a rig. `shown`, when
// given, is the rig's pose in place of the frame's (a clip easing out of a jump).
class ArtPose {
 public:
  ArtPose(const Art& art, int frame, const Pose* shown = nullptr);
  const Affine& of(const Shape& s) const;

 private:
  std::optional<BoneMatrices> bones_;
  int count_ = 0;
};

// Bounds of the art's shapes on a frame; false when none.
bool artBounds(const Art& art, int frame, Rect& out, const Pose* shown = nullptr);
// Whether a local point lies in a shape of the art on a frame.
bool artHit(const Art& art, int frame, Vec2 local, bool shapeTest, const Pose* shown = nullptr);

}  // namespace qm::rt
