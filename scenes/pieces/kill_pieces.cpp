// The timeline pieces of the kills: the two doll clips, the brawl's twitch, punches and
// sprite, the hole clip, the brick and the pine head, the two face drivers and the case player.
#include <algorithm>
#include <string>
#include <vector>

#include "content/cue_vocabulary.h"
#include "scenes/effects/emitter.h"
#include "scenes/pieces/groups.h"
#include "scenes/pieces/hooks.h"
#include "scenes/pieces/piece_art.h"
#include "scenes/pieces/twitch.h"

namespace qm::pieces {

namespace {

namespace c = art::colour;
using namespace qm::cues;
using art::key;
using kit::onFrames;
using kit::rect;

constexpr int kBlowSounds[] = {22, 24, 26, 28, 24, 22};  // at the ends of the six blows
constexpr int kHoleFrames = 128, kSegment = 9;

rt::ClassDef timeline(std::string name, int frames, std::span<const rt::CueRow> sheet,
                      std::vector<rt::Placement> children = {}, rt::Art a = {}) {
  rt::ClassDef d = kit::makeClass(std::move(name), frames, a, std::move(children));
  d.cues = sheet;
  return d;
}

// A doll in a frilled dress, its head and arms on the timeline's keys; the lead doll holds a
// screwdriver in both hands when it stands on the killer (part 5), the others knives that they
// stab with. The lead doll climbs him hand over hand (`leadDollClimbing`): one arm reaching up
// and the other knee drawn up, then the other way round.
constexpr rt::Colour kDollSkin{240, 220, 210}, kDress{200, 90, 130};
constexpr int kClimbStep = 6;  // frames of each reach

void addDollArt(rt::ClassLibrary& lib) {
  const std::vector<rt::Shape> dress{
      kit::polygon(lib, {{-16, 0}, {16, 0}, {8, -34}, {-8, -34}}, kDress),
      rect(-7, -44, 14, 12, kDollSkin)};
  std::vector<rt::Shape> bare = dress;
  bare.push_back(rect(-8, 0, 5, 12, kDollSkin));
  bare.push_back(rect(3, 0, 5, 12, kDollSkin));
  std::vector<rt::Shape> body = bare;
  body.push_back(rect(-14, -32, 4, 16, kDollSkin));
  body.push_back(rect(10, -32, 4, 16, kDollSkin));
  lib.add(kit::makeClass("dollBody", 1, kit::art(lib, body)));
  std::vector<rt::Shape> climb = dress;
  for (int side : {-1, 1}) {
    const int high = side < 0 ? 1 : kClimbStep + 1, low = side < 0 ? kClimbStep + 1 : 1;
    const auto s = [side](double x) { return side * x; };
    const double reach = side < 0 ? 8 : 0;  // the left hand further out, onto him
    climb.push_back(onFrames(
        kit::polygon(lib, {{s(10), -32}, {s(14), -31}, {s(20 + reach), -60}, {s(16 + reach), -61}},
                     kDollSkin),
        high, high + kClimbStep - 1));
    climb.push_back(onFrames(
        kit::polygon(lib, {{s(10), -32}, {s(14), -31}, {s(19 + reach), -46}, {s(15 + reach), -47}},
                     kDollSkin),
        low, low + kClimbStep - 1));
    // the leg under the high arm hangs, the other steps up
    climb.push_back(onFrames(rect(s(5.5) - 2.5, 0, 5, 12, kDollSkin), high, high + kClimbStep - 1));
    climb.push_back(onFrames(rect(s(5.5) - 2.5, -7, 5, 9, kDollSkin), low, low + kClimbStep - 1));
  }
  lib.add(kit::makeClass("dollBodyClimbing", 2 * kClimbStep, kit::art(lib, climb)));
  lib.add(kit::makeClass("leadDollDriving", 1, {},
                         {kit::place("body", "dollBodyDriving", kit::At(0, 0)),
                          kit::place("head", "dollHead", kit::At(0, -56)),
                          kit::place("driver", "dollDriver", kit::At(-13, -33))}));
  lib.add(kit::makeClass("leadDollClimbing", 1, {},
                         {kit::place("body", "dollBodyClimbing", kit::At(0, 0)),
                          kit::place("head", "dollHead", kit::At(0, -56))}));
  lib.add(kit::makeClass(
      "dollHead", 1,
      kit::art(lib,
               {art::disc(kit::At(0, 0), 13, {245, 225, 215}, c::kOutline, 1),
                kit::ellipse(-14, -16, 28, 12, {200, 120, 40}),
                art::disc(kit::At(-5, -1), 3, c::kOutline),
                art::disc(kit::At(5, -1), 3, c::kOutline), rect(-4, 6, 8, 2, {160, 30, 40})})));
  // Standing on him, the lead doll grips the screwdriver in front of her in both hands, its
  // blade down on the screw (its lower hand at the origin); her far arm crosses to it.
  std::vector<rt::Shape> driving = bare;
  driving.push_back(rect(-14, -32, 4, 6, kDollSkin));
  driving.push_back(kit::polygon(lib, {{10, -32}, {14, -29}, {-12, -36}, {-13, -40}}, kDollSkin));
  lib.add(kit::makeClass("dollBodyDriving", 1, kit::art(lib, driving)));
  // leaping: arms flung up beside her head, knees tucked under her dress
  std::vector<rt::Shape> leaping = dress;
  for (int side : {-1, 1})
    leaping.push_back(kit::polygon(
        lib, {{side * 10.0, -32}, {side * 14.0, -31}, {side * 22.0, -58}, {side * 18.0, -60}},
        kDollSkin));
  leaping.push_back(rect(-8, -4, 5, 7, kDollSkin));
  leaping.push_back(rect(3, -4, 5, 7, kDollSkin));
  lib.add(kit::makeClass("dollBodyLeaping", 1, kit::art(lib, leaping)));
  lib.add(kit::makeClass("dollDriver", 1,
                         kit::art(lib, {rect(-1.5, 0, 3, 14, {170, 175, 185}, c::kOutline, 0.5),
                                        rect(-4, -22, 8, 22, {220, 180, 40}, c::kOutline, 1),
                                        art::disc(kit::At(0, -10), 4, kDollSkin, c::kOutline, 1),
                                        art::disc(kit::At(0, -3), 4, kDollSkin, c::kOutline, 1)})));
  // The others' kitchen knives, blade up from the grip.
  lib.add(kit::makeClass("dollKnife", 1,
                         kit::art(lib, {rect(-2, -2, 4, 9, {70, 45, 30}),
                                        kit::polygon(lib, {{-3, -2}, {4, -2}, {1, -34}, {-3, -28}},
                                                     {200, 205, 215})})));
}

// On his back the lead doll turns the screwdriver in with the screw (the killer's clip
// places her with it, so that the two keep time); when it is home and he topples back she hops
// off him, arms flung up and knees tucked, and drops behind him to the floor, clear of where
// his head falls, and steps on.
constexpr int kRiderFrames = 100, kScrewHome = 61, kLands = 70;
struct RiderStep {
  int frame;
  double x, y;
};
constexpr RiderStep kRiderPath[] = {
    {1, 0, 0},         {kScrewHome, 0, 0}, {63, 14, -8},           {66, 50, 6},
    {kLands, 110, 92}, {90, 128, 92},      {kRiderFrames, 128, 92}};

kit::At riderAt(double frame) {
  const RiderStep* a = kRiderPath;
  for (const RiderStep& s : kRiderPath) {
    if (s.frame >= frame) {
      const double t = s.frame == a->frame ? 0 : (frame - a->frame) / (s.frame - a->frame);
      return kit::At(a->x + (s.x - a->x) * t, a->y + (s.y - a->y) * t);
    }
    a = &s;
  }
  return kit::At(a->x, a->y);
}

void addDollRider(rt::ClassLibrary& lib) {
  // each part keyed along the path from its first frame to its last, so that none lags the head
  const auto along = [&](std::string name, std::string cls, kit::Frames span, kit::At off) {
    rt::Placement p = kit::place(std::move(name), std::move(cls), off, span);
    const int last = span.to == 0 ? kRiderFrames : span.to;
    p.keys.clear();
    for (int f : {span.from, last}) {
      const kit::At at = riderAt(f);
      p.keys.push_back(key(f, kit::At(at.x + off.x, at.y + off.y)));
    }
    for (const RiderStep& s : kRiderPath)
      if (s.frame > span.from && s.frame < last)
        p.keys.push_back(key(s.frame, kit::At(s.x + off.x, s.y + off.y)));
    std::sort(p.keys.begin(), p.keys.end(),
              [](const rt::Keyframe& a, const rt::Keyframe& b) { return a.frame < b.frame; });
    return p;
  };
  std::vector<rt::Placement> parts{
      along("body", "dollBodyDriving", kit::Frames(1, kScrewHome), kit::At(0, 0)),
      along("body", "dollBodyLeaping", kit::Frames(kScrewHome + 1, kLands - 1), kit::At(0, 0)),
      along("body", "dollBody", kit::Frames(kLands, 0), kit::At(0, 0)),
      along("head", "dollHead", kit::Frames(1, 0), kit::At(0, -56)),
      along("driver", "dollDriver", kit::Frames(1, kScrewHome), kit::At(-16, -37))};
  // the driver, slanted from her hands down onto the screw in the top of his head beside her,
  // turns to and fro as the screw goes in
  constexpr double kSlant = 70;
  const kit::At grip(-16, -37);
  rt::Placement& driver = parts.back();
  driver.keys = {key(1, grip, 1, kSlant)};
  for (int f = 8; f < kScrewHome; f += 8)
    driver.keys.push_back(key(f, grip, 1, kSlant + ((f / 8) % 2 ? 6 : -6)));
  driver.keys.push_back(key(kScrewHome, grip, 1, kSlant));
  static const std::vector<rt::CueRow> sheet{{kRiderFrames, {hold()}}};
  lib.add(timeline("dollRider", kRiderFrames, sheet, std::move(parts)));
}

void addDolls(rt::ClassLibrary& lib) {
  constexpr double kThrust = 28;
  const kit::At kRaised(20, -50);  // raised up beside the head, clear of the face
  addDollArt(lib);
  addDollRider(lib);
  static const std::vector<rt::CueRow> doll{
      {45, {sound(262)}}, {100, {sound(264), sound(268)}}, {197, {resume(), lisa(11), hold()}}};
  rt::ClassDef a = timeline(
      "DollsMc_1_768", 197, doll,
      {kit::place("body", "dollBody", kit::At(0, 0), kit::Frames(1, 169)),
       kit::place("body", "dollBodyDriving", kit::At(0, 0), kit::Frames(170, 184)),
       kit::place("body", "dollBody", kit::At(0, 0), kit::Frames(185, 0)),
       kit::keyed("head", "dollHead", kit::Frames(1, 197),
                  {key(1, kit::At(0, -56)), key(45, kit::At(2, -56), 1, 20),
                   key(100, kit::At(-2, -56), 1, -25), key(197, kit::At(0, -56))}),
       kit::keyed("driver", "dollDriver", kit::Frames(170, 184), {key(170, kit::At(-13, -33))})});
  a.labels = {{"part_1", 2},   {"part_2", 46},  {"part_3", 101},
              {"part_4", 140}, {"part_5", 170}, {"part_21", 185}};
  lib.add(std::move(a));
  static const std::vector<rt::CueRow> chucky{
      {9, {to("part_1")}},
      {99, {sound(262)}},
      {173, {sound(40)}},
      {180, {sound(148)}},
      {241, {sound(14, 4)}},
      {244, {shake(25), resume(), floorBlood(), sound(144)}},
      {353, {sound(14, 3)}},
      {359, {killer(2)}},
      {360, {floorBlood(), sound(28), sound(532), sound(58, 3)}},
      {380, {sound(542)}},
      {420, {resume(), hold()}},
      {435, {sound(22, 4), atLeast("shake", 7)}},
      {457, {to("part_2")}},
      {481, {hold()}},
      {505, {hold()}},
      {530, {hold()}},
      {560, {hold()}}};
  rt::ClassDef b = timeline(
      "DollsMc_1copy_798", 560, chucky,
      {kit::place("body", "dollBody", kit::At(0, 0), kit::Frames(1, 0), 1.2, 1.2),
       kit::keyed("head", "dollHead", kit::Frames(1, 560),
                  {key(1, kit::At(0, -66), 1.2), key(244, kit::At(4, -66), 1.2, 35),
                   key(360, kit::At(-4, -66), 1.2, -40), key(560, kit::At(0, -66), 1.2)}),
       // Drawn back, then raised beside the head and thrust out at arm's length into his leg (from
       // where the dolls stand clear of his legs), in
       // there through the blow at 244 (and again at 360), and pulled out.
       kit::keyed("knife", "dollKnife", kit::Frames(1, 560),
                  {key(1, kit::At(15, -28), 1, 30), key(228, kit::At(15, -28), 1, 30),
                   key(236, kRaised, 1, 40), key(240, kit::At(kThrust, -30), 1, 100),
                   key(246, kit::At(kThrust, -30), 1, 100), key(254, kit::At(15, -28), 1, 30),
                   key(344, kit::At(15, -28), 1, 30), key(352, kRaised, 1, 40),
                   key(356, kit::At(kThrust, -30), 1, 100), key(362, kit::At(kThrust, -30), 1, 100),
                   key(370, kit::At(15, -28), 1, 30), key(560, kit::At(15, -28), 1, 30)})});
  b.labels = {{"part_1", 10},  {"part_21", 421}, {"part_2", 458},
              {"part_3", 482}, {"part_4", 506},  {"part_5", 531}};
  lib.add(std::move(b));
}

void addBrawl(rt::ClassLibrary& lib) {
  rt::ClassDef twitchDef = kit::makeClass("Symbol199_810", 1);
  twitchDef.make = twitch();
  lib.add(std::move(twitchDef));
  static const std::vector<rt::CueRow> punches{
      {1, {chanceSound(75, 22, 4)}}, {6, {chanceSound(75, 22, 4)}}, {13, {chanceSound(75, 22, 4)}}};
  lib.add(timeline("Symbol215_811", 18, punches));
  // where a doll's blow lands on him
  lib.add(kit::makeClass("brawlBlow", 1,
                         kit::art(lib, {art::star(lib, kit::At(0, 0), 8, 14, 6, 0, c::kSpark),
                                        art::disc(kit::At(0, 0), 3, {255, 255, 235})})));
  static const std::vector<rt::CueRow> sprite{
      {1, {hideSelf(), randomFrame(12, 2)}}, {15, {showSelf()}}, {110, {hold()}}};
  lib.add(timeline("Symbol202_822", 110, sprite,
                   {kit::keyed("blow", "brawlBlow", kit::Frames(1, 110),
                               {key(1, kit::At(-8, 0)), key(20, kit::At(6, -6), 1, 10),
                                key(40, kit::At(-4, 4), 1, -10), key(70, kit::At(8, -2), 1, 15),
                                key(110, kit::At(-8, 0))})}));
}

// A spike waits in the hole, its point showing, from the hole's opening; at its blow it shoots
// out along the hole's x axis into him and stays there; in the last segments it draws back a
// little and drives in again. How far out, 0 to 1, on frame f.
constexpr double kSpike = 50;
constexpr double kWaiting = 0.3;  // the point showing in the open hole
constexpr int kHit = 2;           // the frame of a segment on which the spike is in him
double spikeReach(int f) {
  constexpr double kThrust[kSegment] = {0.55, 0.85, 1, 1, 1, 1, 1, 1, 1};
  constexpr double kAgain[kSegment] = {0.75, 0.9, 1, 1, 1, 1, 1, 1, 1};
  if (f >= 2 && f <= 20) return kWaiting * (f - 2) / 18;
  if (f >= 21 && f < 75) return kThrust[(f - 21) % kSegment];
  if (f >= 75) return kAgain[(f - 75) % kSegment];
  return 0;
}
// Blood on the spike from the frame it went in.
bool spikeBloodied(int f) {
  return f >= 75 || (f >= 21 && (f - 21) % kSegment >= kHit);
}

// The hole opens (2..20), takes six blows, then gushes in six last segments of nine frames.
std::vector<rt::CueRow> holeSheet() {
  std::vector<rt::CueRow> rows{{1, {hideSelf(), hold()}},
                               {2, {showSelf(), sound(220, 3), sound(226, 2), sound(424, 3)}},
                               {20, {hold()}}};
  for (int i = 0; i < 6; ++i) rows.push_back({29 + kSegment * i, {sound(kBlowSounds[i]), hold()}});
  for (int i = 0; i < 6; ++i) rows.push_back({83 + kSegment * i, {hold()}});
  return rows;
}

// The wall bursts out as the hole opens; each blow and the last gush spray blood from the
// wound, where the spike goes into him, small and gone before the hole holds. The scene's aim
// on the hole aims both.
std::vector<rt::Placement> holeChildren() {
  std::vector<rt::Placement> out{
      kit::place("parts", "holeParts", kit::At(0, 0)),
      kit::place("burst", "Symbol177_734", kit::At(0, 0), kit::Frames(2, kHoleFrames))};
  for (int first : {21, 75})
    for (int i = 0; i < 6; ++i) {
      const int hit = first + kSegment * i + kHit, held = first + kSegment * i + kSegment - 1;
      out.push_back(kit::place("drops", "BloodDrop12_476", kit::At(kSpike - 14, 0),
                               kit::Frames(hit, held - 1), 0.35, 0.35));
    }
  return out;
}

// A chain from a ring in the wall (the origin) down to its cuff at `end`.
void addChain(rt::ClassLibrary& lib, const char* name, rt::Vec2 end) {
  constexpr int kLinks = 14;
  std::vector<rt::Shape> links{kit::ellipse(-5, -5, 10, 10, c::kNone, c::kSteel, 2)};
  for (int i = 1; i <= kLinks; ++i) {
    const double t = double(i) / kLinks, x = end.x * t, y = end.y * t;
    links.push_back(i % 2 ? kit::ellipse(x - 2.5, y - 4, 5, 8, c::kNone, c::kSteel, 1.5)
                          : kit::ellipse(x - 4, y - 2.5, 8, 5, c::kNone, c::kSteel, 1.5));
  }
  lib.add(kit::makeClass(name, 1, kit::art(lib, std::move(links)),
                         {kit::place("cuff", "anim_10_cuff", kit::At(end.x, end.y))}));
}

void addHoleBrickAndHead(rt::ClassLibrary& lib) {
  lib.add(kit::makeClass("anim_10_cuff", 1,
                         kit::art(lib, {rect(-6, -3, 12, 7, c::kIron, c::kOutline, 1)})));
  // From rings wide of his head down to the cuffs on his wrists, held before him (anim_10).
  addChain(lib, "anim_10_chainNear", {66, 122});
  addChain(lib, "anim_10_chainFar", {-70, 124});
  lib.add(kit::makeClass("holeParts", 1,
                         kit::art(lib, {art::chunk(lib, kit::At(-14, 6), 5, 1, c::kPlaster),
                                        art::chunk(lib, kit::At(12, -8), 4, 2, c::kStone),
                                        art::chunk(lib, kit::At(4, 12), 3, 3, c::kPlaster)})));
  std::vector<rt::Shape> hole;
  for (int f = 2; f <= kHoleFrames; ++f) {
    const double r = f <= 20 ? 2 + f * 0.45 : 11;  // a hole broken in the wall
    hole.push_back(onFrames(
        kit::ellipse(-r - 2, -r * 0.9 - 2, 2 * r + 4, 1.8 * r + 4, c::kPlaster, c::kOutline, 1), f,
        f));
    hole.push_back(onFrames(kit::ellipse(-r, -r * 0.9, 2 * r, 1.8 * r, c::kSoot), f, f));
    if (const double reach = spikeReach(f); reach > 0) {
      const double tip = kSpike * reach;
      hole.push_back(
          onFrames(rect(0, -3, std::max(0.0, tip - 10), 6, c::kSteel, c::kOutline, 1), f, f));
      hole.push_back(
          onFrames(kit::polygon(lib, {{tip - 12, -6}, {tip, 0}, {tip - 12, 6}}, c::kSteel), f, f));
      if (spikeBloodied(f))
        hole.push_back(
            onFrames(rect(std::max(0.0, tip - 30), -3.5, std::min(tip, 30.0), 7, c::kBlood), f, f));
    }
  }
  static const std::vector<rt::CueRow> sheet = holeSheet();
  rt::ClassDef h =
      timeline("Symbol172_730", kHoleFrames, sheet, holeChildren(), kit::art(lib, hole));
  h.labels = {{"part_1", 2}};
  for (int i = 0; i < 6; ++i) {
    h.labels.push_back({"part_1" + std::to_string(i + 1), 21 + kSegment * i});
    h.labels.push_back({"part_2" + std::to_string(i + 1), 75 + kSegment * i});
  }
  h.make = effects::emitter();
  lib.add(std::move(h));

  // The brick works loose from the wall (its place in the level), slides out, drops and lands on
  // the floor at the wall's foot, well behind the traps.
  lib.add(kit::makeClass("brickShape", 1,
                         kit::art(lib, {rect(-16, -8, 32, 16, {160, 70, 50}, c::kOutline, 1),
                                        rect(-10, -4, 8, 3, {120, 50, 36})})));
  static const std::vector<rt::CueRow> brick{
      {1, {hold()}}, {3, {sound(206)}}, {35, {sound(208), shake(7)}}, {55, {hold()}}};
  lib.add(
      timeline("Symbol249_729", 55, brick,
               {kit::keyed("brick", "brickShape", kit::Frames(1, 55),
                           {key(1, kit::At(0, 0)), key(3, kit::At(1, -1), 1, 4),
                            key(8, kit::At(-1, 0), 1, -3), key(20, kit::At(8, 2), 1, 12),
                            key(35, kit::At(10, 30), 1, 180), key(55, kit::At(10, 30), 1, 180)})}));

  // A pine cone under the table, its scales in rows, that the shaking rocks on its base.
  std::vector<rt::Shape> cone{kit::ellipse(-14, -22, 28, 40, {120, 80, 48}, c::kOutline, 1)};
  for (int row = 0; row < 4; ++row)
    for (int k = 0; k < 3 - row % 2; ++k) {
      const double y = -16 + 9 * row, x = -9 + 7 * k + (row % 2 ? 3.5 : 0);
      cone.push_back(kit::polygon(lib, {{x - 3, y}, {x + 3, y}, {x, y + 6}}, {90, 58, 34}));
    }
  cone.push_back(rect(-1.5, -27, 3, 6, {90, 58, 34}));  // its stalk
  lib.add(kit::makeClass("pineHeadShape", 1, kit::art(lib, std::move(cone))));
  static const std::vector<rt::CueRow> head{{2, {sound(234)}},
                                            {67, {to("part_1")}},
                                            {77, {hold()}},
                                            {105, {hold()}},
                                            {120, {sound(216), sound(219)}},
                                            {128, {hold()}}};
  rt::ClassDef p =
      timeline("Symbol251_751", 128, head,
               {kit::keyed("head", "pineHeadShape", kit::Frames(1, 128),
                           {key(1, kit::At(0, 0)), key(34, kit::At(-1, 0), 1, 4),
                            key(67, kit::At(0, 0)), key(77, kit::At(1, 0), 1, -5),
                            key(105, kit::At(-1, 0), 1, 5), key(128, kit::At(0, 0))})});
  p.labels = {{"part_1", 2}, {"part_2", 68}, {"part_3", 78}, {"part_4", 106}};
  lib.add(std::move(p));
}

void addDrivers(rt::ClassLibrary& lib) {
  static const std::vector<rt::CueRow> faces{{1, {hideSelf(), face(9), randomFrame(18, 2)}},
                                             {30, {face(10), randomFrame(12, 31)}}};
  lib.add(timeline("Symbol20_474", 43, faces));
  static const std::vector<rt::CueRow> face2{{14, {face(9)}}, {28, {face(11)}}};
  lib.add(timeline("Symbol236_913", 28, face2));
  static const std::vector<rt::CueRow> caseSheet{
      {1, {hold()}}, {6, {hook("playCase", &hooks::playCase)}}, {7, {hold()}}};
  lib.add(timeline("Symbol328_278", 7, caseSheet));
}

}  // namespace

void addKillPieces(rt::ClassLibrary& lib) {
  addDolls(lib);
  addBrawl(lib);
  addHoleBrickAndHead(lib);
  addDrivers(lib);
}

}  // namespace qm::pieces
