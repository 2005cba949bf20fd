// The pieces of the whip, hot-tar and feather kill: the ropes that tie the killer, the holder
// of the feather burst (its frame 2 holds the burst, which throws once placed), the feather bag
// Lisa empties and the feathers he chokes on.
#include <algorithm>
#include <vector>

#include "content/art_kit.h"
#include "content/cue_vocabulary.h"
#include "content/prop_art.h"
#include "scenes/groups.h"

namespace qm::scenes {

namespace c = kit::cast;
using namespace qm::cues;
using kit::ellipse;
using kit::onFrames;
using kit::rect;

namespace {

constexpr int kBagFrames = 30, kChokeFrames = 60;

// Hidden and still on frame 1; played, it shows and plays to its last frame, where it stops.
template <int Last>
std::span<const rt::CueRow> hiddenUntilPlayed() {
  static const std::vector<rt::CueRow> sheet{
      {1, {hideSelf(), hold()}}, {2, {showSelf()}}, {Last, {hold()}}};
  return sheet;
}

std::span<const rt::CueRow> burstHolderSheet() {
  static const std::vector<rt::CueRow> sheet{{1, {hideSelf(), hold()}}, {2, {hold()}}};
  return sheet;
}

// The emptied sack she drops, of the pale cloth it is in her hand: it falls from her hand to
// the floor and lies there slack. Its origin is on the floor.
rt::ClassDef featherBag(rt::ClassLibrary& lib) {
  constexpr int kLanded = 9;
  constexpr rt::Colour kSacking{226, 218, 200};
  std::vector<rt::Shape> bag;
  for (int f = 2; f <= kBagFrames; ++f) {
    const double drop = f < kLanded ? 60.0 * (kLanded - f) / (kLanded - 2) : 0;
    const double h = f < kLanded ? 18 : 9;
    rt::Shape sack =
        kit::polygon(lib, {{-13, -drop}, {13, -drop}, {9, -drop - h}, {-9, -drop - h}}, kSacking);
    sack.stroke = c::kDark;
    sack.strokeWidth = 1;
    bag.push_back(onFrames(sack, f, f));
  }
  rt::ClassDef d = kit::makeClass("anim_7_featherBag", kBagFrames, kit::art(lib, std::move(bag)));
  d.cues = hiddenUntilPlayed<kBagFrames>();
  return d;
}

// Feathers coughed out of his mouth as he chokes on the floor, gone by the last frame.
rt::ClassDef featherChoke(rt::ClassLibrary& lib) {
  std::vector<rt::Shape> choke;
  for (int f = 2; f < kChokeFrames; ++f)
    for (int k = 0; k < 4; ++k)
      choke.push_back(onFrames(
          ellipse(-12 + 8 * k + (f % 5), -10 - ((f * (k + 2)) % 24), 6, 4, c::kInk), f, f));
  rt::ClassDef d =
      kit::makeClass("anim_7_featherChoke", kChokeFrames, kit::art(lib, std::move(choke)));
  d.cues = hiddenUntilPlayed<kChokeFrames>();
  return d;
}

// The full sack she lets drop from her far hand while she whips him, and the tar bucket she
// sets on the floor: each falls or is lowered from her hand and stands on the floor, on its
// origin, from its last frame on.
template <int Frames>
rt::ClassDef setDown(rt::ClassLibrary& lib, const char* name, kit::props::Object o, double w,
                     double h, double from) {
  std::vector<rt::Shape> shapes;
  for (int f = 1; f <= Frames; ++f) {
    const double drop = from * (Frames - f) / (Frames - 1);
    for (const rt::Shape& x :
         kit::props::draw(lib, o, {.w = w, .h = h, .centre = {0, -h / 2 - drop}}))
      shapes.push_back(onFrames(x, f, f));
  }
  rt::ClassDef d = kit::makeClass(name, Frames, kit::art(lib, std::move(shapes)));
  static const std::vector<rt::CueRow> sheet{{Frames, {hold()}}};
  d.cues = sheet;
  return d;
}

// The stepladder under the oven that she climbs to reach its door: two rails, three treads and
// a top she stands on, kStepTop over the floor at its origin.
rt::ClassDef stepladder(rt::ClassLibrary& lib) {
  constexpr double kStepTop = 92, kHalf = 22;
  constexpr rt::Colour kDarkWood{84, 56, 32};
  const auto rail = [&](double side) {
    rt::Shape r = kit::polygon(lib,
                               {{side * kHalf, 0},
                                {side * (kHalf - 6), -kStepTop},
                                {side * (kHalf - 11), -kStepTop},
                                {side * (kHalf - 5), 0}},
                               c::kWood);
    r.stroke = c::kDark;
    r.strokeWidth = 1;
    return r;
  };
  std::vector<rt::Shape> ladder{rail(-1), rail(1)};
  for (int k = 1; k <= 3; ++k) {
    const double y = -kStepTop * k / 4, in = 6.0 * k / 4;
    ladder.push_back(rect(-kHalf + in, y - 3, 2 * (kHalf - in), 6, kDarkWood, c::kDark, 1));
  }
  ladder.push_back(rect(-kHalf + 2, -kStepTop - 6, 2 * kHalf - 4, 7, c::kWood, c::kDark, 1));
  return kit::makeClass("anim_7_stepladder", 1, kit::art(lib, std::move(ladder)));
}

// The second pour: placed as she swings the pail (kSwing frames before it strikes), hot tar
// gushes from the pail's mouth (its origin) over his face (kFace) and runs down his face and
// chest, and stays on him from its last frame.
rt::ClassDef tarPour(rt::ClassLibrary& lib) {
  constexpr int kSwing = 32, kFrames = 27, kGush = 7;
  constexpr rt::Vec2 kFace{26, -10};
  constexpr rt::Colour kTar{18, 14, 16}, kShine{70, 64, 70};
  std::vector<rt::Shape> tar;
  for (int f = 1; f <= kFrames; ++f) {
    const double reach = std::min(1.0, f / double(kGush));
    const int at = kSwing + f;
    if (f <= kGush + 3) {  // the gush, from the mouth to his face
      const double w = 3 + 3 * reach;
      tar.push_back(onFrames(kit::polygon(lib,
                                          {{0, -w / 2},
                                           {kFace.x * reach, kFace.y * reach - w},
                                           {kFace.x * reach + 4, kFace.y * reach + w},
                                           {0, w / 2}},
                                          kTar),
                             at, at));
      for (int k = 0; k < 3; ++k)  // gobs flung past him
        tar.push_back(onFrames(
            ellipse(kFace.x * reach + 4 * k, kFace.y * reach - 6 + 7 * k, 5, 4, kTar, kShine, 1),
            at, at));
    }
    if (f < 3) continue;
    // Over his brow, and running down his face and his chest.
    const double run = std::min(40.0, 3.0 * (f - 3));
    tar.push_back(onFrames(ellipse(kFace.x - 10, kFace.y - 14, 20, 10, kTar, kShine, 1), at, at));
    for (int k = 0; k < 3; ++k)
      tar.push_back(
          onFrames(rect(kFace.x - 8 + 7 * k, kFace.y - 6, 3, run * (0.6 + 0.2 * k), kTar), at, at));
  }
  rt::ClassDef d =
      kit::makeClass("anim_7_tarPour", kSwing + kFrames, kit::art(lib, std::move(tar)));
  static const std::vector<rt::CueRow> sheet{{kSwing + kFrames, {hold()}}};
  d.cues = sheet;
  return d;
}

}  // namespace

void addWhipTarPieces(rt::ClassLibrary& lib) {
  lib.add(setDown<7>(lib, "anim_7_sackDropped", kit::props::Object::FeatherBag, 30, 30, 50));
  lib.add(setDown<5>(lib, "anim_7_bucketDown", kit::props::Object::TarBucket, 32, 32, 20));
  lib.add(setDown<7>(lib, "anim_7_bucketDropped", kit::props::Object::TarBucket, 32, 32, 30));
  lib.add(setDown<6>(lib, "anim_7_torchDropped", kit::props::Object::Torch, 32, 10, 60));
  // The whip she lays down, lying on the floor: the grip and the lash curled beside it.
  lib.add(
      kit::makeClass("anim_7_whipDown", 1,
                     kit::art(lib, {rect(-14, -4, 14, 4, {70, 40, 24}),
                                    kit::line(lib, {{0, -2}, {16, -1}, {30, -4}, {40, -1}, {30, 0}},
                                              {196, 132, 70}, 2.5f)})));
  lib.add(kit::makeClass("anim_7_rope", 1, kit::art(lib, {rect(-2, -160, 4, 160, c::kWood)})));
  rt::ClassDef holder =
      kit::makeClass("anim_7_featherAnim", 2, {},
                     {kit::place("burst", "Symbol310_645", kit::At(0, 0), kit::Frames(2, 2))});
  holder.cues = burstHolderSheet();
  lib.add(std::move(holder));
  lib.add(featherBag(lib));
  lib.add(featherChoke(lib));
  lib.add(stepladder(lib));
  lib.add(tarPour(lib));
}

}  // namespace qm::scenes
