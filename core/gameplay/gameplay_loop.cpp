/*
 * Runs the level one frame at a time and holds the clips it works on between attach and detach.
 * Each run does the music and rewind first, then, unless paused, picking, scene swaps, the
 * walk-off, hotspots and the camera, with the shake last so that it offsets the eased camera
 * position. The root's fields carry state between sections; tracePt names the section under way.
 */
#include "core/gameplay/gameplay_loop.h"

#include <cstdio>

#include "core/game_root.h"
#include "core/gameplay/cue_operations.h"
#include "core/gameplay/level_access.h"
#include "core/gameplay/scene_container.h"

namespace qm::core {

namespace {
constexpr int kBannerMenu = 5;
}

void GameplayLoop::attach(GameRoot& g) {
  // Runs before the level is looked up, so a failed attach leaves no clips of an earlier level.
  detach();
  rt::Clip* lvl = levelClip(g);
  if (!lvl) return;
  // Owning the level keeps its address from being reused, so the pointer comparison in
  // stillInGameplay can tell a rebuilt level from this one.
  level_ = lvl->shared_from_this();
  char name[16];
  for (int n = 1; n < ObjectRecord::kSize; ++n) {
    std::snprintf(name, sizeof name, "obOver_%d", n);
    hotspots_[std::size_t(n)] = lvl->childRef(name);
    shown_[std::size_t(n)] = hotspots_[std::size_t(n)] && hotspots_[std::size_t(n)]->visible();
  }
  auto keep = [&g](std::string_view path) {
    rt::Clip* c = interrChild(g, path);
    return c ? c->shared_from_this() : nullptr;
  };
  hoverLabel_ = keep("gameplay.obOver");
  comboBar_ = keep("gameplay.combo");
  tuto_ = keep("tuto");
  fx_ = keep("fx");
  shadow_ = keep("shadow");
  drift_ = keep("moveBoxx");
}

void GameplayLoop::detach() {
  hotspots_.fill(nullptr);
  level_ = hoverLabel_ = comboBar_ = tuto_ = fx_ = shadow_ = drift_ = nullptr;
}

bool GameplayLoop::stillInGameplay(const GameRoot& g) const {
  return g.hasHandler(kGameplayHandler) && levelClip(g) == level_.get();
}

void GameplayLoop::run(GameRoot& g) {
  markerCheck(g);
  musicFadeIn(g);
  rewindPlayback(g);
  // The fade and rewind above run even while paused. This test is repeated after steps that may
  // leave gameplay or replace the level, because the sections below use the attached clips.
  if (!stillInGameplay(g) || g.pausedd != 1) return;
  recording(g);
  g.tracePt = "Anims";
  pickTimerAndSwap(g);
  if (!stillInGameplay(g)) return;
  walkOff(g);
  tutorialTriggers(g);
  g.tracePt = "Interr / Gameplay / Over ob";
  showHover(g);
  takeTap(g);
  if (!stillInGameplay(g)) return;
  hotspotVisibility(g);
  comboBar(g);
  if (!stillInGameplay(g)) return;
  spotlight(g);
  g.tracePt = "Cam";
  camera(g);
  g.tracePt = "Shake";
  shakeStep(g);
  g.tracePt = "End";
}

void GameplayLoop::markerCheck(GameRoot& g) {
  // A marker other than "End" means the previous run stopped partway, which includes an ordinary
  // jump out after picking.
  if (g.tracePt != "End") g.stage().tracef("Error : %s", g.tracePt.c_str());
  g.tracePt = "End";
}

void GameplayLoop::musicFadeIn(GameRoot& g) {
  // From the loading screen's 0.15, full volume takes about 17 runs.
  if (g.muzVolum < 1) g.muzVolum = g.muzVolum + 0.05;
}

void GameplayLoop::pickTimerAndSwap(GameRoot& g) {
  if (g.act == 2 && g.animGoTimer > 0) {
    g.animGoTimer = g.animGoTimer - 1;
    if (g.animGoTimer == 0) {
      // The combo is cleared as the countdown reaches 0, and the new anim then differs from
      // animMem, so the scene is swapped in this same run.
      clearCombo(g);
      g.anim = g.animGo;
      g.changeMenu(kBannerMenu);
    }
  }
  if (g.anim != g.animMem) swapScene(g);
}

void GameplayLoop::swapScene(GameRoot& g) {
  // Recorded before anything can fail, so a scene that cannot be made is not tried again every
  // frame.
  g.animMem = g.anim;
  SceneContainer* anims = sceneContainer(g);
  if (!anims) return;
  if (anims->boxx) {
    if (anims->boxx->parent() == anims) anims->removeChild(anims->boxx.get());
    anims->boxx = nullptr;
  }
  const int n = rt::toInt(g.anim);
  // Scene 0 means none: the old scene is already gone and the holder stays empty.
  if (n == 0) return;
  char cls[16];
  std::snprintf(cls, sizeof cls, "anim_%d", n);
  anims->boxx = g.stage().make(cls);
  if (!anims->boxx) return;
  anims->boxx->setName("boxx");
  anims->addChild(anims->boxx);
}

}  // namespace qm::core
