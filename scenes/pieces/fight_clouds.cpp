// The brawls' dust clouds. Each goes from frame 1 to its placing frame, takes a random place,
// size and turn, skips to a random frame, plays to its loop frame and goes back to frame 2.
// `fightCloud_7copy_820` shows the next of its parent's five words on each pass.
#include <array>
#include <string>
#include <vector>

#include "content/cue_vocabulary.h"
#include "scenes/pieces/groups.h"
#include "scenes/pieces/hooks.h"
#include "scenes/pieces/piece_art.h"

namespace qm::pieces {

namespace {

namespace c = art::colour;
using namespace qm::cues;
using art::key;

constexpr int kWords = 5;
constexpr std::string_view kWordTexts[kWords] = {"BAM!", "POW!", "WHAM!", "THUD!", "CRACK!"};

struct Cloud {
  std::string_view name;
  int placing, loop;
  double spread, scale, scaleSpan, turn, turnSpan;
};

constexpr Cloud kClouds[] = {
    {"fightCloud_1_817", 16, 30, 150, 0.75, 0.5, 0, 360},
    {"fightCloud_4_814", 16, 30, 50, 0.75, 0.5, 0, 360},
    {"fightCloud_7_818", 16, 30, 150, 0.2, 0.2, 0, 360},
    {"fightCloud_7copy_820", 26, 40, 50, 0.4, 0.2, -10, 20},
};

// The placing frame's row: place, size, turn, then a skip of up to 12 frames.
std::vector<rt::CueRow> sheet(const Cloud& cl) {
  std::vector<rt::CueRow> rows{
      {1, {toFrame(16)}},
      {cl.placing,
       {randomX(-cl.spread / 2, cl.spread), randomY(-cl.spread / 2, cl.spread),
        randomScale(cl.scale, cl.scaleSpan), randomRotation(cl.turn, cl.turnSpan),
        randomFrame(12, cl.placing + 1)}},
      {cl.loop, {toFrame(2)}}};
  if (cl.name == "fightCloud_1_817")  // the punch family, as in every other brawl
    rows.insert(rows.begin() + 1, {3, {sound(22, 4), sound(524, 4)}});
  if (cl.name == "fightCloud_7copy_820") {  // one word out at a time, from the first frame on
    rows.insert(rows.begin() + 1,
                {2, {hook("nextWord", &hooks::nextWord), hook("soleWord", &hooks::soleWord)}});
    rows.front().cues.insert(rows.front().cues.begin(), hook("soleWord", &hooks::soleWord));
  }
  return rows;
}

std::vector<rt::Shape> cloudShapes(rt::ClassLibrary& lib) {
  std::vector<rt::Shape> s = art::puff(46, c::kDust);
  s.push_back(art::star(lib, kit::At(-30, -20), 5, 12, 5, 10, c::kSpark));
  s.push_back(art::star(lib, kit::At(34, 10), 4, 10, 4, 40, c::kSpark));
  return s;
}

void addWords(rt::ClassLibrary& lib) {
  std::vector<rt::Shape> s;
  for (int i = 0; i < kWords; ++i) {
    s.push_back(kit::onFrames(art::star(lib, kit::At(0, 0), 9, 44, 28, 8.0 * i, {250, 210, 40}),
                              i + 1, i + 1));
    s.push_back(kit::onFrames(kit::label(lib, -44, -11, 88, 22, kWordTexts[i], 18, {160, 20, 20}),
                              i + 1, i + 1));
  }
  rt::ClassDef words = kit::makeClass("fightCloudWords", kWords, kit::art(lib, s));
  words.cues = kit::stopOnFirstFrame();
  lib.add(std::move(words));
}

}  // namespace

void addFightClouds(rt::ClassLibrary& lib) {
  lib.add(kit::makeClass("fightCloudPuff", 1, kit::art(lib, cloudShapes(lib))));
  addWords(lib);
  static const std::array<std::vector<rt::CueRow>, std::size(kClouds)> sheets{
      sheet(kClouds[0]), sheet(kClouds[1]), sheet(kClouds[2]), sheet(kClouds[3])};
  for (std::size_t i = 0; i < std::size(kClouds); ++i) {
    const Cloud& cl = kClouds[i];
    std::vector<rt::Placement> kids{
        kit::keyed("puff", "fightCloudPuff", kit::Frames(2, cl.loop),
                   {key(2, kit::At(0, 0), 0.6), key(cl.placing, kit::At(0, 0), 1.1, 20),
                    key(cl.loop, kit::At(0, 0), 0.8, 40)})};
    if (cl.name == "fightCloud_7copy_820")
      kids.push_back(
          kit::place("boxx", "fightCloudWords", kit::At(0, -10), kit::Frames(1, cl.loop)));
    rt::ClassDef d = kit::makeClass(std::string(cl.name), cl.loop, {}, std::move(kids));
    d.cues = sheets[i];
    lib.add(std::move(d));
  }
}

}  // namespace qm::pieces
