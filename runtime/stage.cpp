/*
 * Drives a display tree of clips by ticks and routes input into it. A tick runs the clips still
 * queued, advances the tree, runs the handlers, then runs pending scripts. A handler entry is live
 * while its owner lists its id: removal takes the id away first, and mergeHandlers erases the
 * entry once no handler phase is running. Removed clips stay in a graveyard until the tick or an
 * outside callback ends, because the tree walks and input code hold raw pointers.
 */
#include "runtime/stage.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

#include "runtime/clip.h"

namespace qm::rt {

Stage::Stage(const ClassLibrary& library, Ports ports) : library_(&library), ports_(ports) {
  cueOps_.assign(256, nullptr);
  handlers_.reserve(64);
  lastHandlers_.reserve(4);
  incoming_.reserve(16);
  newClips_.reserve(64);
  graveyard_.reserve(64);
}

Stage::~Stage() {
  // Handlers hold their clips; drop them before the tree.
  handlers_.clear();
  lastHandlers_.clear();
  incoming_.clear();
  newClips_.clear();
  graveyard_.clear();
  root_.reset();
}

ClipRef Stage::build(const ClassDef& def, bool queue) {
  // A factory may return null, and then nothing is counted or reported. A caller that passes false
  // for `queue` runs the pending scripts itself, as setRoot does.
  ClipRef c = def.make ? def.make(*this, def) : makeClip<Clip>(def);
  if (!c) return nullptr;
  ++built_;
  if (onBuild_) onBuild_(def);
  c->applyPlacements();
  c->built();
  if (queue) queueNew(c);
  return c;
}

ClipRef Stage::make(std::string_view className) {
  const ClassDef* def = library_->find(className);
  if (!def) {
    tracef("make: no class \"%.*s\"", static_cast<int>(className.size()), className.data());
    return nullptr;
  }
  return build(*def, true);
}

Clip& Stage::setRoot(std::string_view className) {
  const ClassDef* def = library_->find(className);
  if (!def) {
    tracef("setRoot: no class \"%.*s\"", static_cast<int>(className.size()), className.data());
    def = &library_->plain();
  }
  root_ = build(*def, false);
  treeChanged();
  runPendingTree(*root_);
  flushNew();
  return *root_;
}

void Stage::setFrameRate(int fps) {
  frameRate_ = fps;
  if (ports_.app) ports_.app->setFrameRate(fps);
}

// ---- the tick ----

void Stage::tick() {
  flushNew();  // clips made outside any script, handler or callback run their frame 1 first
  // Handlers are stamped with this number: one added between ticks 5 and 6 carries 5 and runs on
  // tick 6; one added after this line on tick 6 waits for tick 7.
  ++tick_;
  inTick_ = true;
  if (root_) advanceTree(*root_);
  inHandlers_ = true;
  runHandlers(handlers_);
  runHandlers(lastHandlers_);
  inHandlers_ = false;
  mergeHandlers();
  if (root_) runPendingTree(*root_);
  flushNew();
  inTick_ = false;
  if (releaseHeld_) {  // a release that came with its press, held back one tick
    releaseHeld_ = false;
    // When press and release both came before this tick, its handlers and scripts have by now seen
    // `down` true for one whole tick.
    pointer_.down = false;
    if (listener_) listener_->pointerReleased();
    flushNew();
  }
  pressSinceTick_ = false;
  graveyard_.clear();
}

// Visits children bottom to top while the list may change under the visitor.
template <class F>
static void forChildren(Clip& c, F&& visit) {
  const auto& kids = c.children();
  for (std::size_t i = 0; i < kids.size();) {
    Clip* ch = kids[i].get();
    visit(*ch);
    // If the child moved, the walk goes on after its new place; if it alone was removed, `i`
    // already points at its successor. With A, B, C, removing A while visiting B puts B at 0, so C
    // at 1 comes next.
    if (i < kids.size() && kids[i].get() == ch) {
      ++i;
    } else {
      const int j = c.childIndex(ch);
      if (j >= 0) i = static_cast<std::size_t>(j) + 1;
    }
  }
}

void Stage::advanceTree(Clip& c) {
  if (c.madeOnTick() != tick_) c.advance();
  forChildren(c, [this](Clip& ch) { advanceTree(ch); });
}

void Stage::runPendingTree(Clip& c) {
  const std::uint64_t before = scriptsRun_;
  if (c.hasPendingScript()) {
    c.runPendingScript();  // keeps the clip alive while it runs
    if (!c.inTree()) return;
  }
  forChildren(c, [this, &c, before](Clip& ch) {
    // A script that has run since entry may have removed `c`, and then its remaining children are
    // skipped. An unchanged count spares the inTree call.
    if (scriptsRun_ != before && !c.inTree()) return;
    runPendingTree(ch);
  });
}

void Stage::runHandlers(std::vector<Handler>& list) {
  const std::size_t n = list.size();
  for (std::size_t i = 0; i < n; ++i) {
    Handler& h = list[i];  // the list does not grow during the phase; the entry holds its clip
    if (h.tick == tick_) continue;
    // Every entry is live when the phase starts; one may have been dropped since.
    if (handlersDropped_ && !h.owner->listsHandler(h.id)) continue;
    if (h.fn)
      h.fn();
    else
      h.owner->runEveryFrame();
    flushNewIfAny();
  }
}

void Stage::mergeHandlers() {
  if (handlersDropped_) {
    handlersDropped_ = false;
    auto dropped = [](const Handler& h) { return !h.owner->listsHandler(h.id); };
    std::erase_if(handlers_, dropped);
    std::erase_if(lastHandlers_, dropped);
    std::erase_if(incoming_, dropped);
  }
  for (Handler& h : incoming_) (h.last ? lastHandlers_ : handlers_).push_back(std::move(h));
  incoming_.clear();
}

// ---- handlers ----

void Stage::enlist(Handler h) {
  // Pushing onto a list that is being run could move its entries from under the reference
  // runHandlers holds.
  if (inHandlers_)
    incoming_.push_back(std::move(h));
  else
    (h.last ? lastHandlers_ : handlers_).push_back(std::move(h));
}

// Drops the entries that are no longer live: at once between handler phases, so a removed
// handler lets go of its clip; after the phase during one.
void Stage::handlerDropped() {
  handlersDropped_ = true;
  // Erasing during a phase could destroy the very function that is running.
  if (!inHandlers_) mergeHandlers();
}

void Stage::addHandler(Clip& owner, std::string_view key, std::function<void()> fn, bool last) {
  // A key already in use keeps its first function; the new one is discarded.
  if (owner.handlerId(key) != 0) return;
  // Ids are not reused, so when a key is removed and added again within one phase, the old entry
  // stays dead.
  const std::uint64_t id = nextHandlerId_++;
  owner.handlerKeys_.push_back({std::string(key), id});
  enlist({owner.shared_from_this(), std::move(fn), id, tick_, last});
}

void Stage::removeHandler(Clip& owner, std::string_view key) {
  auto& keys = owner.handlerKeys_;
  const auto it = std::find_if(keys.begin(), keys.end(), [key](auto& k) { return k.key == key; });
  if (it == keys.end()) return;
  // The key goes first, since handlerDropped may merge at once and liveness is read from the
  // owner's list.
  keys.erase(it);
  handlerDropped();
}

bool Stage::hasHandler(const Clip& owner, std::string_view key) const {
  return owner.handlerId(key) != 0;
}

void Stage::startEveryFrame(Clip& owner) {
  if (owner.everyFrameId_ != 0) return;
  owner.everyFrameId_ = nextHandlerId_++;
  enlist({owner.shared_from_this(), nullptr, owner.everyFrameId_, tick_, false});
}

void Stage::endEveryFrame(Clip& owner) {
  if (owner.everyFrameId_ == 0) return;
  owner.everyFrameId_ = 0;
  handlerDropped();
}

std::size_t Stage::handlerCount() const {
  std::size_t n = 0;
  for (const auto* list : {&handlers_, &lastHandlers_, &incoming_})
    for (const Handler& h : *list) n += h.owner->listsHandler(h.id) ? 1 : 0;
  return n;
}

// ---- clips made by code, removed clips ----

void Stage::queueNew(const ClipRef& c) {
  newClips_.push_back(c);
}

void Stage::flushNew() {
  // A script run below may lead back here; the nested call returns, and the outer loop, which
  // rereads the size, takes the clips it queued.
  if (flushing_) return;
  flushing_ = true;
  for (std::size_t i = 0; i < newClips_.size(); ++i) {
    ClipRef c = newClips_[i];
    // A clip not yet attached leaves the queue unrun; the tick's own runPendingTree can still
    // reach it once it is in the tree.
    if (c->hasPendingScript() && c->fresh_ && c->inTree()) runPendingTree(*c);
  }
  newClips_.clear();
  flushing_ = false;
}

void Stage::bury(ClipRef c) {
  graveyard_.push_back(std::move(c));
}

bool Stage::enterGoto() {
  // At most 64 gotos nest. Only a true result raises the depth, and it must be matched by
  // leaveGoto.
  if (gotoDepth_ >= 64) return false;
  ++gotoDepth_;
  return true;
}

// ---- input ----

Clip* Stage::topmostAt(Clip& c, Vec2 p) const {
  if (!c.visible() || c.passThrough()) return nullptr;
  const auto& kids = c.children();
  for (std::size_t i = kids.size(); i-- > 0;)
    if (Clip* hit = topmostAt(*kids[i], p)) return hit;
  Pose scratch;
  if (!c.art().shapes.empty() &&
      artHit(c.art(), c.currentFrame(), c.globalToLocal(p), true, c.easedPose(scratch)))
    return &c;
  return nullptr;
}

Clip* Stage::clipAt(Vec2 p) const {
  return root_ ? topmostAt(*root_, p) : nullptr;
}

Clip* Stage::buttonAt(Vec2 p) const {
  // Only the topmost clip and its ancestors are searched, so a plain clip lying over a button from
  // another branch blocks it.
  for (Clip* c = clipAt(p); c; c = c->parent())
    if (c->isButton()) return c;
  return nullptr;
}

void Stage::afterCallback() {
  flushNew();
  if (!inTick_) graveyard_.clear();
}

void Stage::pointerMove(Vec2 p) {
  pointer_.pos = p;
  Clip* b = buttonAt(p);
  ClipRef cur = hovered_.lock();
  if (b != cur.get()) {
    if (cur && cur->inTree()) cur->onRollOut();
    if (b) {
      hovered_ = b->shared_from_this();
      b->onRollOver();
    } else {
      hovered_.reset();
    }
  }
  afterCallback();
}

void Stage::pointerDown(Vec2 p) {
  pointerMove(p);
  Clip* b = buttonAt(p);
  pointer_.down = true;
  pointer_.pressOnButton = b != nullptr;
  ++pointer_.pressCount;
  pressSinceTick_ = true;
  // A second press before the tick cancels the first one's held release, so `down` stays true
  // across both.
  releaseHeld_ = false;
  if (b)
    pressedButton_ = b->shared_from_this();
  else
    pressedButton_.reset();
  if (listener_) listener_->pointerPressed();
  afterCallback();
}

void Stage::pointerUp(Vec2 p) {
  pointer_.pos = p;
  Clip* b = buttonAt(p);
  ClipRef pressed = pressedButton_.lock();
  pressedButton_.reset();
  // A click needs press and release on the same button, and comes at once even when the release
  // itself is held for the tick.
  if (b && pressed.get() == b) b->onClick();
  if (pressSinceTick_) {
    releaseHeld_ = true;
  } else {
    pointer_.down = false;
    if (listener_) listener_->pointerReleased();
  }
  afterCallback();
}

void Stage::keyDown(const KeyEvent& e) {
  if (listener_) listener_->key(e);
  afterCallback();
}

void Stage::appActive(bool active) {
  if (listener_) listener_->appActive(active);
  afterCallback();
}

// ---- services ----

void Stage::trace(std::string_view line) {
  if (tracing()) ports_.trace->write(line);
}

void Stage::tracef(const char* fmt, ...) {
  if (!tracing()) return;
  char buf[512];
  va_list args;
  va_start(args, fmt);
  std::vsnprintf(buf, sizeof buf, fmt, args);
  va_end(args);
  ports_.trace->write(buf);
}

void Stage::setCueOp(int op, CueFn fn) {
  if (op >= 0 && op < static_cast<int>(cueOps_.size())) cueOps_[static_cast<std::size_t>(op)] = fn;
}

CueFn Stage::cueOp(int op) const {
  // Null stands for an op out of range as well as one with no function set.
  if (op < 0 || op >= static_cast<int>(cueOps_.size())) return nullptr;
  return cueOps_[static_cast<std::size_t>(op)];
}

}  // namespace qm::rt
