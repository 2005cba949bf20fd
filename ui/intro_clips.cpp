/*
 * Four clips that wake on set frames of their timelines. The splash and the pointer make their
 * record before they start the every-frame hook, which reads it unchecked, and drop it on leaving
 * the tree. The branding clip listens to its own hit area and opens its link through the root. The
 * pointer reads the root's scene, frame and press state to decide when it shows.
 */
#include "ui/intro_clips.h"

#include <algorithm>

#include "content/links.h"
#include "content/root_places.h"
#include "core/game_root.h"

namespace qm::ui {

namespace r = content::root;

namespace {
constexpr int kSplashShakeFrame = 37, kSplashEnd = 215;
constexpr double kSplashShake = 25, kSplashReturn = 0.2;
}  // namespace

void Splash::frameScript(int frame) {
  if (frame == 1) {
    allVars.emplace(Record{});
    startEveryFrame();
  } else if (frame == kSplashShakeFrame) {
    if (allVars) allVars->shake = kSplashShake;
  } else if (frame == kSplashEnd) {
    core::gameRoot(*this).play();  // the root waits on frame 19
    stop();
  }
}

void Splash::everyFrame() {
  Record& v = *allVars;
  // Each jolt adds to the last position, so the clip wanders while shake runs down from 25 to 0.
  // Then each frame covers a fifth of the way back to (sx, sy): 10 away becomes 8, then 6.4.
  if (v.shake > 0) {
    rt::Random& random = stage().random();
    setX(x() + random.r() * v.shake - v.shake / 2);
    setY(y() + random.r() * v.shake - v.shake / 2);
    v.shake -= 1;
  } else {
    setX(x() + (v.sx - x()) * kSplashReturn);
    setY(y() + (v.sy - y()) * kSplashReturn);
  }
}

void Branding::frameScript(int frame) {
  if (frame != 1) return;
  address_ = content::kCatalogueLink;
  if (auto* bt = childAs<HitArea>("bt")) bt->listen(this);
}

void Branding::btClick() {
  core::gameRoot(*this).openLink(address_);
}

void LoadingScreen::frameScript(int frame) {
  if (frame != 1) return;
  rt::Clip* fall = child("dudeFall");
  if (rt::Clip* pictures = fall ? fall->child("boxx") : nullptr)
    pictures->gotoAndStop(1 + rt::nearest(4 * stage().random().r()));
}

void Pointer::frameScript(int frame) {
  if (frame == 1) {
    setVisible(false);
  } else if (frame == 2) {
    // The record starts with visible true, which matches the setVisible(true) below; everyFrame
    // acts only when the two states differ.
    aa.emplace(Record{});
    setPassThrough(true);
    setVisible(true);
    stop();
    startEveryFrame();
  }
}

bool Pointer::shouldShow() const {
  const core::GameRoot& root = core::gameRoot(*this);
  if (root.inScene(r::kScene1))
    return root.currentFrame() >= r::kMainMenu && root.currentFrame() != r::kLoading;
  if (root.inScene(r::kScene2)) return !(root.act == 2 && root.animGoTimer > 0);
  return true;
}

void Pointer::everyFrame() {
  core::GameRoot& root = core::gameRoot(*this);
  if (const bool show = shouldShow(); show != aa->visible) {
    aa->visible = show;
    setVisible(show);
  }
  const rt::Vec2 p = stage().pointer().pos;
  const rt::ScreenFit& rd = root.rd;
  aa->sx = std::clamp(p.x, -rd.adjustX, rt::kDesignW + rd.adjustX);
  aa->sy = std::clamp(p.y, -rd.adjustY, rt::kDesignH + rd.adjustY);
  setX(aa->sx);
  setY(aa->sy);
  if (root.pressed == 2 && !systemPointerHidden_) {
    systemPointerHidden_ = true;
    if (rt::AppPort* app = root.app()) app->hideSystemPointer(true);
  }
  // Moved to the last index every frame, so a sibling added later does not stay above it.
  if (rt::Clip* p0 = parent()) p0->setChildIndex(this, p0->numChildren() - 1);
}

}  // namespace qm::ui
