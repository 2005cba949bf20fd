// The spotlight, the camera (zoom, drag, follow, drift, clamp, ease) and the screen shake.
#include <cmath>

#include "core/game_root.h"
#include "core/gameplay/gameplay_loop.h"
#include "core/gameplay/level_access.h"

namespace qm::core {

namespace {

constexpr int kIntroScene = 31;

rt::Clip* sceneCam(const GameRoot& g) {
  rt::Clip* scene = runningScene(g);
  return scene ? scene->child("cam") : nullptr;
}

// Zoom from the width of the scene's camera frame; a frame of width 0 gives zoom 1.
double zoomFor(const rt::Clip* cam) {
  if (!cam) return 1;
  const double w = cam->width();
  if (!(w > 0) || !std::isfinite(w)) return 1;
  return 1 + (800 / w - 1) * 0.3;
}

}  // namespace

void GameplayLoop::spotlight(GameRoot& g) {
  if (!shadow_) return;
  bool target = false;
  rt::Vec2 to{};
  if (g.act == 1) {
    target = true;
    to = g.stage().pointer().pos;
  }
  if (g.anim == kIntroScene)
    if (rt::Clip* cam = sceneCam(g)) {
      rt::Clip* cnt = levelLayer(g);
      target = true;
      to = {cam->x() * g.zoomed + (cnt ? cnt->x() : 0), cam->y() * g.zoomed + (cnt ? cnt->y() : 0)};
    }
  if (target) {
    shadow_->setX(shadow_->x() + (to.x - shadow_->x()) * 0.2);
    shadow_->setY(shadow_->y() + (to.y - shadow_->y()) * 0.2);
    shadow_->setAlpha(0.75);
  } else if (shadow_->alpha() > 0) {
    shadow_->setAlpha(shadow_->alpha() - 0.05);
  }
}

void GameplayLoop::camera(GameRoot& g) {
  rt::Clip* cnt = levelLayer(g);
  if (!cnt) return;
  rt::Clip* cam = sceneCam(g);
  g.zoomed = (g.act == 2 && g.animGoTimer <= 0 && cam) ? zoomFor(cam) : 1.0;
  if (cnt->scaleX() != g.zoomed) cnt->setScaleX(g.zoomed);
  if (cnt->scaleY() != g.zoomed) cnt->setScaleY(g.zoomed);
  if (g.act == 1) drag(g);
  if (g.act == 2) follow(g, cam);
  drift(g);
  if (const Recording::Sample* s = rewindSample(g)) {  // the rewind's recorded view
    g.camSpeed = 1;
    g.sX = s->camX;
    g.sY = s->camY;
    g.zoomed = s->camS;
    cnt->setScaleX(g.zoomed);
    cnt->setScaleY(g.zoomed);
  }
  g.tracePt = "Cam ck 6";
  clampTarget(g);
  cnt->setX(cnt->x() + (g.sX - cnt->x()) * g.camSpeed);
  cnt->setY(cnt->y() + (g.sY - cnt->y()) * g.camSpeed);
}

void GameplayLoop::drag(GameRoot& g) {
  const rt::Vec2 p = g.stage().pointer().pos;
  if (g.lastMousePosiX == 0) {
    g.lastMousePosiX = p.x;
    g.lastMousePosiY = p.y;
  }
  if (g.pressed == 2) {
    g.pressedTimer = g.pressedTimer + 1;
    if (g.pressedTimer >= 2) {
      g.sX = g.sX + 2 * (p.x - g.lastMousePosiX);
      g.sY = g.sY + 2 * (p.y - g.lastMousePosiY);
    }
    g.lastMousePosiX = p.x;
    g.lastMousePosiY = p.y;
  } else {
    g.pressedTimer = 0;
  }
}

void GameplayLoop::follow(GameRoot& g, rt::Clip* cam) {
  if (g.animGoTimer > 0) {
    g.camSpeed = 0.02;
  } else {
    g.camWhat = "camBoxx";
    g.camSpeed = 0.3;
    if (rt::Clip* box = levelChild(g, "camBoxx"); box && cam) {
      box->setX(cam->x());
      box->setY(cam->y());
    }
  }
  rt::Clip* target = levelChild(g, g.camWhat);
  if (!target) return;
  // The visible area is centred on the design area's centre on every screen.
  g.sX = -(target->x() * g.zoomed) + rt::kDesignW / 2;
  g.sY = -(target->y() * g.zoomed) + rt::kDesignH / 2;
}

void GameplayLoop::drift(GameRoot& g) {
  if (!drift_) return;
  rt::Clip* x = drift_->child("boxx");
  rt::Clip* y = x ? x->child("boxx") : nullptr;
  const double f = g.act == 1 ? 0.05 : 2;
  if (x) g.sX = g.sX + f * x->x();
  if (y) g.sY = g.sY + f * y->y();
}

// The level's edges meet the visible area's (-adjust .. design size + adjust); the lower bound
// goes last, so a level narrower than the view sits with its right or bottom edge on the rim.
void GameplayLoop::clampTarget(GameRoot& g) {
  rt::Clip* limit = levelChild(g, "limit");
  const double w = limit ? limit->width() : 800, h = limit ? limit->height() : 450;
  const double minX = -(w * g.zoomed - rt::kDesignW - g.rd.adjustX);
  const double minY = -(h * g.zoomed - rt::kDesignH - g.rd.adjustY);
  if (g.sX > -g.rd.adjustX) g.sX = -g.rd.adjustX;
  if (g.sX < minX) g.sX = minX;
  if (g.sY > -g.rd.adjustY) g.sY = -g.rd.adjustY;
  if (g.sY < minY) g.sY = minY;
}

void GameplayLoop::shakeStep(GameRoot& g) {
  if (g.shakeConstant > 0) g.shake = g.shakeConstant;
  if (!(g.shake > 0)) return;
  rt::Clip* cnt = levelLayer(g);
  rt::Random& r = g.stage().random();
  const double s = g.shake;
  const double dx = (r.r() * s - s / 2) * g.slowmotion;
  const double dy = (r.r() * s - s / 2) * g.slowmotion;
  if (cnt) {
    cnt->setX(cnt->x() + dx);
    cnt->setY(cnt->y() + dy);
  }
  g.shake = g.shake - g.slowmotion;
}

}  // namespace qm::core
