// The splash, the loading screen, the branding button, the pointer and the drift curves.
#include <cmath>
#include <numbers>
#include <string>

#include "content/art_kit.h"
#include "runtime/behaviour.h"
#include "ui/figure_art.h"
#include "ui/intro_clips.h"
#include "ui/ui_classes.h"

namespace qm::ui {

namespace {

using namespace kit;
using namespace kit::palette;

constexpr int kSplashFrames = 215;
constexpr int kSplashShake = 37;
// Equal to the loop length at which Drift wraps its playheads, kCurveFrames in ui/drift.cpp;
// change both together.
constexpr int kDriftFrames = 240;

// The layers come in by frame: the ring and the titles from the start, the blood marks from frame
// 37 and the last caption from 90, all held to the end. The ring is a gold ellipse of 200 with a
// dark one of 164 inside it, which leaves a band 18 wide.
void addSplash(rt::ClassLibrary& lib) {
  const int last = kSplashFrames;
  lib.add(makeClass(
              "Tollbrook_SplashScreen_Mc_11_3", kSplashFrames,
              art(lib,
                  {rect(-800, -600, 2400, 1650, kNight), ellipse(300, 95, 200, 200, kGold),
                   ellipse(318, 113, 164, 164, kNight),
                   label(lib, 200, 160, 400, 70, "TOLLBROOK", 56, kBone),
                   label(lib, 200, 235, 400, 30, "G A M E S", 18, kGold),
                   onFrames(polygon(lib, {{330, 90}, {360, 150}, {352, 110}, {400, 175}, {372, 96}},
                                    kBlood),
                            kSplashShake, last),
                   onFrames(ellipse(380, 300, 40, 24, kBlood), kSplashShake, last),
                   onFrames(label(lib, 200, 330, 400, 24, "presents", 16, kAsh), 90, last)})))
      .make = rt::behaviour<Splash>();
}

// The loading screen's five pictures: the killer's fall down the cellar stairs, from the slip
// at the top to the heap at the bottom.
struct FallPicture {
  const char* pose;
  double x, y, rotation;
  kit::face::Expression face;
};
// Row f - 1 belongs to frame f. The loop, the tones and the frame count in addLoadingPictures are
// all fixed at five, so another row needs all of them changed.
constexpr FallPicture kFall[] = {
    {"stagger",
     -86,
     -10,
     0,
     {kit::face::Eyes::Wide, kit::face::Brows::Raised, kit::face::Mouth::Open}},
    {"thrown",
     -30,
     20,
     -10,
     {kit::face::Eyes::Wide, kit::face::Brows::Worried, kit::face::Mouth::Scream}},
    {"lieArmsUp",
     10,
     30,
     130,
     {kit::face::Eyes::Shut, kit::face::Brows::Worried, kit::face::Mouth::Scream}},
    {"writheA",
     50,
     70,
     30,
     {kit::face::Eyes::Squint, kit::face::Brows::Worried, kit::face::Mouth::Teeth}},
    {"lieBack",
     50,
     96,
     0,
     {kit::face::Eyes::Dead, kit::face::Brows::None, kit::face::Mouth::Tongue}},
};

std::vector<rt::Shape> cellarStairs(rt::ClassLibrary& lib, rt::Colour edge) {
  // The floor is inset 3 from the panel's sides and bottom, so the coloured outline stays visible
  // round it.
  std::vector<rt::Shape> s{rect(-120, -110, 240, 220, kCellar, edge, 3),
                           rect(-117, 96, 234, 11, kNight)};  // the floor
  std::vector<rt::Vec2> steps{{-117, -10}};
  // Seven steps, each 24 wide and 15 high, go down to the right. From (-117, -10) the first adds
  // (-93, -10) and (-93, 5), and the last ends at (51, 95), one unit above the floor's top at 96.
  for (int i = 0; i < 7; ++i) {
    const double x = -117 + i * 24, y = -10 + i * 15;
    steps.push_back({x + 24, y});
    steps.push_back({x + 24, y + 15});
  }
  // This corner takes the outline back under the stairs to the left wall, so the polygon fills the
  // whole flight and not just a strip.
  steps.push_back({-117, 96});
  s.push_back(polygon(lib, std::move(steps), kWall));
  s.push_back(ellipse(60, -100, 16, 20, {255, 230, 150, 200}));  // the bulb
  s.push_back(line(lib, {{68, -110}, {68, -100}}, kAsh, 1));
  return s;
}

void addLoadingPictures(rt::ClassLibrary& lib) {
  const rt::Colour tones[5] = {kSmoke, kRust, kSky, kMoss, kBlood};
  std::vector<rt::Shape> pics;
  std::vector<rt::Placement> falls;
  for (int f = 1; f <= 5; ++f) {
    for (const rt::Shape& s : cellarStairs(lib, tones[f - 1])) pics.push_back(onFrame(s, f));
    const FallPicture& p = kFall[f - 1];
    const std::string name = "dudeFall_" + std::to_string(f);
    // Each picture needs its own head class because a head made here holds a single expression;
    // picture 3 uses dudeFall_3_head inside dudeFall_3.
    addFace(lib, name + "_head", kit::figure::Role::Killer, p.face);
    const kit::figure::Key pose[] = {{1, p.pose}};
    lib.add(posedFigure(lib, name, kit::figure::Role::Killer, 1, pose, name + "_head"));
    // The range from f to f shows this figure on its own frame only, over the stairs tagged with
    // the same number.
    falls.push_back(place("", name, At(p.x, p.y), Frames(f, f), 0.55, 0.55));
    // The placement is given only a position and a scale, so the turn is written into its first
    // key.
    falls.back().keys.front().rotation = p.rotation;
  }
  pics.push_back(onFrame(ellipse(30, 90, 80, 12, {120, 8, 10, 230}), 5));  // blood on the floor
  rt::ClassDef pictures = makeClass("dudeFallPictures", 5, art(lib, std::move(pics)), falls);
  // The pictures hold on the first one instead of playing through, so the fall moves on only when
  // the clip is sent to another frame.
  pictures.cues = stopOnFirstFrame();
  lib.add(std::move(pictures));
}

void addLoading(rt::ClassLibrary& lib) {
  lib.add(makeClass("loadingBg", 1, art(lib, {rect(0, 0, 800, 600, kNight)})));
  lib.add(makeClass("loadingBg2", 1,
                    art(lib, {rect(0, 75, 800, 30, kBloodDark), rect(0, 495, 800, 30, kBloodDark),
                              traced(label(lib, 0, 455, 800, 40, "LOADING...", 26, kBone))})));
  addLoadingPictures(lib);
  lib.add(makeClass("dudeFall", 1, {}, {place("boxx", "dudeFallPictures", At(0, 0))}));
  // The backgrounds are drawn 600 high and raised by 75, which centres them on the 450 high design
  // area. The bars drawn at 75 and 495 land at 0 and 420, so they fill the top 30 and the bottom
  // 30 units of it.
  lib.add(makeClass("loading", 1, {},
                    {place("bg", "loadingBg", At(0, -75)), place("bg2", "loadingBg2", At(0, -75)),
                     place("dudeFall", "dudeFall", At(400, 215)),
                     place("spinner", "CercleSpin1_20", At(400, 400))}))
      .make = rt::behaviour<LoadingScreen>();
}

void addBrandingAndPointer(rt::ClassLibrary& lib) {
  // The hit area's scale, 124 by 32, equals the size of the plate, so the two must change
  // together.
  lib.add(makeClass("Gnarlwood_1_1324", 1,
                    art(lib, {rect(-62, -16, 124, 32, kShade, kMoss, 2),
                              label(lib, -62, -10, 124, 20, "GNARLWOOD", 14, kMoss)}),
                    {place("bt", "hitArea", At(0, 0), Frames(1, 0), 124, 32)}))
      .make = rt::behaviour<Branding>();
  // The arrow's tip is at the origin, so the clip's position is the point it shows. The outline
  // repeats the polygon's points and adds the first again, because a line does not close itself.
  rt::ClassDef pointer = makeClass(
      "cursorMc", 2,
      art(lib,
          {polygon(lib, {{0, 0}, {0, 26}, {7, 19}, {13, 31}, {18, 28}, {12, 17}, {21, 17}}, kBone),
           line(lib, {{0, 0}, {0, 26}, {7, 19}, {13, 31}, {18, 28}, {12, 17}, {21, 17}, {0, 0}},
                kBloodDark, 2)}));
  pointer.passThrough = true;
  pointer.make = rt::behaviour<Pointer>();
  lib.add(std::move(pointer));
}

// Two slow curves: the outer clip moves its `boxx` in x, that one moves its own `boxx` in y.
rt::Placement driftCurve(std::string className, bool inX, double amplitude, int cycles) {
  rt::Placement p = place("boxx", std::move(className), At(0, 0), Frames(1, kDriftFrames));
  // The key that place supplies is dropped, so that only the sampled curve remains.
  p.keys.clear();
  // Keys fall every 8 frames, from 1 to 233. For the x curve, amplitude 16 and one cycle, frame 57
  // gives 16 * sin(84 degrees), about 15.9.
  for (int f = 1; f <= kDriftFrames; f += 8) {
    const double v = amplitude * std::sin(2 * std::numbers::pi * cycles * (f - 1) / kDriftFrames);
    p.keys.push_back({.frame = f, .x = inX ? v : 0, .y = inX ? 0 : v});
  }
  p.keys.push_back({.frame = kDriftFrames});  // back to the start, so the loop closes
  return p;
}

void addDrift(rt::ClassLibrary& lib) {
  // An empty clip is enough here, since only its position is read.
  lib.add(makeClass("moveBoxx_point", 1));
  // The y curve swings twice in the loop in which the x curve swings once. Both nested clips must
  // be called boxx, the name Drift::step looks up at each level, and Drift sets the two playheads
  // separately, so they can start at different stages.
  lib.add(makeClass("moveBoxx_y", kDriftFrames, {}, {driftCurve("moveBoxx_point", false, 12, 2)}));
  lib.add(makeClass("moveBoxx", kDriftFrames, {}, {driftCurve("moveBoxx_y", true, 16, 1)}));
}

}  // namespace

void addIntroArt(rt::ClassLibrary& lib) {
  addSplash(lib);
  addLoading(lib);
  addBrandingAndPointer(lib);
  addDrift(lib);
}

}  // namespace qm::ui
