// The killer in the rat kill: dragged to the table, a cage of rats on his belly, gnawed through
// the night until the rats break out; and his body clip that the trigger starts.
#include <memory>
#include <string_view>
#include <vector>

#include "actors/figures.h"
#include "actors/groups.h"
#include "content/art_kit.h"
#include "content/cue_vocabulary.h"
#include "core/trigger_listener.h"
#include "runtime/stage.h"

namespace qm::actors {

namespace c = kit::cast;
using namespace qm::cues;
using kit::rect;

namespace {

constexpr int kFrames = 256;
constexpr int kGnawFrom = 161, kGnawTo = 190;  // the loop of part_31, with its rat burst
constexpr int kBodyFrames = 175;
constexpr double kPoolY = 39;   // the floor under the table, from his belly
constexpr int kAgony = 206;     // part_4: the wound grows
constexpr int kLastGasp = 236;  // part_8: held 4 frames before part 9, too short to thrash
constexpr int kDead = 246;      // part_9: the rats are through him

const core::TriggerData kBodyRat{.field = "bodyRatGo"};

std::span<const rt::CueRow> ratSheet() {
  static const std::vector<rt::CueRow> sheet{
      {1, {face(10), hold()}},
      {11, {face(9), sound(560)}},
      {19, {face(10)}},
      {27, {face(9)}},
      {31, {face(10)}},
      {35, {face(9)}},
      {51, {resume(), hold()}},
      {55, {siblingTo("lisaArm.armCage", 2), sound(108)}},
      {58, {face(15)}},
      {62, {face(20)}},
      {73, {face(15)}},
      {76, {face(9)}},
      {95, {to("part_2")}},
      {160, {hold()}},
      {168, {face(10)}},
      {180, {face(11)}},
      {190, {to("part_31")}},
      {194, {sound(94), sound(80, 3), sound(524, 8)}},
      {198, {to("part_31")}},
      {201, {sound(96), sound(80, 3), sound(524, 8)}},
      {205, {to("part_31")}},
      {213, {hold()}},
      {220, {hold()}},
      {228, {hold()}},
      {231, {sound(342), sound(342), sound(342), sound(334)}},
      {235, {hold()}},
      {245, {hold()}},
      {247, {sound(344)}},
      {256, {hold()}},
  };
  return sheet;
}

std::span<const rt::CueRow> bodySheet() {
  static const std::vector<rt::CueRow> sheet{
      {5, {killer(4), sound(340)}},      {67, {killer(5)}}, {113, {killer(6)}}, {144, {killer(4)}},
      {kBodyFrames, {resume(), hold()}},
  };
  return sheet;
}

// His belly under the cage, the shirt torn open and the wound gnawed wider and deeper as the
// body clip plays: torn cloth round a dark red hole wider than the cage, his guts showing in
// it, blood running from it down his sides into a pool spreading on the floor under the table.
void addBody(rt::ClassLibrary& lib) {
  constexpr rt::Colour guts{214, 120, 130}, torn{90, 14, 18}, deep{70, 0, 6};
  std::vector<rt::Shape> art;
  for (int f = 1; f <= kBodyFrames; ++f) {
    const double k = 0.5 + 0.5 * f / kBodyFrames, w = 76 * k, h = 22 * k;
    const auto on = [&](rt::Shape s) { art.push_back(kit::onFrames(std::move(s), f, f)); };
    on(kit::ellipseAround(kit::At(0, kPoolY), 80 * k - 20, 5 * k, deep));
    on(kit::polygon(lib,
                    {{-w / 2 - 6, 0},
                     {-w / 4, -h / 2 - 4},
                     {0, -h / 2 - 2},
                     {w / 4, -h / 2 - 5},
                     {w / 2 + 6, 0},
                     {w / 4, h / 2 + 4},
                     {-w / 4, h / 2 + 3}},
                    torn));
    on(kit::ellipse(-w / 2, -h / 2, w, h, c::kBlood));
    on(kit::ellipse(-w / 3, -h / 4, 2 * w / 3, h / 2, deep));
    for (double gx : {-0.3, 0.05, 0.32})
      on(kit::ellipse(gx * w - 0.1 * w, -0.15 * h, 0.2 * w, 0.3 * h, guts));
    for (double dx : {-0.38, -0.05, 0.3}) {
      const double x = dx * w, drop = h / 3 + (kPoolY - h / 3) * (0.2 + 0.8 * k * (1.2 - dx) / 1.6);
      on(kit::line(lib, {{x, h / 3}, {x + 2, drop}}, deep, 2));
      on(kit::ellipse(x, drop - 2, 4, 4, deep));
    }
  }
  rt::ClassDef body = kit::makeClass("killer_corps1copy7_962", kBodyFrames, kit::art(lib, art));
  body.cues = bodySheet();
  body.make = core::triggerListener(kBodyRat);
  lib.add(std::move(body));
}

// On his back the whole kill, out cold until he comes round on the table (part_1, 11): dragged
// by the ankles, legs held up, arms trailing; on the table, laid out flat, then writhing as the
// rats gnaw and at each of his short parts, his arms low at his sides.
constexpr int kComesRound = 11;
Poses onHisBack(bool dragged) {
  Poses keys;
  if (dragged)
    keys = {{1, "draggedA"},  {11, "draggedB"}, {19, "draggedA"},
            {27, "draggedB"}, {35, "draggedA"}, {51, "draggedA"}};
  else
    keys = {{1, "lieArmsDown"},  {kComesRound, "lieArmsDown"}, {19, "tableWritheA"},
            {27, "lieArmsDown"}, {35, "tableWritheB"},         {51, "lieArmsDown"}};
  const Poses table{
      {52, "lieArmsDown"},   {60, "tableWritheA"},  {75, "tableWritheB"},  {95, "lieArmsDown"},
      {96, "lieArmsDown"},   {130, "tableWritheA"}, {160, "lieArmsDown"},  {161, "tableWritheA"},
      {175, "tableWritheB"}, {190, "tableWritheA"}, {191, "tableWritheB"}, {198, "tableWritheA"},
      {199, "tableWritheB"}, {205, "tableWritheA"}, {213, "tableWritheB"}, {221, "tableWritheA"},
      {229, "tableWritheB"}, {236, "tableWritheA"}, {246, "lieArmsDown"},  {256, "lieArmsDown"}};
  keys.insert(keys.end(), table.begin(), table.end());
  return keys;
}

// Held at the ends of parts 4 to 7, as the rats eat into him, he does not lie still: he
// thrashes on the table between two writhes. A rig a phase of the thrash, keyed over all the
// frames he is held on, so that each held frame cycles through it.
constexpr int kThrash = 16, kThrashStep = 2;
using Rigs = std::vector<const rt::Rig*>;

Rigs thrashRigs(rt::ClassLibrary& lib, const rt::Rig& base) {
  Rigs rigs;
  for (int phase = 0; phase < kThrash; phase += kThrashStep) {
    std::vector<kit::figure::Key> keys;
    for (int f = kAgony - kThrash - phase; f <= kLastGasp + kThrash; f += kThrash) {
      keys.push_back({f, "tableWritheA"});
      keys.push_back({f + kThrash / 2, "tableWritheB"});
    }
    rigs.push_back(
        kit::figure::rig(lib, kit::figure::Kind::Person, keys, base.scale, base.mirrored));
  }
  return rigs;
}

class Thrashing final : public rt::Clip {
 public:
  Thrashing(rt::Stage& stage, const rt::ClassDef& def, std::shared_ptr<const Rigs> rigs)
      : rt::Clip(stage, def), rigs_(std::move(rigs)) {}
  void frameScript(int frame) override {
    rt::Clip::frameScript(frame);
    if (frame == 1 && !runsEveryFrame()) startEveryFrame();
  }

