// The killer strapped down for the surgery: his struggle loops, the cuts and the brain. The
// scene's Lisa clips end its waits; his clip never resumes it.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "actors/figures.h"
#include "actors/groups.h"
#include "content/art_kit.h"
#include "content/cue_vocabulary.h"
#include "content/roles.h"
#include "runtime/behaviour.h"
#include "runtime/clip.h"

namespace qm::actors {

namespace c = kit::cast;
using namespace qm::cues;

namespace {

constexpr int kFrames = 228, kOrgans = 5, kToolFrames = 12;
// Parts 2 and 4, which the scene sends him to from any pose, ease in over that many ticks.
constexpr int kEase = 8;
constexpr double kCrown = kit::figure::kHeadLift - 12;

std::span<const rt::CueRow> surgerySheet() {
  static const std::vector<rt::CueRow> sheet{
      {1, {face(34), hold()}}, {11, {face(33), sound(558)}},
      {19, {face(34)}},        {27, {face(33)}},
      {31, {face(34)}},        {35, {face(33)}},
      {51, {sound(584)}},      {58, {face(36), playChild("surgeryTools"), sound(108), sound(256)}},
      {62, {face(37)}},        {73, {face(36)}},
      {76, {face(33)}},        {86, {playChild("surgeryTools")}},
      {95, {to("part_2")}},    {102, {face(35)}},
      {130, {face(33)}},       {140, {hold()}},
      {149, {face(37)}},       {186, {to("part_5")}},
      {210, {to("part_6")}},   {218, {to("part_7")}},
      {228, {to("part_4")}},
  };
  return sheet;
}

// One pass of the tools each time the killer's clip plays them, back at rest on frame 1.
std::span<const rt::CueRow> toolsSheet() {
  static const std::vector<rt::CueRow> sheet{{1, {hold()}}};
  return sheet;
}

// His shirt over his chest until her first cut: the blade draws a bleeding line down it
// (frames 2 on), then the cloth and skin part along it and fold back to his sides, their
// torn edges bloody, and stay so (held on the last frame).
constexpr int kDrawn = 7, kParted = 16;
void addShirtCut(rt::ClassLibrary& lib) {
  std::vector<rt::Shape> s{
      kit::onFrames(kit::rect(-11, -50, 22, 44, c::kKiller, c::kDark, 1), 1, kDrawn)};
  for (int f = 2; f <= kDrawn; ++f) {
    const double end = -49 + 42.0 * (f - 1) / (kDrawn - 1);
    s.push_back(kit::onFrame(kit::line(lib, {{0, -49}, {0, end}}, c::kBlood, 2), f));
    s.push_back(kit::onFrame(kit::ellipse(-2, end - 2, 4, 4, c::kBlood), f));
  }
  for (int f = kDrawn + 1; f <= kParted; ++f) {
    const double w = 11 - 7.0 * (f - kDrawn) / (kParted - kDrawn);  // each flap's width
    for (double side : {-1.0, 1.0}) {
      const double in = side * (11 - w);
      s.push_back(kit::onFrame(
          kit::polygon(lib,
                       {{side * 11, -50}, {in, -50}, {in - side, -28}, {in, -6}, {side * 11, -6}},
                       c::kKiller),
          f));
      // the skin's raw underside turned up along the torn edge, blood running off it
      const double fold = side * std::min(3.0, 11 - w - 0.5);
      s.push_back(kit::onFrame(kit::polygon(lib,
                                            {{in, -50},
                                             {in + fold, -50},
                                             {in + fold - side, -28},
                                             {in + fold, -6},
                                             {in, -6},
                                             {in - side, -28}},
                                            {214, 150, 150}),
                               f));
      s.push_back(kit::onFrame(
          kit::line(lib, {{in, -50}, {in - side, -28}, {in, -6}}, c::kBlood, 2.5f), f));
    }
  }
  // blood welling over the gash's ends
  s.push_back(kit::onFrames(kit::ellipse(-4, -52, 8, 5, c::kBlood), kDrawn + 2, kParted));
  s.push_back(kit::onFrames(kit::ellipse(-4, -8, 8, 5, c::kBlood), kDrawn + 4, kParted));
  rt::ClassDef d = kit::makeClass("surgery_shirtCut", kParted, kit::art(lib, std::move(s)));
  static const std::vector<rt::CueRow> sheet{{1, {hold()}}, {kParted, {hold()}}};
  d.cues = sheet;
  lib.add(std::move(d));
}

void addBodyAndTools(rt::ClassLibrary& lib) {
  // Heart, lungs, liver, stomach, guts: one a cut, top to bottom of the opened chest.
  const rt::Colour shades[kOrgans] = {
      {150, 16, 28}, {200, 110, 120}, {110, 40, 40}, {190, 140, 120}, {210, 150, 150}};
  const double sizes[kOrgans][2] = {{8, 8}, {14, 7}, {12, 7}, {10, 6}, {14, 8}};
  std::vector<rt::Placement> organs;
  for (int i = 1; i <= kOrgans; ++i) {
    const std::string cls = "killer_surgery_organ_" + std::to_string(i);
    const double w = sizes[i - 1][0], h = sizes[i - 1][1];
    lib.add(kit::makeClass(
        cls, 1, kit::art(lib, {kit::ellipse(-w / 2, -h / 2, w, h, shades[i - 1], c::kDark, 1)})));
    organs.push_back(kit::place("cube_" + std::to_string(i), cls, kit::At(0, -12 - 8 * (i - 1)),
                                kit::Frames(1, 1)));
  }
  // His chest cut open along the torso: the skin torn back from a wet red gash, the ribs in it.
  std::vector<rt::Shape> chest{
      kit::rect(-11, -50, 22, 44, c::kKillerSkin),
      kit::polygon(
          lib, {{0, -50}, {7, -44}, {9, -28}, {7, -10}, {0, -5}, {-7, -10}, {-9, -28}, {-7, -44}},
          {70, 8, 12})};
  for (int r = 0; r < 4; ++r)
    chest.push_back(kit::line(lib, {{-6, -42.0 + 7 * r}, {0, -40.0 + 7 * r}, {6, -42.0 + 7 * r}},
                              {236, 226, 206, 200}, 1.2f));
  addShirtCut(lib);
  organs.push_back(kit::place("shut", "surgery_shirtCut", kit::At(0, 0), kit::Frames(1, 1)));
  lib.add(
      kit::makeClass("killer_surgery_body", 1, kit::art(lib, std::move(chest)), std::move(organs)));
  // The tray of tools on its stand past his feet, which his kicks rattle (frames 2 on), back
  // at rest on 1; the stand's legs reach down to the floor (`kStandLegs` below the tray).
  constexpr double kStandLegs = 82;
  std::vector<rt::Shape> tools{kit::rect(-13, 0, 2.5, kStandLegs, c::kSteel, c::kDark, 1),
                               kit::rect(10.5, 0, 2.5, kStandLegs, c::kSteel, c::kDark, 1),
                               kit::rect(-14, kStandLegs * 0.6, 28, 2.5, c::kSteel, c::kDark, 1),
                               kit::rect(-16, -4, 32, 4, c::kSteel, c::kDark, 1)};
  for (int f = 1; f <= kToolFrames; ++f) {
    const double jump = f == 1 ? 0 : 6 * ((f % 4) / 3.0);
    tools.push_back(
        kit::onFrames(kit::rect(-12, -7 - jump, 14, 2, c::kSteel, c::kDark, 0.5), f, f));
    tools.push_back(
        kit::onFrames(kit::rect(4, -8 - jump / 2, 9, 3, c::kSteel, c::kDark, 0.5), f, f));
  }
  rt::ClassDef d =
      kit::makeClass("killer_surgery_tools", kToolFrames, kit::art(lib, std::move(tools)));
  d.cues = toolsSheet();
  lib.add(std::move(d));
  // The crown cut open by her blow, the brain showing in it, and once she has lifted it out
  // the empty skull.
  lib.add(kit::makeClass(
      "killer_surgery_skull_open", 1,
      kit::art(lib, {kit::ellipse(-10, -8, 20, 14, {200, 24, 30}, c::kDark, 1),
                     kit::ellipse(-7, -6, 14, 9, {226, 150, 160}, {150, 60, 70}, 1)})));
  lib.add(kit::makeClass("killer_surgery_skull_empty", 1,
                         kit::art(lib, {kit::ellipse(-10, -8, 20, 14, {200, 24, 30}, c::kDark, 1),
                                        kit::ellipse(-7, -6, 14, 9, {40, 0, 6})})));
  // What she lays down: the brain on his chest, the scalpel flat on the table, to take up again.
  lib.add(kit::makeClass(
      "killer_surgery_brain_down", 1,
      kit::art(lib, {kit::ellipse(-5, -9, 11, 18, {226, 150, 160}, {150, 60, 70}, 1),
                     kit::line(lib, {{0, -7}, {1, 0}, {-1, 7}}, {150, 60, 70}, 1)})));
  lib.add(kit::makeClass("killer_surgery_scalpel_down", 1,
                         kit::art(lib, {kit::rect(-12, -1.5, 12, 3, {60, 60, 70}, c::kDark, 0.5),
                                        kit::rect(0, -1, 10, 2.5, c::kSteel, c::kDark, 0.5)})));
  // Where her blow goes into the crown of his head.
  constexpr rt::Colour hole{30, 0, 4}, rim{200, 24, 30};
  lib.add(kit::makeClass(
      "killer_surgery_head_wound", 1,
      kit::art(lib, {kit::ellipse(-7, -5, 14, 10, rim), kit::ellipse(-4, -3, 8, 5, hole),
                     kit::ellipse(4, -7, 5, 4, rim), kit::ellipse(-10, 2, 4, 3, rim)})));
}

// Her cuts in his face and neck, one more at each jab of her blade (on the head's bone: x
// across the face, y from the crown, -27, down to the neck). Each opens with a burst of drops
// off it and leaves a trickle running down to the table (the bone's -x while he lies).
constexpr int kCuts = 18, kCutFrames = 8;
constexpr double kCutAt[kCuts][3] = {
    {-2, -24, 30}, {7, -12, -20},  {-8, -14, 15}, {5, -22, -35}, {-1, -4, 80}, {2, -27, 10},
    {-7, -7, 60},  {4, 1, 90},     {-6, 4, 40},   {6, 6, -30},   {0, 9, 70},   {-9, 9, 10},
    {8, 12, 50},   {-3, -18, -60}, {3, 14, 20},   {-5, 15, -40}, {9, -4, 75},  {-10, -20, 35}};
std::span<const rt::CueRow> cutsSheet() {
  static const std::vector<rt::CueRow> sheet = [] {
    std::vector<rt::CueRow> rows{{1, {hold()}}};
    for (int k = 1; k <= kCuts; ++k) rows.push_back({k * kCutFrames + 1, {hold()}});
    return rows;
  }();
  return sheet;
}

void addCuts(rt::ClassLibrary& lib) {
  constexpr rt::Colour gash{110, 0, 8};
  const int last = kCuts * kCutFrames + 1;
  std::vector<rt::Shape> s;
  for (int k = 0; k < kCuts; ++k) {
    const double x = kCutAt[k][0], y = kCutAt[k][1], a = kCutAt[k][2] * 3.14159 / 180;
    const double dx = 4 * std::cos(a), dy = 4 * std::sin(a);
    const int from = k * kCutFrames + 2;
    s.push_back(
        kit::onFrames(kit::line(lib, {{x - dx, y - dy}, {x + dx, y + dy}}, gash, 2), from, last));
    s.push_back(kit::onFrames(kit::ellipse(x - 2, y - 1.5, 3.5, 3, c::kBlood), from, last));
    // the trickle lengthens over the burst, then stays
    for (int f = from; f <= last; ++f) {
      const double run = std::min(7.0, 1.0 + (f - from));
      if (f < from + kCutFrames || f == last)
        s.push_back(kit::onFrames(kit::rect(x - run, y - 0.8, run, 1.8, c::kBlood), f,
                                  f < from + kCutFrames ? f : last));
    }
    for (int f = 0; f < kCutFrames - 2; ++f)
      for (int d = 0; d < 4; ++d) {
        const double r = 2 + 2.2 * f, t = (45 + 90 * d + 20 * k) * 3.14159 / 180;
        const double q = 2.6 - 0.3 * f;
        s.push_back(kit::onFrame(
            kit::ellipse(x + r * std::cos(t) - q / 2, y + r * std::sin(t) - q / 2, q, q, c::kBlood),
            from + f));
      }
  }
  rt::ClassDef d = kit::makeClass("surgery_faceCuts", last, kit::art(lib, std::move(s)));
  d.cues = cutsSheet();
  d.labels = {{"again", (kCuts - 1) * kCutFrames + 2}};
  lib.add(std::move(d));
}

// The organs she has taken out, laid on his legs one by one (frame n: n - 1 of them).
constexpr int kLaidOrgans = 6;
void addLaidOrgans(rt::ClassLibrary& lib) {
  std::vector<rt::Shape> s;
  for (int k = 1; k < kLaidOrgans; ++k) {
    const double x = 10.0 * (k - 1);
    s.push_back(kit::onFrames(kit::ellipse(x - 5, -6, 10, 7, {150, 30, 40}, c::kDark, 1), k + 1,
                              kLaidOrgans));
    s.push_back(kit::onFrames(kit::ellipse(x - 3, 0, 7, 2.5, c::kBlood), k + 1, kLaidOrgans));
  }
  rt::ClassDef d = kit::makeClass("surgery_laidOrgans", kLaidOrgans, kit::art(lib, std::move(s)));
  d.cues = kit::stopOnFirstFrame();
  lib.add(std::move(d));
}

// Strapped on his back: he fights the straps in part 1 and trembles in part 2's loop; the
// cut of part 3 jolts him; from part 4 on (the blow to his head, the brain, a later cut) he
// lies limp, with a jolt at each blow.
Poses strappedDown() {
  return {{1, "strappedTremor"},
          {11, "strappedA"},
          {19, "strappedB"},
          {27, "strappedA"},
          {35, "strappedB"},
          {58, "strappedA"},
          {73, "strappedB"},
          {86, "strappedA"},
          {87, "strappedTremor"},
          {91, "strappedTremor"},
          {95, "strappedTremor"},
          {96, "strappedTremor"},
          {102, "strappedA", rt::Ease::Out},
          {120, "strappedTremor"},
          {140, "strappedTremor"},
          {141, "strappedDead"},
          {186, "strappedDead"},
          {190, "strappedB", rt::Ease::Out},
          {198, "strappedDead"},
          {212, "strappedA", rt::Ease::Out},
          {218, "strappedDead"},
          {228, "strappedDead"}};
}

// At his head: her blow (part 6) cuts the crown open, the brain showing; lifting it out
// (part 7) empties it; once he is back in part 5's loop she has laid the brain on his chest
// and her scalpel by his head, where it lies until she takes it up again.
constexpr int kSkullCut = 190, kBrainOut = 212, kBrainUp = 220, kLaidDown = 166;
constexpr int kBrainInHand = 20;
class HeadWork {
 public:
  void step(rt::Clip& killer, int frame) {
    if (frame >= kSkullCut && frame < kBrainOut) open_ = true, scalpelDown_ = false;
    if (frame >= kBrainOut) empty_ = true;
    if (frame >= kBrainUp) lifted_ = true;
    if (lifted_ && frame >= kLaidDown && frame < kSkullCut)
      lifted_ = false, brainDown_ = scalpelDown_ = true;
    show(killer, "skullOpen", open_ && !empty_);
    show(killer, "skullEmpty", empty_);
    show(killer, "brainDown", brainDown_);
    show(killer, "scalpelDown", scalpelDown_ && killer.root().num("obHand") == kBrainInHand);
  }

