#pragma once
// A display clip with a timeline. See docs/runtime.md for the semantics.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/class_def.h"
#include "runtime/fields.h"
#include "runtime/geometry.h"
#include "runtime/name_hash.h"

namespace qm::rt {

class Stage;
class Clip;
using ClipRef = std::shared_ptr<Clip>;
using ClipWeak = std::weak_ptr<Clip>;

class Clip : public std::enable_shared_from_this<Clip> {
 public:
  Clip(Stage& stage, const ClassDef& def);
  Clip(const Clip&) = delete;
  Clip& operator=(const Clip&) = delete;
  virtual ~Clip();

  // Identity.
  const std::string& name() const { return name_; }
  void setName(std::string n);
  const std::string& className() const { return def_->name; }
  const ClassDef& def() const { return *def_; }
  Stage& stage() const { return *stage_; }
  Clip* parent() const { return parent_; }
  Clip& root() const;
  bool inTree() const;  // connected to the stage's root

  // Tree. A missing child gives null, never a crash; indexes are clamped. A lookup by name
  // compares the names' hashes, kept beside the children, before the names.
  Clip* child(std::string_view name) const {
    const int i = indexNamed(name, nameHash(name));
    return i < 0 ? nullptr : children_[std::size_t(i)].get();
  }
  ClipRef childRef(std::string_view name) const {
    const int i = indexNamed(name, nameHash(name));
    return i < 0 ? nullptr : children_[std::size_t(i)];
  }
  template <class T>
  T* childAs(std::string_view name) const {
    return dynamic_cast<T*>(child(name));
  }
  int numChildren() const { return static_cast<int>(children_.size()); }
  Clip* childAt(int index) const;
  const std::vector<ClipRef>& children() const { return children_; }
  void addChild(const ClipRef& c);
  void addChildAt(const ClipRef& c, int index);
  void removeChild(Clip* c);
  void removeFromParent();
  int childIndex(const Clip* c) const;  // -1 when not a child
  void setChildIndex(Clip* c, int index);

  // Timeline. Frames count from 1 over the whole timeline.
  int currentFrame() const { return frame_; }
  int totalFrames() const { return def_->frames; }
  bool isPlaying() const { return playing_; }
  int labelFrame(std::string_view label) const { return def_->labelFrame(label); }
  std::string_view currentLabel() const;  // last label at or before the current frame
  void gotoAndPlay(int frame) { gotoFrame(frame, true); }
  void gotoAndStop(int frame) { gotoFrame(frame, false); }
  void gotoAndPlay(std::string_view label) { gotoLabel(label, true); }
  void gotoAndStop(std::string_view label) { gotoLabel(label, false); }
  void gotoAndPlay(const char* label) { gotoLabel(label, true); }
  void gotoAndStop(const char* label) { gotoLabel(label, false); }
  // Named scenes of the root timeline: `frame` counts within the scene.
  void gotoAndPlay(int frame, std::string_view scene) { gotoScene(frame, scene, true); }
  void gotoAndStop(int frame, std::string_view scene) { gotoScene(frame, scene, false); }
  std::string_view currentScene() const;
  int sceneFrame() const;  // current frame counted within its scene
  void play();
  void stop();

  // Display. Setting a transform takes it over from the timeline for this instance.
  bool visible() const { return visible_; }
  void setVisible(bool v) { visible_ = v; }
  double alpha() const { return alpha_; }
  double x() const { return x_; }
  double y() const { return y_; }
  double scaleX() const { return scaleX_; }
  double scaleY() const { return scaleY_; }
  double rotation() const { return rotation_; }
  void setAlpha(double v);
  void setX(double v);
  void setY(double v);
  void setScaleX(double v);
  void setScaleY(double v);
  void setRotation(double deg);
  Affine localMatrix() const;
  Affine worldMatrix() const;
  Rect boundsInParent() const;  // scale included, visible or not
  double width() const { return boundsInParent().w; }
  double height() const { return boundsInParent().h; }

  // Art and text fields.
  const Art& art() const { return art_; }
  // While a jointed clip eases out of a jump (Label::easeIn), the pose it shows, written to
  // `scratch`; otherwise null, and the frame's pose stands.
  const Pose* easedPose(Pose& scratch) const;
  // The pose its rig shows now, eased or the frame's; the rest pose without a rig.
  Pose shownPose() const;
  // Eases from `from` into its frames' poses over `ticks` ticks: a figure that takes over
  // from another of the same bones.
  void easeFrom(const Pose& from, int ticks);
  void setArt(const Art& a) { art_ = a; }
  const std::string* text(std::string_view field) const;
  void setText(std::string_view field, std::string_view value);

  // Hit tests in design units. `shapeTest` tests shapes rather than bounds.
  bool hitTestPoint(Vec2 design, bool shapeTest, bool ignoreVisibility) const;
  Vec2 globalToLocal(Vec2 design) const;
  Vec2 localToGlobal(Vec2 local) const;

