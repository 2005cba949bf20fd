#pragma once
// The gameplay loop: the root's per-frame handler while the level is shown. One run walks
// the sections in their fixed order; a jump out of gameplay ends the run.
#include <array>

#include "core/gameplay/object_record.h"
#include "core/gameplay/recording.h"
#include "runtime/clip.h"

namespace qm::core {

class GameRoot;
class SceneContainer;

class GameplayLoop {
 public:
  // Takes hold of the level just built (hotspots and interface clips).
  void attach(GameRoot& g);
  void detach();
  void run(GameRoot& g);

  rt::Clip* hotspot(int n) const {
    return ObjectRecord::valid(n) ? hotspots_[std::size_t(n)].get() : nullptr;
  }

 private:
  bool stillInGameplay(const GameRoot& g) const;
  void markerCheck(GameRoot& g);
  void musicFadeIn(GameRoot& g);
  void pickTimerAndSwap(GameRoot& g);
  void swapScene(GameRoot& g);
  // Picking (hover, tap, hotspot visibility), the tutorial triggers and the combo bar.
  void tutorialTriggers(GameRoot& g);
  int hover(GameRoot& g) const;
  void showHover(GameRoot& g);
  void takeTap(GameRoot& g);
  void tap(GameRoot& g, int n);
  void tapCombo(GameRoot& g, int n);
  void hotspotVisibility(GameRoot& g);
  void comboBar(GameRoot& g);
  void layOutComboBar(GameRoot& g, int filled);
  // Recording, rewind and walk-off.
  void recording(GameRoot& g);
  void rewindPlayback(GameRoot& g);
  void rewindToSample(GameRoot& g, rt::Clip& scene);
  const Recording::Sample* rewindSample(const GameRoot& g) const;
  void walkOff(GameRoot& g);
  void startLisa(GameRoot& g, SceneContainer& anims, rt::Clip& scene);
  void walkLisa(GameRoot& g, SceneContainer& anims, rt::Clip& scene);
  void walkRound(GameRoot& g, rt::Clip& walker);
  const rt::Vec2* lisaPoint() const;
  const rt::Vec2* dogPoint() const;
  void propsBack(GameRoot& g, SceneContainer& anims, rt::Clip& scene);
  void easeFromSceneLisa(rt::Clip& walker);
  void dropObject(GameRoot& g, SceneContainer& anims, rt::Clip& walker);
  void startDog(GameRoot& g, SceneContainer& anims, rt::Clip& scene);
  void walkDog(GameRoot& g, SceneContainer& anims);
  // Spotlight, camera and shake.
  void spotlight(GameRoot& g);
  void camera(GameRoot& g);
  void drag(GameRoot& g);
  void follow(GameRoot& g, rt::Clip* cam);
  void drift(GameRoot& g);
  void clampTarget(GameRoot& g);
  void shakeStep(GameRoot& g);

  std::array<rt::ClipRef, ObjectRecord::kSize> hotspots_{};
  std::array<bool, ObjectRecord::kSize> shown_{};
  bool walkerCamSaved_ = false;
  rt::Vec2 walkerCam_{};
  double walkerCamScale_ = 1;
  int carried_ = -1;       // the carried object her walker shows, -1 none
  bool takeOver_ = false;  // her walker's figure is still to ease from the scene's Lisa
  rt::Pose lisaLeft_{};    // the pose the scene's Lisa showed as the walker took over
  const struct WalkRoute* route_ = nullptr;  // her way round what she passes, if any
  int via_ = 0;                              // the next point of it
  int dogVia_ = 0;                           // the dog's next point of it
  int lisaJoin_ = 0, dogJoin_ = 0;           // where each joins the floor way
  bool propsUnder_ = false;  // the props over the scene stand under it while she passes
  rt::ClipRef level_, hoverLabel_, comboBar_, tuto_, fx_, shadow_, drift_;
};

}  // namespace qm::core
