#pragma once
// The art kit: builders for class data and placeholder art that every layer draws with.
// Points, texts and shape lists are kept by the class library, so the spans and views in a
// ClassDef live as long as the library.
//
// One argument order throughout: name and class first, then where (At), then when (Frames).
// At and Frames are built only by name, so a point and a frame span cannot change places.
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/art.h"
#include "runtime/class_def.h"
#include "runtime/class_library.h"
#include "runtime/cue.h"

namespace qm::kit {

// The interface's colours: screens, panels, buttons, hints, the level's fittings.
namespace palette {
inline constexpr rt::Colour kNight{14, 10, 14}, kCellar{38, 28, 30}, kWall{62, 46, 44};
inline constexpr rt::Colour kBlood{150, 18, 22}, kBloodDark{90, 8, 12}, kRust{170, 84, 40};
inline constexpr rt::Colour kBone{236, 226, 206}, kAsh{150, 140, 130}, kSmoke{90, 86, 84};
inline constexpr rt::Colour kGold{230, 180, 60}, kMoss{80, 130, 70}, kSky{90, 120, 170};
inline constexpr rt::Colour kShade{0, 0, 0, 150}, kNone{0, 0, 0, 0};
}  // namespace palette

// The cast's colours: the actors and the props of their scenes.
namespace cast {
inline constexpr rt::Colour kKiller{120, 20, 24}, kKillerSkin{178, 196, 170}, kHorn{60, 10, 10};
inline constexpr rt::Colour kLisa{70, 110, 190}, kLisaSkin{238, 200, 170}, kHair{110, 60, 30};
inline constexpr rt::Colour kDog{150, 100, 50}, kDogDark{90, 60, 30};
inline constexpr rt::Colour kPatrick{60, 120, 80}, kPatrickSkin{226, 190, 160};
inline constexpr rt::Colour kBlood{170, 10, 16}, kSteel{150, 156, 166}, kWood{130, 90, 50};
inline constexpr rt::Colour kInk{245, 240, 225}, kDark{30, 26, 28}, kMask{225, 235, 240};
inline constexpr rt::Colour kFire{250, 150, 30}, kNone{0, 0, 0, 0};
}  // namespace cast

// A point in the parent's (or the clip's own) units.
struct At {
  constexpr explicit At(double x_, double y_) : x(x_), y(y_) {}
  double x, y;
};

// A span of the parent's frames; `to` 0 is the parent's last frame (makeClass resolves it).
struct Frames {
  constexpr explicit Frames(int from_, int to_) : from(from_), to(to_) {}
  static constexpr Frames all() { return Frames(1, 0); }
  int from, to;
};

// Shapes in a box: left, top, width, height.
rt::Shape rect(double x, double y, double w, double h, rt::Colour fill,
               rt::Colour stroke = palette::kNone, float strokeWidth = 0);
rt::Shape ellipse(double x, double y, double w, double h, rt::Colour fill,
                  rt::Colour stroke = palette::kNone, float strokeWidth = 0);
// An ellipse by its centre and radii.
rt::Shape ellipseAround(At centre, double rx, double ry, rt::Colour fill);
rt::Shape polygon(rt::ClassLibrary& lib, std::vector<rt::Vec2> points, rt::Colour fill);
// A star of `rays` points between two radii, turned by `turn` degrees, centred on 0, 0.
rt::Shape star(rt::ClassLibrary& lib, int rays, double outer, double inner, double turn,
               rt::Colour fill);
rt::Shape line(rt::ClassLibrary& lib, std::vector<rt::Vec2> points, rt::Colour colour, float width);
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
// The shape drawn only on frames from..to, or on one frame.
rt::Shape onFrames(rt::Shape s, int from, int to);
rt::Shape onFrame(rt::Shape s, int frame);
// The shape drawn only when the game traces (names, tags and numbers for debugging).
rt::Shape traced(rt::Shape s);

rt::Art art(rt::ClassLibrary& lib, std::vector<rt::Shape> shapes);

// A cue sheet that stops the clip on its frame 1.
std::span<const rt::CueRow> stopOnFirstFrame();

// A child standing at a fixed transform over a span of its parent's frames.
rt::Placement place(std::string name, std::string className, At at, Frames span = Frames::all(),
                    double scaleX = 1, double scaleY = 1);
// The placement with its instance hidden when built.
rt::Placement hidden(rt::Placement p);
// A child moving through key frames (parent frames; linear between keys).
rt::Placement keyed(std::string name, std::string className, Frames span,
                    std::initializer_list<rt::Keyframe> keys, bool visible = true);
// A key at a point with a uniform scale (a negative x scale when mirrored).
rt::Keyframe keyAt(int frame, At at, double scale = 1, bool mirrored = false);
// A key at 0, 0 with a uniform scale and an alpha.
rt::Keyframe scaleKey(int frame, double scale, double alpha = 1);
// A key at 0, 0 with its own vertical scale (a stream or a drip that lengthens).
rt::Keyframe stretchKey(int frame, double scaleY);

// A class with its frame count, art and placed children (spans ending at 0 end on its last
// frame).
rt::ClassDef makeClass(std::string name, int frames, rt::Art a = {},
                       std::vector<rt::Placement> placements = {});

}  // namespace qm::kit