 private:
  static void show(rt::Clip& killer, const char* name, bool on) {
    if (rt::Clip* c = killer.child(name)) c->setVisible(on);
  }
  bool open_ = false, empty_ = false, lifted_ = false, brainDown_ = false, scalpelDown_ = false;
};

// From his first frame of part 4 or later he is dead, and stays so through every later pass:
// the dead head shows instead of the one that follows `faceKiller`. His chest stays shut under
// his shirt until the cut of part 3 opens it.
constexpr int kDeadFrom = 141, kFirstCut = 96;  // part 3, the cut
class StrappedKiller : public rt::Clip {
 public:
  using rt::Clip::Clip;
  void built() override { startEveryFrame(); }
  // Each new cut while he lives throws his head back, easing off.
  void everyFrame() override {
    soak();
    rt::Clip* cuts = child("cuts");
    rt::Clip* head = child("head");
    if (!cuts || !head) return;
    if (cuts->currentFrame() != cutFrame_) {
      if (cuts->currentFrame() > cutFrame_ && !dead_) jolt_ = kJolt;
      cutFrame_ = cuts->currentFrame();
    }
    if (jolt_ <= 0) return;
    --jolt_;
    const double k = double(jolt_) / kJolt;
    head->setRotation(-16 * k);
  }
  void frameScript(int frame) override {
    rt::Clip::frameScript(frame);
    if (frame >= kSkullCut) skull_ = true;
    if (frame >= kFirstCut && frame < kDeadFrom) opened_ = true;
    if (opened_ && !cutOpen_)
      if (rt::Clip* shut = rt::childPath(*this, "body.shut")) shut->gotoAndPlay(2), cutOpen_ = true;
    head_.step(*this, frame);
    if (frame >= kDeadFrom) dead_ = true;
    if (!dead_) return;
    if (rt::Clip* h = child("head")) h->setVisible(false);
    if (rt::Clip* h = child("deadHead")) h->setVisible(true);
    if (rt::Clip* h = child("headWound")) h->setVisible(true);
  }