  // Fields reached by name. The base class has none.
  virtual FieldRef field(std::string_view name);
  double num(std::string_view name);  // 0 when unset or missing (missing is traced)
  bool setNum(std::string_view name, double v);

  // Behaviour.
  virtual void frameScript(int frame);  // default: the class cue sheet's row for `frame`
  virtual bool isButton() const { return false; }
  virtual void onRollOver() {}
  virtual void onRollOut() {}
  virtual void onClick() {}
  bool passThrough() const { return passThrough_ || def_->passThrough; }
  void setPassThrough(bool p) { passThrough_ = p; }

  // Per-frame handler bound to this clip; registering a key twice does nothing.
  template <class F>
  void addHandler(std::string_view key, F&& fn);
  void removeHandler(std::string_view key);
  bool hasHandler(std::string_view key) const;

  // Life cycle: between `startEveryFrame()` and the first tick off the tree.
  bool runsEveryFrame() const { return everyFrameId_ != 0; }

  // Runtime internals used by the stage.
  void advance() {
    if (playing_ && def_->frames > 1) enterFrame(frame_ >= def_->frames ? 1 : frame_ + 1);
  }
  bool hasPendingScript() const { return pending_; }
  void runPendingScript();
  std::uint64_t madeOnTick() const { return madeTick_; }
  int placementIndex() const { return placementIndex_; }

 protected:
  // The life cycle (docs/runtime.md, "Life cycle"). `built` runs once, right after the clip
  // is made and its placed children are built. `startEveryFrame` (usually at the end of the
  // script that builds the clip's record) registers the clip's per-frame handler: from then on
  // each tick's handler phase calls `everyFrame` while the clip is in the tree, and on the
  // first tick it is not, ends the handler and calls `leftTree` once, to clean up. Starting
  // twice does nothing.
  virtual void built() {}
  void startEveryFrame();
  virtual void everyFrame() {}
  virtual void leftTree() {}

 private:
  friend class Stage;
  struct HandlerKey {
    std::string key;
    std::uint64_t id;
  };
  int indexNamed(std::string_view name, std::uint32_t hash) const;  // -1 when none
  void childrenChanged() { nameIndexStale_ = true; }
  void buildNameIndex() const;
  std::uint64_t handlerId(std::string_view key) const;  // 0 when the key is not registered
  bool listsHandler(std::uint64_t id) const;
  void runEveryFrame();
  void gotoFrame(int frame, bool play);
  struct Leaving;
  void easeFromPredecessor(Clip& c, const Leaving& leaving) const;
  void gotoLabel(std::string_view label, bool play);
  void gotoScene(int frame, std::string_view scene, bool play);
  void enterFrame(int frame);
  void applyPlacements();
  void buildPlacement(int index);
  void applyKeys(Clip& c, const Placement& p);
  void holdKey(const Keyframe& k);
  void attach(const ClipRef& c, int index);
  void detachChild(int index);
  void forgetPlaced(Clip* c);

  // Fields a tick reads on every clip first, so that they share few cache lines.
  Stage* stage_;
  const ClassDef* def_;
  Clip* parent_ = nullptr;
  int frame_ = 1;
  int placementIndex_ = -1;
  bool playing_ = true;
  bool pending_ = true;
  bool fresh_ = true;  // frame 1 not run yet
  bool visible_ = true;
  bool passThrough_ = false;
  std::uint8_t overridden_ = 0;  // transform properties taken over by code
  int bone_ = -1;                // the parent's bone it sits on
  std::uint64_t madeTick_ = 0;
  std::uint64_t everyFrameId_ = 0;           // its every-frame handler; 0 when none
  mutable std::uint64_t inTreeVersion_ = 0;  // tree version `inTree_` was found at
  mutable bool inTree_ = false;
  double alpha_ = 1, x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0;
  std::vector<ClipRef> children_;
  std::vector<std::uint32_t> childHashes_;  // nameHash of each child's name, in child order
  // Over kLinearLookup children, positions of children by their names' hashes (open
  // addressing, -1 free), built on the first lookup after the children change.
  static constexpr std::size_t kLinearLookup = 12;
  mutable std::vector<int> nameIndex_;
  mutable bool nameIndexStale_ = true;
  std::vector<Clip*> placed_;  // live placed instance per placement, null when none
  Art art_;
  int easeTicks_ = 0;  // the pose ease after a jump, over ticks from easeTick_
  std::uint64_t easeTick_ = 0;
  Pose easeFrom_;

  std::string name_;
  std::uint32_t nameHash_ = nameHash("");
  std::vector<bool> spanActive_;
  std::vector<std::pair<std::string, std::string>> texts_;
  std::vector<HandlerKey> handlerKeys_;  // this clip's registered handlers, by key
};

}  // namespace qm::rt

#include "runtime/stage.h"

template <class F>
void qm::rt::Clip::addHandler(std::string_view key, F&& fn) {
  stage_->addHandler(*this, key, std::forward<F>(fn));
}
