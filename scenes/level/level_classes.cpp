#include "scenes/level/level_classes.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "content/art_kit.h"
#include "content/prop_art.h"
#include "runtime/clip.h"
#include "scenes/level/level_layout.h"

namespace qm::scenes {

namespace {

using namespace kit;
using namespace kit::palette;

constexpr int kDecalStages = 12;  // a clean floor and up to eleven steps of blood

// Where a kill's blood pools when the body lies away from the object that starts it.
constexpr double kPoolY = 662;  // where the bodies lie; every pool lies on the floor
struct PoolAt {
  int kill;
  double x, y = kPoolY;
  double flat = 1;  // its height against its width, on a narrow strip of floor
  double size = 1;  // a pool fed by drips from a hanging body spreads the less
};
constexpr PoolAt kPools[] = {
    {1, 665, 607},       {2, 510, 628}, {3, 1290},      {4, 960},   {5, 1420},
    {6, 1290},           {7, 880, 650}, {8, 1000, 644}, {9, 1320},  {10, 800, 575, 1, 0.6},
    {11, 515, 684, 0.5}, {14, 1110},    {15, 1280},     {17, 1250}, {19, 383, 606},
    {20, 1320},          {21, 1270}};

rt::Colour darker(rt::Colour c) {
  return {static_cast<std::uint8_t>(c.r / 2), static_cast<std::uint8_t>(c.g / 2),
          static_cast<std::uint8_t>(c.b / 2), 255};
}

// The object the prop is, drawn in its box centred on the clip's origin; the whole box is its
// hit area.
rt::Art propArt(rt::ClassLibrary& lib, const PropSpot& p) {
  std::vector<rt::Shape> s{hitBox(-p.w / 2, -p.h / 2, p.w, p.h)};
  if (const std::optional<props::Object> o = props::levelObject(p.name))
    for (const rt::Shape& x :
         props::draw(lib, *o, {.w = p.w, .h = p.h, .quarterTurns = p.quarterTurns}))
      s.push_back(x);
  else
    s.push_back(rect(-p.w / 2, -p.h / 2, p.w, p.h, p.colour, darker(p.colour), 2));
  return art(lib, std::move(s));
}

rt::Art hotspotArt(rt::ClassLibrary& lib, const Hotspot& h) {
  return art(lib,
             {ellipse(-h.w / 2, -h.h / 2, h.w, h.h, {255, 230, 120, 70}, {255, 240, 170, 140}, 2)});
}

// The stair alcove at the back of the left wall: its floor runs back from the room's floor to
// the foot of a short flight (y 414), whose top landing (y 357) stands before a door out. Lisa
// rests on the landing and the dog at the foot of the stairs after each kill, smaller with the
// distance.
void addAlcove(rt::ClassLibrary& lib, std::vector<rt::Shape>& s) {
  constexpr double front0 = 230, front1 = 428, back0 = 256, back1 = 408;
  constexpr double top = 214, backTop = 236, backFloor = 414, floor = 560;
  constexpr rt::Colour kSide{44, 37, 34}, kFar{38, 31, 29}, kFloorNear{34, 28, 26},
      kFloorFar{28, 23, 21}, kTread{104, 74, 46}, kRiser{72, 52, 34};
  s.push_back(polygon(lib, {{front0, top}, {front1, top}, {back1, backTop}, {back0, backTop}},
                      {30, 24, 22}));
  s.push_back(
      polygon(lib, {{front0, top}, {back0, backTop}, {back0, backFloor}, {front0, floor}}, kSide));
  s.push_back(
      polygon(lib, {{front1, top}, {back1, backTop}, {back1, backFloor}, {front1, floor}}, kSide));
  s.push_back(rect(back0, backTop, back1 - back0, backFloor - backTop, kFar));
  s.push_back(polygon(
      lib, {{front0, floor}, {front1, floor}, {back1, backFloor}, {back0, backFloor}}, kFloorNear));
  s.push_back(polygon(lib,
                      {{back0 - 8, backFloor + 40},
                       {back1 + 6, backFloor + 40},
                       {back1, backFloor},
                       {back0, backFloor}},
                      kFloorFar));
  // The door on the landing, its light left on upstairs.
  s.push_back(rect(264, 248, 60, 109, {86, 62, 40}));
  s.push_back(rect(270, 254, 48, 103, {120, 104, 70}));
  s.push_back(rect(270, 254, 48, 36, {150, 132, 88}));
  // Three steps up to the landing, each tread lit, each riser in shade.
  constexpr double kRise = 19, kStepEnd[] = {352, 334, 318};
  for (int i = 0; i < 3; ++i) {
    const double y = backFloor - kRise * (i + 1);
    s.push_back(rect(back0, y, kStepEnd[i] - back0, kRise, kRiser, {40, 30, 22}, 1));
    s.push_back(rect(back0, y, kStepEnd[i] - back0, 4, kTread));
  }
  s.push_back(rect(front0 - 6, top - 8, front1 - front0 + 12, 10, {70, 52, 38}));
  s.push_back(rect(front0 - 6, top, 6, floor - top, {62, 50, 42}));
  s.push_back(rect(front1, top, 6, floor - top, {62, 50, 42}));
}

// The walls and the floor run on past the camera's bounds, so a shake or an ease that carries
// the view beyond them still shows the room.
rt::Art roomArt(rt::ClassLibrary& lib) {
  constexpr double m = kRoomMargin, x0 = -m, w = kLevelW + 2 * m;
  std::vector<rt::Shape> s{
      rect(x0, -m, w, 560 + m, {52, 44, 40}), rect(x0, 560, w, kLevelH - 560 + m, {36, 30, 28}),
      rect(x0, 40, w, 18, {70, 52, 38}), rect(x0, 548, w, 12, {28, 22, 20}),
      rect(590, 60, 14, 490, {62, 50, 42}),   rect(1196, 60, 14, 490, {62, 50, 42})};
  addAlcove(lib, s);
  return art(lib, std::move(s));
}

void addFloorBlood(rt::ClassLibrary& lib) {
  std::vector<rt::Shape> stages;
  for (int f = 2; f <= kDecalStages; ++f) {
    const double r = 12.0 + f * 8;
    stages.push_back(onFrames(ellipse(-r, -r * 0.35, 2 * r, 0.7 * r, {110, 8, 8, 220}), f, f));
  }
  rt::ClassDef decal = makeClass("lvlFloorDecal", kDecalStages, art(lib, std::move(stages)));
  decal.cues = stopOnFirstFrame();
  lib.add(std::move(decal));

  rt::ClassDef blood = makeClass("lvlFloorBlood", 10 + 21);  // group k on frame 10 + k
  blood.cues = stopOnFirstFrame();
  for (int k = 1; k <= 21; ++k) {
    double x = kLevelW / 2, y = 640, flat = 1, size = 1;
    if (const Hotspot* h = killSpot(k)) x = h->x, y = std::clamp(h->y + h->h / 2, 640.0, 680.0);
    for (const PoolAt& p : kPools)
      if (p.kill == k) x = p.x, y = p.y, flat = p.flat, size = p.size;
    blood.placements.push_back(place("boxx_" + std::to_string(k), "lvlFloorDecal", At(x, y),
                                     Frames(10 + k, 10 + k), size, size * flat));
  }
  lib.add(std::move(blood));
}

void hideSelf(rt::Clip& c) {
  c.setVisible(false);
}

}  // namespace

void addLevelClasses(rt::ClassLibrary& lib) {
  addFloorBlood(lib);
  lib.add(makeClass("lvlLimit", 1, art(lib, {rect(0, 0, kLevelW, kLevelH, kNone)})));
  rt::ClassDef cam = makeClass("camBoxx", 1, art(lib, {rect(-4, -4, 8, 8, kNone)}));
  static const std::vector<rt::CueRow> hide = {{1, {rt::cue::hook("hide", &hideSelf)}}};
  cam.cues = hide;
  lib.add(std::move(cam));

  rt::ClassDef lvl = makeClass("lvl_1", 1, roomArt(lib));
  auto put = [&lvl](std::string name, std::string cls, double x, double y, bool visible) {
    lvl.placements.push_back(place(std::move(name), std::move(cls), At(x, y), Frames(1, 1)));
    lvl.placements.back().visible = visible;
  };
  put("limit", "lvlLimit", 0, 0, false);
  // The floor's blood lies under everything that stands on the floor, the scene included
  // when a cue moves it down among the props.
  put("blood", "lvlFloorBlood", 0, 0, true);
  for (auto spots : {shadows(), fittings(), props()})
    for (const PropSpot& p : spots) {
      std::string cls(p.className);
      if (cls.empty()) {
        cls = "lvlProp_" + std::string(p.name);
        lib.add(makeClass(cls, 1, propArt(lib, p)));
      }
      put(std::string(p.name), cls, p.x, p.y, p.visible);
    }
  put("anims", "lvlAnims", 0, 0, true);
  for (const Hotspot& h : hotspots()) {
    const std::string cls = "lvlHotspot_" + std::to_string(h.object);
    lib.add(makeClass(cls, 1, hotspotArt(lib, h)));
    put("obOver_" + std::to_string(h.object), cls, h.x, h.y, false);
  }
  lib.add(std::move(lvl));
}

}  // namespace qm::scenes
