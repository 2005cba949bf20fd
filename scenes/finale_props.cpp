// The finale's own props: the objects the level hides while the finale runs, the trap door's
// lock that Lisa breaks, and the killer's mask that flies off.
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "content/art_kit.h"
#include "content/cue_vocabulary.h"
#include "content/prop_art.h"
#include "core/pool_spreader.h"
#include "runtime/clip.h"
#include "scenes/finale.h"
#include "scenes/groups.h"
#include "scenes/level/level_layout.h"

namespace qm::scenes {

namespace c = kit::cast;
using kit::ellipse;
using kit::onFrames;
using kit::rect;

namespace {

// The lock and the mask rest on frame 1; played from frame 2, each stops on its last frame.
constexpr int kPieceFrames = 24;

std::span<const rt::CueRow> restAtBothEnds() {
  static const std::vector<rt::CueRow> sheet{{1, {qm::cues::hold()}},
                                             {kPieceFrames, {qm::cues::hold()}}};
  return sheet;
}

// The first blow breaks the lock off; the second finds it lying where it fell.
constexpr int kSecondBlow = 110;  // the scene frame of the crowbar's second placing
void fallsOnce(rt::Clip& self) {
  if (self.parent() && self.parent()->currentFrame() >= kSecondBlow) self.gotoAndStop(kPieceFrames);
}

std::span<const rt::CueRow> lockSheet() {
  static const std::vector<rt::CueRow> sheet{{1, {qm::cues::hold()}},
                                             {2, {qm::cues::hook("lock falls once", &fallsOnce)}},
                                             {kPieceFrames, {qm::cues::hold()}}};
  return sheet;
}

constexpr int kMaskLands = 22;
constexpr int kFeetTogether = 23;  // the walk's frame halfway between its two strides

// The killer's white mask with its eye holes and breathing holes, its middle at (x, y); lying on
// the floor it is seen flattened.
std::vector<rt::Shape> maskAt(double x, double y, double squash) {
  const double h = 34 * squash;
  std::vector<rt::Shape> s{ellipse(x - 14, y - h / 2, 28, h, c::kMask, c::kDark, 1.5f)};
  for (double ex : {-7.0, 3.0}) s.push_back(ellipse(x + ex, y - 0.25 * h, 5, 0.2 * h, c::kDark));
  for (double dx : {-5.0, 0.0, 5.0})
    s.push_back(ellipse(x + dx - 1, y + 0.2 * h, 2, 0.07 * h + 1, c::kDark));
  return s;
}

void addProp(rt::ClassLibrary& lib, std::string name, std::vector<rt::Shape> art) {
  lib.add(kit::makeClass(std::move(name), 1, kit::art(lib, std::move(art))));
}

// The first blow's pool spreads out under him over its frames from a small one; one already
// there from before (a retry) is left as it is. The blow and his clip each add a stage.
constexpr int kSpread = 36;
const core::PoolSpread kFirstPool{
    .pool = "cnt.lvl.blood.boxx_21", .spread = kSpread, .freshFrom = 1, .freshTo = 3};

}  // namespace

void addFinaleProps(rt::ClassLibrary& lib) {
  const rt::Colour iron{70, 72, 78};
  // The level's own drawings of the objects it hides, at their size, centred as there.
  for (std::string_view name : finale::kPropCopies) {
    const PropSpot* spot = propSpot(name);
    const std::optional<kit::props::Object> o = kit::props::levelObject(name);
    if (!spot || !o) continue;
    addProp(lib, "anim_21_" + std::string(name),
            kit::props::draw(lib, *o,
                             {.w = spot->w, .h = spot->h, .quarterTurns = spot->quarterTurns}));
  }
  addProp(lib, "anim_21_casee", {rect(-50, -70, 100, 70, c::kWood, c::kDark, 2)});
  // a padlock: its iron body with a keyhole, and the shackle's ring over it
  const auto padlock = [&](double x, double y, int f, bool sprung) {
    const std::array<rt::Shape, 3> s{
        ellipse(x + 3, y - 10 - (sprung ? 6 : 0), 14, 16, c::kNone, iron, 3),
        rect(x, y, 20, 16, iron, c::kDark, 1), ellipse(x + 8, y + 4, 4, 6, c::kDark)};
    std::vector<rt::Shape> out;
    for (const rt::Shape& p : s) out.push_back(onFrames(p, f, f));
    return out;
  };
  std::vector<rt::Shape> lock = padlock(-10, -14, 1, false);
  // knocked off the hasp, its shackle sprung, it drops off the lid's edge and lies on its side
  // on the floor nearer than the lid, clear of her feet
  for (int f = 2; f <= kPieceFrames; ++f) {
    const double x = -10 - 2.2 * (f - 1), drop = std::min(f * f / 6.0, 36.0);
    if (f < kPieceFrames - 4) {
      for (const rt::Shape& p : padlock(x, -14 + drop, f, true)) lock.push_back(p);
      continue;
    }
    lock.push_back(onFrames(ellipse(x - 12, -7 + drop, 16, 10, c::kNone, iron, 3), f, f));
    lock.push_back(onFrames(rect(x, -10 + drop, 16, 14, iron, c::kDark, 1), f, f));
    lock.push_back(onFrames(ellipse(x + 3, -5 + drop, 6, 4, c::kDark), f, f));
  }
  rt::ClassDef lockk = kit::makeClass("anim_21_lock", kPieceFrames, kit::art(lib, lock));
  lockk.cues = lockSheet();
  lib.add(std::move(lockk));
  std::vector<rt::Shape> mask;  // knocked up off his face, it lands on the floor below
  for (int f = 2; f <= kPieceFrames; ++f)
    for (const rt::Shape& m : maskAt(4 * f, -3 - 8 * f + 0.59 * f * f, f < kMaskLands ? 1 : 0.45))
      mask.push_back(onFrames(m, f, f));
  rt::ClassDef maskOff = kit::makeClass("anim_21_maskOff", kPieceFrames, kit::art(lib, mask));
  maskOff.cues = restAtBothEnds();
  lib.add(std::move(maskOff));
  // The killer dead, Patrick follows Lisa to the door, the katana in hand, and stops there in
  // mid-stride, his feet together.
  rt::ClassDef walkOut = kit::makeClass(
      "anim_21_walkOut", finale::kWalkOutFrames, {},
      {kit::keyed(
          "walk", "patrick_walk_katana__1033", kit::Frames(1, finale::kWalkOutFrames),
          {kit::keyAt(1, kit::At(0, 0)), kit::keyAt(12, kit::At(50, finale::kNearer)),
           kit::keyAt(45, kit::At(195, finale::kNearer)),
           kit::keyAt(finale::kWalkOutFrames, kit::At(finale::kWalkOut, finale::kNearer / 2))})});
  static const std::vector<rt::CueRow> stops{
      {finale::kWalkOutFrames, {qm::cues::childGotoStop("walk", kFeetTogether), qm::cues::hold()}}};
  walkOut.cues = stops;
  lib.add(std::move(walkOut));
  // The door open on the dark beyond, once Lisa has opened it: the level's door taken away.
  if (const PropSpot* door = propSpot("door"))
    addProp(lib, "anim_21_doorway",
            {rect(-door->w / 2, -door->h / 2, door->w, door->h, {12, 10, 12, 255}, c::kDark, 2),
             kit::polygon(lib,
                          {{door->w / 2, -door->h / 2},
                           {door->w / 2 + 22, -door->h / 2 - 10},
                           {door->w / 2 + 22, door->h / 2 + 10},
                           {door->w / 2, door->h / 2}},
                          c::kWood)});
  rt::ClassDef spreads = kit::makeClass("anim_21_poolSpreads", kSpread, {});
  spreads.make = core::poolSpreader(kFirstPool);
  static const std::vector<rt::CueRow> spreadOnce{{kSpread, {qm::cues::hold()}}};
  spreads.cues = spreadOnce;
  lib.add(std::move(spreads));
  // Patrick's approach to the killer: the halting katana walk halts this holder's motion.
  lib.add(
      kit::makeClass("anim_21_approach", 40, {},
                     {kit::keyed("", "patrick_walk_katana_part3_1046", kit::Frames(1, 40),
                                 {kit::keyAt(1, kit::At(0, 0)), kit::keyAt(23, kit::At(40, 0))})}));
}

}  // namespace qm::scenes
