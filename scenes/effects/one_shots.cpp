// The spurt loop `BloodType_6_530` and the one-shot blood clips: a splash, two sparks and two
// jets. Their inner shapes grow, fade or pulse through key frames of their holders.
#include <vector>

#include "content/art_kit.h"
#include "content/cue_vocabulary.h"
#include "scenes/effects/effect_colours.h"
#include "scenes/effects/groups.h"
#include "scenes/effects/hooks.h"

namespace qm::effects {

using namespace kit;

namespace {

using namespace qm::cues;

// A looks holder: one shape per frame, stopped on frame 1 until a clip picks its look.
rt::ClassDef looks(rt::ClassLibrary& lib, std::string name, std::vector<rt::Shape> shapes) {
  rt::ClassDef d = makeClass(std::move(name), static_cast<int>(shapes.size()));
  for (std::size_t i = 0; i < shapes.size(); ++i)
    shapes[i] = onFrame(shapes[i], static_cast<int>(i) + 1);
  d.art = art(lib, std::move(shapes));
  d.cues = stopOnFirstFrame();
  return d;
}

std::vector<rt::Shape> sparkLooks(rt::ClassLibrary& lib, int n) {
  std::vector<rt::Shape> s;
  for (int i = 0; i < n; ++i)
    s.push_back(star(lib, 5 + i % 3, 16 + 2 * i, 5, 17.0 * i, colour::kSpark));
  return s;
}

std::vector<rt::Shape> splashLooks(rt::ClassLibrary& lib) {
  std::vector<rt::Shape> s;
  for (int i = 0; i < 8; ++i)
    s.push_back(star(lib, 6 + i % 3, 22 + i, 12, 23.0 * i, colour::kSplat));
  return s;
}

void addSpurt(rt::ClassLibrary& lib) {
  lib.add(makeClass(
      "bloodSpurtJet", 1,
      art(lib, {polygon(lib, {{-2, 0}, {2, 0}, {7, -40}, {0, -60}, {-7, -40}}, colour::kDrop),
                ellipse(-9, -74, 5, 6, colour::kDrop), ellipse(4, -80, 4, 5, colour::kDrop),
                ellipse(-2, -92, 3, 4, colour::kDrop)})));
  static const std::vector<rt::CueRow> sheet{
      {1, {hideChild("boxx"), randomFrame(25, 90)}},  // a delay of 90..115 up to 116
      {19, {showChild("boxx")}},
      {46, {hook("spurtFloorBlood", &spurtFloorBlood)}},
      {47, {randomFrame(15, 50)}},  // a pause from 50..65 up to 86
      {86, {toFrame(2)}},
      {116, {toFrame(2)}},
  };
  rt::ClassDef d = makeClass("BloodType_6_530", 116, {},
                             {keyed("boxx", "bloodSpurtJet", Frames(1, 116),
                                    {scaleKey(1, 0.2), scaleKey(24, 1), scaleKey(46, 0.15),
                                     scaleKey(50, 0.1), scaleKey(116, 0.1)})});
  d.cues = sheet;
  lib.add(std::move(d));
}

void addSplashAndSparks(rt::ClassLibrary& lib) {
  lib.add(looks(lib, "bloodSplashLooks", splashLooks(lib)));
  lib.add(looks(lib, "bloodSparkLooks_8", sparkLooks(lib, 8)));
  lib.add(looks(lib, "bloodSparkLooks_4", sparkLooks(lib, 4)));

  static const std::vector<rt::CueRow> splash{{1, {hook("look8", &randomLook<8>)}}, {20, {hold()}}};
  rt::ClassDef s = makeClass(
      "BloodType_6_part2__204", 20, {},
      {keyed("boxx", "bloodSplashLooks", Frames(1, 20), {scaleKey(1, 0.2), scaleKey(20, 1)})});
  s.cues = splash;
  lib.add(std::move(s));

  static const std::vector<rt::CueRow> spark10{{1, {hook("look8Turned", &randomLook<8, true>)}},
                                               {70, {hideSelf(), hold()}}};
  rt::ClassDef a = makeClass("BloodSpark_10_464", 70, {},
                             {keyed("boxx", "bloodSparkLooks_8", Frames(1, 70),
                                    {scaleKey(1, 0.3), scaleKey(70, 1.2, 0.3)})});
  a.cues = spark10;
  lib.add(std::move(a));

  static const std::vector<rt::CueRow> spark40{{1, {hook("look4", &randomLook<4>)}},
                                               {41, {hideSelf(), hold()}}};
  rt::ClassDef b = makeClass("BloodSpark_40_465", 41, {},
                             {keyed("boxx", "bloodSparkLooks_4", Frames(1, 41),
                                    {scaleKey(1, 0.4), scaleKey(41, 1.1, 0.3)})});
  b.cues = spark40;
  lib.add(std::move(b));
}

void addJets(rt::ClassLibrary& lib) {
  lib.add(makeClass("bloodJetStream", 1,
                    art(lib, {polygon(lib, {{-3, 0}, {3, 0}, {10, -90}, {-8, -96}}, colour::kDrop),
                              ellipseAround(At(1, -96), 9, 6, colour::kDrop)})));
  static const std::vector<rt::CueRow> jet1{{1, {hideSelf()}}, {7, {showSelf()}}, {180, {hold()}}};
  rt::ClassDef a = makeClass(
      "bloodJetMc_1_702", 180, {},
      {keyed("jet", "bloodJetStream", Frames(1, 180),
             {stretchKey(7, 0.3), stretchKey(20, 1), stretchKey(40, 0.7), stretchKey(60, 1),
              stretchKey(100, 0.6), stretchKey(140, 0.8), stretchKey(180, 0.2)})});
  a.cues = jet1;
  lib.add(std::move(a));

  static const std::vector<rt::CueRow> jet4{{61, {sound(127), hold()}}};
  rt::ClassDef b = makeClass("bloodJetMc_4shortcopy_704", 61, {},
                             {keyed("jet", "bloodJetStream", Frames(1, 61),
                                    {stretchKey(1, 0.2), stretchKey(15, 0.6), stretchKey(45, 0.5),
                                     stretchKey(61, 0.05)})});
  b.cues = jet4;
  lib.add(std::move(b));
}

}  // namespace

void addOneShots(rt::ClassLibrary& lib) {
  addSpurt(lib);
  addSplashAndSparks(lib);
  addJets(lib);
}

}  // namespace qm::effects
