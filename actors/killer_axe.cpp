// The killer in the axe kill: strapped upright, the first blow, the mask, and the four limbs
// the scene takes one by one; and his pose before the first blow.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "actors/faces.h"
#include "actors/figures.h"
#include "actors/groups.h"
#include "content/art_kit.h"
#include "content/cue_vocabulary.h"
#include "content/face.h"
#include "content/figure.h"
#include "content/roles.h"

namespace qm::actors {

namespace c = kit::cast;
using namespace qm::cues;
using kit::rect;

namespace {

constexpr int kFrames = 336;
constexpr int kLegFall = 20;
constexpr int kLegTipped = 11;   // the cut leg lies on the floor from this frame
constexpr double kLegTip = 90;   // by then it has turned this far
constexpr double kLegDrop = 14;  // and dropped this far, from his foot's height to the floor
constexpr int kDown = 310;       // hanging in the straps after the last blow, dead
constexpr int kHeadOff = 336;    // Lisa holds his head up; the neck bleeds
constexpr rt::Colour kTrousers{44, 36, 38, 255}, kShoes{22, 18, 18, 255};

std::span<const rt::CueRow> axeSheet() {
  static const std::vector<rt::CueRow> sheet{
      {65, {resume(), sound(18)}},
      {78, {shake(15), floorBlood(), sound(72), sound(524)}},
      {115, {resume(), shake(7), sound(158), sound(158), hold()}},
      {116, {sound(98)}},
      {132, {sound(20), sound(38), sound(68)}},
      {136, {to("part_2")}},
      {200, {to("part_4")}},
      {245, {to("part_6")}},
      {285, {to("part_8")}},
      {289, {sound(551), sound(553)}},
      {335, {hold()}},
      {336, {hold()}},
  };
  return sheet;
}

// A cut leg gives way, faster as it goes: its cut end drops to the floor by the post as its
// foot slides out towards her, and it lies there, its foot nearest her.
struct LegTip {
  rt::Vec2 foot;
  double degrees, slide, drop;
  rt::Shape box(rt::ClassLibrary& lib, double x, double y, double w, double h, rt::Colour fill,
                int frame, bool outlined = true) const {
    const double a = degrees * std::numbers::pi / 180, cs = std::cos(a), sn = std::sin(a);
    std::vector<rt::Vec2> corners;
    for (rt::Vec2 p : {rt::Vec2{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}) {
      const double dx = p.x - foot.x, dy = p.y - foot.y;
      corners.push_back({foot.x + slide + dx * cs - dy * sn, foot.y + drop + dx * sn + dy * cs});
    }
    rt::Shape s = kit::polygon(lib, std::move(corners), fill);
    if (outlined) {
      s.stroke = c::kDark;
      s.strokeWidth = 1;
    }
    return kit::onFrame(s, frame);
  }
};

// An arm hangs still until the scene hides it; a leg, played from frame 2, falls over. Each
// is drawn along its bone (+y), the length of the figure's limb.
void addLimbs(rt::ClassLibrary& lib) {
  namespace fig = kit::figure;
  const double arm = fig::kUpperArm + fig::kForearm, leg = fig::kThigh + fig::kShin;
  lib.add(kit::makeClass("killer_axe_arm", 1,
                         kit::art(lib, {rect(-5, -3, 10, arm - 8, c::kKiller, c::kDark, 1),
                                        rect(-4, arm - 11, 8, 8, c::kKillerSkin, c::kDark, 1),
                                        rect(-4.5, arm - 3, 9, 10, c::kKillerSkin, c::kDark, 1)})));
  std::vector<rt::Shape> falling;
  for (int f = 1; f <= kLegFall; ++f) {
    const double t = std::min(1.0, double(f - 1) / (kLegTipped - 1));
    const double a = kLegTip * t * t;
    const LegTip tip{
        {0, leg - 1}, -a, (leg + 2) * std::sin(a * std::numbers::pi / 180), kLegDrop * t * t};
    falling.push_back(tip.box(lib, -6, -3, 12, leg, kTrousers, f));
    falling.push_back(tip.box(lib, -5, leg - 3, 18, 8, kShoes, f));
    if (f > 1) falling.push_back(tip.box(lib, -7, -4, 14, 6, c::kBlood, f, false));
  }
  static const std::vector<rt::CueRow> fall{{1, {hold()}}, {kLegFall, {hold()}}};
  rt::ClassDef d = kit::makeClass("killer_axe_leg", kLegFall, kit::art(lib, std::move(falling)));
  d.cues = fall;
  lib.add(std::move(d));
}

// The straps that hold him to the post, round his chest and his waist, to the end: with his
// legs gone he hangs in them.
std::vector<rt::Placement> straps(int to) {
  namespace fig = kit::figure;
  return {fig::onBone(kit::place("", "killer_axe_strap", kit::At(0, -37), kit::Frames(1, to)),
                      fig::kTorso),
          fig::onBone(kit::place("", "killer_axe_strap", kit::At(0, -2), kit::Frames(1, to)),
                      fig::kHips)};
}

std::vector<rt::Placement> limbs(int frames) {
  namespace fig = kit::figure;
  const auto on = [frames](const char* name, const char* cls, int bone) {
    return fig::onBone(kit::place(name, cls, kit::At(0, 0), kit::Frames(1, frames)), bone);
  };
  // The first arm and the first leg she takes are the ones nearer her.
  std::vector<rt::Placement> out{on("leg_2", "killer_axe_leg", fig::kFarThigh),
                                 on("arm_2", "killer_axe_arm", fig::kFarUpperArm),
                                 on("leg_1", "killer_axe_leg", fig::kNearThigh),
                                 on("arm_1", "killer_axe_arm", fig::kNearUpperArm)};
  for (rt::Placement& p : straps(frames)) out.push_back(std::move(p));
  return out;
}

// The figure without its limbs: the clip's limb children, which the scene hides, draw them.
void withoutLimbs(rt::ClassLibrary& lib, rt::ClassDef& d) {
  std::vector<rt::Shape> body;
  for (const rt::Shape& sh : d.art.shapes)
    if (sh.bone < kit::figure::kFarUpperArm) body.push_back(sh);
  // The bleeding stumps, covered by the limbs until the scene takes them.
  for (auto [bone, y] :
       {std::pair{kit::figure::kTorso, -46.0}, std::pair{kit::figure::kHips, 4.0}}) {
    rt::Shape stump = kit::ellipse(-8, y - 8, 16, 14, c::kBlood, c::kDark, 1);
    stump.bone = bone;
    body.push_back(stump);
  }
  // The first blow's wound in his chest, and the blood run from it down his front.
  for (rt::Shape wound :
       {kit::ellipse(-11, -36, 14, 16, c::kBlood, c::kDark, 1), rect(-9, -24, 5, 22, c::kBlood)}) {
    wound.bone = kit::figure::kTorso;
    body.push_back(wound);
  }
  const rt::Rig* rig = d.art.rig;
  d.art = kit::art(lib, std::move(body));
  d.art.rig = rig;
}

// Upright, strapped to the post: the first blow and the mask make him reel back against it;
// each odd part throws his head back into the next loop; the last blow leaves him dead in the
// straps, upright against the post, his head fallen forward. In the loops between blows he writhes
// against them.
Poses strapped() {
  return {{1, "stand"},
          {65, "pinnedB"},
          {90, "stand"},
          {115, "pinnedB"},
          {116, "pinnedB"},
          {133, "pinnedA"},
          {135, "pinnedB"},
          {136, "pinnedA"},
          {137, "pinnedB"},
          {170, "pinnedA"},
          {180, "pinnedA"},
          {190, "pinnedB"},
          {200, "pinnedA"},
          {201, "pinnedB"},
          {222, "pinnedA"},
          {230, "pinnedA"},
          {238, "pinnedB"},
          {245, "pinnedA"},
          {246, "pinnedB"},
          {262, "pinnedA"},
          {270, "pinnedA"},
          {278, "pinnedB"},
          {285, "pinnedA"},
          {286, "pinnedB"},
          {kDown, "strappedSlump"},
          {kFrames, "strappedSlump"}};
}

// From the first blow on he screams, his face bloodied; at the end only the neck is left.
void addHeads(rt::ClassLibrary& lib) {
  using namespace kit::face;
  const Expression hurt{Eyes::Shut, Brows::Worried, Mouth::Scream, Mark::Blood};
  lib.add(kit::makeClass("killer_axe_hurt", 1,
                         kit::art(lib, headFrames(lib, kKillerHeadLook, {&hurt, 1}, false))));
  lib.add(kit::makeClass("killer_axe_neck", 1,
                         kit::art(lib, {kit::ellipse(-8, 6, 16, 12, c::kBlood, c::kDark, 1),
                                        kit::ellipse(-3, 9, 6, 4, kit::palette::kBone),
                                        rect(-2, 16, 4, 9, c::kBlood)})));
}

}  // namespace

void addKillerAxe(rt::ClassLibrary& lib) {
  addLimbs(lib);
  addHeads(lib);
  lib.add(kit::makeClass("killer_axe_strap", 1,
                         kit::art(lib, {rect(-20, -4, 40, 7, {60, 40, 28}, c::kDark, 1)})));
  lib.add(killerClip(lib, {"killer_axe_rest", 1, "strapped", {}, {}, straps(1), {{1, "stand"}}}));
  // The odd parts run into the loop of the even part after them, where the killer waits for
  // the next blow; part_1 comes after the hand-over at 115.
  rt::ClassDef d = killerClip(lib,
                              {"killer_killed_axe__930",
                               kFrames,
                               "axe",
                               axeSheet(),
                               {{"part_1", 116},
                                {"part_2", 133},
                                {"part_3", 137},
                                {"part_4", 180},
                                {"part_5", 201},
                                {"part_6", 230},
                                {"part_7", 246},
                                {"part_8", 270},
                                {"part_9", 286}},
                               limbs(kFrames),
                               strapped()},
                              "killer_axe_hurt");
  withoutLimbs(lib, d);
  deadHeadFrom(d, kDown);  // the last blow has killed him
  headFrom(d, kHeadOff, "killer_axe_neck");
  lib.add(std::move(d));
}

}  // namespace qm::actors
