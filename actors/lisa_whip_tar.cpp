// Lisa in the whip, hot-tar and feather kill: the whip, the tar and the feathers, the torch lit
// in the oven and the burn.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "actors/figures.h"
#include "actors/groups.h"
#include "content/art_kit.h"
#include "content/cue_vocabulary.h"
#include "content/prop_art.h"
#include "content/roles.h"

namespace qm::actors {

namespace c = kit::cast;
using namespace qm::cues;

namespace {

constexpr int kWhipFrames = 480, kLashFrames = 20;
// The lash from the end of its grip to its tip, in the hand's units (along the forearm).
constexpr double kLashGrip = 14;
constexpr rt::Vec2 kLashTip{-20, 91};

std::span<const rt::CueRow> whipSheet() {
  static const std::vector<rt::CueRow> sheet{
      {4, {sound(18), sound(660)}},
      {10, {resume()}},
      {50, {resume(), lisaFace(10), sound(20), sound(688)}},
      {56, {sound(186)}},
      {58, {resume(), shake(20)}},
      {111, {killer(1), resume(), sound(190), sound(670)}},
      {126, {childGotoPlay("rope", 2)}},
      {148, {killer(2), resume()}},
      {150, {childGotoStop("rope", 1), sound(688)}},
      {163, {childGotoPlay("rope", 2)}},
      {187, {lisaFace(5)}},
      {197, {sound(686)}},
      {203, {resume(), sound(14, 3)}},
      {210, {childGotoStop("rope", 1)}},
      {221, {shake(8), sound(188)}},
      {234, {lisaFace(4)}},
      {274, {lisaFace(5)}},
      {301, {resume(), sound(662)}},
      {306, {lisaFace(12), sound(186)}},
      {322, {killer(4)}},
      {396, {hold()}},
      {480, {sound(702, 3), resume(), hold()}},
  };
  return sheet;
}

std::span<const rt::CueRow> lashSheet() {
  static const std::vector<rt::CueRow> sheet{{1, {hold()}}, {kLashFrames, {hold()}}};
  return sheet;
}

std::span<const rt::CueRow> hotTarSheet() {
  static const std::vector<rt::CueRow> sheet{
      {12, {sound(670)}},
      {38, {sound(684)}},
      {44, {sound(14, 4)}},
      {45, {sound(174)}},
      {47, {shake(50)}},
      {51, {resume()}},
      {52, {shake(12), floorBlood()}},
      {84, {sound(704)}},
      {120, {to("part_1")}},
      {146, {sound(686), sound(14, 4)}},
      {151,
       {siblingToAndStop("featherAnim", 2), showSibling("featherAnim"), shake(10), sound(180)}},
      {229, {playSibling("featherBag"), resume(), hold()}},
  };
  return sheet;
}

std::span<const rt::CueRow> torchSheet() {
  static const std::vector<rt::CueRow> sheet{
      {15, {sound(664)}},
      {21, {levelPlayFrom("oven.boxx", 2)}},
      {66, {obHand(15), sound(182), sound(704)}},
      {105, {resume(), hold()}},
  };
  return sheet;
}

std::span<const rt::CueRow> burnSheet() {
  static const std::vector<rt::CueRow> sheet{
      {20, {resume(), killer(8), shake(15), sound(184), sound(88)}},
      {45, {resume(), hold()}},
  };
  return sheet;
}

// The whip in her near hand: a dark grip and a long leather lash that curls down off its end,
// outlined so it shows against the wall and the floor alike. Played (from frame 2) a ripple
// runs down it to the tip, a crack; its last frame is its first.
rt::ClassDef lashClass(rt::ClassLibrary& lib) {
  constexpr rt::Colour kLeather{196, 132, 70}, kEdge{52, 30, 18}, kGrip{70, 40, 24};
  constexpr int kPoints = 12;
  std::vector<rt::Shape> lash{kit::rect(-2.5, -6, 5, kLashGrip + 6, kGrip, kEdge, 1)};
  for (int f = 1; f <= kLashFrames; ++f) {
    const bool still = f == 1 || f == kLashFrames;
    const double crest = double(f - 2) / (kLashFrames - 3);
    std::vector<rt::Vec2> cord;
    for (int k = 0; k <= kPoints; ++k) {
      const double t = double(k) / kPoints;
      const double ripple = still ? 0 : 10 * std::max(0.0, 1 - std::abs(t - crest) / 0.18);
      cord.push_back({kLashTip.x * t * t - ripple, kLashGrip + (kLashTip.y - kLashGrip) * t});
    }
    lash.push_back(kit::onFrames(kit::line(lib, cord, kEdge, 5), f, f));
    lash.push_back(kit::onFrames(kit::line(lib, std::move(cord), kLeather, 2.5f), f, f));
  }
  rt::ClassDef d = kit::makeClass("lisa_whip_lash", kLashFrames, kit::art(lib, std::move(lash)));
  d.cues = lashSheet();
  return d;
}

// Each crack of the whip: ready, drawn back over her shoulder, struck out on the frame of the
// crack, the first high over his head, the others onto him; after the last lash she swings the
// pot in her other hand and pours its tar over him (332). The lash hangs from her hand when
// ready, trails behind as she draws back and, bent up at her wrist, lies at him as it cracks.
struct Beat {
  int frame;
  std::string_view pose;
  double lash;  // the lash's turn in her hand
};

constexpr int kAirCrack = 58, kFollowThrough = 3;
// Between the second and third lashes she lets the sack drop from her far hand (kDropSack);
// cracking the third she flings that hand back to the tar bucket on the wall and takes it
// (kTakeBucket).
constexpr int kBucketCrack = 148, kDropSack = 124, kTakeBucket = 150;
constexpr double kHanging = 50, kTrailing = -70, kAimed = -41, kHigh = 0;

constexpr int kCracks[] = {kAirCrack, 111, 148, 184, 203, 221, 301};

std::vector<Beat> whipBeats() {
  std::vector<Beat> beats{{1, "stand", kHanging}, {20, "whipReady", kHanging}};
  for (int crack : kCracks) {
    if (beats.back().frame + 8 < crack - 14)  // the lash drawn back in after a crack
      beats.push_back({beats.back().frame + 8, "whipReady", kHanging});
    beats.push_back({std::max(beats.back().frame + 1, crack - 14), "whipReady", kHanging});
    const bool back = crack == kBucketCrack;
    beats.push_back({crack - 6, back ? "whipRaiseBack" : "whipRaise", kTrailing});
    const Beat struck = crack == kAirCrack ? Beat{crack, "whipHigh", kHigh}
                        : back             ? Beat{crack, "whipCrackBack", kAimed}
                                           : Beat{crack, "whipCrack", kAimed};
    beats.push_back(struck);
    beats.push_back({crack + kFollowThrough, struck.pose, struck.lash});
  }
  beats.push_back({312, "stand", kHanging});
  return beats;
}

Poses whipping() {
  Poses p;
  for (const Beat& b : whipBeats()) {
    const bool crack = b.pose.starts_with("whipCrack") || b.pose == "whipHigh";
    p.push_back({b.frame, b.pose, crack ? rt::Ease::Out : rt::Ease::InOut});
  }
  p.insert(p.end(), {{324, "swingBack"},
                     {332, "strike", rt::Ease::Out},
                     {350, "carry"},
                     {396, "carry"},
                     {470, "swingBack"},
                     {480, "stand"}});
  return p;
}

// Where a lash lands, a spurt of blood off the tip for a few frames.
rt::ClassDef lashSnapClass(rt::ClassLibrary& lib) {
  constexpr rt::Colour kSpurt{200, 20, 24};
  return kit::makeClass(
      "lisa_whip_snap", 1,
      kit::art(lib, {kit::star(lib, 7, 11, 4, 0, kSpurt),
                     kit::ellipseAround(kit::At(0, 0), 3, 3, kit::cast::kBlood)}));
}

// The crack in the air over his head: a white snap at the tip.
rt::ClassDef airSnapClass(rt::ClassLibrary& lib) {
  return kit::makeClass("lisa_whip_airSnap", 1,
                        kit::art(lib, {kit::star(lib, 6, 12, 4, 0, {250, 248, 230})}));
}

std::vector<rt::Placement> lashSnaps() {
  std::vector<rt::Placement> out;
  for (int crack : kCracks) {
    const bool air = crack == kAirCrack;
    const double turn = (air ? kHigh : kAimed) * std::numbers::pi / 180;
    const rt::Vec2 tip{kLashTip.x * std::cos(turn) - kLashTip.y * std::sin(turn),
                       kLashTip.x * std::sin(turn) + kLashTip.y * std::cos(turn) + 3};
    rt::Placement p = kit::place("", air ? "lisa_whip_airSnap" : "lisa_whip_snap",
                                 kit::At(tip.x, tip.y), kit::Frames(crack, crack + kFollowThrough));
    out.push_back(kit::figure::onBone(std::move(p), kit::figure::kNearHand));
  }
  return out;
}

rt::Placement lashInHand() {
  rt::Placement p = kit::place("rope", "lisa_whip_lash", kit::At(0, 3));
  p.keys.clear();
  for (const Beat& b : whipBeats())
    p.keys.push_back({.frame = b.frame, .y = 3, .rotation = b.lash});
  return kit::figure::onBone(std::move(p), kit::figure::kNearHand);
}

// The pot swung and the tar poured (45), in a loop; then she bends, sets the bucket down before
// her (kBucketDown), takes up in the same hand the sack she dropped behind her (kSackUp), swings
// it and throws the feathers out of it at him (151) and drops it (229).
constexpr int kLowerPot = 12;
constexpr int kBucketDown = 125, kSackUp = 128, kSackGone = 229;

Poses pouring() {
  return {{1, "carry"},
          {30, "swingBack"},
          {45, "strike", rt::Ease::Out},
          {60, "carry"},
          {84, "carry"},
          {120, "carry"},
          {121, "carry"},
          {123, "crouch"},
          {kBucketDown, "crouch"},
          {kSackUp, "crouchBack"},
          {131, "crouchBack"},
          {136, "carry"},
          {140, "swingBack"},
          {151, "strike", rt::Ease::Out},
          {180, "stand"},
          {kSackGone, "stand"}};
}

// Turned to the oven she runs to the stepladder below it (1 to 13), climbs it (to 22), reaches
// up to the oven's door as it opens (21) and takes the torch lit from its fire (66); then climbs
// down with it (to 74).
Poses lightingTheTorch() {
  return {{1, "runA"},       {5, "runB"},       {9, "runA"},       {13, "runB"},
          {16, "walkA"},     {19, "walkB"},     {22, "stand"},     {25, "reachHigh"},
          {60, "reachHigh"}, {66, "reachHigh"}, {74, "torchHold"}, {105, "torchHold"}};
}

// The torch thrust at him (20).
Poses burning() {
  return {{1, "torchHold"},
          {14, "torchHold"},
          {20, "torchPush", rt::Ease::Out},
          {35, "torchPush"},
          {45, "torchHold"}};
}

std::span<const rt::CueRow> sackSheet() {
  static const std::vector<rt::CueRow> sheet{
      {15, {sound(660, 3)}}, {20, {sound(44)}}, {50, {resume(), hold()}}};
  return sheet;
}

// The whip hanging in her near hand while she takes the sack and walks to him; the sack, from
// the grab on, in her far hand.
// The whip hanging down from her near hand, held low, over frames from..to.
rt::Placement hangingLash(int from = 1, int to = 0) {
  rt::Placement lash = kit::place("lash", "lisa_whip_lash", kit::At(0, 3), kit::Frames(from, to));
  lash.keys.front().rotation = -10;
  return kit::figure::onBone(std::move(lash), kit::figure::kNearHand);
}

// What `obHand` puts in her hand shown on `bone` over frames from..to only (0: the last).
void heldOn(rt::ClassDef& d, int bone, int from, int to = 0) {
  for (rt::Placement& p : d.placements)
    if (p.name == "ob") {
      p.bone = bone;
      p.from = std::max(p.from, from);
      if (to > 0) p.to = to;
    }
}

// A flame that keeps upright on the torch's head, the size of the one the torch carries itself.
rt::Placement torchFlame(const char* flame, int from) {
  rt::Placement p = onHand("flame", flame, from, 0);
  p.keys.front().y = 38;
  p.keys.front().scaleX = p.keys.front().scaleY = 0.4;
  return p;
}

// Nothing of what `obHand` puts in her hand shows.
void emptyHanded(rt::ClassDef& d) {
  std::erase_if(d.placements, [](const rt::Placement& p) { return p.name == "ob"; });
}

void addWhipInHand(rt::ClassLibrary& lib, ActorClip c, int grab) {
  c.extra.push_back(hangingLash());
  rt::ClassDef d = lisaClip(lib, std::move(c));
  heldOn(d, kit::figure::kFarHand, grab);
  lib.add(std::move(d));
}

}  // namespace

void addLisaWhipTar(rt::ClassLibrary& lib) {
  lib.add(
      kit::makeClass("lisa_held_sack", 1,
                     kit::art(lib, kit::props::held(lib, kit::props::Object::FeatherBag, 30, 36))));
  lib.add(lashClass(lib));
  lib.add(lashSnapClass(lib));
  lib.add(airSnapClass(lib));
  // A step back to under the sack, the far hand up to take it off its hook (20); on to him.
  addWhipInHand(lib,
                {"lisa_pickbackbottom_647",
                 50,
                 "takes the sack",
                 sackSheet(),
                 {},
                 {},
                 {{1, "walkA"},
                  {7, "walkB"},
                  {13, "stand"},
                  {17, "reachHighFar"},
                  {20, "reachHighFar"},
                  {34, "stand"},
                  {50, "stand"}}},
                20);
  if (const rt::ClassDef* walk = lib.find("lisa_walk_631"))
    addWhipInHand(lib,
                  {"lisa_walk_whip",
                   walk->frames,
                   "walk",
                   walk->cues,
                   {},
                   {},
                   {{1, "walkA"}, {15, "walkB"}, {30, "walkA"}}},
                  1);
  // The whip in the near hand, the sack or the pot she holds in the far one.
  std::vector<rt::Placement> whipParts = lashSnaps();
  whipParts.push_back(lashInHand());
  rt::ClassDef whip = lisaClip(lib, {"lisa_ob_whip__675",
                                     kWhipFrames,
                                     "whip",
                                     whipSheet(),
                                     {},
                                     std::move(whipParts),
                                     whipping()});
  // The sack in the far hand until she drops it, the bucket from the hook on.
  for (rt::Placement& p : whip.placements)
    if (p.name == "ob") {
      p.bone = kit::figure::kFarHand;
      p.to = kDropSack - 1;
      rt::Placement bucket = p;
      bucket.from = kTakeBucket;
      bucket.to = kWhipFrames;
      whip.placements.push_back(std::move(bucket));
      break;
    }
  lib.add(std::move(whip));
  // The second pour done, she lowers the pot from his face to her side.
  rt::ClassDef lower = lisaClip(lib, {"lisa_tar_lowers",
                                      kLowerPot,
                                      "lowers the pot",
                                      {},
                                      {},
                                      {onHand("pot", "lisa_held_hotTar")},
                                      {{1, "carry"}, {kLowerPot, "stand", rt::Ease::Out}}});
  emptyHanded(lower);  // the pot only, in the hand that poured
  lib.add(std::move(lower));
  // And, the pot let drop, backs away empty-handed.
  if (const rt::ClassDef* back = lib.find("lisa_walkreverse_566")) {
    rt::ClassDef empty = *back;
    empty.name = "lisa_walkreverse_emptyHanded";
    emptyHanded(empty);
    lib.add(std::move(empty));
  }
  // She drops the torch and bends to take the whip up off the floor.
  lib.add(lisaClip(lib, {"lisa_whip_takeUp",
                         15,
                         "takes the whip",
                         {},
                         {},
                         {hangingLash(10, 0)},
                         {{1, "stand"}, {6, "reachLow"}, {10, "reachLow"}, {15, "stand"}}}));
  // Back by the bucket she set down she lets the whip drop (17), bends and takes the bucket up
  // (22), and steps back to him.
  lib.add(lisaClip(lib, {"lisa_whip_takeBucket",
                         54,
                         "takes the bucket",
                         {},
                         {},
                         {hangingLash(1, 17), onHand("pot", "lisa_held_hotTar", 22)},
                         {{1, "walkA"},
                          {6, "walkB"},
                          {11, "stand"},
                          {16, "crouch"},
                          {24, "crouch"},
                          {30, "stand"},
                          {36, "walkA"},
                          {42, "walkB"},
                          {48, "stand"}}}));
  // Watching him take the tar, the whip and the bucket still in her hands.
  addWhipInHand(
      lib,
      {"lisa_whip_wait", 60, "waits", {}, {}, {}, {{1, "stand"}, {30, "standTall"}, {60, "stand"}}},
      1);
  // part_1 loops the pour, with the pot of tar in her hand; part_2, after the loop's jump, sets
  // the bucket down from her far hand where the sack lies and takes the sack up, the whip still
  // in her near hand, and throws the feathers.
  rt::ClassDef tar =
      lisaClip(lib, {"lisa_ob_hottar__648",
                     229,
                     "hot tar",
                     hotTarSheet(),
                     {{"part_1", 2}, {"part_2", 121}},
                     {onHand("pot", "lisa_held_hotTar", 1, 120), hangingLash(121, kSackGone),
                      kit::figure::onBone(kit::place("sack", "lisa_held_sack", kit::At(0, 3),
                                                     kit::Frames(kSackUp, kSackGone - 1)),
                                          kit::figure::kFarHand)},
                     pouring()});
  heldOn(tar, kit::figure::kFarHand, 1, kBucketDown - 1);
  lib.add(std::move(tar));
  // She lets the whip drop (3) and takes the torch lit from the oven (66).
  rt::ClassDef torch = lisaClip(lib, {"lisa_ob_torsh__670",
                                      105,
                                      "lights the torch",
                                      torchSheet(),
                                      {},
                                      {torchFlame("Symbol314_665", 66), hangingLash(1, 2)},
                                      lightingTheTorch(),
                                      {},
                                      true});
  heldOn(torch, kit::figure::kNearHand, 66);
  lib.add(std::move(torch));
  // She runs at him with the torch held out before her, and backs away from him with it.
  if (const rt::ClassDef* run = lib.find("lisa_run_1044"))
    lib.add(lisaClip(lib, {"lisa_run_torch",
                           run->frames,
                           "runs with the torch",
                           run->cues,
                           run->labels,
                           {},
                           {{1, "runTorchA"},
                            {8, "runTorchB"},
                            {16, "runTorchA"},
                            {24, "runTorchB"},
                            {32, "runTorchA"}}}));
  if (const rt::ClassDef* back = lib.find("lisa_walkreverse_566"))
    lib.add(lisaClip(lib, {"lisa_walkreverse_torch",
                           back->frames,
                           "backs away with the torch",
                           back->cues,
                           {},
                           {},
                           {{1, "walkTorchA"}, {16, "walkTorchB"}, {30, "walkTorchA"}}}));
  // She thrusts the torch at him, its flame burning steady from lighting it to dropping it.
  lib.add(lisaClip(lib, {"lisa_ob_torsh_part2_674",
                         45,
                         "burns",
                         burnSheet(),
                         {},
                         {torchFlame("Symbol311_671", 1)},
                         burning()}));
}

}  // namespace qm::actors