 protected:
  void everyFrame() override {
    const int f = currentFrame();
    const bool held = !isPlaying() && f >= kAgony && f < kLastGasp;
    ticks_ = held ? ticks_ + 1 : 0;
    const rt::Rig* rig =
        held ? (*rigs_)[std::size_t(ticks_ / kThrashStep) % rigs_->size()] : def().art.rig;
    if (art().rig != rig) setArt({art().shapes, rig});
  }

 private:
  std::shared_ptr<const Rigs> rigs_;
  int ticks_ = 0;  // how long he has been held in agony
};

// The drag's figure, and the one laid on the table in the dark that takes over from it.
void addRatClip(rt::ClassLibrary& lib, std::string_view name, bool dragged) {
  // part_1 sits 40 frames before its resume, so that the drag's sends of part 1 come back
  // while the drag plays the scene and the scene's send at 263 ends the wait at 272.
  rt::ClassDef rat = killerClip(
      lib,
      {name,
       kFrames,
       "rats",
       ratSheet(),
       {{"part_1", 11},
        {"part_2", 52},
        {"part_3", 96},
        {"part_31", kGnawFrom},
        {"part_32", 191},
        {"part_33", 199},
        {"part_4", 206},
        {"part_5", 214},
        {"part_6", 221},
        {"part_7", 229},
        {"part_8", kLastGasp},
        {"part_9", kDead}},
       {kit::place("", "Symbol243_959", kit::At(-4, -15), kit::Frames(kGnawFrom, kGnawTo))},
       onHisBack(dragged),
       {},
       true},
      kOutColdHead);
  if (!dragged) headFrom(rat, kComesRound, kKillerHead);
  // Parts 4 to 8 set no face: he screams in agony as they eat into him, until he is dead.
  headFrom(rat, kAgony, kAgonyHead);
  deadHeadFrom(rat, kDead);
  auto rigs = std::make_shared<const Rigs>(thrashRigs(lib, *rat.art.rig));
  rat.make = [rigs](rt::Stage& st, const rt::ClassDef& def) {
    return rt::ClipRef(st.makeClip<Thrashing>(def, rigs));
  };
  lib.add(std::move(rat));
}

}  // namespace

void addKillerRat(rt::ClassLibrary& lib) {
  addRatClip(lib, "killer_dragged_rat", true);
  addRatClip(lib, "killer_killed_rat__955", false);
  addBody(lib);
}

}  // namespace qm::actors
