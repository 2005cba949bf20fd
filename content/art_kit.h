#pragma once
// Builders for class data and placeholder art. Points, texts and shape lists are kept by the
// class library, so the spans and views in a ClassDef live as long as the library.
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/art.h"
#include "runtime/class_def.h"
#include "runtime/class_library.h"
#include "runtime/cue.h"

namespace qm::content {

namespace palette {
inline constexpr rt::Colour kNight{14, 10, 14}, kCellar{38, 28, 30}, kWall{62, 46, 44};
inline constexpr rt::Colour kBlood{150, 18, 22}, kBloodDark{90, 8, 12}, kRust{170, 84, 40};
inline constexpr rt::Colour kBone{236, 226, 206}, kAsh{150, 140, 130}, kSmoke{90, 86, 84};
inline constexpr rt::Colour kGold{230, 180, 60}, kMoss{80, 130, 70}, kSky{90, 120, 170};
inline constexpr rt::Colour kShade{0, 0, 0, 150}, kNone{0, 0, 0, 0};
}  // namespace palette

rt::Shape rect(double x, double y, double w, double h, rt::Colour fill,
               rt::Colour stroke = palette::kNone, float strokeWidth = 0);
rt::Shape ellipse(double x, double y, double w, double h, rt::Colour fill,
                  rt::Colour stroke = palette::kNone, float strokeWidth = 0);
rt::Shape polygon(rt::ClassLibrary& lib, std::initializer_list<rt::Vec2> points, rt::Colour fill);
rt::Shape line(rt::ClassLibrary& lib, std::initializer_list<rt::Vec2> points, rt::Colour colour,
               float width);
// A literal text (kept) in a box.
rt::Shape label(rt::ClassLibrary& lib, double x, double y, double w, double h,
                std::string_view text, float size, rt::Colour colour,
                rt::Align align = rt::Align::Centre);
// The clip's text field `field` shown in a box.
rt::Shape textField(rt::ClassLibrary& lib, double x, double y, double w, double h,
                    std::string_view field, float size, rt::Colour colour,
                    rt::Align align = rt::Align::Centre);
// A hit area: tested, never drawn.
rt::Shape hitBox(double x, double y, double w, double h);
// The shape drawn only on frames from..to.
rt::Shape onFrames(rt::Shape s, int from, int to);

rt::Art art(rt::ClassLibrary& lib, std::vector<rt::Shape> shapes);

// A cue sheet that stops the clip on its frame 1.
std::span<const rt::CueRow> stopOnFirstFrame();

// A child instance over frames from..to of its parent, at a fixed transform; `to` 0 is the
// parent's last frame.
rt::Placement place(std::string name, std::string className, double x, double y, int from = 1,
                    int to = 0, double scaleX = 1, double scaleY = 1);
// A class with its frame count, art and placed children (spans ending at 0 end on its last
// frame).
rt::ClassDef makeClass(std::string name, int frames, rt::Art a = {},
                       std::vector<rt::Placement> placements = {});

}  // namespace qm::content
