// The devil's appearance that opens the story cutscene: the devil clip with its controller,
// the talking heads, a one-shot head and the puff.
#include <cstdint>
#include <vector>

#include "content/art_kit.h"
#include "content/cue_vocabulary.h"
#include "content/face.h"
#include "content/roles.h"
#include "scenes/groups.h"
#include "scenes/hooks.h"

namespace qm::scenes {

namespace c = kit::cast;
using namespace qm::cues;
using kit::ellipse;
using kit::label;
using kit::rect;

namespace {

constexpr int kDevilFrames = 460;
constexpr int kDevilPart2 = 328;  // where the controller holds it from its 327 to its 399
constexpr int kHeadFrames = 3;
constexpr int kPatrickSees = 110;  // his one-shot starts: his face falls as the devil rises
constexpr int kRisenFrames = 840;
constexpr int kTakesLisa = 422, kInThePit = 444;  // her portrait goes, before the cut at 449
constexpr int kTurnsToLisa = 405;  // after the hold on "part_2", arms down, before his last reach
                                   // // the devil's own figure: risen, he moves on until the end

// It plays the cutscene on at 449.
std::span<const rt::CueRow> devilSheet() {
  static const std::vector<rt::CueRow> sheet{
      {331, {sound(752)}}, {355, {sound(762), sound(762)}}, {362, {childGotoPlay("cloud", 2)}},
      {372, {music(25)}},  {449, {playParent()}},
  };
  return sheet;
}

// Its three plays of the talking heads start their three speech segments.
std::span<const rt::CueRow> controllerSheet() {
  static const std::vector<rt::CueRow> sheet{
      {150, {playSibling("cnt_1.guys")}}, {233, {playSibling("cnt_1.guys")}},
      {313, {playSibling("cnt_1.guys")}}, {327, {parentToAndStop("part_2")}},
      {399, {playParent(), hold()}},
  };
  return sheet;
}

std::span<const rt::CueRow> guysSheet() {
  static const std::vector<rt::CueRow> sheet{
      {1, {hold()}},
      {4, {sound(750), sound(756)}},
      {7, {childGotoStop("head", 2)}},
      {19, {childGotoStop("head", 1)}},
      {25, {hold()}},
      {29, {sound(752), sound(758)}},
      {43, {childGotoStop("head", 1)}},
      {47, {childGotoStop("head", 2)}},
      {67, {childGotoStop("head", 1)}},
      {70, {sound(754), sound(760)}},
      {76, {hold()}},
      {80, {childGotoStop("head", 3)}},
      {90, {hold()}},
  };
  return sheet;
}

std::span<const rt::CueRow> oneShotHeadSheet() {
  static const std::vector<rt::CueRow> sheet{
      {13, {childGotoStop("head", 2)}}, {25, {childGotoStop("head", 3)}}, {48, {hold()}}};
  return sheet;
}

// Rests on its empty last frame; played from frame 2 it shows one puff.
std::span<const rt::CueRow> puffSheet() {
  static const std::vector<rt::CueRow> sheet{
      {1, {hook("opaque", &hooks::opaque), rt::cue::gotoStop(20)}},
      {2, {showSelf(), rt::cue::play()}},
      {20, {hold()}},
  };
  return sheet;
}

// A round portrait: a dark ground, the shoulders in their clothes and a gilt frame; the head
// that speaks in it is the clip's child.
std::vector<rt::Shape> portrait(rt::ClassLibrary& lib, rt::Colour clothes, std::string_view tag) {
  return {ellipse(-30, -30, 60, 60, {26, 18, 22}),
          kit::polygon(lib, {{-22, 28}, {-16, 14}, {-6, 10}, {6, 10}, {16, 14}, {22, 28}}, clothes),
          ellipse(-30, -30, 60, 60, kit::palette::kNone, kit::palette::kGold, 3),
          kit::traced(label(lib, -60, 34, 120, 12, tag, 10, kit::cast::kInk))};
}

// The head of a portrait, its three faces for the frames the clips send it to.
void addHead(rt::ClassLibrary& lib, const char* name, kit::figure::Role who,
             std::span<const kit::face::Expression> faces) {
  rt::ClassDef head = kit::makeClass(
      name, kHeadFrames,
      kit::art(lib, kit::face::headFrames(lib, kit::figure::headLook(who), faces, false)));
  head.cues = kit::stopOnFirstFrame();
  lib.add(std::move(head));
}

// The two the devil has come for, in portraits either side of him: Lisa speaks in hers,
// afraid, and screams at the last; Patrick's face falls once, in his.
void addHeads(rt::ClassLibrary& lib) {
  using kit::face::Brows, kit::face::Eyes, kit::face::Mouth;
  const kit::face::Expression lisa[kHeadFrames] = {{Eyes::Open, Brows::Worried, Mouth::Flat},
                                                   {Eyes::Open, Brows::Worried, Mouth::Open},
                                                   {Eyes::Wide, Brows::Raised, Mouth::Scream}};
  const kit::face::Expression patrick[kHeadFrames] = {{Eyes::Open, Brows::Calm, Mouth::Flat},
                                                      {Eyes::Open, Brows::Worried, Mouth::Frown},
                                                      {Eyes::Wide, Brows::Angry, Mouth::Open}};
  addHead(lib, "introDevl_headLisa", kit::figure::Role::Lisa, lisa);
  addHead(lib, "introDevl_headPatrick", kit::figure::Role::Patrick, patrick);
  rt::ClassDef guys = kit::makeClass(
      "introDevlMc_29_1129", 90, kit::art(lib, portrait(lib, c::kLisa, "Lisa")),
      {kit::place("head", "introDevl_headLisa", kit::At(0, -4), kit::Frames(1, 90))});
  guys.cues = guysSheet();
  lib.add(std::move(guys));
  lib.add(kit::makeClass(
      "introDevl_patrickCalm", 1, kit::art(lib, portrait(lib, c::kPatrick, "Patrick")),
      {kit::place("head", "introDevl_headPatrick", kit::At(0, -4), kit::Frames(1, 1))}));
  rt::ClassDef oneShot = kit::makeClass(
      "introDevlMc_31_1162", 48, kit::art(lib, portrait(lib, c::kPatrick, "Patrick")),
      {kit::place("head", "introDevl_headPatrick", kit::At(0, -4), kit::Frames(1, 48))});
  oneShot.cues = oneShotHeadSheet();
  lib.add(std::move(oneShot));
}

void addPuffAndHolders(rt::ClassLibrary& lib) {
  // A cloud of smoke billowing up out of the crack: puffs that swell, rise and thin out.
  constexpr double kDx[] = {-46, -22, 0, 24, 48}, kDy[] = {0, -12, -22, -10, 2};
  constexpr double kSize[] = {0.8, 1.05, 1.25, 1, 0.85};
  std::vector<rt::Shape> puff;
  for (int f = 2; f < 20; ++f)
    for (int i = 0; i < 5; ++i) {
      const double r = (8 + 2.6 * f) * kSize[i], up = 4.5 * f;
      const auto alpha = static_cast<std::uint8_t>(150 - 6 * f);
      puff.push_back(
          kit::onFrames(kit::ellipseAround(kit::At(kDx[i] * (0.6 + 0.03 * f), kDy[i] - up), r,
                                           r * 0.8, {96, 84, 88, alpha}),
                        f, f));
    }
  rt::ClassDef cloud = kit::makeClass("introDevlMc_24_1147", 20, kit::art(lib, std::move(puff)));
  cloud.cues = puffSheet();
  lib.add(std::move(cloud));
  lib.add(kit::makeClass(
      "introDevl_cnt_1", 1, {},
      {kit::place("guys", "introDevlMc_29_1129", kit::At(0, 0), kit::Frames(1, 1))}));
  lib.add(
      kit::makeClass("introDevl_cnt_2", 1, {},
                     {kit::place("", "introDevlMc_31_1162", kit::At(0, 0), kit::Frames(1, 1))}));
  lib.add(kit::makeClass("introDevl_light", 1,
                         kit::art(lib, {ellipse(-80, -80, 160, 160, {200, 40, 30, 50})})));
  rt::ClassDef controller = kit::makeClass("introDevlMc_40_1154", 399);
  controller.cues = controllerSheet();
  lib.add(std::move(controller));
}

// The basement floor, with the glowing crack that the devil rises out of.
void addFloor(rt::ClassLibrary& lib) {
  lib.add(kit::makeClass("introDevl_floor", 1,
                         kit::art(lib, {kit::rect(-1000, 0, 2000, 70, {50, 40, 36}),
                                        kit::rect(-1000, 0, 2000, 3, {70, 58, 50}),
                                        ellipse(-70, -6, 140, 14, {220, 60, 30, 150}),
                                        ellipse(-40, -3, 80, 7, {255, 170, 60, 200})})));
}

// The devil, the killer's figure, rising out of the floor with his arms raised.
void addDevil(rt::ClassLibrary& lib) {
  using kit::figure::Key;
  // Risen, he gloats: arms up, a start, arms spread, a reach at the watcher, a shrug, again.
  const Key rising[] = {{1, "standTall", rt::Ease::Linear, 0, 170},
                        {200, "standTall", rt::Ease::Out, 0, 60},
                        {300, "reachHigh", rt::Ease::InOut, 0, 0},
                        {360, "surprised"},
                        {420, "reachHigh"},
                        {470, "standTall"},
                        {520, "reachMid"},
                        {570, "surprised"},
                        {620, "reachHigh"},
                        {680, "stand"},
                        {730, "reachMid"},
                        {780, "reachHigh"},
                        {kRisenFrames, "surprised"}};
  rt::ClassDef devil = kit::makeClass(
      "introDevl_devil", kRisenFrames,
      kit::figure::roleFigure(lib, kit::figure::Role::Killer, "the devil", rising, {}, true),
      kit::figure::roleParts(kit::figure::Role::Killer, kRisenFrames));
  static const std::vector<rt::CueRow> standsThere{{kRisenFrames, {hold()}}};
  devil.cues = standsThere;  // risen, he stays
  lib.add(std::move(devil));
}

// The glow round Lisa's portrait dies as he takes her.
rt::Placement lisasLight() {
  rt::Keyframe lit = kit::keyAt(kTakesLisa, kit::At(200, 200)),
               out = kit::keyAt(kInThePit, kit::At(200, 200));
  out.alpha = 0;
  return kit::keyed("lightBoxx1", "introDevl_light", kit::Frames(1, kDevilFrames),
                    {kit::keyAt(1, kit::At(200, 200)), lit, out});
}

}  // namespace

void addDevilIntro(rt::ClassLibrary& lib) {
  addHeads(lib);
  addDevil(lib);
  addFloor(lib);
  addPuffAndHolders(lib);
  std::vector<rt::Shape> devil{kit::traced(
      label(lib, 200, 40, 400, 20, "the devil comes to Quillmoor", 16, kit::cast::kInk))};
  rt::ClassDef d = kit::makeClass(
      "introDevlMc_34_1126", kDevilFrames, kit::art(lib, std::move(devil)),
      {lisasLight(),
       kit::place("lightBoxx2", "introDevl_light", kit::At(600, 200), kit::Frames(1, kDevilFrames)),
       // Patrick's portrait stays calm until the devil is out of the floor to his chest
       kit::place("", "introDevl_patrickCalm", kit::At(600, 205), kit::Frames(1, kPatrickSees - 1),
                  2.5, 2.5),
       kit::place("cnt_2", "introDevl_cnt_2", kit::At(600, 205),
                  kit::Frames(kPatrickSees, kDevilFrames), 2.5, 2.5),
       // his reach takes Lisa: her portrait is dragged down past his hands into the crack
       kit::keyed(
           "cnt_1", "introDevl_cnt_1", kit::Frames(1, kDevilFrames),
           {kit::keyAt(1, kit::At(200, 205), 2.5), kit::keyAt(kTakesLisa, kit::At(200, 205), 2.5),
            kit::keyAt(kTakesLisa + 12, kit::At(300, 300), 1.6),
            kit::keyAt(kInThePit, kit::At(395, 378), 0.1)}),
       // gloating at Patrick, then turned to Lisa, reaching for her, before the cut to her cell
       kit::keyed(
           "", "introDevl_devil", kit::Frames(1, kDevilFrames),
           {kit::keyAt(1, kit::At(400, 380)), kit::keyAt(kTurnsToLisa - 1, kit::At(400, 380)),
            kit::keyAt(kTurnsToLisa, kit::At(400, 380), 1, true)}),
       // the smoke rises from the crack at his feet, in front of him
       kit::place("cloud", "introDevlMc_24_1147", kit::At(400, 376), kit::Frames(1, kDevilFrames)),
       // the floor he rises out of, in front of his feet until he stands on it
       kit::place("", "introDevl_floor", kit::At(400, 380), kit::Frames(1, kDevilFrames)),
       kit::place("", "introDevlMc_40_1154", kit::At(0, 0), kit::Frames(1, kDevilFrames))});
  d.labels = {{"part_2", kDevilPart2}};
  d.cues = devilSheet();
  lib.add(std::move(d));
}

}  // namespace qm::scenes
