#pragma once
// The runtime: owns the display tree, runs ticks, routes input, makes clips by class name.
#include <cstdint>
#include <functional>
#include <memory>
#include <memory_resource>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/class_library.h"
#include "runtime/geometry.h"
#include "runtime/ports.h"
#include "runtime/random.h"

namespace qm::rt {

class Clip;
struct Cue;
using ClipRef = std::shared_ptr<Clip>;
using CueFn = void (*)(Clip& self, const Cue& cue);

enum class Key { Back, Menu, Search, Text, Other };
struct KeyEvent {
  Key key = Key::Other;
  char32_t ch = 0;  // for Key::Text
};

// Pointer state in design units, as ticks read it.
struct PointerState {
  Vec2 pos;
  bool down = false;
  bool pressOnButton = false;  // the current press began on a visible button
  std::uint64_t pressCount = 0;
};

// Game-side listeners for root-level pointer presses and keys.
class InputListener {
 public:
  virtual ~InputListener() = default;
  virtual void pointerPressed() {}
  virtual void pointerReleased() {}
  virtual void key(const KeyEvent&) {}
  virtual void appActive(bool) {}  // the application became active (true) or went to the background
};

class Stage {
 public:
  explicit Stage(const ClassLibrary& library, Ports ports = {});
  Stage(const Stage&) = delete;
  Stage& operator=(const Stage&) = delete;
  ~Stage();

  // Makes a clip by class name; null (and a trace) for an unknown class.
  // Its frame 1 runs after the current script or handler returns.
  ClipRef make(std::string_view className);
  template <class T>
  std::shared_ptr<T> makeAs(std::string_view className) {
    return std::dynamic_pointer_cast<T>(make(className));
  }
  // Makes a clip object of class T (constructed from the stage, `def` and `args`) in the
  // stage's clip pool, so clips that come and go reuse their memory. Factories use it.
  template <class T, class... Args>
  std::shared_ptr<T> makeClip(const ClassDef& def, Args&&... args) {
    return std::allocate_shared<T>(std::pmr::polymorphic_allocator<T>(&clipPool_), *this, def,
                                   std::forward<Args>(args)...);
  }
  // Makes the root from a class and runs its frame 1.
  Clip& setRoot(std::string_view className);
  Clip* root() const { return root_.get(); }
  const ClassLibrary& library() const { return *library_; }

  // One tick: advance, handlers, scripts, end.
  void tick();
  std::uint64_t tickCount() const { return tick_; }
  bool inTick() const { return inTick_; }

  int frameRate() const { return frameRate_; }
  void setFrameRate(int fps);

  // Handlers. `last` handlers run after every other one (the root's loop). Each clip keeps
  // the keys of its own handlers, so registering and removing cost the same at any count.
  void addHandler(Clip& owner, std::string_view key, std::function<void()> fn, bool last = false);
  void removeHandler(Clip& owner, std::string_view key);
  bool hasHandler(const Clip& owner, std::string_view key) const;
  std::size_t handlerCount() const;
  // A clip's every-frame handler (Clip::startEveryFrame): a handler like the others.
  void startEveryFrame(Clip& owner);
  void endEveryFrame(Clip& owner);

  // Input, between ticks, in design units.
  void pointerMove(Vec2 p);
  void pointerDown(Vec2 p);
  void pointerUp(Vec2 p);
  void keyDown(const KeyEvent& e);
  void appActive(bool active);
  void setInputListener(InputListener* l) { listener_ = l; }
  // Told of every clip built, with its class; for counting builds under a trace. Empty: none.
  void setBuildObserver(std::function<void(const ClassDef&)> fn) { onBuild_ = std::move(fn); }
  const PointerState& pointer() const { return pointer_; }
  Clip* hoveredButton() const { return hovered_.lock().get(); }
  // The topmost visible clip under a point that takes pointer events, or null.
  Clip* clipAt(Vec2 p) const;
  // The button that takes an event at a point, or null.
  Clip* buttonAt(Vec2 p) const;

  // Ports and services.
  Ports& ports() { return ports_; }
  Random& random() { return random_; }
  bool tracing() const { return ports_.trace && ports_.trace->enabled(); }
  void trace(std::string_view line);
  void tracef(const char* fmt, ...) __attribute__((format(printf, 2, 3)));

  // Cue operations by op number (see runtime/cue.h).
  void setCueOp(int op, CueFn fn);
  CueFn cueOp(int op) const;

  // Clips built so far (by class name or by a placement).
  std::uint64_t clipsBuilt() const { return built_; }

  // Internals used by clips.
  ClipRef build(const ClassDef& def, bool queue);
  void noteScript() { ++scriptsRun_; }
  void queueNew(const ClipRef& c);
  void flushNew();
  void flushNewIfAny() {
    if (!newClips_.empty()) flushNew();
  }
  void bury(ClipRef c);
  bool enterGoto();
  void leaveGoto() { --gotoDepth_; }
  void runPendingTree(Clip& c);
  // Counts changes of the tree's shape, so that clips can keep what `inTree` found.
  std::uint64_t treeVersion() const { return treeVersion_; }
  void treeChanged() { ++treeVersion_; }

 private:
  // A registered handler; it is live while its owner lists its id.
  struct Handler {
    ClipRef owner;
    std::function<void()> fn;  // empty: the owner's every-frame handler
    std::uint64_t id = 0;
    std::uint64_t tick = 0;  // registered on this tick
    bool last = false;
  };
  void advanceTree(Clip& c);
  void enlist(Handler h);
  void handlerDropped();
  void runHandlers(std::vector<Handler>& list);
  void mergeHandlers();
  Clip* topmostAt(Clip& c, Vec2 p) const;
  void afterCallback();

  std::pmr::unsynchronized_pool_resource clipPool_;  // outlives every clip of the stage
  const ClassLibrary* library_;
  Ports ports_;
  Random random_;
  ClipRef root_;
  std::uint64_t tick_ = 0;
  bool inTick_ = false;
  bool inHandlers_ = false;
  int frameRate_ = 30;
  int gotoDepth_ = 0;
  bool flushing_ = false;
  std::uint64_t scriptsRun_ = 0;
  std::uint64_t built_ = 0;
  std::uint64_t treeVersion_ = 1;

  std::vector<Handler> handlers_, lastHandlers_, incoming_;
  std::uint64_t nextHandlerId_ = 1;
  bool handlersDropped_ = false;  // some entries are no longer live
  std::vector<ClipRef> newClips_;
  std::vector<ClipRef> graveyard_;
  std::vector<CueFn> cueOps_;

  InputListener* listener_ = nullptr;
  std::function<void(const ClassDef&)> onBuild_;
  PointerState pointer_;
  std::weak_ptr<Clip> hovered_, pressedButton_;
  bool pressSinceTick_ = false;
  bool releaseHeld_ = false;
};

}  // namespace qm::rt
