// The killer's clips of the finale: the katana fight with the finale's parts, the blow that
// throws him back, his bleeding struggle and his death.
#include <string>
#include <vector>

#include "actors/faces.h"
#include "actors/figures.h"
#include "actors/groups.h"
#include "actors/hooks.h"
#include "content/art_kit.h"
#include "content/cue_vocabulary.h"
#include "content/roles.h"

namespace qm::actors {

using namespace qm::cues;

namespace {

constexpr int kDyingFrames = 144, kDead = 130;  // he lies still from 130

// Parts 1, 3 and 5 loop; 2 and 4 run into the loops after them; the later parts hold.
std::span<const rt::CueRow> katanaSheet() {
  static const std::vector<rt::CueRow> sheet{
      {40, {to("part_1")}},  {67, {to("part_3")}},
      {100, {to("part_5")}}, {101, {face(29), floorBlood()}},
      {117, {hold()}},       {118, {face(38), playSibling("maskOff"), floorBlood()}},
      {150, {hold()}},       {223, {hold()}},
      {294, {hold()}},       {352, {hold()}},
      {379, {hold()}},
  };
  return sheet;
}

std::span<const rt::CueRow> thrownSheet() {
  static const std::vector<rt::CueRow> sheet{
      {2, {sound(146), sound(26), sound(532)}},
      {16, {sound(586)}},
      {55, {to("part_1")}},
      {90, {hold()}},
  };
  return sheet;
}

std::span<const rt::CueRow> deathSheet() {
  static const std::vector<rt::CueRow> sheet{
      {1, {spray("blood_1", 15, 5, -15, 0)}},
      {130, {sound(74)}},
      {136, {sound(126)}},
      {144, {patrickFace(6), sound(422), hold()}},
  };
  return sheet;
}

// Plays in once, then loops on "part_1", bleeding on every pass.
std::span<const rt::CueRow> bleedingSheet() {
  static const std::vector<rt::CueRow> sheet{
      {75, {to("part_1")}},
      {79, {playChild("blood"), sound(458)}},
      {95, {to("part_1")}},
  };
  return sheet;
}

// The wound that gushes each time the bleeding struggle plays it from frame 2.
void addBleed(rt::ClassLibrary& lib) {
  std::vector<rt::Shape> gush;
  for (int f = 2; f <= 14; ++f)
    gush.push_back(
        kit::onFrames(kit::ellipse(-3 - f, -2, 6 + 2 * f, 4 + f, kit::cast::kBlood), f, f));
  rt::ClassDef d = kit::makeClass("killer_katana_bleed", 14, kit::art(lib, gush));
  d.cues = kit::stopOnFirstFrame();
  lib.add(std::move(d));
}

// A blow's burst of blood off the wound where the blade cuts: a splat that opens and shrinks, and
// drops flung forward off it that fall. The early one is gone once the mask has flown (a clip
// that starts again on its frame 1 later in the fight shows none).
constexpr int kHitFrames = 16;
constexpr rt::Colour kGore{70, 0, 6, 255}, kWet{240, 110, 110, 255};
void addHits(rt::ClassLibrary& lib) {
  namespace c = kit::cast;
  std::vector<rt::Shape> s;
  for (int f = 1; f < kHitFrames; ++f) {
    const double r = f <= 5 ? 4 + 2.4 * f : 16 - 0.9 * f;
    // dark-rimmed and wet, so that it shows on his red shirt
    s.push_back(kit::onFrame(kit::ellipse(-r / 2 - 2, -r / 2 - 2, r + 4, r + 4, kGore), f));
    s.push_back(kit::onFrame(kit::ellipse(-r / 2, -r / 2, r, r, c::kBlood), f));
    s.push_back(kit::onFrame(kit::ellipse(-r / 4, -r / 3, r / 3, r / 4, kWet), f));
    for (int i = 0; i < 5; ++i) {
      const double vx = 3.2 + 0.9 * i, vy = -3.0 + 1.1 * i, g = 0.35;
      const double x = vx * f, y = vy * f + g * f * f, d = 4.5 - 0.6 * i;
      s.push_back(kit::onFrame(kit::ellipse(x - d / 2, y - d / 2, d, d, c::kBlood), f));
    }
  }
  static const std::vector<rt::CueRow> ends{{kHitFrames, {hold()}}};
  static const std::vector<rt::CueRow> early{
      {1, {hook("hit gone once off", &hooks::maskGoneOnceOff)}}, {kHitFrames, {hold()}}};
  const rt::Art a = kit::art(lib, std::move(s));
  rt::ClassDef hit = kit::makeClass("killer_finale_hit", kHitFrames, a);
  hit.cues = ends;
  lib.add(std::move(hit));
  rt::ClassDef first = kit::makeClass("killer_finale_hitEarly", kHitFrames, a);
  first.cues = early;
  lib.add(std::move(first));
}

// His white mask over the face, with its eye holes and breathing holes, on the head's bone;
// worn until the scene's `maskOff` flies from his face.
void addMask(rt::ClassLibrary& lib) {
  namespace c = kit::cast;
  const double y = kit::figure::kHeadLift;
  std::vector<rt::Shape> s{kit::ellipse(-13, y - 15, 26, 31, c::kMask, c::kDark, 1.5f)};
  for (double ex : {-9.0, 3.0}) s.push_back(kit::ellipse(ex, y - 6, 6, 5, c::kDark));
  for (double dx : {-5.0, 0.0, 5.0}) s.push_back(kit::ellipse(dx - 1, y + 6, 2, 3, c::kDark));
  static const std::vector<rt::CueRow> sheet{
      {1, {hook("mask gone once off", &hooks::maskGoneOnceOff), hold()}}};
  rt::ClassDef d = kit::makeClass("killer_finale_mask", 1, kit::art(lib, std::move(s)));
  d.cues = sheet;
  lib.add(std::move(d));
}

// The katana's cuts: across his cheeks under the eyes and down his chest, bleeding. Placed before
// the blows that make them, they show only once the mask has flown.
void addWounds(rt::ClassLibrary& lib) {
  namespace c = kit::cast;
  const double y = kit::figure::kHeadLift, t = -kit::figure::kTorsoLength;
  constexpr rt::Colour dried{120, 0, 0, 255};
  static const std::vector<rt::CueRow> once{
      {1, {hook("wounds once mask off", &hooks::woundsOnceMaskOff), hold()}}};
  for (const bool waits : {false, true}) {
    const std::string later = waits ? "Later" : "";
    rt::ClassDef face = kit::makeClass(
        "killer_finale_faceCut" + later, 1,
        kit::art(lib, {kit::polygon(
                           lib, {{-12, y}, {12, y + 3}, {11, y + 5.5}, {-2, y + 4}, {-12, y + 1.5}},
                           c::kBlood),
                       kit::rect(7, y + 4, 2, 7, c::kBlood)}));
    rt::ClassDef chest = kit::makeClass(
        "killer_finale_chestCut" + later, 1,
        kit::art(lib, {kit::polygon(lib, {{-9, t + 12}, {10, t + 34}, {7, t + 37}, {-10, t + 15}},
                                    dried),
                       kit::rect(2, t + 27, 3, 16, dried)}));
    // the beat-up's: a gash across his forearm and one across his thigh, each dripping
    rt::ClassDef arm = kit::makeClass(
        "killer_finale_armCut" + later, 1,
        kit::art(lib, {kit::polygon(lib, {{-5, 8}, {6, 13}, {5, 16}, {-6, 11}}, c::kBlood),
                       kit::rect(0, 13, 2.5f, 9, c::kBlood)}));
    rt::ClassDef leg = kit::makeClass(
        "killer_finale_legCut" + later, 1,
        kit::art(lib, {kit::polygon(lib, {{-6, 10}, {6, 6}, {7, 9}, {-5, 14}}, c::kBlood),
                       kit::rect(-1, 11, 2.5f, 11, c::kBlood)}));
    if (waits) face.cues = chest.cues = arm.cues = leg.cues = once;
    if (!waits) {
      // the first two blows, before the mask flies: low across his belly, high across his chest
      lib.add(kit::makeClass(
          "killer_finale_bellyCut", 1,
          kit::art(lib,
                   {kit::polygon(lib, {{-11, -24}, {12, -12}, {11, -9}, {-12, -21}}, c::kBlood),
                    kit::rect(4, -14, 2.5f, 12, c::kBlood)})));
      lib.add(kit::makeClass(
          "killer_finale_collarCut", 1,
          kit::art(lib, {kit::polygon(lib, {{-10, t + 5}, {12, t + 13}, {11, t + 16}, {-11, t + 8}},
                                      c::kBlood),
                         kit::rect(6, t + 13, 2.5f, 10, c::kBlood)})));
    }
    lib.add(std::move(face));
    lib.add(std::move(chest));
    lib.add(std::move(arm));
    lib.add(std::move(leg));
  }
}

rt::Placement onBoneFor(const char* cls, int bone, int from, int to, kit::At at = kit::At(0, 0)) {
  return kit::figure::onBone(kit::place("", cls, at, kit::Frames(from, to)), bone);
}

// The first part's loop, after the blow that the fight clip takes over with.
constexpr int kLoop = 12;
// Where the early blows cut him on the torso bone: the belly, and high on the chest.
constexpr double kBelly = 17, kCollar = kit::figure::kTorsoLength - 10;

// A piece at the katana's wound in his chest, over the clip's frames.
rt::Placement chestWound(const char* name, const char* cls, int frames) {
  namespace fig = kit::figure;
  return fig::onBone(
      kit::place(name, cls, kit::At(0, 25 - fig::kTorsoLength), kit::Frames(1, frames)),
      fig::kTorso);
}

rt::Placement mask(int to) {
  return onBoneFor("killer_finale_mask", kit::figure::kHead, 1, to);
}

// The fight's cuts: from his first wound on, the beat-up's from its first blow, and all of
// them before that once the mask has flown (on his feet again after the beat-up).
std::vector<rt::Placement> fightMarks() {
  namespace fig = kit::figure;
  constexpr int kFirstWound = 101, kBeatUp = 151, kLast = 379;
  // the burst is over before the loop of part 1 comes back to its frames
  return {mask(117), onBoneFor("killer_finale_bellyCut", fig::kTorso, 1, kLast),
          onBoneFor("killer_finale_collarCut", fig::kTorso, 1, kLast),
          // the blow that ends the spin strike, as this clip takes over
          onBoneFor("killer_finale_hitEarly", fig::kTorso, 1, kLoop - 1, kit::At(12, -kCollar)),
          onBoneFor("killer_finale_faceCutLater", fig::kHead, 1, 117),
          onBoneFor("killer_finale_chestCutLater", fig::kTorso, 1, kFirstWound - 1),
          onBoneFor("killer_finale_armCutLater", fig::kNearForearm, 1, kBeatUp - 1),
          onBoneFor("killer_finale_legCutLater", fig::kNearThigh, 1, kBeatUp - 1),
          onBoneFor("killer_finale_faceCut", fig::kHead, 118, kLast),
          onBoneFor("killer_finale_chestCut", fig::kTorso, kFirstWound, kLast),
          onBoneFor("killer_finale_armCut", fig::kNearForearm, kBeatUp, kLast),
          onBoneFor("killer_finale_legCut", fig::kNearThigh, kBeatUp, kLast)};
}

// All his cuts over a clip of that many frames, and its own pieces.
std::vector<rt::Placement> cut(int frames, std::vector<rt::Placement> more) {
  namespace fig = kit::figure;
  more.push_back(onBoneFor("killer_finale_bellyCut", fig::kTorso, 1, frames));
  more.push_back(onBoneFor("killer_finale_collarCut", fig::kTorso, 1, frames));
  more.push_back(onBoneFor("killer_finale_faceCut", fig::kHead, 1, frames));
  more.push_back(onBoneFor("killer_finale_chestCut", fig::kTorso, 1, frames));
  more.push_back(onBoneFor("killer_finale_armCut", fig::kNearForearm, 1, frames));
  more.push_back(onBoneFor("killer_finale_legCut", fig::kNearThigh, 1, frames));
  return more;
}

using rt::Ease;

// The fight: his guard and lunges in the looping parts, blows that throw him back in the
// later ones, on his knees and down at the end.
Poses katanaFight() {
  return {{1, "recoil", Ease::Out},
          {12, "stagger"},
          {20, "stand"},
          {40, "stagger"},
          {41, "stagger"},
          {50, "charge"},
          {58, "strike", Ease::Out},
          {67, "stand"},
          {68, "swingBack"},
          {80, "charge"},
          {90, "strike", Ease::Out},
          {100, "stand"},
          {101, "recoil", Ease::Out},
          {117, "stagger"},
          {118, "recoil", Ease::Out},
          {142, "stagger"},
          {146, "stagger"},
          {150, "recoil", Ease::Out},  // the blow Patrick follows with, as he holds here
          // thrown back by the blow he reels, his feet stumbling back, and drops to his knees
          {151, "recoil", Ease::Out},
          {158, "stagger", Ease::InOut, -6},
          {166, "recoil", Ease::InOut, -10},
          {175, "stagger", Ease::InOut, -14},
          {192, "kneelHurt", Ease::InOut, -16},
          {223, "kneelHurt", Ease::InOut, -16},
          {224, "recoil", Ease::Out},
          {260, "stagger"},
          {294, "kneelHurt"},
          // knocked off his feet: he reels back, his knees give and he falls on his back
          {295, "recoil", Ease::Out},
          {303, "stagger", Ease::InOut, -8},
          {314, "kneelHurt", Ease::InOut, -12},
          {332, "lieBack", Ease::Out, -12},
          {352, "lieBack", Ease::InOut, -12},
          {353, "writheA", Ease::InOut, -12},
          {379, "writheB", Ease::InOut, -12}};
}
// He runs in from the dark at Patrick, and lunges as the blade meets him.
Poses rushes() {
  return {{1, "runA"}, {6, "runB"}, {12, "runA"}, {18, "runB"}, {24, "runA"}, {34, "charge"}};
}
// Still lunging as the spinning blade meets him across the belly, he is thrown back by it.
constexpr int kStruckHit = 5;
Poses struck() {
  return {{1, "charge"},     {kStruckHit, "recoil", Ease::Out},
          {16, "stagger"},   {20, "stand"},
          {40, "standTall"}, {55, "stand"}};
}
// Down from his knees on his back, his head clear of Lisa's feet behind him.
constexpr double kLiesForward = 22;
// Up off his back: he rolls up onto his knees, pushes himself up and stands, swaying.
constexpr int kGetUpFrames = 26;
Poses getsUp() {
  return {{1, "writheA", Ease::InOut, kLiesForward},
          {9, "kneelHurt"},
          {17, "crouch"},
          {kGetUpFrames, "stagger"}};
}
// The blade through his chest throws him back from them; he sinks straight to his knees where
// he stood, never upright again, and falls on his back, away from them, before they go; his
// arms sink to the floor as he dies.
Poses dies() {
  return {{1, "recoil", Ease::Out},
          {40, "kneelHurt", Ease::InOut},
          {70, "lieBack", Ease::Out},
          {kDead - 20, "lieArmsDown", Ease::InOut}};
}
Poses bleeds() {
  return {{1, "stagger"},
          {40, "kneelHurt"},
          {76, "writheA", Ease::InOut, kLiesForward},
          {85, "writheB", Ease::InOut, kLiesForward},
          {95, "writheA", Ease::InOut, kLiesForward}};
}

// From the moment he lies still his face is a dead man's, whatever face the fight left him.
void diesWithDeadFace(rt::ClassLibrary& lib, rt::ClassDef& d) {
  namespace fig = kit::figure;
  static const kit::face::Expression dead[] = {{kit::face::Eyes::Dead, kit::face::Brows::None,
                                                kit::face::Mouth::Open, kit::face::Mark::Blood}};
  lib.add(kit::makeClass("killer_tete_dead", 1,
                         kit::art(lib, kit::face::headFrames(lib, kKillerHeadLook, dead, false))));
  for (rt::Placement& p : d.placements)
    if (p.name == "head") p.to = kDead - 1;
  d.placements.push_back(fig::onBone(kit::place("", "killer_tete_dead", kit::At(0, fig::kHeadLift),
                                                kit::Frames(kDead, kDyingFrames)),
                                     fig::kHead));
}

}  // namespace

void addKillerFinale(rt::ClassLibrary& lib) {
  addHits(lib);
  addBleed(lib);
  addMask(lib);
  addWounds(lib);
  lib.add(killerClip(lib, {"killer_killed_katana__1048",
                           379,
                           "katana fight",
                           katanaSheet(),
                           {{"part_1", kLoop},
                            {"part_2", 41},
                            {"part_3", 50},
                            {"part_4", 68},
                            {"part_5", 80},
                            {"part_6", 101},
                            {"part_7", 118},
                            {"part_8", 151},
                            {"part_10", 224},
                            {"part_9", 260},
                            {"part_12", 295},
                            {"part_13", 353}},
                           fightMarks(),
                           katanaFight()}));
  lib.add(killerClip(
      lib,
      {"killer_killed_katana_part2copy_1072",
       90,
       "struck",
       thrownSheet(),
       {{"part_1", 20}},
       {mask(90), onBoneFor("killer_finale_bellyCut", kit::figure::kTorso, kStruckHit, 90),
        onBoneFor("killer_finale_hit", kit::figure::kTorso, kStruckHit, 90, kit::At(12, -kBelly))},
       struck()}));
  static const std::vector<rt::CueRow> up{{kGetUpFrames, {hold()}}};
  lib.add(killerClip(
      lib,
      {"killer_finale_getsUp", kGetUpFrames, "gets up", up, {}, cut(kGetUpFrames, {}), getsUp()}));
  lib.add(killerClip(lib, {"killer_finale_rush", 34, "rushes in", {}, {}, {mask(34)}, rushes()}));
  rt::ClassDef dying =
      killerClip(lib, {"killer_killed_katana_part2copy2_1090",
                       kDyingFrames,
                       "dies",
                       deathSheet(),
                       {},
                       cut(kDyingFrames, {chestWound("blood_1", "bloodDropEmitter", kDyingFrames)}),
                       dies()});
  diesWithDeadFace(lib, dying);
  lib.add(std::move(dying));
  lib.add(killerClip(
      lib, {"killer_killed_katana_part2copy3_1084",
            95,
            "bleeds",
            bleedingSheet(),
            {{"part_1", 76}},
            cut(95, {chestWound("blood", "killer_katana_bleed", 95)}),  // it gushes from his wound
            bleeds()}));
}

}  // namespace qm::actors
