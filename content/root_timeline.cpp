// The root timeline with its places and placed children, and the in-game layers.

#include "content/art_kit.h"
#include "content/class_groups.h"
#include "content/root_places.h"

namespace qm::content {

namespace {

using namespace palette;
namespace r = root;

// Each child lives on its own stretch of frames, so moving the playhead is what swaps screens: the
// splash is there on 1 to 19, the menu on 20 alone, the loading box on 50 alone. Only the cursor
// spans all 54 frames.
rt::ClassDef rootClass() {
  rt::ClassDef d = makeClass("gameRoot", r::kFrames);
  // A scene is given by its first frame on the whole timeline. Frames counted within Scene 3 start
  // at 52, so kCutscene (1) is frame 52 and kCutsceneFallback (3) is frame 54, the last one.
  d.scenes = {{std::string(r::kScene1), 1},
              {std::string(r::kScene2), r::kScene2First},
              {std::string(r::kScene3), r::kScene3First}};
  // Scene 2 is this single frame; the level layer, the interface layer and the branding button
  // exist only while the root stands on it.
  const int s2 = r::kScene2First;
  d.placements = {
      place("", "Tollbrook_SplashScreen_Mc_11_3", 0, 0, 1, r::kSplashWait),
      place("menuu", "Menuu_14", 0, 0, r::kMainMenu, r::kMainMenu),
      place("submenuu", "SubMenuu_15", 0, 0, r::kChapterScreens, r::kChapterScreens),
      place("loadBoxx", "loading", 0, 0, r::kLoading, r::kLoading),
      place("cnt", "cnt", 0, 0, s2, s2),
      place("interr", "interr", 0, 0, s2, s2),
      place("btBranding", "Gnarlwood_1_1324", 72, 24, s2, s2),
      place("cursor", "cursorMc", 400, 225, 1, r::kFrames),
  };
  return d;
}

// The level layer: the camera moves and scales it; the level clip arrives at set-up.
rt::ClassDef levelLayer() { return makeClass("cnt", 1); }

// A one-frame container: its children change by their own timelines, not by this one.
rt::ClassDef interfaceLayer() {
  rt::ClassDef d = makeClass("interr", 1, {},
                             {
                                 place("shadow", "interr_shadow", 0, 0),
                                 place("blood", "interr_blood", 0, 0),
                                 place("gameplay", "interr_gameplay", 0, 0),
                                 place("fx", "interr_fx", 0, 0),
                                 place("tuto", "interr_tuto", 0, 0),
                                 place("panell", "Panell_110", 0, 0),
                                 place("moveBoxx", "moveBoxx", 0, 0),
                             });
  // back() is moveBoxx, which starts hidden. A child added after it in the list would be hidden in
  // its place.
  d.placements.back().visible = false;
  return d;
}

// Registers the classes that interfaceLayer places as blood, gameplay, fx and tuto; the class
// names must stay the same in both functions.
void addInterfaceParts(rt::ClassLibrary& lib) {
  lib.add(makeClass("interr_blood", 1, {}, {place("screen", "interr_splats", 0, 0)}));
  lib.add(makeClass("interr_splats", 1));
  rt::ClassDef gameplay =
      makeClass("interr_gameplay", 1, {},
                {place("combo", "interr_combo", 740, 420), place("obOver", "Symbol31_103", 400, 425)});
  lib.add(std::move(gameplay));
  // The closing effect starts on 101, which leaves it ten frames. The cue below keeps the clip on
  // frame 1 until an effect is asked for.
  rt::ClassDef fx = makeClass("interr_fx", 110);  // effect frames 2, 21, 31, 101
  fx.cues = stopOnFirstFrame();
  lib.add(std::move(fx));
  // With 30 frames, hint 20 is the last that fits.
  rt::ClassDef tuto = makeClass("interr_tuto", 30);  // hint n on frame 10 + n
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

}  // namespace qm::content
