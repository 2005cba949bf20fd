#pragma once
// Pieces that follow something else every frame: the frame of a number (the torch's flame, the
// iron maiden's doors, the vice's blood, the trap's flesh), and a rotation (the crank that turns
// the table's wheels, the flames that keep upright).
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "runtime/class_def.h"
#include "runtime/clip.h"

namespace qm::pieces {

// Shows frame (value + offset) of a number, on its start frame and then on every frame.
struct FollowData {
  std::string_view field;                     // the number followed
  bool ofParent = false;                      // the parent's number, else the root's
  int offset = 0;                             // added to the value to give the frame
  std::span<const std::string_view> targets;  // children that show the frame; none: the clip
  int startFrame = 1;                         // the frame that starts following
  bool once = false;                          // follows on its start frame only
  double runsAbove = 0, runsBelow = 0;        // in between, the value steps by 1 a frame first
};

class FrameFollower : public rt::Clip {
 public:
  FrameFollower(rt::Stage& stage, const rt::ClassDef& def, const FollowData& data)
      : rt::Clip(stage, def), data_(&data) {}
  void frameScript(int frame) override;

 protected:
  void everyFrame() override;
  void leftTree() override {
    started_ = false;
    removeFromParent();
  }

 private:
  rt::Clip* source();
  void show();

  const FollowData* data_;
  bool started_ = false;
};

rt::ClipFactory frameFollower(const FollowData& data);

enum class TurnRule : std::uint8_t {
  kCounterTurn,  // each target turns by the opposite of the clip's change of rotation
  kEaseUpright,  // each target turns a part `ease` of the way toward minus the clip's rotation
  kKeepUpright,  // each target takes minus the clip's rotation (180 plus it, past 90 degrees)
};

struct TurnData {
  TurnRule rule = TurnRule::kCounterTurn;
  std::string_view holder;  // the running scene's child that holds the targets; none: the clip
  std::span<const std::string_view> targets;
  double ease = 0.1;
};

class RotationFollower : public rt::Clip {
 public:
  RotationFollower(rt::Stage& stage, const rt::ClassDef& def, const TurnData& data)
      : rt::Clip(stage, def), data_(&data) {}
  void frameScript(int frame) override;

 protected:
  void everyFrame() override;
  void leftTree() override {
    rotMem_.reset();
    removeFromParent();
  }

 private:
  rt::Clip* holder();
  void turn(rt::Clip& target, double change);

  const TurnData* data_;
  std::optional<double> rotMem_;  // the record: the rotation last frame
};

rt::ClipFactory rotationFollower(const TurnData& data);

}  // namespace qm::pieces
