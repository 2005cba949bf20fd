#pragma once
// Jointed figures: a person and a dog, each part an outlined shape on a bone that turns on its
// pivot. A clip's figure is posed by a short table of named poses at frames, eased between.
#include <span>
#include <string_view>
#include <vector>

#include "runtime/art.h"
#include "runtime/class_library.h"
#include "runtime/rig.h"

namespace qm::kit::figure {

// A person's bones, parents first; "far" parts stand behind the body, "near" ones before it.
enum PersonBone : int {
  kHips,
  kTorso,
  kHead,
  kFarUpperArm,
  kFarForearm,
  kFarHand,
  kFarThigh,
  kFarShin,
  kFarFoot,
  kNearThigh,
  kNearShin,
  kNearFoot,
  kNearUpperArm,
  kNearForearm,
  kNearHand,
  kPersonBones
};

// The dog's bones: body, head, tail and two pieces to each leg.
enum DogBone : int {
  kBody,
  kDogHead,
  kTail,
  kFarFrontLeg,
  kFarFrontPaw,
  kFarBackLeg,
  kFarBackPaw,
  kNearBackLeg,
  kNearBackPaw,
  kNearFrontLeg,
  kNearFrontPaw,
  kDogBones
};

enum class Kind { Person, Dog };

// A person's measures in figure units; the feet stand on y = 0, facing +x.
inline constexpr double kHipHeight = 63, kTorsoLength = 56, kUpperArm = 26, kForearm = 24;
inline constexpr double kThigh = 28, kShin = 26;
inline constexpr double kDogLeg = 14;
// Where a head clip sits on the head bone (its centre above the neck).
inline constexpr double kHeadLift = -15;

// Colours of a person's parts, and the parts it leaves to body-part clips.
struct Look {
  rt::Colour skin, shirt, sleeve, trousers, shoes;
  rt::Colour outline{30, 26, 28, 255};
  bool skirt = false;     // a skirt over the hips (Lisa)
  bool bareLegs = false;  // skin below the skirt
  bool ownHead = false;   // draws a plain head (no head clip)
  bool nearArm = true;    // draws the near upper arm (false: a sleeve clip does)
  bool nearHand = true;   // draws the near hand (false: a hand clip does)
  float scale = 1;        // the figure's size
};

struct DogLook {
  rt::Colour coat, dark;
  rt::Colour outline{30, 26, 28, 255};
};

// A row of a clip's pose table: from `frame` the figure eases towards the next row.
struct Key {
  int frame;
  std::string_view pose;
  rt::Ease ease = rt::Ease::InOut;
  double x = 0, y = 0;  // the figure shifted from where its pose puts it
};

// A walk from frame `from` to `to`, shifted from x0 to x1: steps of `stride` frames
// alternating two poses ("walkA" and "walkB" unless named), evenly across.
std::vector<Key> walk(int from, int to, double x0, double x1, int stride = 12,
                      std::string_view a = "walkA", std::string_view b = "walkB");

std::span<const rt::Bone> bones(Kind k);

// The body's shapes, each on its bone, in drawing order.
std::vector<rt::Shape> personShapes(rt::ClassLibrary& lib, const Look& look);
std::vector<rt::Shape> dogShapes(rt::ClassLibrary& lib, const DogLook& look);

// The rig of a clip: the kind's bones posed by `keys` (rows by frame; names from the kind's
// pose library, an unknown name keeping the rest pose).
// A mirrored figure faces -x.
const rt::Rig* rig(rt::ClassLibrary& lib, Kind k, std::span<const Key> keys, float scale = 1,
                   bool mirrored = false);

// The pose names of a rig that match no pose of its library.
std::vector<std::string_view> unknownPoses(const rt::Rig& r);

}  // namespace qm::kit::figure
