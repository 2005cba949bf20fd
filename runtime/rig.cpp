/*
 * Turns key poses into bone matrices: the keys around a frame are blended into one pose, the root
 * places the whole figure, and each bone's turn is multiplied onto its parent's matrix. The
 * all-bones and single-bone routes agree, both hanging a bone from the root when its parent index
 * is not lower than its own.
 */
#include "runtime/rig.h"

#include <cmath>

namespace qm::rt {

namespace {

double eased(Ease e, double t) {
  switch (e) {
    case Ease::Linear:
      return t;
    case Ease::In:
      return t * t;
    case Ease::Out:
      return 1 - (1 - t) * (1 - t);
    case Ease::Hold:
      // Stays on the earlier key until the next one's frame is reached.
      return 0;
    case Ease::InOut:
      break;
  }
  return t * t * (3 - 2 * t);
}

Pose poseOf(const PoseKey& k) {
  Pose p = k.pose ? *k.pose : Pose{};
  p.offset = {p.offset.x + k.shift.x, p.offset.y + k.shift.y};
  return p;
}

Affine boneLocal(const Bone& b, double turn) {
  return Affine::fromTransform(b.pivot.x, b.pivot.y, 1, 1, turn);
}

// The figure's scale (its x turned over when mirrored), then the pose's shift.
Affine rootOf(const Rig& rig, const Pose& pose) {
  const double sx = rig.mirrored ? -rig.scale : rig.scale;
  // The shift is mirrored and scaled too: scale 2, mirrored, with offset.x 10 moves the figure by
  // -20.
  return {sx, 0, 0, rig.scale, pose.offset.x * sx, pose.offset.y * rig.scale};
}

}  // namespace

Pose poseAt(const Rig& rig, int frame) {
  if (rig.keys.empty()) return {};
  std::size_t next = 0;
  while (next < rig.keys.size() && rig.keys[next].frame <= frame) ++next;
  if (next == 0) return poseOf(rig.keys.front());
  const PoseKey& a = rig.keys[next - 1];
  if (next == rig.keys.size() || a.frame == frame) return poseOf(a);
  const PoseKey& b = rig.keys[next];
  // b.frame is past `frame` and a.frame is not, so the divisor is positive. Linear keys at 1 and 5
  // give 0.25 on frame 2.
  const double t = eased(a.ease, double(frame - a.frame) / double(b.frame - a.frame));
  return blendPoses(poseOf(a), poseOf(b), t);
}

// Turns blend as plain numbers, not the shorter way round: halfway from 350 to 10 is 180.
Pose blendPoses(const Pose& a, const Pose& b, double t) {
  Pose out;
  for (std::size_t i = 0; i < out.turn.size(); ++i)
    out.turn[i] = float(a.turn[i] + (b.turn[i] - a.turn[i]) * t);
  out.offset = {a.offset.x + (b.offset.x - a.offset.x) * t,
                a.offset.y + (b.offset.y - a.offset.y) * t};
  return out;
}

void boneMatrices(const Rig& rig, const Pose& pose, BoneMatrices& out) {
  const Affine shift = rootOf(rig, pose);
  // Entries of `out` from n on are left as they were.
  const std::size_t n = std::min<std::size_t>(rig.bones.size(), kMaxBones);
  for (std::size_t i = 0; i < n; ++i) {
    const Bone& b = rig.bones[i];
    const Affine& base =
        b.parent >= 0 && std::size_t(b.parent) < i ? out[std::size_t(b.parent)] : shift;
    out[i] = base * boneLocal(b, pose.turn[i]);
  }
}

Affine boneMatrix(const Rig& rig, int frame, int bone) {
  return boneMatrix(rig, poseAt(rig, frame), bone);
}

Affine boneMatrix(const Rig& rig, const Pose& pose, int bone) {
  if (bone < 0 || std::size_t(bone) >= rig.bones.size() || bone >= kMaxBones) return {};
  // Walk up to the root, then apply from the root down.
  int chain[kMaxBones];
  int n = 0;
  for (int b = bone; b >= 0 && n < kMaxBones; b = rig.bones[std::size_t(b)].parent) {
    chain[n++] = b;
    // Stops before a parent that is not lower, which could otherwise loop or index past the bones.
    if (rig.bones[std::size_t(b)].parent >= b) break;
  }
  Affine m = rootOf(rig, pose);
  // The chain was filled from the bone upwards, so it is read from its end.
  while (n > 0) {
    const int b = chain[--n];
    m = m * boneLocal(rig.bones[std::size_t(b)], pose.turn[std::size_t(b)]);
  }
  return m;
}

}  // namespace qm::rt
