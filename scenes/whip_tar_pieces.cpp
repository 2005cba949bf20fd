// The pieces of the whip, hot-tar and feather kill: the ropes that tie the killer, the holder
// of the feather burst (its frame 2 holds the burst, which throws once placed), the feather bag
// Lisa empties and the feathers he chokes on.
#include <vector>

#include "content/art_kit.h"
#include "content/cue_vocabulary.h"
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

rt::ClassDef featherBag(rt::ClassLibrary& lib) {
  std::vector<rt::Shape> bag;
  for (int f = 2; f <= kBagFrames; ++f) {  // the bag tips over and empties
    bag.push_back(onFrames(rect(-14, -20 + f / 2, 28, 20 - f / 2, c::kMask, c::kDark, 1), f, f));
    bag.push_back(onFrames(ellipse(10 + 2 * f, -10 + f, 6, 4, c::kInk), f, f));
  }
  rt::ClassDef d = kit::makeClass("anim_7_featherBag", kBagFrames, kit::art(lib, std::move(bag)));
  d.cues = hiddenUntilPlayed<kBagFrames>();
  return d;
}

rt::ClassDef featherChoke(rt::ClassLibrary& lib) {
  std::vector<rt::Shape> choke;
  for (int f = 2; f <= kChokeFrames; ++f)
    for (int k = 0; k < 4; ++k)  // feathers puffed out of his mouth
      choke.push_back(onFrames(
          ellipse(-12 + 8 * k + (f % 5), -10 - ((f * (k + 2)) % 24), 6, 4, c::kInk), f, f));
  rt::ClassDef d =
      kit::makeClass("anim_7_featherChoke", kChokeFrames, kit::art(lib, std::move(choke)));
  d.cues = hiddenUntilPlayed<kChokeFrames>();
  return d;
}

}  // namespace

void addWhipTarPieces(rt::ClassLibrary& lib) {
  lib.add(kit::makeClass("anim_7_rope", 1, kit::art(lib, {rect(-2, -160, 4, 160, c::kWood)})));
  rt::ClassDef holder =
      kit::makeClass("anim_7_featherAnim", 2, {},
                     {kit::place("burst", "Symbol310_645", kit::At(0, 0), kit::Frames(2, 2))});
  holder.cues = burstHolderSheet();
  lib.add(std::move(holder));
  lib.add(featherBag(lib));
  lib.add(featherChoke(lib));
}

}  // namespace qm::scenes
