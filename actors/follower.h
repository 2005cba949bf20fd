#pragma once
// A body part that takes its frame (and its rotation, visibility or a child's visibility) from
// fields of the game root: the killer's and Lisa's heads, Lisa's arm, hand, held object,
// shirt blood and mask. Each class gives its own FollowSetup.
#include <optional>
#include <string_view>

#include "actors/blink.h"
#include "runtime/class_def.h"
#include "runtime/clip.h"
#include "runtime/field_link.h"

namespace qm::actors {

struct FollowSetup {
  std::string_view frameField;     // root field shown as the frame
  std::string_view rotationField;  // root field taken as the rotation, in degrees
  bool readOnce = false;           // read on appearing only, not every frame
  std::string_view showFlag;       // root true/false field: hidden on appearing unless true,
                                   // shown once true, never hidden again; the frame follows
                                   // only while it is true, from appearing on
  bool blinks = false;             // blink countdown of the eyes child on faces 1 to 8
  std::string_view beard;          // child shown exactly while `beardField` is not 1
  std::string_view beardField;
};

class Follower : public rt::Clip {
 public:
  Follower(rt::Stage& stage, const rt::ClassDef& def, const FollowSetup& setup)
      : rt::Clip(stage, def),
        setup_(&setup),
        frameField_(setup.frameField),
        rotationField_(setup.rotationField),
        showFlag_(setup.showFlag),
        beardField_(setup.beardField) {}
  void frameScript(int frame) override;

  // The countdown to the next blink, for tests and the developer tool; 0 without a record.
  double blinkTimer() const { return aa_ ? aa_->blink.timer : 0; }

 protected:
  void everyFrame() override;
  void leftTree() override {
    aa_.reset();
    removeFromParent();
  }

 private:
  struct Record {
    Blink blink;
  };
  void appear();
  int fieldFrame();
  bool shown();
  void followFrame();
  void followRotation();
  void followBeard();

  const FollowSetup* setup_;
  rt::FieldLink frameField_, rotationField_, showFlag_, beardField_;  // the root's fields
  std::optional<Record> aa_;
  bool appeared_ = false;
};

rt::ClipFactory follower(const FollowSetup& setup);

}  // namespace qm::actors
