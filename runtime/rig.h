#pragma once
// Jointed art: bones that turn on pivots, posed on each frame by key poses eased between.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "runtime/geometry.h"

namespace qm::rt {

inline constexpr int kMaxBones = 16;

struct Bone {
  int parent = -1;  // a lower index, or -1: the bone hangs from the clip itself
  Vec2 pivot;       // where it turns, in its parent bone's space
};

// How a key eases towards the next one.
enum class Ease : std::uint8_t { InOut, Linear, In, Out, Hold };

struct Pose {
  std::array<float, kMaxBones> turn{};  // degrees about each pivot, relative to the parent
  Vec2 offset;                          // the whole figure's shift in the clip
};

struct PoseKey {
  int frame = 1;
  std::string_view name;       // the pose it names
  const Pose* pose = nullptr;  // none: the name matched no pose, and the rest pose stands
  Ease ease = Ease::InOut;
  Vec2 shift;  // added to the pose's shift at this key (a figure walking across)
};

struct Rig {
  std::span<const Bone> bones;    // at most kMaxBones, parents before children
  std::span<const PoseKey> keys;  // ascending frames
  float scale = 1;                // the whole figure's size
  bool mirrored = false;          // faces the other way (its x turned over)
};

using BoneMatrices = std::array<Affine, kMaxBones>;

// The pose on `frame`: the keys around it eased; before the first key the first, after the
// last the last.
Pose poseAt(const Rig& rig, int frame);
// The pose `t` of the way from `a` to `b` (0: a, 1: b), each turn and the shift in a line.
Pose blendPoses(const Pose& a, const Pose& b, double t);
// Every bone's matrix (bone space to clip space) in a pose.
void boneMatrices(const Rig& rig, const Pose& pose, BoneMatrices& out);
// One bone's matrix in a pose, or on a frame; identity for a bone the rig does not have.
Affine boneMatrix(const Rig& rig, const Pose& pose, int bone);
Affine boneMatrix(const Rig& rig, int frame, int bone);

}  // namespace qm::rt
