#pragma once
// A spray of drops aimed by its parent emitter. Each visible drop starts once, on the spray's
// first tick after it was placed, then flies: it stretches and turns along its speed, slows
// across, rises slowing and falls gaining speed, thins in a fast fall and is retired once it
// can no longer be seen. Drops never restart, so a spray throws once.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "runtime/class_def.h"
#include "runtime/clip.h"
#include "runtime/geometry.h"

namespace qm::effects {

// One drop: its start flag and its speed in pixels per frame (y downward), by name. The
// drop's inner shape `boxx` is its drawing along its x axis.
class Drop : public rt::Clip {
 public:
  using rt::Clip::Clip;
  rt::FieldRef field(std::string_view name) override;

  rt::Num resett;  // unset until the drop started, then 1
  rt::Num speedX, speedY;
};

// The numbers of one spray clip.
struct SprayData {
  std::span<const std::string_view> drops;  // child names, taken in this order each frame
  double spread = 50;                       // start at spread r - spread / 2 on each axis
  double drag = 0.98;                       // horizontal speed kept per frame (below 1)
  double fastFall = 15;                     // fall speed from which the drawing thins
  double thinning = 0.8;                    // inner shape's scales kept per frame of fast fall
  double thinnest = 0.3;                    // thickness at which the drop is retired
};

class DropSpray : public rt::Clip {
 public:
  DropSpray(rt::Stage& stage, const rt::ClassDef& def, const SprayData& data)
      : rt::Clip(stage, def), data_(&data) {}
  void frameScript(int frame) override;

 protected:
  void everyFrame() override;
  void leftTree() override {
    kept_.clear();
    removeFromParent();
  }

 private:
  void keepDrops();
  void start(Drop& d);
  void fly(Drop& d, const rt::Rect& area);
  void thin(Drop& d, rt::Clip& shape);

  const SprayData* data_;
  // Its drops by name, found again only after the tree has changed (a removed clip lives to
  // the end of the tick, so they stay valid through a frame).
  std::vector<Drop*> kept_;
  std::uint64_t keptVersion_ = 0;
  bool started_ = false;
};

rt::ClipFactory dropSpray(const SprayData& data);
rt::ClipFactory drop();

// The vertical speed after one frame: rising below -0.5 slows by `rise`; from -0.5 up to 1 it
// becomes 1 (the top of the arc); from 1 on it grows by `fall`, on the same frame too. The
// debris and the flames use the same rule with rates of their own.
double fallStep(double speedY, double rise = 0.9, double fall = 1.1);

// The heading of a speed in degrees, within -90..90; straight down or up when there is no
// speed across (down when there is no speed at all).
double heading(double speedX, double speedY);

}  // namespace qm::effects
