// The killer in the whip, hot-tar and feather kill: whipped, surprised by the tar, charging
// about tarred and feathered, and the tar's first blow. Four clips take `killer_1` in turn.
#include <vector>

#include "actors/figures.h"
#include "actors/groups.h"
#include "content/art_kit.h"
#include "content/cue_vocabulary.h"
#include "content/roles.h"
#include "runtime/number_fields_clip.h"

namespace qm::actors {

using namespace qm::cues;

namespace {

constexpr std::string_view kTarHead = "killer_tetecopy19_658";  // face only, no blinks
const rt::NumberFieldNames kOwnCounter{{"shots"}};
namespace c = kit::cast;
namespace fig = kit::figure;

// The tar hits him on the first-blow clip's frame 3 and stays on him; Lisa's throw lands the
// feathers 34 frames into the charge clip, and they stay whichever part he plays.
constexpr int kTarHits = 3, kFeathersAfter = 35;
// Burnt to death he sinks from his knees onto his back over these frames, and lies dead.
constexpr int kBurntDown = 16;
// Each jump of his rounds back to its loop eases his pose over these ticks; sent to get up off
// the floor, he eases from lying over longer.
constexpr int kRoundEase = 6, kGetUpEase = 24;
constexpr rt::Colour kTar{18, 14, 16}, kTarShine{70, 64, 70};

template <int After>
std::span<const rt::CueRow> appearsAfter() {
  static const std::vector<rt::CueRow> sheet{{1, {hideSelf()}}, {After, {showSelf(), hold()}}};
  return sheet;
}

template <int Last>
std::span<const rt::CueRow> goneAfter() {
  static const std::vector<rt::CueRow> sheet{{Last, {hideSelf(), hold()}}};
  return sheet;
}

// A piece unseen until its frame `After`, then there for good.
template <int After>
void addAppearing(rt::ClassLibrary& lib, const char* name, std::vector<rt::Shape> shapes) {
  rt::ClassDef d = kit::makeClass(name, After, kit::art(lib, std::move(shapes)));
  d.cues = appearsAfter<After>();
  lib.add(std::move(d));
}

// Tar over his chest and down his front, and over the crown of his head, dripping; then the
// feathers stuck in it.
void addTarCoat(rt::ClassLibrary& lib) {
  const std::vector<rt::Vec2> front{{-13, -58}, {13, -58}, {12, -30}, {8, -14},  {5, -24},
                                    {2, -8},    {-2, -20}, {-6, -6},  {-9, -22}, {-13, -30}};
  const std::vector<rt::Vec2> crown{{-15, -24}, {-8, -32}, {8, -32},  {15, -24},
                                    {15, -12},  {12, -6},  {10, -14}, {6, -18},
                                    {-4, -18},  {-9, -10}, {-12, -16}};
  lib.add(kit::makeClass(
      "killer_tar_coat", 1,
      kit::art(lib, {kit::polygon(lib, front, kTar), kit::ellipse(-7, -52, 6, 12, kTarShine)})));
  lib.add(kit::makeClass("killer_tar_cap", 1, kit::art(lib, {kit::polygon(lib, crown, kTar)})));
  std::vector<rt::Shape> feathers;
  constexpr rt::Vec2 kStuck[] = {{-9, -50}, {4, -46}, {-3, -36}, {8, -30}, {-8, -26}, {1, -18}};
  for (rt::Vec2 f : kStuck)
    feathers.push_back(kit::ellipse(f.x - 4, f.y - 2, 9, 4, c::kInk, c::kDark, 0.5f));
  addAppearing<kFeathersAfter>(lib, "killer_tar_feathers", std::move(feathers));
}

// Where the hot tar has scalded through: raw flesh on his chest, bleeding down his front.
void addScald(rt::ClassLibrary& lib) {
  constexpr rt::Colour kRaw{196, 40, 40}, kBlood{120, 8, 12};
  const std::vector<rt::Vec2> raw{{-7, -44}, {3, -47}, {9, -38}, {6, -28}, {-4, -26}, {-9, -34}};
  const std::vector<rt::Vec2> run{{-2, -28}, {2, -28}, {1, -12}, {-1, -10}};
  lib.add(kit::makeClass(
      "killer_tar_scald", 1,
      kit::art(lib, {kit::polygon(lib, raw, kRaw), kit::polygon(lib, run, kBlood)})));
}

// Lisa's torch sets him alight this many frames into the charge, and he burns on from then,
// whichever part he plays: flames on his chest and belly, his head, his arms and his near
// thigh, each burning where it is on him; burning feathers fall off him.
constexpr int kAlight = 275;
void addFlames(rt::ClassLibrary& lib) {
  const auto flame = [](double x, double y, double scale) {
    return kit::place("", "pieceFlame", kit::At(x, y), kit::Frames(1, 0), scale, scale);
  };
  const auto flames = [&](const char* name, std::vector<rt::Placement> fire) {
    rt::ClassDef d = kit::makeClass(name, kAlight, {}, std::move(fire));
    d.cues = appearsAfter<kAlight>();
    lib.add(std::move(d));
  };
  flames("killer_tar_flames_body",
         {flame(-3, -44, 0.5), flame(5, -26, 0.45), flame(-5, -10, 0.35),
          kit::place("", "newBasementFire8_178", kit::At(0, -40), kit::Frames(1, 0), 0.1, 0.1)});
  flames("killer_tar_flames_head", {flame(4, -30, 0.32), flame(-8, -24, 0.24)});
  flames("killer_tar_flames_limb", {flame(0, 12, 0.3)});
}

// The flames on his body, head, arms and near thigh from `from`.
std::vector<rt::Placement> aflame(int from) {
  const auto on = [from](const char* name, const char* cls, int bone) {
    return fig::onBone(kit::place(name, cls, kit::At(0, 0), kit::Frames(from, 0)), bone);
  };
  return {on("fireBody", "killer_tar_flames_body", fig::kTorso),
          on("fireHead", "killer_tar_flames_head", fig::kHead),
          on("fireFarArm", "killer_tar_flames_limb", fig::kFarUpperArm),
          on("fireNearArm", "killer_tar_flames_limb", fig::kNearUpperArm),
          on("fireThigh", "killer_tar_flames_limb", fig::kNearThigh)};
}

// Burnt down, the flames on him die away over these frames and are gone.
constexpr int kFlamesDie = 60;
void addDyingFlames(rt::ClassLibrary& lib) {
  rt::ClassDef d =
      kit::makeClass("killer_tar_flames_dying", kFlamesDie, {},
                     {kit::keyed("", "pieceFlame", kit::Frames(1, kFlamesDie),
                                 {kit::scaleKey(1, 1), kit::scaleKey(kFlamesDie / 2, 0.7),
                                  kit::scaleKey(kFlamesDie, 0)})});
  d.cues = goneAfter<kFlamesDie>();
  lib.add(std::move(d));
  // The second pour's tar over his brow, run down his face.
  lib.add(kit::makeClass(
      "killer_tar_brow", 1,
      kit::art(lib,
               {kit::ellipse(-10, -34, 20, 10, kTar, kTarShine, 1), kit::rect(-8, -26, 3, 14, kTar),
                kit::rect(-1, -26, 3, 18, kTar), kit::rect(6, -26, 3, 12, kTar)})));
}

// The scald on his chest over frames from..to (0: the clip's last).
rt::Placement scald(int from, int to = 0) {
  return fig::onBone(kit::place("scald", "killer_tar_scald", kit::At(0, 0), kit::Frames(from, to)),
                     fig::kTorso);
}

// The pour splashing over him as it hits: gobs thrown off his chest and dripping down.
void addTarSplash(rt::ClassLibrary& lib) {
  constexpr int kFrames = 9;
  std::vector<rt::Shape> gobs;
  for (int f = 1; f <= kFrames; ++f)
    for (int k = 0; k < 5; ++k) {
      const double out = 4.0 * f, x = -16 + 8 * k;
      gobs.push_back(
          kit::onFrames(kit::ellipse(x + (k - 2) * out * 0.6, -70 + 3.0 * f * f * 0.4 + k % 2 * 8,
                                     8, 11, kTar, kTarShine, 1),
                        f, f));
    }
  rt::ClassDef d = kit::makeClass("killer_tar_splash", kFrames, kit::art(lib, std::move(gobs)));
  d.cues = goneAfter<kFrames>();
  lib.add(std::move(d));
}

std::vector<rt::Placement> welts();

// Tar on his chest and head from `from`, over the welts, and the feathers stuck in it when
// `feathers`.
std::vector<rt::Placement> tarred(int from, bool feathers = false) {
  std::vector<rt::Placement> p = welts();
  for (rt::Placement& w : p) w.from = from;
  p.push_back(fig::onBone(kit::place("tar", "killer_tar_coat", kit::At(0, 0), kit::Frames(from, 0)),
                          fig::kTorso));
  p.push_back(fig::onBone(
      kit::place("tarCap", "killer_tar_cap", kit::At(0, 0), kit::Frames(from, 0)), fig::kHead));
  if (feathers)
    p.push_back(
        fig::onBone(kit::place("feathers", "killer_tar_feathers", kit::At(0, 0), kit::Frames(1, 0)),
                    fig::kTorso));
  return p;
}

// Tarred, feathered when `feathers`, and scalded bleeding through the tar: the hot tar's first
// blow scalds him, and the wound stays on him through every clip after.
std::vector<rt::Placement> scalded(bool feathers = true) {
  std::vector<rt::Placement> p = tarred(1, feathers);
  p.push_back(scald(1));
  return p;
}

// Scalded, and alight once her torch has caught him.
std::vector<rt::Placement> burning() {
  std::vector<rt::Placement> p = scalded();
  for (rt::Placement& f : aflame(1)) p.push_back(std::move(f));
  return p;
}

// The tar on him from the frame it hits, scalding him and splashing as it does.
std::vector<rt::Placement> splashed() {
  std::vector<rt::Placement> p = tarred(kTarHits);
  p.push_back(scald(kTarHits));
  p.push_back(fig::onBone(
      kit::place("splash", "killer_tar_splash", kit::At(0, 0), kit::Frames(kTarHits, 0)),
      fig::kTorso));
  return p;
}

// Burnt down: the second pour's tar on his brow, and the flames on him dying away.
std::vector<rt::Placement> burntDown() {
  std::vector<rt::Placement> p = scalded();
  const auto flame = [](const char* name, double x, double y, double scale, int bone) {
    return fig::onBone(
        kit::place(name, "killer_tar_flames_dying", kit::At(x, y), kit::Frames(1, 0), scale, scale),
        bone);
  };
  p.push_back(flame("fireChest", -3, -44, 0.5, fig::kTorso));
  p.push_back(flame("fireBelly", 5, -22, 0.4, fig::kTorso));
  p.push_back(flame("fireHead", 4, -30, 0.3, fig::kHead));
  p.push_back(fig::onBone(kit::place("brow", "killer_tar_brow", kit::At(0, 0)), fig::kHead));
  return p;
}

// The tar, the flames and the brow on his head stay drawn over the dead head that takes its place.
void overDeadHead(rt::ClassDef& d) {
  const auto onHead = [](const rt::Placement& p) {
    return p.name == "tarCap" || p.name == "brow" || p.name == "fireHead";
  };
  // Moved to the end in their order (not std::stable_partition: its buffer trips ASan here).
  std::vector<rt::Placement> head;
  for (auto it = d.placements.begin(); it != d.placements.end();)
    if (onHead(*it)) {
      head.push_back(std::move(*it));
      it = d.placements.erase(it);
    } else {
      ++it;
    }
  for (rt::Placement& p : head) d.placements.push_back(std::move(p));
}

// Red welts across his chest, one more at each lash that lands: the first (part 1), the
// second (part 2) and the last (part 4).
void addWelts(rt::ClassLibrary& lib) {
  lib.add(
      kit::makeClass("killer_whip_welt", 1,
                     kit::art(lib, {kit::line(lib, {{-12, -52}, {12, -36}}, {235, 70, 80}, 3)})));
}

std::vector<rt::Placement> welts() {
  constexpr struct {
    int from;
    double y;
  } kWelts[] = {{18, 16}, {34, 26}, {78, 36}};  // across his front, where the lash lands
  std::vector<rt::Placement> p;
  for (auto w : kWelts)
    p.push_back(fig::onBone(
        kit::place("", "killer_whip_welt", kit::At(0, w.y), kit::Frames(w.from, 0)), fig::kTorso));
  return p;
}

std::span<const rt::CueRow> whipSheet() {
  static const std::vector<rt::CueRow> sheet{
      {6, {face(5), sound(594)}},
      {17, {hold()}},
      {21, {sound(154, 4)}},
      {27, {sound(154, 4)}},
      {28, {face(3)}},
      {33, {hold()}},
      {37, {sound(154, 4)}},
      {42, {sound(154, 4)}},
      {65, {chanceTo(50, "part_3")}},
      {77, {chanceTo(50, "part_31", "part_3")}},
      {87, {steadyShake(4), face(5), sound(594)}},
      {102, {face(4)}},
      {132, {face(8)}},
      {142, {to("part_5")}},
      {149, {steadyShake(0), face(9)}},
      {191, {sound(192)}},
      {222, {to("part_7")}},
  };
  return sheet;
}

std::span<const rt::CueRow> surprisedSheet() {
  static const std::vector<rt::CueRow> sheet{
      {1, {face(13), sound(504)}}, {15, {sound(176)}},  {62, {sound(178)}},
      {106, {sound(176)}},         {129, {sound(562)}}, {176, {resume(), hold()}},
  };
  return sheet;
}

// Parts 8 to 13: a cycle counted on the clip's own `shots`, 0 again on each pass through 156.
std::span<const rt::CueRow> chargeSheet() {
  static const std::vector<rt::CueRow> sheet{
      {1, {setOwn("shots", 0)}},
      {5, {face(13), sound(176, 2)}},
      {20, {sound(176, 2)}},
      {32, {sound(176, 2)}},
      {39, {to("part_1")}},
      {49, {face(1)}},
      {69, {face(3), sound(590)}},
      {85, {to("part_3")}},
      {87, {face(5), sound(746)}},
      {95, {face(3), hold()}},
      {105, {face(8)}},
      {122, {face(8)}},
      {136, {to("part_6")}},
      {138, {face(10), sound(628)}},
      {147, {face(8), to("part_6")}},
      {153, {face(2), sound(596)}},
      {156, {setOwn("shots", 0)}},
      {174,
       {addOwn("shots", 1), ifOwn("shots", 1, "part_9"), ifOwn("shots", 2, "part_9"),
        ifOwn("shots", 3, "part_10")}},
      {192,
       {addOwn("shots", 1), ifOwn("shots", 4, "part_11"), ifOwn("shots", 5, "part_11"),
        ifOwn("shots", 6, "part_12")}},
      {208, {face(3)}},
      {217,
       {addOwn("shots", 1), ifOwn("shots", 7, "part_13"), ifOwn("shots", 8, "part_13"),
        ifOwn("shots", 9, "part_8")}},
  };
  return sheet;
}

std::span<const rt::CueRow> burnsDownSheet() {
  static const std::vector<rt::CueRow> sheet{{kBurntDown, {hold()}}};
  return sheet;
}

std::span<const rt::CueRow> firstBlowSheet() {
  static const std::vector<rt::CueRow> sheet{
      {3, {sound(506)}}, {11, {hold()}}, {17, {resume(), hold()}}};
  return sheet;
}

// Tied up: he flinches at each lash, the random loop (50 to 77) a struggle in which he jerks
// back at each pass, as from the lashes she keeps cracking at him, then sinks to his knees;
// his feet stay off the traps before him.
Poses whipped() {
  return {{1, "stand"},
          {6, "surprised"},
          {17, "stand"},
          {21, "recoilTied"},
          {28, "pinnedA"},
          {33, "stand"},
          {37, "recoilTied"},
          {42, "pinnedB"},
          {50, "recoilTied", rt::Ease::Out},
          {56, "pinnedA"},
          {62, "pinnedB"},
          {65, "pinnedA"},
          {66, "recoilTied", rt::Ease::Out},
          {71, "pinnedB"},
          {77, "pinnedA"},
          {78, "recoilTied", rt::Ease::Out},
          {87, "pinnedA"},
          {102, "pinnedB"},
          {132, "pinnedA"},
          {142, "pinnedB"},
          {143, "recoilTied"},
          {149, "kneelHurt"},
          {192, "kneelHurt"},
          {207, "kneel"},
          {222, "kneelHurt"}};
}

// The tar comes at him: shock, then fear.
Poses surprised() {
  return {{1, "surprised", rt::Ease::Out},
          {15, "scared"},
          {62, "surprised"},
          {106, "scared"},
          {129, "stagger"},
          {176, "stand"}};
}

// Tarred and feathered he tears loose and runs about (1, 3), stops (4), reels and falls (5),
// lies still (6), writhes on the floor choking (7, which falls back into 6), burns and gets up
// (8 on): he props himself up, sits up, kneels and stands, and thrashes at the flames on him as he
// staggers and runs to and fro (9 to 11, each round of 9 sinking him to his knees again); at each
// round's end (12) the fire drops him, he writhes on the floor (13) and gets up again (8).
Poses charging() {
  return {{1, "stand"},
          {4, "runA"},
          {9, "runB", rt::Ease::InOut, 10},
          {14, "runA", rt::Ease::InOut, 20},
          {19, "burnFlailA", rt::Ease::InOut, 24},
          {24, "runB", rt::Ease::InOut, 14},
          {29, "runA", rt::Ease::InOut, 4},
          {34, "burnFlailB", rt::Ease::InOut, -6},
          {39, "runA"},
          {40, "stand"},
          {49, "stagger"},
          {60, "charge"},
          {69, "runA"},
          {73, "burnFlailA", rt::Ease::InOut, -12},
          {77, "runB", rt::Ease::InOut, -20},
          {81, "burnFlailB", rt::Ease::InOut, -10},
          {85, "runA"},
          {86, "stagger", rt::Ease::Out},
          {95, "kneelHurt"},
          {96, "kneelHurt"},
          {106, "stagger"},
          {118, "lieBack"},
          {123, "lieBack"},
          {136, "lieBack"},
          {137, "writheA"},
          {142, "writheB"},
          {147, "lieBack"},
          {148, "propUp"},  // eased into from the floor as the round begins
          {153, "sitUp"},
          {157, "kneelHurt"},
          {163, "burnReel", rt::Ease::InOut, 6},
          {168, "burnFlailA", rt::Ease::InOut, 16},
          {174, "burnFlailB", rt::Ease::InOut, 8},
          {180, "burnReel", rt::Ease::InOut, -18},
          {183, "runA", rt::Ease::InOut, -4},
          {186, "burnFlailA", rt::Ease::InOut, 14},
          {189, "runB", rt::Ease::InOut, -2},
          {192, "burnReel", rt::Ease::InOut, -18},
          {196, "burnFlailB", rt::Ease::InOut, -14},
          {199, "stagger", rt::Ease::InOut, -8},
          {204, "kneelHurt"},
          {209, "writheA"},
          {213, "writheB"},
          {217, "writheA"}};
}

// The fire kills him: he sags on his knees and falls back, dead.
Poses burnsDown() {
  return {{1, "kneelHurt"}, {6, "crouchBack", rt::Ease::In}, {kBurntDown, "lieBack"}};
}

// The tar hits him: still tied, he reels back from her and sinks to his knees.
Poses firstBlow() {
  return {{1, "stand"}, {3, "recoilTied", rt::Ease::Out}, {11, "kneelTied"}, {17, "kneelTied"}};
}

}  // namespace

void addKillerWhipTar(rt::ClassLibrary& lib) {
  addTarCoat(lib);
  addTarSplash(lib);
  addScald(lib);
  addFlames(lib);
  addDyingFlames(lib);
  addWelts(lib);
  lib.add(killerClip(lib,
                     {"killer_killed_whip__687",
                      222,
                      "whipped",
                      whipSheet(),
                      {{"part_1", 18},
                       {"part_2", 34},
                       {"part_3", 50},
                       {"part_31", 66},
                       {"part_4", 78},
                       {"part_5", 133},
                       {"part_6", 143},
                       {"part_7", 192}},
                      welts(),
                      whipped()},
                     kTarHead));  // the lashes hurt: the suffering faces
  lib.add(killerClip(lib,
                     {"killer_surprised_hottar__657",
                      176,
                      "surprised",
                      surprisedSheet(),
                      {},
                      scalded(false),
                      surprised()},
                     kTarHead));
  rt::ClassDef charge = killerClip(lib,
                                   {"killer_chargerunning_hottar__660",
                                    217,
                                    "tarred, feathered",
                                    chargeSheet(),
                                    {{"part_1", 2, kRoundEase},
                                     {"part_2", 40},
                                     {"part_3", 70, kRoundEase},
                                     {"part_4", 86},
                                     {"part_5", 96},
                                     {"part_6", 123},
                                     {"part_7", 137},
                                     {"part_8", 148, kGetUpEase},
                                     {"part_9", 157, kRoundEase},
                                     {"part_10", 175},
                                     {"part_11", 180, kRoundEase},
                                     {"part_12", 193},
                                     {"part_13", 209, kRoundEase}},
                                    burning(),
                                    charging()},
                                   kTarHead);
  charge.make = rt::numberFields(kOwnCounter);
  lib.add(std::move(charge));
  rt::ClassDef burnt = killerClip(lib,
                                  {"killer_burnsdown_hottar",
                                   kBurntDown,
                                   "burnt to death",
                                   burnsDownSheet(),
                                   {{"part_6", 1}},
                                   burntDown(),
                                   burnsDown()},
                                  kTarHead);
  deadHeadFrom(burnt, kBurntDown - 4);
  overDeadHead(burnt);
  lib.add(std::move(burnt));
  lib.add(killerClip(lib,
                     {"killer_killed_hottar_part_1_651",
                      17,
                      "the tar",
                      firstBlowSheet(),
                      {},
                      splashed(),
                      firstBlow()},
                     kTarHead));
}

}  // namespace qm::actors
