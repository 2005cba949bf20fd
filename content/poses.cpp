/*
 * Turns short descriptions of stances, written as limb angles in degrees, into bone poses for the
 * person and the dog, and finds them by name. Each table is a list of calls to a converter, which
 * fills in the bone turns, flipping the limbs' signs on the way, and then measures the posed
 * skeleton to set its height over the floor. The turns must be in place before that measuring, as
 * the height follows from them. Both tables are built together on the first lookup and kept from
 * then on, and a lookup by name hands back a pointer into them.
 */
#include "content/poses.h"

#include <algorithm>
#include <vector>

namespace qm::kit::figure {

namespace {

// Turns of one limb, forward positive: the upper piece, the lower one (a knee bends with a
// negative turn) and the end (hand or foot).
struct Limb {
  // The tables fill these by position: {95, -10, -60} is upper 95, lower -10, end -60, and {4, 8}
  // leaves the hand in line with the forearm. Each turn is measured from the piece above it, so in
  // kSeatFar the 88 and -88 cancel and the shin hangs straight down from a level thigh. Changing
  // the order of the fields would still compile but would give the written poses other angles.
  float upper = 0, lower = 0, end = 0;
};

// A person's pose as it is written: `lean` tilts the whole body about the hips (forward
// positive, -90 lies on the back), `torso` and `head` bend forward. With `ground` at 0 or
// more the figure is lowered or raised until its lowest joint stands that far above the floor.
struct Body {
  // A shift of the whole figure in figure units, +x the way it faces and +y down: "thrown" has
  // -40, -26, which is back and up. The tables name the fields of this struct, and C++ wants such
  // names in the order of declaration, so moving a field here means reordering the entries that
  // use it.
  float x = 0, y = 0;
  // Unlike the limbs' turns, these go to the bones with their signs as written. Lean is put on the
  // hips alone and carries the rest of the body with it, while torso and head add to it:
  // "lieFront" leans 90 to lie face down and lifts the head again with -30.
  float lean = 0, torso = 0, head = 0;
  // A limb that an entry leaves out stays at 0 and hangs straight from its parent: "reachMid"
  // names no legs and so stands on two straight ones. Far and near are the sides as seen by the
  // viewer, not left and right, so they keep their meaning when the figure is mirrored.
  Limb armFar, armNear, legFar, legNear;
  // A negative value turns the fitting to the floor off, which makes 0 a real setting: lowest
  // joint on the floor. Lying entries use 8 and kneeling ones 4 or 2, to keep the joints a little
  // above it. "thrown" is the one entry that leaves this out, since it is in the air and keeps its
  // written height.
  float ground = -1;
};

// Writes one limb to three bones in a row, beginning at `first`. It relies on PersonBone listing
// each limb as upper piece, lower piece, end without a gap: from kFarThigh it fills kFarThigh,
// kFarShin and kFarFoot. A bone put between them in the enum would send the turns to the wrong
// parts without an error. `first` must be an upper arm or a thigh.
void setLimb(rt::Pose& p, int first, const Limb& l) {
  // The sign flips because a limb hangs down from its joint while the torso and head stand up from
  // theirs, so one and the same turn carries them opposite ways. A torso goes forward with a
  // positive turn and a limb with a negative one: a thigh written as 22 is stored as -22. The flip
  // lets the tables use forward as positive for both.
  p.turn[std::size_t(first)] = -l.upper;
  p.turn[std::size_t(first + 1)] = -l.lower;
  p.turn[std::size_t(first + 2)] = -l.end;
}

// The lowest point of the figure's joints (and toes) in a pose shifted by nothing.
double lowest(Kind k, rt::Pose p) {
  // Clearing the shift makes the result depend on the turns alone, so the caller may set its
  // offset before or after asking. The pose is taken by value, and the caller's own offset stays
  // as it was.
  p.offset = {};
  // A rig made just for this measurement: the kind's bones with the other member left empty, as
  // the pose is passed in directly and no pose table is needed.
  const rt::Rig r{bones(k), {}};
  rt::BoneMatrices m;
  rt::boneMatrices(r, p, m);
  // Starts far above any figure, since y grows downwards and the lowest point is the one with the
  // largest y; the first joint compared replaces it.
  double y = -1e9;
  // Maps each bone's own origin, which is the pivot it turns on. That covers hips, knees, neck,
  // elbows and wrists, so a kneeling or lying figure rests on whichever of them comes lowest. The
  // drawn outlines are not measured, nor is the far end of the head or the hands: a part that
  // reaches below its pivot can still dip under the height given.
  for (std::size_t i = 0; i < r.bones.size(); ++i) y = std::max(y, m[i].apply({0, 0}).y);
  // Takes a point given in a bone's own coordinates into the figure and keeps it if it is lower.
  // The feet and paws need this because their pivots are at their upper end, and the sole lies
  // further on.
  const auto at = [&](int bone, rt::Vec2 q) { y = std::max(y, m[std::size_t(bone)].apply(q).y); };
  if (k == Kind::Person)
    for (int foot : {kFarFoot, kNearFoot}) {
      // The front of the sole and, below, its back end, both 6 under the ankle. Both are needed
      // because the foot turns with the leg: on a leg swung back the toes point down and touch
      // first, on one swung forward with the toes up it is the heel.
      at(foot, {14, 6});
      at(foot, {-5, 6});
    }
  else
    for (int paw : {kFarFrontPaw, kFarBackPaw, kNearBackPaw, kNearFrontPaw})
      at(paw, {0, kDogLeg + 3});
  // The result is a y in figure units with the floor at 0: 5 means a point reaches 5 below the
  // floor, -60 that the whole figure hangs 60 above it.
  return y;
}

// Builds a bone pose from its written form in two stages, first all the turns and the plain shift,
// then the height, which is worked out from the finished turns. It runs for each entry while the
// table is being built, so its cost is paid once and not while a clip plays.
rt::Pose person(const Body& b) {
  rt::Pose p;
  // The hips are the root of the skeleton, so this one turn tilts everything else; a lean of -90
  // lays the figure on its back without a change to any limb.
  p.turn[kHips] = b.lean;
  p.turn[kTorso] = b.torso;
  p.turn[kHead] = b.head;
  // The limbs are named here one by one because the enum keeps drawing order, with the near arm
  // after both legs, and not the order of the fields in Body.
  setLimb(p, kFarUpperArm, b.armFar);
  setLimb(p, kNearUpperArm, b.armNear);
  setLimb(p, kFarThigh, b.legFar);
  setLimb(p, kNearThigh, b.legNear);
  // This is where the pose itself puts the figure; the x and y of a clip's Key shift it from here.
  // "lieBack" uses 14 and "lieFront" -14, as the body swings to opposite sides of the hips when it
  // lies down.
  p.offset = {b.x, b.y};
  // Cancels the measured height and then lifts by `ground`, upwards being negative. With a lowest
  // point of 5 and a ground of 0 the shift is -5, which brings the sole up to the floor. A figure
  // leaning -90 hangs at hip height: if its lowest joint is at -60 and ground is 8, the shift is
  // 60 - 8 = 52 and the joint ends at -8, that is 8 above the floor. A written y is added on top,
  // so it would move a grounded figure off that height.
  if (b.ground >= 0) p.offset.y = b.y - lowest(Kind::Person, p) - b.ground;
  return p;
}

// The dog's pose as written: the body's tilt (nose up negative), the head's (down positive),
// the tail's (up negative) and each leg's swing, forward positive with a bend below.
struct DogBody {
  // These go to the bones with their signs as written. The legs ride on the body, so a tilt swings
  // them as well, and a leg that is to stay upright has to be written with the same angle as the
  // tilt: seated() pairs a tilt of -30 with forelegs at -30.
  float tilt = 0, head = 0, tail = 0;
  // A dog's leg has two pieces, so only `upper` and `lower` of each Limb are used and a third
  // number would have no effect.
  Limb farFront, farBack, nearBack, nearFront;
  // Height of the lowest point above the floor. Unlike the person's, it has no value that turns
  // the fitting off, so a dog is put on the floor in whatever pose it takes. The entries below all
  // leave it at 0.
  float ground = 0;
};

// The dog's counterpart of person(): turns first, then the height. There is no written shift, so a
// pose sets only the vertical offset, and a dog is moved along by the Key rows of its clip.
rt::Pose dog(const DogBody& d) {
  rt::Pose p;
  p.turn[kBody] = d.tilt;
  p.turn[kDogHead] = d.head;
  p.turn[kTail] = d.tail;
  // Pairs each leg's upper bone with its written swing. The order of the pairs does not matter,
  // but each must name the upper piece, as the lower one is reached by adding 1.
  for (auto [bone, l] :
       {std::pair{kFarFrontLeg, d.farFront}, std::pair{kFarBackLeg, d.farBack},
        std::pair{kNearBackLeg, d.nearBack}, std::pair{kNearFrontLeg, d.nearFront}}) {
    // Flipped for the same reason as in setLimb: the legs hang down, and forward is a negative
    // turn for them. A foreleg written {22, -10} is stored as -22 and 10.
    p.turn[std::size_t(bone)] = -l.upper;
    // The paw follows its leg directly in DogBone, for example kFarBackLeg and then kFarBackPaw;
    // the enum has to keep them next to each other.
    p.turn[std::size_t(bone + 1)] = -l.lower;
  }
  // Measured after the legs are set, since they decide the height. In "lie" they are swung 80 to
  // 85 out of the upright, which brings the paws up towards the body, and this shift lowers the
  // whole dog until its lowest joint or paw is on the floor again.
  p.offset.y = -lowest(Kind::Dog, p) - d.ground;
  return p;
}

// Arms behind the back, as when tied.
constexpr Limb kTiedFar{-50, -25}, kTiedNear{-48, -22};
// Seated: thighs level, shins down.
constexpr Limb kSeatFar{88, -88}, kSeatNear{92, -92};

// Builds the person's table. An entry lists only what differs from a straight, upright body, and
// person() does the rest, so a new pose needs its angles and a `ground`; without one it keeps hip
// height and may float or sink. Clips refer to entries by name, so renaming one changes the clips
// that use it: an unknown name gives the rest pose and no error. "walkA" and "walkB" are also the
// default names of walk().
std::vector<NamedPose> personPoses() {
  // Entries ending in A and B are two states of one movement for a clip to alternate. In "walkA"
  // the near leg is 22 forward and the far one 18 back, and "walkB" exchanges the sides. Each arm
  // swings against the leg of its own side, the near arm at -18 while the near leg is at 22. The
  // running and sneaking pairs are exchanged in the same way, so a change to one half of such a
  // pair belongs in the other half too.
  return {
      // Standing, walking and running.
      {"stand", person({.armFar = {4, 8}, .armNear = {-4, 8}, .ground = 0})},
      {"standTall", person({.head = -6, .armFar = {2, 2}, .armNear = {0, 2}, .ground = 0})},
      {"walkA", person({.torso = 3,
                        .armFar = {18, 14},
                        .armNear = {-18, 10},
                        .legFar = {-18, -26},
                        .legNear = {22, -6},
                        .ground = 0})},
      {"walkB", person({.torso = 3,
                        .armFar = {-18, 10},
                        .armNear = {18, 14},
                        .legFar = {22, -6},
                        .legNear = {-18, -26},
                        .ground = 0})},
      {"sneakA", person({.torso = 18,
                         .head = -14,
                         .armFar = {35, 55},
                         .armNear = {25, 60},
                         .legFar = {-10, -40},
                         .legNear = {30, -34},
                         .ground = 0})},
      {"sneakB", person({.torso = 18,
                         .head = -14,
                         .armFar = {25, 60},
                         .armNear = {35, 55},
                         .legFar = {30, -34},
                         .legNear = {-10, -40},
                         .ground = 0})},
      {"runA", person({.torso = 14,
                       .head = -8,
                       .armFar = {40, 80},
                       .armNear = {-35, 80},
                       .legFar = {-30, -75},
                       .legNear = {45, -20},
                       .ground = 0})},
      {"runB", person({.torso = 14,
                       .head = -8,
                       .armFar = {-35, 80},
                       .armNear = {40, 80},
                       .legFar = {45, -20},
                       .legNear = {-30, -75},
                       .ground = 0})},
      // Bending, reaching and carrying.
      {"crouch", person({.torso = 30,
                         .head = -20,
                         .armFar = {50, 30},
                         .armNear = {60, 20},
                         .legFar = {60, -100},
                         .legNear = {70, -110},
                         .ground = 0})},
      {"reachLow", person({.torso = 80,
                           .head = -35,
                           .armFar = {75, 10},
                           .armNear = {88, 5},
                           .legFar = {6, -12},
                           .legNear = {10, -8},
                           .ground = 0})},
      {"reachMid",
       person({.torso = 25, .head = -12, .armFar = {70, 15}, .armNear = {85, 8}, .ground = 0})},
      {"reachHigh",
       person({.torso = -6, .head = -18, .armFar = {150, 10}, .armNear = {165, 8}, .ground = 0})},
      {"carry", person({.armFar = {35, 55}, .armNear = {30, 60}, .ground = 0})},
      {"setTrap", person({.torso = 55,
                          .head = -30,
                          .armFar = {60, 20},
                          .armNear = {70, 10},
                          .legFar = {50, -120},
                          .legNear = {70, -110},
                          .ground = 0})},
      {"kneel", person({.torso = 15,
                        .head = -5,
                        .armFar = {30, 30},
                        .armNear = {35, 30},
                        .legFar = {0, -90},
                        .legNear = {0, -90},
                        .ground = 4})},
      // The shotgun.
      {"aim", person({.head = 8,
                      .armFar = {62, 38},
                      .armNear = {80, 12},
                      .legFar = {-12, -4},
                      .legNear = {14, -4},
                      .ground = 0})},
      {"recoil", person({.lean = -6,
                         .torso = -10,
                         .head = -12,
                         .armFar = {95, 30},
                         .armNear = {115, 10},
                         .legFar = {-16, -6},
                         .legNear = {12, 0},
                         .ground = 0})},
      {"gunDown", person({.head = 10, .armFar = {35, 70}, .armNear = {25, 75}, .ground = 0})},
      {"pump", person({.head = 12, .armFar = {60, 25}, .armNear = {30, 70}, .ground = 0})},
      // Swings and blows with a tool held in the near hand.
      {"swingBack", person({.lean = -4,
                            .torso = -12,
                            .head = -10,
                            .armFar = {150, 30},
                            .armNear = {170, 30},
                            .legFar = {-15, -5},
                            .legNear = {15, -5},
                            .ground = 0})},
      {"strike", person({.torso = 32,
                         .head = -14,
                         .armFar = {70, 5},
                         .armNear = {75, 0},
                         .legFar = {-22, -6},
                         .legNear = {28, -12},
                         .ground = 0})},
      {"chop", person({.torso = 10,
                       .head = -4,
                       .armFar = {96, 4},
                       .armNear = {100, 0},
                       .legFar = {-18, -6},
                       .legNear = {22, -10},
                       .ground = 0})},
      // The chop brought down on the crown of a taller one's head.
      {"chopHigh", person({.torso = 10,
                           .head = -10,
                           .armFar = {116, 4},
                           .armNear = {120, 0},
                           .legFar = {-18, -6},
                           .legNear = {22, -10},
                           .ground = 0})},
      {"stab", person({.torso = 12, .armFar = {40, 60}, .armNear = {95, -5}, .ground = 0})},
      // A level cut at the height of a taller one's neck.
      {"slashHigh",
       person({.torso = 8, .head = -8, .armFar = {40, 60}, .armNear = {118, -10}, .ground = 0})},
      // The stake, from behind the table: the near hand holds it point down on his chest, the
      // far hand brings the hammer down on it; then the hammer alone in the near hand.
      {"stakeSet",
       person(
           {.torso = 25, .head = 20, .armFar = {40, 20}, .armNear = {95, -10, -60}, .ground = 0})},
      {"stakeRaise",
       person(
           {.torso = 20, .head = 10, .armFar = {190, 25}, .armNear = {95, -10, -60}, .ground = 0})},
      {"stakeDrive", person({.torso = 25,
                             .head = 24,
                             .armFar = {35, 140, -70},
                             .armNear = {95, -10, -60},
                             .ground = 0})},
      {"hammerRest",
       person({.torso = 12, .head = 16, .armFar = {20, 20}, .armNear = {30, 10}, .ground = 0})},
      {"hammerRaise",
       person({.torso = 10, .head = 6, .armFar = {40, 30}, .armNear = {190, 15}, .ground = 0})},
      {"hammerHit",
       person(
           {.torso = 25, .head = 22, .armFar = {40, 30}, .armNear = {35, 140, -70}, .ground = 0})},
      // The torch, the crank and the drag.
      {"torchHold", person({.torso = 4,
                            .armFar = {55, 30},
                            .armNear = {70, 5},
                            .legFar = {-10, -8},
                            .legNear = {16, -4},
                            .ground = 0})},
      {"torchLowered", person({.head = 8, .armFar = {35, 55}, .armNear = {15, 30}, .ground = 0})},
      {"torchPush", person({.torso = 16,
                            .head = -6,
                            .armFar = {75, 15},
                            .armNear = {90, -5},
                            .legFar = {-22, -4},
                            .legNear = {28, -14},
                            .ground = 0})},
      {"crankHigh", person({.torso = 26,
                            .head = -14,
                            .armFar = {74, 12},
                            .armNear = {84, 6},
                            .legFar = {-12, -4},
                            .legNear = {16, -8},
                            .ground = 0})},
      {"crankLow", person({.torso = 36,
                           .head = -20,
                           .armFar = {55, 10},
                           .armNear = {62, 0},
                           .legFar = {-8, -20},
                           .legNear = {26, -30},
                           .ground = 0})},
      {"pullA", person({.lean = -16,
                        .torso = -4,
                        .head = 8,
                        .armFar = {75, 10},
                        .armNear = {70, 12},
                        .legFar = {-6, -18},
                        .legNear = {28, -8},
                        .ground = 0})},
      {"pullB", person({.lean = -26,
                        .torso = -6,
                        .head = 12,
                        .armFar = {80, 5},
                        .armNear = {78, 6},
                        .legFar = {-20, -30},
                        .legNear = {36, -4},
                        .ground = 0})},
      // Feelings.
      {"scared", person({.torso = -8,
                         .head = -10,
                         .armFar = {40, 115},
                         .armNear = {50, 120},
                         .legFar = {-10, 0},
                         .legNear = {8, 0},
                         .ground = 0})},
      {"surprised", person({.lean = -6,
                            .torso = -10,
                            .head = -12,
                            .armFar = {120, 50},
                            .armNear = {135, 40},
                            .legFar = {-15, -10},
                            .legNear = {10, 0},
                            .ground = 0})},
      {"hug", person({.torso = 6, .armFar = {85, 75}, .armNear = {80, 70}, .ground = 0})},
      // One arm round her, the other lowered at his side, its wrist turned down.
      {"hugOneArm",
       person({.torso = 6, .armFar = {85, 75}, .armNear = {-20, 10, -25}, .ground = 0})},
      {"stagger", person({.lean = -14,
                          .torso = -10,
                          .head = -30,
                          .armFar = {90, 30},
                          .armNear = {60, 40},
                          .legFar = {-12, -20},
                          .legNear = {30, -10},
                          .ground = 0})},
      {"wipeA", person({.torso = 35,
                        .head = -22,
                        .armFar = {40, 40},
                        .armNear = {85, 20},
                        .legFar = {-6, -6},
                        .legNear = {10, -8},
                        .ground = 0})},
      {"wipeB", person({.torso = 32,
                        .head = -18,
                        .armFar = {42, 40},
                        .armNear = {55, 65},
                        .legFar = {-6, -6},
                        .legNear = {10, -8},
                        .ground = 0})},
      // Seated on a chair (the seat at 30 above the floor).
      {"sit", person({.armFar = {40, 40},
                      .armNear = {35, 45},
                      .legFar = kSeatFar,
                      .legNear = kSeatNear,
                      .ground = 0})},
      {"sitTied", person({.armFar = kTiedFar,
                          .armNear = kTiedNear,
                          .legFar = kSeatFar,
                          .legNear = kSeatNear,
                          .ground = 0})},
      {"sitUntieA", person({.torso = 10,
                            .head = 20,
                            .armFar = {70, 95},
                            .armNear = {55, 110},
                            .legFar = kSeatFar,
                            .legNear = kSeatNear,
                            .ground = 0})},
      {"sitUntieB", person({.torso = 4,
                            .head = 28,
                            .armFar = {95, 60},
                            .armNear = {30, 120},
                            .legFar = kSeatFar,
                            .legNear = kSeatNear,
                            .ground = 0})},
      {"sitStrainA", person({.torso = 14,
                             .head = 18,
                             .armFar = kTiedFar,
                             .armNear = kTiedNear,
                             .legFar = {80, -70},
                             .legNear = kSeatNear,
                             .ground = 0})},
      {"sitStrainB", person({.torso = -12,
                             .head = -26,
                             .armFar = kTiedFar,
                             .armNear = kTiedNear,
                             .legFar = kSeatFar,
                             .legNear = {100, -110},
                             .ground = 0})},
      {"sitSlump", person({.torso = 26,
                           .head = 40,
                           .armFar = {5, 0},
                           .armNear = {10, 0},
                           .legFar = {80, -75},
                           .legNear = {85, -80},
                           .ground = 0})},
      // Bent down over his chained ankle, sawing at the chain: the blade drawn and pushed.
      {"sitSawLowA", person({.torso = 58,
                             .head = -20,
                             .armFar = {62, 10},
                             .armNear = {52, 14, -10},
                             .legFar = kSeatFar,
                             .legNear = kSeatNear,
                             .ground = 0})},
      {"sitSawLowB", person({.torso = 62,
                             .head = -24,
                             .armFar = {70, 4},
                             .armNear = {78, 0, -10},
                             .legFar = kSeatFar,
                             .legNear = kSeatNear,
                             .ground = 0})},
      {"sitDead", person({.torso = 36,
                          .head = 60,
                          .armFar = {-5, 0},
                          .armNear = {0, 0},
                          .legFar = {70, -60},
                          .legNear = {95, -70},
                          .ground = 0})},
      // Hit, thrown and lying.
      {"thrown", person({.x = -40,
                         .y = -26,
                         .lean = -55,
                         .torso = -12,
                         .head = -25,
                         .armFar = {150, 20},
                         .armNear = {160, 10},
                         .legFar = {60, -30},
                         .legNear = {40, -10}})},
      {"lieBack", person({.x = 14,
                          .lean = -90,
                          .head = -6,
                          .armFar = {20, 10},
                          .armNear = {30, 15},
                          .legFar = {4, -4},
                          .legNear = {-4, 0},
                          .ground = 8})},
      {"writheA", person({.x = 14,
                          .lean = -90,
                          .torso = -14,
                          .head = -28,
                          .armFar = {30, 60},
                          .armNear = {70, 40},
                          .legFar = {10, -20},
                          .legNear = {40, -70},
                          .ground = 8})},
      {"writheB", person({.x = 14,
                          .lean = -84,
                          .torso = 6,
                          .head = 14,
                          .armFar = {60, 70},
                          .armNear = {20, 80},
                          .legFar = {45, -75},
                          .legNear = {5, -10},
                          .ground = 8})},
      {"lieArmsUp", person({.x = 14,
                            .lean = -90,
                            .head = -4,
                            .armFar = {175, 0},
                            .armNear = {180, 0},
                            .legFar = {2, 0},
                            .legNear = {-2, 0},
                            .ground = 8})},
      {"stretched", person({.x = 14,
                            .lean = -90,
                            .torso = -3,
                            .head = -30,
                            .armFar = {182, 0},
                            .armNear = {184, 0},
                            .legFar = {-3, 0},
                            .legNear = {-4, 0},
                            .ground = 8})},
      {"strainA", person({.x = 14,
                          .lean = -90,
                          .torso = -3,
                          .head = -35,
                          .armFar = {180, 0},
                          .armNear = {182, 0},
                          .legFar = {8, -20},
                          .legNear = {-4, 0},
                          .ground = 8})},
      {"strainB", person({.x = 14,
                          .lean = -90,
                          .torso = 2,
                          .head = 10,
                          .armFar = {178, 0},
                          .armNear = {176, 0},
                          .legFar = {-4, 0},
                          .legNear = {10, -26},
                          .ground = 8})},
      // Strapped on his back: the arms held at his sides, head and legs fighting the straps.
      {"strappedA", person({.x = 14,
                            .lean = -90,
                            .torso = -6,
                            .head = -30,
                            .armFar = {6, 2},
                            .armNear = {10, 4},
                            .legFar = {8, -14},
                            .legNear = {-2, 0},
                            .ground = 8})},
      {"strappedB", person({.x = 14,
                            .lean = -87,
                            .torso = 4,
                            .head = 18,
                            .armFar = {10, 4},
                            .armNear = {4, 0},
                            .legFar = {-2, 0},
                            .legNear = {14, -24},
                            .ground = 8})},
      {"strappedTremor", person({.x = 14,
                                 .lean = -90,
                                 .head = -12,
                                 .armFar = {4, 2},
                                 .armNear = {6, 2},
                                 .legFar = {4, -6},
                                 .legNear = {-2, -2},
                                 .ground = 8})},
      {"strappedDead", person({.x = 14,
                               .lean = -90,
                               .torso = -2,
                               .head = -24,
                               .armFar = {0, 0},
                               .armNear = {2, 0},
                               .legFar = {2, -2},
                               .legNear = {-2, 0},
                               .ground = 8})},
      {"torn", person({.x = 14,
                       .lean = -90,
                       .torso = 4,
                       .head = 45,
                       .armFar = {180, -10},
                       .armNear = {178, -12},
                       .legFar = {-6, 0},
                       .legNear = {-8, 0},
                       .ground = 8})},
      {"lieFront", person({.x = -14,
                           .lean = 90,
                           .head = -30,
                           .armFar = {150, 20},
                           .armNear = {140, 30},
                           .legFar = {0, -20},
                           .legNear = {0, 0},
                           .ground = 8})},
      // Caught in a trap by the near foot.
      {"caughtA", person({.torso = 30,
                          .head = -30,
                          .armFar = {140, 40},
                          .armNear = {60, 60},
                          .legFar = {30, -60},
                          .legNear = {0, 0},
                          .ground = 0})},
      {"caughtB", person({.torso = 8,
                          .head = -42,
                          .armFar = {100, 60},
                          .armNear = {150, 30},
                          .legFar = {45, -80},
                          .legNear = {-4, 0},
                          .ground = 0})},
      {"kneelHurt", person({.torso = 28,
                            .head = -24,
                            .armFar = {120, 40},
                            .armNear = {60, 50},
                            .legFar = {0, -90},
                            .legNear = {0, -90},
                            .ground = 4})},
      // Kneeling bent forward, his neck in the guillotine's lunette, arms tied behind.
      {"lunetteA", person({.x = -50,
                           .lean = 34,
                           .torso = 14,
                           .head = -26,
                           .armFar = kTiedFar,
                           .armNear = kTiedNear,
                           .legFar = {0, -90},
                           .legNear = {4, -94},
                           .ground = 4})},
      {"lunetteB", person({.x = -50,
                           .lean = 30,
                           .torso = 18,
                           .head = -34,
                           .armFar = {-64, -10},
                           .armNear = {-40, -34},
                           .legFar = {-6, -84},
                           .legNear = {8, -98},
                           .ground = 4})},
      // Headless in the lunette, slumped; and a last twitch.
      {"lunetteSlump", person({.x = -50,
                               .lean = 40,
                               .torso = 16,
                               .head = -26,
                               .armFar = {-20, -10},
                               .armNear = {-10, -5},
                               .legFar = {0, -90},
                               .legNear = {4, -94},
                               .ground = 4})},
      {"lunetteTwitch", person({.x = -50,
                                .lean = 36,
                                .torso = 12,
                                .head = -26,
                                .armFar = {-70, -30},
                                .armNear = {-30, 10},
                                .legFar = {-10, -80},
                                .legNear = {10, -100},
                                .ground = 4})},
      // Kneeling with his head held in the vice: clawing at its jaws, then hanging from it dead.
      {"viceStrainA", person({.torso = 8,
                              .head = -4,
                              .armFar = {150, 40},
                              .armNear = {140, 50},
                              .legFar = {0, -90},
                              .legNear = {0, -90},
                              .ground = 4})},
      {"viceStrainB", person({.torso = 14,
                              .head = -10,
                              .armFar = {125, 60},
                              .armNear = {160, 24},
                              .legFar = {-6, -84},
                              .legNear = {6, -96},
                              .ground = 4})},
      {"viceHang", person({.torso = 30,
                           .head = -26,
                           .armFar = {-6, 4},
                           .armNear = {4, 2},
                           .legFar = {-10, -70},
                           .legNear = {-4, -76},
                           .ground = 2})},
      // Turning the vice's T-bar at head height, hands up and round.
      {"viceTurnA", person({.torso = 4,
                            .head = -6,
                            .armFar = {118, 4},
                            .armNear = {108, 10},
                            .legFar = {-10, -4},
                            .legNear = {14, -6},
                            .ground = 0})},
      {"viceTurnB", person({.torso = 10,
                            .head = -2,
                            .armFar = {92, 16},
                            .armNear = {98, 8},
                            .legFar = {-8, -10},
                            .legNear = {20, -16},
                            .ground = 0})},
      // The iron maiden and the charge.
      {"charge", person({.torso = 28,
                         .head = 12,
                         .armFar = {50, 70},
                         .armNear = {-30, 70},
                         .legFar = {-30, -70},
                         .legNear = {50, -25},
                         .ground = 0})},
      {"pinnedA", person({.torso = 6,
                          .head = 24,
                          .armFar = {10, 20},
                          .armNear = {12, 24},
                          .legFar = {4, -10},
                          .legNear = {-2, -12},
                          .ground = 0})},
      {"pinnedB", person({.torso = -4,
                          .head = -22,
                          .armFar = {24, 40},
                          .armNear = {30, 35},
                          .legFar = {-2, -18},
                          .legNear = {6, -20},
                          .ground = 0})},
      {"hangDead", person({.torso = 16,
                           .head = 48,
                           .armFar = {10, 20},
                           .armNear = {12, 24},
                           .legFar = {10, -16},
                           .legNear = {4, -22},
                           .ground = 0})},
  };
}

// The dog on its haunches, hind legs folded under it.
rt::Pose seated(float tilt, float head, float tail, Limb nearFront = {-30, 0}) {
  // The forelegs' -30 undoes a tilt of -30, so they stand upright under the raised chest. The far
  // one is fixed, and with the -34 of "sitPaw" it slants forward by the 4 left over. The hind legs
  // swing about 70 forward and fold back by 140, which brings the haunches down. In "sitPaw" the
  // near foreleg is {30, -60}: with the tilt its upper piece points 64 forward of straight down,
  // and the lower one, folded back by 60, hangs at 4.
  return dog({.tilt = tilt,
              .head = head,
              .tail = tail,
              .farFront = {-30, 0},
              .farBack = {70, -140},
              .nearBack = {72, -140},
              .nearFront = nearFront});
}

// Builds the dog's table. Names are looked up per kind, so "stand", "sit", "walkA" and "walkB" can
// appear in both tables with different poses; the two walking names have to exist here as well for
// walk() to work on a dog with its default names.
std::vector<NamedPose> dogPoses() {
  // In the walk the legs move in diagonal pairs: "walkA" has the far foreleg at 22 and the near
  // hind leg at 20 forward while the other two are 20 back, and "walkB" reverses all four. Paws
  // bend against the swing of their leg, -10 on a forward leg and 10 on a backward one.
  return {
      {"stand", dog({.tail = -10})},
      {"walkA", dog({.tail = -20,
                     .farFront = {22, -10},
                     .farBack = {-20, 10},
                     .nearBack = {20, -10},
                     .nearFront = {-20, 10}})},
      {"walkB", dog({.tail = 0,
                     .farFront = {-20, 10},
                     .farBack = {20, -10},
                     .nearBack = {-20, 10},
                     .nearFront = {22, -10}})},
      {"wag", dog({.head = -8, .tail = -40})},
      {"sniff",
       dog({.tilt = 8, .head = 40, .tail = -5, .farFront = {-6, 0}, .nearFront = {-4, 0}})},
      {"sit", seated(-30, -24, 40)},
      // Restless while sitting: looks up, wags, lifts a forepaw.
      {"sitLook", seated(-32, -46, 36)},
      {"sitWag", seated(-30, -18, -10)},
      {"sitPaw", seated(-34, -30, 40, {30, -60})},
      {"lie", dog({.tilt = 0,
                   .head = 10,
                   .tail = 20,
                   .farFront = {80, -10},
                   .farBack = {-80, 20},
                   .nearBack = {-85, 20},
                   .nearFront = {85, -10}})},
      {"crouchLow", dog({.tilt = 10,
                         .head = 15,
                         .tail = -30,
                         .farFront = {40, -80},
                         .farBack = {30, -70},
                         .nearBack = {34, -74},
                         .nearFront = {44, -84}})},
      {"bite", dog({.tilt = 14,
                    .head = 30,
                    .tail = -50,
                    .farFront = {30, 0},
                    .farBack = {-30, 10},
                    .nearBack = {-25, 5},
                    .nearFront = {40, -10}})},
      {"tug", dog({.tilt = -8,
                   .head = 20,
                   .tail = -30,
                   .farFront = {-30, 20},
                   .farBack = {30, -50},
                   .nearBack = {35, -55},
                   .nearFront = {-25, 15}})},
  };
}

}  // namespace

// Gives the whole table of a kind. The span points into vectors that live until the program ends
// and are not changed after they are built, so it can be kept, as can pointers to the poses in it.
std::span<const NamedPose> poses(Kind k) {
  // Built when the function is first called, and C++ makes sure that this happens once even if
  // several threads arrive together. From here to the end of the function the name hides the
  // converter person().
  static const std::vector<NamedPose> person = personPoses();
  // Built on the first call as well, whichever kind was asked for.
  static const std::vector<NamedPose> dogs = dogPoses();
  // Any kind other than Dog gets the person's table, so a new kind needs a case of its own here.
  return k == Kind::Dog ? std::span<const NamedPose>(dogs) : std::span<const NamedPose>(person);
}

// Returns a pointer into the kind's table, not a copy, or null when no pose has that name, which
// the caller has to check for. A name from the other kind's table counts as unknown: "wag" is
// found for a dog and not for a person.
const rt::Pose* findPose(Kind k, std::string_view name) {
  // Compares the names one after another, exactly and with regard to case. If two entries shared a
  // name the first would win and the second could not be reached this way.
  for (const NamedPose& p : poses(k))
    if (p.name == name) return &p.pose;
  return nullptr;
}

}  // namespace qm::kit::figure
