// The splash, the loading screen, the branding button, the pointer and the drift curves.
#include <cmath>
#include <numbers>
#include <string>

#include "content/art_kit.h"
#include "runtime/behaviour.h"
#include "ui/intro_clips.h"
#include "ui/ui_classes.h"

namespace qm::ui {

namespace {

using namespace kit;
using namespace kit::palette;

constexpr int kSplashFrames = 215;
constexpr int kSplashShake = 37;
constexpr int kDriftFrames = 240;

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

void addLoading(rt::ClassLibrary& lib) {
  lib.add(makeClass("loadingBg", 1, art(lib, {rect(0, 0, 800, 600, kNight)})));
  lib.add(makeClass("loadingBg2", 1,
                    art(lib, {rect(0, 75, 800, 30, kBloodDark), rect(0, 495, 800, 30, kBloodDark),
                              label(lib, 0, 455, 800, 40, "LOADING...", 26, kBone)})));
  std::vector<rt::Shape> pics;
  const rt::Colour tones[5] = {kSmoke, kRust, kSky, kMoss, kBlood};
  for (int f = 1; f <= 5; ++f) {
    pics.push_back(onFrames(rect(-120, -110, 240, 220, kCellar, tones[f - 1], 3), f, f));
    pics.push_back(onFrames(ellipse(-30, -80 + 10 * f, 60, 60, tones[f - 1]), f, f));
    pics.push_back(onFrames(rect(-14, -20 + 10 * f, 28, 80, tones[f - 1]), f, f));
    pics.push_back(onFrames(
        label(lib, -120, 80, 240, 24, lib.keepText("FALL " + std::to_string(f)), 16, kAsh), f, f));
  }
  rt::ClassDef pictures = makeClass("dudeFallPictures", 5, art(lib, std::move(pics)));
  pictures.cues = stopOnFirstFrame();
  lib.add(std::move(pictures));
  lib.add(makeClass("dudeFall", 1, {}, {place("boxx", "dudeFallPictures", At(0, 0))}));
  lib.add(makeClass("loading", 1, {},
                    {place("bg", "loadingBg", At(0, -75)), place("bg2", "loadingBg2", At(0, -75)),
                     place("dudeFall", "dudeFall", At(400, 215)),
                     place("spinner", "CercleSpin1_20", At(310, 400))}))
      .make = rt::behaviour<LoadingScreen>();
}

void addBrandingAndPointer(rt::ClassLibrary& lib) {
  lib.add(makeClass("Gnarlwood_1_1324", 1,
                    art(lib, {rect(-62, -16, 124, 32, kShade, kMoss, 2),
                              label(lib, -62, -10, 124, 20, "GNARLWOOD", 14, kMoss)}),
                    {place("bt", "hitArea", At(0, 0), Frames(1, 0), 124, 32)}))
      .make = rt::behaviour<Branding>();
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
  p.keys.clear();
  for (int f = 1; f <= kDriftFrames; f += 8) {
    const double v = amplitude * std::sin(2 * std::numbers::pi * cycles * (f - 1) / kDriftFrames);
    p.keys.push_back({.frame = f, .x = inX ? v : 0, .y = inX ? 0 : v});
  }
  p.keys.push_back({.frame = kDriftFrames});  // back to the start, so the loop closes
  return p;
}

void addDrift(rt::ClassLibrary& lib) {
  lib.add(makeClass("moveBoxx_point", 1));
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
