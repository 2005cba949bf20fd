/*
 * Keeps a tree of clips, moves each along its class's timeline and works out transforms, poses,
 * bounds and hits from the result. Entering a frame updates the placed children first and then
 * marks the frame's script pending; runPendingScript clears the mark and runs it. children_ and
 * childHashes_ must be edited in step, and an edit also marks the name index stale and reports a
 * tree change to the stage, on which the cached inTree answer depends. placed_ holds raw pointers
 * to children built from placements, so a child that leaves has to be dropped there too.
 */
#include "runtime/clip.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "runtime/cue.h"
#include "runtime/stage.h"

namespace qm::rt {

namespace {
// A set bit in overridden_ means code has set that property, and the key frames then leave it
// alone.
enum : std::uint8_t { kOvX = 1, kOvY = 2, kOvSX = 4, kOvSY = 8, kOvRot = 16, kOvAlpha = 32 };

// Brings an angle into the range above -180 up to and including 180: 270 becomes -90, and -180
// becomes 180.
double normaliseRotation(double deg) {
  if (deg > -180 && deg <= 180) return deg;  // as fmod would leave it, without its cost
  double r = std::fmod(deg, 360.0);
  if (r > 180) r -= 360;
  if (r <= -180) r += 360;
  return r;
}
}  // namespace

Clip::Clip(Stage& stage, const ClassDef& def)
    : stage_(&stage), def_(&def), madeTick_(stage.tickCount()), art_(def.art) {
  // Both vectors run parallel to the class's placements. With all spans inactive, the first pass
  // of applyPlacements builds those that cover the current frame.
  if (!def.placements.empty()) {
    placed_.resize(def.placements.size());
    spanActive_.assign(def.placements.size(), false);
  }
}

Clip::~Clip() {
  // Children may outlive this clip through references held elsewhere, so their raw parent pointers
  // are cleared.
  for (ClipRef& c : children_) c->parent_ = nullptr;
  if (!children_.empty()) stage_->treeChanged();
}

Clip& Clip::root() const {
  return *stage_->root();
}

bool Clip::inTree() const {
  // The walk up the parents is made once per tree version; until the tree changes again the stored
  // answer stands.
  if (inTreeVersion_ == stage_->treeVersion()) return inTree_;
  const Clip* r = stage_->root();
  inTree_ = false;
  for (const Clip* p = this; p && !inTree_; p = p->parent_) inTree_ = p == r;
  inTreeVersion_ = stage_->treeVersion();
  return inTree_;
}

// ---- tree ----

void Clip::setName(std::string n) {
  name_ = std::move(n);
  nameHash_ = nameHash(name_);
  if (!parent_) return;
  // The parent holds its own copy of the hash for lookups, which would miss the new name if it
  // were not updated.
  const int i = parent_->childIndex(this);
  if (i >= 0) parent_->childHashes_[std::size_t(i)] = nameHash_;
  parent_->childrenChanged();
  stage_->treeChanged();
}

// Children bottom to top: of two children of one name, the lower is found first.
void Clip::buildNameIndex() const {
  // The table size is a power of two, so a mask can replace the modulo, and at least twice the
  // child count: 16 children get 32 slots, 20 get 64. Free slots therefore remain, and they are
  // what ends a probe.
  std::size_t size = 32;
  while (size < 2 * childHashes_.size()) size *= 2;
  nameIndex_.assign(size, -1);
  // Equal hashes start at the same slot and probe upwards, so inserting in child order puts the
  // lower child where a lookup meets it first.
  for (std::size_t c = 0; c < childHashes_.size(); ++c) {
    std::size_t i = childHashes_[c] & (size - 1);
    while (nameIndex_[i] >= 0) i = (i + 1) & (size - 1);
    nameIndex_[i] = static_cast<int>(c);
  }
  nameIndexStale_ = false;
}

int Clip::indexNamed(std::string_view n, std::uint32_t hash) const {
  const std::uint32_t* h = childHashes_.data();
  const std::size_t count = childHashes_.size();
  if (count <= kLinearLookup) {
    // The hash rules out nearly all other names cheaply; the name itself is still compared because
    // different names can share a hash.
    for (std::size_t i = 0; i < count; ++i)
      if (h[i] == hash && children_[i]->name_ == n) return static_cast<int>(i);
    return -1;
  }
  if (nameIndexStale_) buildNameIndex();
  const std::size_t mask = nameIndex_.size() - 1;
  // Probing wraps round the table's end and stops at the first free slot. That works because
  // entries are never removed singly: the index is rebuilt whole.
  for (std::size_t i = hash & mask; nameIndex_[i] >= 0; i = (i + 1) & mask) {
    const auto c = static_cast<std::size_t>(nameIndex_[i]);
    if (h[c] == hash && children_[c]->name_ == n) return static_cast<int>(c);
  }
  return -1;
}

Clip* Clip::childAt(int index) const {
  if (index < 0 || index >= numChildren()) return nullptr;
  return children_[static_cast<std::size_t>(index)].get();
}

int Clip::childIndex(const Clip* c) const {
  for (std::size_t i = 0; i < children_.size(); ++i)
    if (children_[i].get() == c) return static_cast<int>(i);
  return -1;
}

void Clip::forgetPlaced(Clip* c) {
  // A clip keeps its placement index after moving to another parent, where the number may belong
  // to a different child, so the slot is cleared only if it holds this very clip.
  const int pi = c->placementIndex_;
  if (pi >= 0 && pi < static_cast<int>(placed_.size()) && placed_[std::size_t(pi)] == c)
    placed_[std::size_t(pi)] = nullptr;
}

void Clip::attach(const ClipRef& clip, int index) {
  const ClipRef c = clip;  // `clip` may be an entry of the old parent's children
  // A bone number refers to the parent's rig and means nothing under a new parent. Attaching again
  // to the same parent keeps it.
  if (c->parent_ != this) c->bone_ = -1;
  if (c->parent_) {
    Clip* old = c->parent_;
    const int i = old->childIndex(c.get());
    if (i >= 0) {
      old->children_.erase(old->children_.begin() + i);
      old->childHashes_.erase(old->childHashes_.begin() + i);
      old->childrenChanged();
    }
    old->forgetPlaced(c.get());
    c->parent_ = nullptr;
  }
  // Clamped after the removal above, since under the same parent the count has just dropped. The
  // index counts positions without the clip: of A, B, C, attaching A at 1 gives B, A, C.
  index = std::clamp(index, 0, numChildren());
  children_.insert(children_.begin() + index, c);
  childHashes_.insert(childHashes_.begin() + index, c->nameHash_);
  childrenChanged();
  c->parent_ = this;
  stage_->treeChanged();
}

void Clip::addChild(const ClipRef& c) {
  // The huge index is clamped to the child count, which puts the clip on top.
  addChildAt(c, 1 << 30);
}

void Clip::addChildAt(const ClipRef& clip, int index) {
  const ClipRef c = clip;  // `clip` may be an entry of the old parent's children
  if (!c || c.get() == this) {
    stage_->trace("addChild: no clip");
    return;
  }
  // A cycle would make walks up the parents, such as worldMatrix, run without end.
  for (const Clip* p = this; p; p = p->parent_)
    if (p == c.get()) {
      stage_->trace("addChild: a clip cannot hold its own ancestor");
      return;
    }
  attach(c, index);
  // Only a clip whose first script has not run yet is queued; one that is merely moved does not
  // start over.
  if (c->fresh_ && c->pending_) stage_->queueNew(c);
}

void Clip::detachChild(int index) {
  // The local reference keeps the clip alive once its entry is erased, while its placement slot
  // and parent link are cleared, and then passes to the stage.
  ClipRef c = std::move(children_[static_cast<std::size_t>(index)]);
  children_.erase(children_.begin() + index);
  childHashes_.erase(childHashes_.begin() + index);
  childrenChanged();
  forgetPlaced(c.get());
  c->parent_ = nullptr;
  stage_->treeChanged();
  stage_->bury(std::move(c));
}

void Clip::removeChild(Clip* c) {
  const int i = childIndex(c);
  if (i < 0) {
    stage_->trace("removeChild: not a child");
    return;
  }
  detachChild(i);
}

void Clip::removeFromParent() {
  if (parent_) parent_->removeChild(this);
}

void Clip::setChildIndex(Clip* c, int index) {
  const int i = childIndex(c);
  if (i < 0) {
    stage_->trace("setChildIndex: not a child");
    return;
  }
  // Holds the clip while it is out of the list. As in attach, the new index counts positions after
  // the removal.
  ClipRef keep = children_[static_cast<std::size_t>(i)];
  children_.erase(children_.begin() + i);
  childHashes_.erase(childHashes_.begin() + i);
  index = std::clamp(index, 0, numChildren());
  childHashes_.insert(childHashes_.begin() + index, keep->nameHash_);
  children_.insert(children_.begin() + index, std::move(keep));
  childrenChanged();
  stage_->treeChanged();
}

// ---- timeline ----

std::string_view Clip::currentLabel() const {
  const Label* best = nullptr;
  // Labels may stand in any order; of several on one frame the one listed last wins. Before the
  // first label the result is empty.
  for (const Label& l : def_->labels)
    if (l.frame <= frame_ && (!best || l.frame >= best->frame)) best = &l;
  return best ? std::string_view(best->name) : std::string_view();
}

std::string_view Clip::currentScene() const {
  const SceneDef* best = nullptr;
  for (const SceneDef& s : def_->scenes)
    if (s.first <= frame_ && (!best || s.first >= best->first)) best = &s;
  return best ? std::string_view(best->name) : std::string_view();
}

int Clip::sceneFrame() const {
  // With scenes starting at 1 and 11, frame 15 is frame 5 of the second. Frames before any scene
  // count from 1.
  int first = 1;
  for (const SceneDef& s : def_->scenes)
    if (s.first <= frame_ && s.first > first) first = s.first;
  return frame_ - first + 1;
}

void Clip::runPendingScript() {
  if (!pending_) return;
  // Cleared before the script runs, so a goto, play or stop inside it does not run the same script
  // again.
  pending_ = false;
  fresh_ = false;
  if (!def_->make && def_->cues.empty()) return;  // a plain clip without a cue sheet: no script
  // The script may remove this clip from its parent; this reference keeps it alive until the
  // function returns.
  ClipRef keep = shared_from_this();
  stage_->noteScript();
  frameScript(frame_);
  stage_->flushNewIfAny();
}

void Clip::frameScript(int frame) {
  if (!def_->cues.empty()) runCues(*this, def_->cues, frame);
}

void Clip::enterFrame(int frame) {
  // The frame is set first because applyPlacements reads it. The script comes later, so it finds
  // the new frame's children in place.
  frame_ = frame;
  applyPlacements();
  pending_ = true;
}

void Clip::gotoFrame(int target, bool play) {
  // The current frame's script is not lost by jumping away: it runs first. It may itself move the
  // clip, so the target is compared with the frame only afterwards.
  if (pending_) runPendingScript();
  // The inner max keeps the upper bound from falling below 1, which clamp requires. In a clip of
  // 10 frames, 0 goes to 1 and 99 to 10.
  target = std::clamp(target, 1, std::max(1, def_->frames));
  // A goto to the frame already shown changes only the playing state; neither placements nor
  // script run again.
  if (target == frame_) {
    playing_ = play;
    return;
  }
  // When the stage refuses, the clip keeps its frame and playing state. Each accepted enterGoto
  // needs the leaveGoto at the end.
  if (!stage_->enterGoto()) {
    stage_->tracef("goto: nested too deep on %s", def_->name.c_str());
    return;
  }
  ClipRef keep = shared_from_this();
  playing_ = play;
  // A clip made on this tick, or whose first script has not run, takes the new pose at once. The
  // old pose has to be read before enterFrame changes frame_.
  if (art_.rig && !fresh_ && madeTick_ != stage_->tickCount())
    if (const int ticks = def_->easeInto(target)) easeFrom(shownPose(), ticks);
  enterFrame(target);
  runPendingScript();
  // Children made on this tick run their scripts before the goto returns, so the caller finds them
  // set up. Those scripts can change children_, hence an index and a fresh size check instead of
  // iterators.
  for (std::size_t i = 0; i < children_.size(); ++i) {
    Clip* c = children_[i].get();
    if (c->fresh_ && c->pending_ && c->madeTick_ == stage_->tickCount()) stage_->runPendingTree(*c);
  }
  stage_->leaveGoto();
}

void Clip::easeFrom(const Pose& from, int ticks) {
  easeFrom_ = from;
  easeTick_ = stage_->tickCount();
  // Zero or negative ticks switch the ease off, as easedPose treats 0 as no ease.
  easeTicks_ = std::max(ticks, 0);
}

Pose Clip::shownPose() const {
  if (!art_.rig) return {};
  Pose shown;
  const Pose* eased = easedPose(shown);
  return eased ? shown : poseAt(*art_.rig, frame_);
}

const Pose* Clip::easedPose(Pose& scratch) const {
  if (easeTicks_ == 0 || !art_.rig) return nullptr;
  // The tick of the jump already counts as step 1. With 4 ticks, t is 0.25, 0.5 and 0.75, smoothed
  // to about 0.16, 0.5 and 0.84, and on the fourth the frame's pose stands. An ease of 1 tick thus
  // has no visible step.
  const std::uint64_t step = stage_->tickCount() - easeTick_ + 1;
  if (step >= std::uint64_t(easeTicks_)) return nullptr;
  const double t = double(step) / easeTicks_;
  // The target is read from the current frame each time, so the ease follows a timeline that plays
  // on meanwhile.
  scratch = blendPoses(easeFrom_, poseAt(*art_.rig, frame_), t * t * (3 - 2 * t));
  return &scratch;
}

void Clip::gotoLabel(std::string_view label, bool play) {
  const int f = def_->labelFrame(label);
  // Frames count from 1, so 0 can stand for a missing label; the clip then stays as it is.
  if (f == 0) {
    stage_->tracef("goto: %s has no label \"%.*s\"", def_->name.c_str(),
                   static_cast<int>(label.size()), label.data());
    return;
  }
  gotoFrame(f, play);
}

void Clip::gotoScene(int frame, std::string_view scene, bool play) {
  // Frame 3 of a scene that starts at 11 is frame 13. A number past the scene's end runs on into
  // what follows, as gotoFrame clamps only to the whole timeline.
  for (const SceneDef& s : def_->scenes)
    if (s.name == scene) return gotoFrame(s.first + std::max(frame, 1) - 1, play);
  stage_->tracef("goto: %s has no scene \"%.*s\"", def_->name.c_str(),
                 static_cast<int>(scene.size()), scene.data());
}

void Clip::play() {
  // Running the waiting script first lets this call have the last word over a play or stop inside
  // it; stop() does the same.
  if (pending_) runPendingScript();
  playing_ = true;
}

void Clip::stop() {
  if (pending_) runPendingScript();
  playing_ = false;
}

// ---- placements ----

// The poses of the jointed clips a pass of the placements takes off, for a successor of the
// same name to ease from.
struct Clip::Leaving {
  // The pose is a copy, as the clip may be gone when a successor needs it. The bones pointer
  // identifies the skeleton by address.
  struct Figure {
    std::uint32_t nameHash;
    const Bone* bones;
    Pose pose;
  };
  std::array<Figure, 4> figures;
  std::size_t count = 0;
  void add(const Clip& c) {
    // Jointed clips beyond the fourth in one pass are not recorded, so nothing eases from them
    // once they are off.
    if (c.art_.rig && count < figures.size())
      figures[count++] = {c.nameHash_, c.art_.rig->bones.data(), c.shownPose()};
  }
};

void Clip::applyPlacements() {
  Leaving leaving;
  // Compares each span with its state after the last pass: entering builds the child, leaving
  // removes it, staying moves it along its keys. A child that code removed within its span leaves
  // a null slot and is not rebuilt until the span is entered again.
  for (std::size_t i = 0; i < placed_.size(); ++i) {
    const Placement& p = def_->placements[i];
    const bool in = frame_ >= p.from && frame_ <= p.to;
    Clip* inst = placed_[i];
    if (in && !spanActive_[i]) {
      if (inst) {
        leaving.add(*inst);
        removeChild(inst);
      }
      buildPlacement(static_cast<int>(i));
      if (Clip* built = placed_[i]; built && built->def_->easeIn > 0)
        easeFromPredecessor(*built, leaving);
    } else if (!in && spanActive_[i]) {
      if (inst) {
        // The pose has to be taken before removeChild, which gives up the parent's reference and,
        // through forgetPlaced, clears the slot.
        leaving.add(*inst);
        removeChild(inst);
      }
    } else if (in && inst) {
      applyKeys(*inst, p);
    }
    spanActive_[i] = in;
  }
}

// A predecessor taken off earlier in the pass, or a same-named sibling still here (taken off
// later in the pass, or staying).
void Clip::easeFromPredecessor(Clip& c, const Leaving& leaving) const {
  if (!c.art_.rig) return;
  // Figures match only if their rigs share the same stored bones; an equal copy at another address
  // does not count.
  const Bone* bones = c.art_.rig->bones.data();
  for (std::size_t i = 0; i < leaving.count; ++i)
    if (leaving.figures[i].nameHash == c.nameHash_ && leaving.figures[i].bones == bones)
      return c.easeFrom(leaving.figures[i].pose, c.def_->easeIn);
  for (const ClipRef& o : children_)
    if (o.get() != &c && o->nameHash_ == c.nameHash_ && o->art_.rig &&
        o->art_.rig->bones.data() == bones && o->name_ == c.name_)
      return c.easeFrom(o->shownPose(), c.def_->easeIn);
}

void Clip::buildPlacement(int index) {
  const Placement& p = def_->placements[static_cast<std::size_t>(index)];
  const ClassDef* def = stage_->library().find(p.className);
  if (!def) {
    stage_->tracef("placement: no class \"%s\" in %s", p.className.c_str(), def_->name.c_str());
    // An unknown class still yields an empty clip under the placement's name, so lookups by that
    // name find a child.
    def = &stage_->library().plain();
  }
  ClipRef c = stage_->build(*def, false);
  if (!c) return;
  // Set directly, since there is no parent to notify yet, and before attach, which copies the hash
  // into the parent's list.
  c->name_ = p.name;
  c->nameHash_ = nameHash(p.name);
  c->placementIndex_ = index;
  c->visible_ = p.visible;
  applyKeys(*c, p);
  // Clips added by code have index -1 and are passed over. With children from placement 0, from
  // code and from placement 3, a child of placement 2 goes in at 1, right above placement 0 and
  // below the code's clip. With no lower placement it goes to the bottom.
  int at = 0;  // just above the highest placed sibling with a lower placement index
  for (int i = numChildren() - 1; i >= 0; --i) {
    const int pi = children_[static_cast<std::size_t>(i)]->placementIndex_;
    if (pi >= 0 && pi < index) {
      at = i + 1;
      break;
    }
  }
  attach(c, at);
  // Has to follow attach, which resets the bone of a clip new to this parent.
  c->bone_ = p.bone;
  placed_[static_cast<std::size_t>(index)] = c.get();
}

void Clip::applyKeys(Clip& c, const Placement& p) {
  if (p.keys.empty()) return;
  if (p.keys.size() == 1) return c.holdKey(p.keys.front());
  auto keyFrame = [&p](const Keyframe& k) { return k.frame == 0 ? p.from : k.frame; };
  const Keyframe* a = &p.keys.front();
  const Keyframe* b = a;
  // Finds the last key at or before the frame and the first at or after it, which needs the keys
  // in frame order. Ahead of the first key or past the last, both are the same key and its values
  // hold.
  for (const Keyframe& k : p.keys) {
    if (keyFrame(k) <= frame_) a = &k;
    if (keyFrame(k) >= frame_) {
      b = &k;
      break;
    }
    b = &k;
  }
  double t = 0;
  const int fa = keyFrame(*a), fb = keyFrame(*b);
  // The test avoids dividing by zero when both ends are one key. Keys at frames 10 and 20 with x 0
  // and 100 give t 0.5 and x 50 at frame 15.
  if (fb > fa) t = std::clamp(double(frame_ - fa) / double(fb - fa), 0.0, 1.0);
  auto mix = [t](double u, double v) { return u + (v - u) * t; };
  if (!(c.overridden_ & kOvX)) c.x_ = mix(a->x, b->x);
  if (!(c.overridden_ & kOvY)) c.y_ = mix(a->y, b->y);
  if (!(c.overridden_ & kOvSX)) c.scaleX_ = mix(a->scaleX, b->scaleX);
  if (!(c.overridden_ & kOvSY)) c.scaleY_ = mix(a->scaleY, b->scaleY);
  // Mixed before it is normalised, so keys of 170 and 190 turn through 180 by 20 degrees and end
  // at -170, not the long way round.
  if (!(c.overridden_ & kOvRot)) c.rotation_ = normaliseRotation(mix(a->rotation, b->rotation));
  if (!(c.overridden_ & kOvAlpha)) c.alpha_ = mix(a->alpha, b->alpha);
}

// One key frame: the values stand as they are (what mixing a key with itself gives).
void Clip::holdKey(const Keyframe& k) {
  if (!(overridden_ & kOvX)) x_ = k.x;
  if (!(overridden_ & kOvY)) y_ = k.y;
  if (!(overridden_ & kOvSX)) scaleX_ = k.scaleX;
  if (!(overridden_ & kOvSY)) scaleY_ = k.scaleY;
  if (!(overridden_ & kOvRot)) rotation_ = normaliseRotation(k.rotation);
  if (!(overridden_ & kOvAlpha)) alpha_ = k.alpha;
}

// ---- display ----

#define RT_SETTER(fn, member, bit)                                                \
  void Clip::fn(double v) {                                                       \
    if (!std::isfinite(v)) {                                                      \
      stage_->tracef(#fn ": non-finite value on %s ignored", def_->name.c_str()); \
      return;                                                                     \
    }                                                                             \
    member = v;                                                                   \
    overridden_ |= bit;                                                           \
  }
// A refused value leaves the property with the timeline. An accepted one sets its bit even if it
// equals the old value, and later keys no longer touch it.
RT_SETTER(setX, x_, kOvX)
RT_SETTER(setY, y_, kOvY)
RT_SETTER(setScaleX, scaleX_, kOvSX)
RT_SETTER(setScaleY, scaleY_, kOvSY)
RT_SETTER(setAlpha, alpha_, kOvAlpha)
#undef RT_SETTER

void Clip::setRotation(double deg) {
  if (!std::isfinite(deg)) {
    stage_->tracef("setRotation: non-finite value on %s ignored", def_->name.c_str());
    return;
  }
  // The getter returns the normalised angle, so setting 270 reads back as -90.
  rotation_ = normaliseRotation(deg);
  overridden_ |= kOvRot;
}

Affine Clip::localMatrix() const {
  const Affine own = Affine::fromTransform(x_, y_, scaleX_, scaleY_, rotation_);
  // A clip on a bone applies its own transform first and then the bone's, taken from the parent's
  // eased pose while there is one, so it stays with the figure as shown.
  if (bone_ < 0 || !parent_ || !parent_->art_.rig) return own;
  Pose scratch;
  const Pose* eased = parent_->easedPose(scratch);
  const Rig& rig = *parent_->art_.rig;
  return (eased ? boneMatrix(rig, *eased, bone_) : boneMatrix(rig, parent_->frame_, bone_)) * own;
}

Affine Clip::worldMatrix() const {
  // For a clip off the tree this ends at its topmost ancestor rather than the stage's root.
  return parent_ ? parent_->worldMatrix() * localMatrix() : localMatrix();
}

Rect Clip::boundsInParent() const {
  Rect local;
  Pose scratch;
  bool any = artBounds(art_, frame_, local, easedPose(scratch));
  for (const ClipRef& c : children_) {
    const Rect r = c->boundsInParent();
    if (r.w <= 0 && r.h <= 0 && !artBounds(c->art_, c->frame_, local, c->easedPose(scratch)))
      continue;
    local = unite(local, r, any);
    any = true;
  }
  // With nothing to measure, the result is a rectangle of no size at the clip's position.
  if (!any) return {x_, y_, 0, 0};
  return transformRect(localMatrix(), local);
}

const std::string* Clip::text(std::string_view field) const {
  for (const auto& [k, v] : texts_)
    if (k == field) return &v;
  return nullptr;
}

void Clip::setText(std::string_view field, std::string_view value) {
  for (auto& [k, v] : texts_)
    if (k == field) {
      v.assign(value);
      return;
    }
  // Adding a field can move the stored strings, so a pointer from text() must not be kept across
  // this call.
  texts_.emplace_back(std::string(field), std::string(value));
}

Vec2 Clip::globalToLocal(Vec2 design) const {
  Affine inv;
  // A zero scale, for one, leaves no inverse, and the result is then the origin.
  if (!worldMatrix().invert(inv)) return {0, 0};
  return inv.apply(design);
}

Vec2 Clip::localToGlobal(Vec2 local) const {
  return worldMatrix().apply(local);
}

namespace {
bool hitLocal(const Clip& c, Vec2 local, bool shapeTest, bool ignoreVisibility) {
  Pose scratch;
  if (artHit(c.art(), c.currentFrame(), local, shapeTest, c.easedPose(scratch))) return true;
  for (const ClipRef& ch : c.children()) {
    // Skipping a hidden child skips its whole subtree.
    if (!ignoreVisibility && !ch->visible()) continue;
    Affine inv;
    // The point is carried down one level at a time into each child's own coordinates; a child
    // squashed to nothing cannot be hit.
    if (!ch->localMatrix().invert(inv)) continue;
    if (hitLocal(*ch, inv.apply(local), shapeTest, ignoreVisibility)) return true;
  }
  return false;
}
}  // namespace

bool Clip::hitTestPoint(Vec2 design, bool shapeTest, bool ignoreVisibility) const {
  // Looks at this clip's own flag, and hitLocal at those of its descendants; a hidden ancestor
  // does not prevent a hit.
  if (!ignoreVisibility && !visible_) return false;
  if (!std::isfinite(design.x) || !std::isfinite(design.y)) return false;
  return hitLocal(*this, globalToLocal(design), shapeTest, ignoreVisibility);
}

// ---- fields ----

FieldRef Clip::field(std::string_view) {
  return {};
}

double Clip::num(std::string_view n) {
  const FieldRef f = field(n);
  if (Num* v = f.num()) return v->value();
  // A flag reads as 1 or 0. A field that exists but is neither number nor flag gives 0 without a
  // trace.
  if (OptFlag* b = f.flag()) return b->value ? 1 : 0;
  if (!f) stage_->tracef("field: %s has no \"%.*s\"", def_->name.c_str(), int(n.size()), n.data());
  return 0;
}

bool Clip::setNum(std::string_view n, double v) {
  const FieldRef f = field(n);
  // Only numbers can be written here, although num() also reads flags.
  if (Num* p = f.num()) {
    *p = v;
    return true;
  }
  stage_->tracef("field: %s has no number \"%.*s\"", def_->name.c_str(), int(n.size()), n.data());
  return false;
}

// ---- handlers and the life cycle ----

void Clip::removeHandler(std::string_view key) {
  stage_->removeHandler(*this, key);
}

bool Clip::hasHandler(std::string_view key) const {
  return handlerId(key) != 0;
}

std::uint64_t Clip::handlerId(std::string_view key) const {
  for (const HandlerKey& h : handlerKeys_)
    if (h.key == key) return h.id;
  return 0;
}

bool Clip::listsHandler(std::uint64_t id) const {
  // The per-frame handler's id is kept apart from the keyed ones, so both places are searched.
  if (id == everyFrameId_) return true;
  for (const HandlerKey& h : handlerKeys_)
    if (h.id == id) return true;
  return false;
}

void Clip::startEveryFrame() {
  stage_->startEveryFrame(*this);
}

void Clip::runEveryFrame() {
  // Leaving the tree is noticed here, not at removal, so a clip put back before its next run
  // carries on without leftTree. Removing an ancestor counts as leaving too.
  if (inTree()) return everyFrame();
  stage_->endEveryFrame(*this);
  leftTree();
}

}  // namespace qm::rt
