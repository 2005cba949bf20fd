#pragma once
// One particle engine for the debris, feather and fire clips: a fixed set of particle children,
// each started once (or again and again, for the fires) from a clip's start rule, then moved each
// frame by the clip's list of steps (falls by the drop spray's vertical rule), in the order the
// list gives. A particle that never starts again is retired (hidden and left alone) once it has
// faded out or can no longer be seen, so that no speed grows without bound.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "runtime/class_def.h"
#include "runtime/clip.h"
#include "runtime/random.h"

namespace qm::pieces {

// A fresh draw, from + span x r. A draw of nothing (both 0) leaves the value as it was.
struct Draw {
  double from = 0, span = 0;
  bool none() const { return from == 0 && span == 0; }
  double operator()(rt::Random& r) const { return from + span * r.r(); }
};

// The drop rule's mirror image (y upward), for rising flames.
double riseStep(double speedY, double rise, double fall);

// One particle: its start state and speeds by name (y downward, degrees for the spin).
class Particle : public rt::Clip {
 public:
  using rt::Clip::Clip;
  rt::FieldRef field(std::string_view name) override;

  rt::Num resett;  // unset or 2: start on this frame; 1 moving; 3 start again at the top
  rt::Num speedX, speedY, speedR, canBounce, limitY, speedY2, speedA, framee;
  bool retired = false;
};

rt::ClipFactory particle();

// The steps of a frame, each on the particle, in the order a clip lists them.
enum class Step : std::uint8_t {
  kMove,          // x += speedX; y += speedY + speedY2; rotation += a x speedX + speedR
  kDragX,         // speedX *= a
  kDragY,         // speedY *= a
  kDragR,         // speedR *= a
  kFall,          // the vertical rule with rise a, fall b
  kRise,          // its mirror image, for rising flames
  kBounce,        // on the floor line a (+ limitY, in the emitter's holder): speedY *= b
  kFade,          // while speedY > a, alpha -= b; at alpha 0 hidden and still
  kSwing,         // framee += speedA, less a past a; the particle shows frame nearest(framee)
  kSettle,        // once y > limitY, the fall and the swing stop
  kRestartAbove,  // once y <= a, start again on the next frame
  kSink,          // y += a x scaleY
  kRestartBelow,  // once y > a, start again at the top
};
struct StepRule {
  Step step;
  double a = 0, b = 0;
};

// A look drawn at each start: frame nearest(frame) of the particle itself (no child) or of a
// child, stopped or playing.
struct Look {
  std::string_view child;
  Draw frame;
  bool play = false;
};

enum class ScaleYRule : std::uint8_t { kSameAsX, kOwn, kTimesX, kSizeOfX };

struct StartRule {
  bool fromEmitter = false;  // speeds r x range - minus, from the parent emitter's numbers
  Draw x, y, speedX, speedY, speedR, canBounce, limitY, speedY2, speedA, framee, rotation;
  Draw scaleX, scaleY;
  ScaleYRule scaleYRule = ScaleYRule::kSameAsX;
  double mirrorChance = 0;  // probability of a mirrored particle
  double topY = 0;          // y of a start again at the top (resett 3)
  std::array<Look, 2> looks{};
};

struct ParticleData {
  std::span<const std::string_view> names;  // the particles, in this order each frame
  std::string_view madeClass;               // made under those names where missing
  int startFrame = 1;                       // the frame that makes the record and starts
  bool turnsAgainstHolder = false;          // own rotation = minus the parent's, at the start
  bool kicksCamera = false;                 // cnt moves by (range - minus) x 2 of the emitter
  bool showsEachFrame = false;              // shown on every frame it runs
  bool restarts = false;                    // resett 2 and 3 start a particle again, for ever
  StartRule start;
  std::span<const StepRule> steps;
};

class ParticleSystem : public rt::Clip {
 public:
  ParticleSystem(rt::Stage& stage, const rt::ClassDef& def, const ParticleData& data)
      : rt::Clip(stage, def), data_(&data) {}
  void frameScript(int frame) override;
  bool running() const { return running_; }

 protected:
  void everyFrame() override;
  void leftTree() override {
    running_ = false;
    kept_.clear();
    removeFromParent();
  }

 private:
  void begin();
  void keepParticles();
  Particle* particleAt(std::string_view name);
  void start(Particle& p);
  void apply(Particle& p, const StepRule& s);
  void bounce(Particle& p, const StepRule& s);
  void retireIfUnseen(Particle& p);
  void retire(Particle& p);

  const ParticleData* data_;
  // Its particles by name, found again only after the tree has changed (a removed clip lives
  // to the end of the tick, so they stay valid through a frame's steps).
  std::vector<Particle*> kept_;
  std::uint64_t keptVersion_ = 0;
  bool running_ = false;
  bool begun_ = false;
};

rt::ClipFactory particleSystem(const ParticleData& data);

// The rising flames' rules (`fireSerial2_227`), for other numbers of particles: made as
// `risingFlame` clips under `names`.
ParticleData risingFlames(std::span<const std::string_view> names);

}  // namespace qm::pieces
