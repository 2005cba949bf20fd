#include "core/gameplay/walk_off_clips.h"

#include "content/art_kit.h"

namespace qm::core {

namespace {

using namespace kit;
using namespace kit::palette;

constexpr rt::Colour kSkin{235, 200, 170}, kShirt{220, 220, 235}, kJeans{60, 80, 130},
    kHair{120, 60, 30}, kFur{150, 110, 60}, kFurDark{100, 70, 40}, kTool{150, 155, 165};

// Lisa standing, feet at the origin; `lean` tilts the pose.
std::vector<rt::Shape> lisaFigure(rt::ClassLibrary& lib, int from, int to, double lean) {
  std::vector<rt::Shape> s{rect(-14 + lean, -60, 28, 60, kJeans),
                           rect(-18 + lean, -120, 36, 62, kShirt),
                           ellipse(-16 + lean * 1.5, -156, 32, 36, kSkin),
                           ellipse(-20 + lean * 1.5, -162, 40, 20, kHair),
                           label(lib, -30, -100, 60, 14, "Lisa", 11, {40, 40, 60})};
  for (rt::Shape& x : s) x = onFrames(x, from, to);
  return s;
}

std::vector<rt::Shape> dogFigure(rt::ClassLibrary& lib, int frame, bool seated) {
  const double h = seated ? 50 : 36;
  std::vector<rt::Shape> s{ellipse(-40, -h, 80, h, kFur), ellipse(26, -h - 22, 34, 30, kFurDark),
                           label(lib, -30, -h / 2 - 7, 60, 14, "dog", 11, {30, 20, 10})};
  for (rt::Shape& x : s) x = onFrames(x, frame, frame);
  return s;
}

void append(std::vector<rt::Shape>& to, std::vector<rt::Shape> more) {
  to.insert(to.end(), more.begin(), more.end());
}

rt::ClassDef stopsAt(rt::ClassDef d, int frame) {
  static const std::vector<rt::CueRow> at60 = {{60, {rt::cue::stop()}}};
  static const std::vector<rt::CueRow> at90 = {{90, {rt::cue::stop()}}};
  static const std::vector<rt::CueRow> at12 = {{12, {rt::cue::stop()}}};
  d.cues = frame == 60 ? at60 : frame == 90 ? at90 : at12;
  return d;
}

}  // namespace

void addWalkOffClips(rt::ClassLibrary& lib) {
  // Lisa's walker: 1 drop pose (the object leaves her hand at 35), 2 and 3 walking, 4 resting.
  lib.add(stopsAt(makeClass("lisaEndDrop", 60, art(lib, lisaFigure(lib, 1, 60, 6))), 60));
  std::vector<rt::Shape> steps = lisaFigure(lib, 1, 8, -3);
  append(steps, lisaFigure(lib, 9, 16, 3));
  lib.add(makeClass("lisaEndWalk", 16, art(lib, std::move(steps))));
  lib.add(stopsAt(makeClass("lisaEndRest", 90, art(lib, lisaFigure(lib, 1, 90, 0))), 90));
  rt::ClassDef lisa = makeClass("lisaEnd", 4, {},
                                {place("boxx_1", "lisaEndDrop", At(0, 0), Frames(1, 1)),
                                 place("boxx_2", "lisaEndWalk", At(0, 0), Frames(2, 2)),
                                 place("boxx_3", "lisaEndWalk", At(0, 0), Frames(3, 3)),
                                 place("boxx_4", "lisaEndRest", At(0, 0), Frames(4, 4))});
  lisa.cues = stopOnFirstFrame();
  lib.add(std::move(lisa));

  // The dog's walker: 1 seated, 2 walking, 3 a second resting pose.
  std::vector<rt::Shape> dog = dogFigure(lib, 1, true);
  append(dog, dogFigure(lib, 2, false));
  append(dog, dogFigure(lib, 3, true));
  rt::ClassDef dogEnd = makeClass("dogEnd", 3, art(lib, std::move(dog)));
  dogEnd.cues = stopOnFirstFrame();
  lib.add(std::move(dogEnd));

  // The dropped object falls and lies on the floor.
  lib.add(makeClass("obDropArt", 1, art(lib, {rect(-20, -5, 40, 10, kTool)})));
  rt::ClassDef drop = makeClass("obDrop", 12);
  rt::Placement fall = place("", "obDropArt", At(0, -40), Frames(1, 12));
  fall.keys = {{.frame = 1, .y = -40, .rotation = -30}, {.frame = 12, .rotation = 90}};
  drop.placements = {fall};
  lib.add(stopsAt(std::move(drop), 12));
}

}  // namespace qm::core