 private:
  // The scene's sheet under him soaks up his blood: from his head once her blow has opened
  // it, and more from his chest with each organ laid out.
  void soak() {
    rt::Clip* sheet = parent() ? parent()->child("drape") : nullptr;
    const rt::Clip* laid = child("laidOrgans");
    if (!sheet || !laid || !skull_) return;
    const int wanted = std::min(sheet->totalFrames(), 1 + laid->currentFrame());
    if (wanted > sheet->currentFrame()) sheet->gotoAndStop(wanted);
  }

  static constexpr int kJolt = 7;
  HeadWork head_;
  bool dead_ = false, opened_ = false, cutOpen_ = false, skull_ = false;
  int cutFrame_ = 1, jolt_ = 0;
};

}  // namespace

void addKillerSurgery(rt::ClassLibrary& lib) {
  addBodyAndTools(lib);
  addCuts(lib);
  addLaidOrgans(lib);
  // Parts 1 and 2: the struggle, looping on part_2; part 3 a cut, held; parts 4 to 8 the brain
  // passes, chained back to part_4.
  rt::ClassDef d = killerClip(
      lib,
      {"killer_killed_surgerytools__614",
       kFrames,
       "on the table",
       surgerySheet(),
       {{"part_1", 2},
        {"part_2", 87, kEase},
        {"part_3", 96},
        {"part_4", 141, kEase},
        {"part_5", 160},
        {"part_6", 190},
        {"part_7", 212},
        {"part_8", 220}},
       {kit::figure::onBone(
            kit::place("body", "killer_surgery_body", kit::At(0, 0), kit::Frames(1, kFrames)),
            kit::figure::kTorso),
        kit::place("surgeryTools", "killer_surgery_tools", kit::At(124, -2),  // past his feet
                   kit::Frames(1, kFrames)),
        kit::hidden(kit::figure::onBone(
            kit::place("deadHead", std::string(kDeadHead), kit::At(0, kit::figure::kHeadLift),
                       kit::Frames(1, kFrames)),
            kit::figure::kHead)),
        // The blow to his head (part 6) opens the wound there and bleeds from it.
        kit::hidden(kit::figure::onBone(kit::place("headWound", "killer_surgery_head_wound",
                                                   kit::At(0, kCrown), kit::Frames(1, kFrames)),
                                        kit::figure::kHead)),
        kit::hidden(kit::figure::onBone(kit::place("skullOpen", "killer_surgery_skull_open",
                                                   kit::At(0, kCrown), kit::Frames(1, kFrames)),
                                        kit::figure::kHead)),
        kit::hidden(kit::figure::onBone(kit::place("skullEmpty", "killer_surgery_skull_empty",
                                                   kit::At(0, kCrown), kit::Frames(1, kFrames)),
                                        kit::figure::kHead)),
        kit::hidden(kit::figure::onBone(kit::place("brainDown", "killer_surgery_brain_down",
                                                   kit::At(14, -32), kit::Frames(1, kFrames)),
                                        kit::figure::kTorso)),
        // on the table by his head, where she takes it up
        kit::hidden(kit::place("scalpelDown", "killer_surgery_scalpel_down", kit::At(-76, 6),
                               kit::Frames(1, kFrames))),
        kit::figure::onBone(
            kit::place("cuts", "surgery_faceCuts", kit::At(0, 0), kit::Frames(1, kFrames)),
            kit::figure::kHead),
        kit::place("laidOrgans", "surgery_laidOrgans", kit::At(36, -10), kit::Frames(1, kFrames)),
        // at the crown's wound; not on the head's bone, whose turn would throw the drops
        // sideways along him instead of down
        kit::place("blood_1", "bloodDropEmitter", kit::At(-74, -13), kit::Frames(190, kFrames))},
       strappedDown(),
       {},
       true});  // his head at the end where Lisa stands for the head passes
  d.make = rt::behaviour<StrappedKiller>();
  lib.add(std::move(d));
}

}  // namespace qm::actors
