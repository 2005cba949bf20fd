// The root timeline with its places and placed children, and the in-game layers.

#include <string>
#include <vector>

#include "content/art_kit.h"
#include "content/root_places.h"
#include "core/core_classes.h"
#include "core/game_root.h"
#include "runtime/behaviour.h"

namespace qm::core {

namespace {

using namespace kit;
using namespace kit::palette;
namespace r = content::root;
namespace fx = content::fx;

rt::ClassDef rootClass() {
  rt::ClassDef d = makeClass("gameRoot", r::kFrames);
  d.make = rt::behaviour<GameRoot>();
  d.scenes = {{std::string(r::kScene1), 1},
              {std::string(r::kScene2), r::kScene2First},
              {std::string(r::kScene3), r::kScene3First}};
  const int s2 = r::kScene2First;
  d.placements = {
      place("", "Tollbrook_SplashScreen_Mc_11_3", At(0, 0), Frames(1, r::kSplashWait)),
      place("menuu", "Menuu_14", At(0, 0), Frames(r::kMainMenu, r::kMainMenu)),
      place("submenuu", "SubMenuu_15", At(0, 0), Frames(r::kChapterScreens, r::kChapterScreens)),
      place("promo", "Symbol514_118", At(735, 105), Frames(r::kMainMenu, r::kChapterScreens)),
      place("loadBoxx", "loading", At(0, 0), Frames(r::kLoading, r::kLoading)),
      place("cnt", "cnt", At(0, 0), Frames(s2, s2)),
      place("interr", "interr", At(0, 0), Frames(s2, s2)),
      place("btBranding", "Gnarlwood_1_1324", At(72, 24), Frames(s2, s2)),
      place("cursor", "cursorMc", At(400, 225), Frames(1, r::kFrames)),
  };
  return d;
}

// The level layer: the camera moves and scales it; the level clip arrives at set-up.
rt::ClassDef levelLayer() {
  return makeClass("cnt", 1);
}

rt::ClassDef interfaceLayer() {
  rt::ClassDef d = makeClass("interr", 1, {},
                             {
                                 place("shadow", "interr_shadow", At(0, 0)),
                                 place("blood", "interr_blood", At(0, 0)),
                                 place("gameplay", "interr_gameplay", At(0, 0)),
                                 place("fx", "interr_fx", At(0, 0)),
                                 place("tuto", "interr_tuto", At(0, 0)),
                                 place("panell", "Panell_110", At(0, 0)),
                                 place("moveBoxx", "moveBoxx", At(0, 0)),
                             });
  d.placements.back().visible = false;
  return d;
}

// A full-screen veil over frames from..to, its opacity going from a to b.
rt::Placement veil(std::string className, int from, int to, double a, double b) {
  rt::Placement p = place("", std::move(className), At(0, 0), Frames(from, to));
  p.keys = {{.frame = from, .alpha = a}, {.frame = to, .alpha = b}};
  return p;
}

// The screen-effect clip `fx`: a flash from frame 2, a fade to dark holding the time caption
// from 21 (it stays dark), a fade-in from 31, and scene 10's closing effect from 101.
void addScreenEffects(rt::ClassLibrary& lib) {
  constexpr rt::Colour kFlash{255, 250, 235}, kDark{0, 0, 0}, kRed{70, 0, 4};
  auto sheet = [&](const char* name, rt::Colour c) {  // wide and tall enough for any screen
    lib.add(makeClass(name, 1, art(lib, {rect(-2000, -2000, 4800, 4450, c)})));
  };
  sheet("fx_flash", kFlash);
  sheet("fx_dark", kDark);
  sheet("fx_red", kRed);
  rt::ClassDef fx = makeClass(
      "interr_fx", 110, {},
      {veil("fx_flash", fx::kFlash, 11, 0.9, 0), veil("fx_dark", fx::kFadeToDark, 30, 0, 1),
       place("caption", "Symbol110_40", At(400, 200), Frames(fx::kFadeToDark, 30)),
       veil("fx_dark", fx::kFadeIn, 45, 1, 0), veil("fx_red", fx::kClosing, 110, 0, 1)});
  static const std::vector<rt::CueRow> stops{{1, {rt::cue::stop()}},
                                             {12, {rt::cue::stop()}},
                                             {30, {rt::cue::stop()}},
                                             {46, {rt::cue::stop()}},
                                             {110, {rt::cue::stop()}}};
  fx.cues = stops;
  lib.add(std::move(fx));
}

void addInterfaceParts(rt::ClassLibrary& lib) {
  lib.add(makeClass("interr_blood", 1, {}, {place("screen", "interr_splats", At(0, 0))}));
  lib.add(makeClass("interr_splats", 1));
  // The combo bar starts hidden: the loop shows it once a slot fills, and its first run comes
  // a tick after the level is drawn.
  rt::Placement combo = place("combo", "interr_combo", At(690, 420));
  combo.visible = false;
  rt::ClassDef gameplay = makeClass("interr_gameplay", 1, {},
                                    {combo, place("obOver", "Symbol31_103", At(400, 425))});
  lib.add(std::move(gameplay));
  addScreenEffects(lib);
  rt::ClassDef tuto = makeClass("interr_tuto", 30, {},  // hint n on frame 10 + n
                                {place("hint_1", "tuto_1_112", At(400, 130), Frames(11, 11)),
                                 place("hint_2", "tuto_2_113", At(400, 130), Frames(12, 12)),
                                 place("hint_4", "tuto_4_115", At(400, 130), Frames(14, 14))});
  tuto.cues = stopOnFirstFrame();
  lib.add(std::move(tuto));
}

}  // namespace

void addRootTimeline(rt::ClassLibrary& lib) {
  lib.add(rootClass());
  lib.add(levelLayer());
  lib.add(interfaceLayer());
  addInterfaceParts(lib);
}

}  // namespace qm::core
