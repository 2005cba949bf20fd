#pragma once
// Shapes and placements the props and pieces share: flames, chunks, puffs and keyed children.
// Built on the art kit; the library keeps every point list.
#include <initializer_list>
#include <string>
#include <vector>

#include "content/art_kit.h"
#include "runtime/art.h"
#include "runtime/class_def.h"
#include "runtime/class_library.h"

namespace qm::pieces::art {

namespace colour {
inline constexpr rt::Colour kFlame{250, 150, 30}, kFlameCore{255, 230, 120}, kEmber{200, 60, 20};
inline constexpr rt::Colour kSoot{40, 34, 32}, kWood{130, 90, 50}, kWoodDark{80, 52, 28};
inline constexpr rt::Colour kStone{120, 112, 104}, kPlaster{190, 180, 160}, kFeather{240, 236, 228};
inline constexpr rt::Colour kDust{170, 160, 150, 210}, kSteel{150, 156, 166}, kIron{70, 72, 80};
inline constexpr rt::Colour kFlesh{176, 60, 60}, kBlood{150, 14, 20}, kTar{24, 20, 22};
inline constexpr rt::Colour kBolt{200, 230, 255}, kSpark{255, 240, 150}, kPaint{40, 120, 200};
inline constexpr rt::Colour kRust{150, 70, 35}, kOutline{20, 16, 16}, kNone{0, 0, 0, 0};
}  // namespace colour

// A closed outline of computed points.
rt::Shape shape(rt::ClassLibrary& lib, std::vector<rt::Vec2> points, rt::Colour fill);
// A flame standing on 0, 0: a tongue `w` wide and `h` high that leans by `lean`.
rt::Shape flame(rt::ClassLibrary& lib, double w, double h, double lean, rt::Colour fill);
// A jagged chunk of radius r around `centre`; `seed` varies its outline.
rt::Shape chunk(rt::ClassLibrary& lib, kit::At centre, double r, int seed, rt::Colour fill);
// A star of `rays` points between two radii (the kit's star), moved to `centre`.
rt::Shape star(rt::ClassLibrary& lib, kit::At centre, int rays, double outer, double inner,
               double turn, rt::Colour fill);
// A zigzag bolt from a to b in `steps` kinks of `spread` across.
rt::Shape bolt(rt::ClassLibrary& lib, rt::Vec2 a, rt::Vec2 b, int steps, double spread, int seed,
               rt::Colour colour, float width);
// A circle of radius r around `centre`.
rt::Shape disc(kit::At centre, double r, rt::Colour fill, rt::Colour stroke = colour::kNone,
               float strokeWidth = 0);
// A puff of dust: overlapping discs of radius about r.
std::vector<rt::Shape> puff(double r, rt::Colour fill);
// Shape i drawn only on frame i + 1.
std::vector<rt::Shape> oneAFrame(std::vector<rt::Shape> shapes);

// A key of a placed child at a parent frame: place, uniform scale, rotation, alpha.
rt::Keyframe key(int frame, kit::At at, double scale = 1, double rotation = 0, double alpha = 1);

}  // namespace qm::pieces::art
