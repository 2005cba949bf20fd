#pragma once
// Placeholder art and placement builders shared by the effect clips: red drops and splats,
// yellow sparks, grey dust. Shapes, points and texts are kept by the class library.
#include <initializer_list>
#include <string>
#include <vector>

#include "runtime/art.h"
#include "runtime/class_def.h"
#include "runtime/class_library.h"

namespace qm::effects::content {

namespace colour {
inline constexpr rt::Colour kDrop{196, 14, 22}, kSplat{140, 6, 12, 225}, kSplatDark{96, 4, 8, 235};
inline constexpr rt::Colour kSpark{255, 214, 64}, kDust{150, 140, 130, 170};
}  // namespace colour

rt::Art keep(rt::ClassLibrary& lib, std::vector<rt::Shape> shapes);
rt::Shape ellipse(double cx, double cy, double rx, double ry, rt::Colour fill);
rt::Shape polygon(rt::ClassLibrary& lib, std::vector<rt::Vec2> points, rt::Colour fill);
// A star of `rays` points between two radii, turned by `turn` degrees, centred on 0, 0.
rt::Shape star(rt::ClassLibrary& lib, int rays, double outer, double inner, double turn,
               rt::Colour fill);
rt::Shape onFrame(rt::Shape s, int frame);

// A key of a placed child: its frame, a uniform scale and an alpha, at 0, 0.
rt::Keyframe key(int frame, double scale, double alpha = 1);
// The same with its own vertical scale (a stream or a drip that lengthens).
rt::Keyframe stretchKey(int frame, double scaleY);
// A child over frames from..to of its parent, through its keys.
rt::Placement keyed(std::string name, std::string className, int from, int to,
                    std::initializer_list<rt::Keyframe> keys);
// A child over frames from..to at a fixed point.
rt::Placement at(std::string name, std::string className, int from, int to, double x = 0,
                 double y = 0);

rt::ClassDef effectClass(std::string name, int frames, rt::Art art = {},
                         std::vector<rt::Placement> placements = {});

}  // namespace qm::effects::content
