/*
 * Runs a table-driven set of particles: ParticleData says what to draw at a start and which steps
 * to run, and the code here interprets it. frameScript calls begin once, on the start frame; from
 * then on everyFrame refreshes the kept pointers if needed, starts the particles that are due,
 * applies the steps in list order and checks whether a particle can be retired. resett carries the
 * state between ticks: a step sets 2 or 3, and the next tick's start reads it and puts it back to
 * 1.
 */
#include "scenes/pieces/particles.h"

#include <cmath>
#include <memory>

#include "runtime/behaviour.h"
#include "runtime/num.h"
#include "runtime/stage.h"
#include "scenes/effects/drop_spray.h"
#include "scenes/effects/emitter.h"
#include "scenes/effects/out_of_sight.h"
#include "scenes/pieces/reach.h"

namespace qm::pieces {

namespace {

// The fields that can be reached by name; retired is not among them.
const rt::FieldTable<Particle> kFields{
    {"resett", &Particle::resett},       {"speedX", &Particle::speedX},
    {"speedY", &Particle::speedY},       {"speedR", &Particle::speedR},
    {"canBounce", &Particle::canBounce}, {"limitY", &Particle::limitY},
    {"speedY2", &Particle::speedY2},     {"speedA", &Particle::speedA},
    {"framee", &Particle::framee}};

// A fixed draw (span 0) still takes a number from r, so adding, dropping or reordering draws
// shifts the random sequence for everything after it.
void setIfDrawn(rt::Num& v, const Draw& d, rt::Random& r) {
  if (!d.none()) v = d(r);
}

// The horizontal speed a clip keeps per frame; 1 when it keeps it all.
double keptPerFrame(std::span<const StepRule> steps) {
  for (const StepRule& s : steps)
    if (s.step == Step::kDragX) return s.a;
  return 1;
}

bool falls(std::span<const StepRule> steps) {
  for (const StepRule& s : steps)
    if (s.step == Step::kFall) return true;
  return false;
}

}  // namespace

double riseStep(double speedY, double rise, double fall) {
  return -effects::fallStep(-speedY, rise, fall);
}

rt::FieldRef Particle::field(std::string_view name) {
  return kFields.find(*this, name);
}

rt::ClipFactory particle() {
  return rt::behaviour<Particle>();
}

void ParticleSystem::frameScript(int frame) {
  rt::Clip::frameScript(frame);
  // begun_ is never cleared, so a clip that comes back to its start frame does not begin twice.
  if (frame == data_->startFrame && !begun_) begin();
}

void ParticleSystem::begin() {
  begun_ = true;
  running_ = true;
  if (data_->turnsAgainstHolder && parent()) setRotation(-parent()->rotation());
  if (data_->kicksCamera && parent())
    if (rt::Clip* cnt = root().child("cnt")) {
      rt::Clip& e = *parent();
      cnt->setX(cnt->x() + (e.num("speedRangeX") - e.num("speedMinusX")) * 2);
      cnt->setY(cnt->y() + (e.num("speedRangeY") - e.num("speedMinusY")) * 2);
    }
  stop();
  kept_.reserve(data_->names.size());  // here, not on the first tick it moves them
  startEveryFrame();
}

Particle* ParticleSystem::particleAt(std::string_view name) {
  if (Particle* p = childAs<Particle>(name)) return p;
  // A child of that name that is not a Particle blocks the making of one; its slot stays null and
  // everyFrame skips it.
  if (data_->madeClass.empty() || child(name)) return nullptr;
  rt::ClipRef made = stage().make(data_->madeClass);
  auto* p = dynamic_cast<Particle*>(made.get());
  if (!p) return nullptr;
  made->setName(std::string(name));
  addChild(made);
  return p;
}

void ParticleSystem::keepParticles() {
  kept_.resize(data_->names.size());
  for (std::size_t i = 0; i < kept_.size(); ++i) kept_[i] = particleAt(data_->names[i]);
  // Read last, so that the children just added by particleAt do not count as a change on the next
  // tick.
  keptVersion_ = stage().treeVersion();
}

void ParticleSystem::everyFrame() {
  if (!running_) return;
  if (data_->showsEachFrame) setVisible(true);
  // The size test covers the first tick, when kept_ is still empty whatever the version says.
  if (keptVersion_ != stage().treeVersion() || kept_.size() != data_->names.size()) keepParticles();
  for (Particle* p : kept_) {
    if (!p || p->retired) continue;
    const double state = p->resett;
    // A particle started here also runs its steps on the same tick. Without restarts, only an
    // unset resett starts it.
    if (!p->resett.isSet() || (data_->restarts && state != 1)) start(*p);
    for (const StepRule& s : data_->steps) apply(*p, s);
    if (!data_->restarts && !p->retired) retireIfUnseen(*p);
  }
}

void ParticleSystem::start(Particle& p) {
  const StartRule& s = data_->start;
  rt::Random& r = stage().random();
  // Must be read before resett is overwritten: 3 puts the particle at topY instead of a drawn y.
  const bool atTop = p.resett.isSet() && p.resett == 3;
  p.resett = 1;
  if (s.fromEmitter) {
    const effects::StartSpeed v = effects::drawStartSpeed(parent(), r);
    p.speedX = v.x;
    p.speedY = v.y;
  }
  // These come after the emitter's speeds, so a speed drawn here replaces the emitter's, and an
  // empty draw lets it stand.
  setIfDrawn(p.speedX, s.speedX, r);
  setIfDrawn(p.speedY, s.speedY, r);
  setIfDrawn(p.speedR, s.speedR, r);
  setIfDrawn(p.canBounce, s.canBounce, r);
  setIfDrawn(p.limitY, s.limitY, r);
  setIfDrawn(p.speedY2, s.speedY2, r);
  setIfDrawn(p.speedA, s.speedA, r);
  setIfDrawn(p.framee, s.framee, r);
  if (!s.x.none()) p.setX(s.x(r));
  if (atTop)
    p.setY(s.topY);
  else if (!s.y.none())
    p.setY(s.y(r));
  if (!s.rotation.none()) p.setRotation(s.rotation(r));
  if (!s.scaleX.none()) {
    const double sx = s.scaleX(r);
    p.setScaleX(sx);
    switch (s.scaleYRule) {
      case ScaleYRule::kSameAsX:
        p.setScaleY(sx);
        break;
      case ScaleYRule::kOwn:
        p.setScaleY(s.scaleY(r));
        break;
      case ScaleYRule::kTimesX:
        p.setScaleY(sx * s.scaleY(r));
        break;
      case ScaleYRule::kSizeOfX:
        p.setScaleY(std::abs(sx));
        break;
    }
  }
  // Done after the scaleY rules, which therefore see the unmirrored scaleX. A chance of 0 takes no
  // random number.
  if (s.mirrorChance > 0 && r.r() < s.mirrorChance) p.setScaleX(-p.scaleX());
  for (const Look& look : s.looks) {
    if (look.frame.none()) continue;
    rt::Clip* c = look.child.empty() ? &p : p.child(look.child);
    // Drawn before the child is tested, so a missing child uses up the same random numbers as a
    // present one.
    const int f = rt::nearest(look.frame(r));
    if (c) look.play ? c->gotoAndPlay(f) : c->gotoAndStop(f);
  }
}

void ParticleSystem::apply(Particle& p, const StepRule& s) {
  switch (s.step) {
    case Step::kMove:
      p.setX(p.x() + p.speedX);
      p.setY(p.y() + p.speedY + p.speedY2);
      if (s.a != 0 || p.speedR != 0) p.setRotation(p.rotation() + s.a * p.speedX + p.speedR);
      return;
    case Step::kDragX:
      p.speedX = p.speedX * s.a;
      return;
    case Step::kDragY:
      p.speedY = p.speedY * s.a;
      return;
    case Step::kDragR:
      p.speedR = p.speedR * s.a;
      return;
    case Step::kFall:
      p.speedY = effects::fallStep(p.speedY, s.a, s.b);
      return;
    case Step::kRise:
      p.speedY = riseStep(p.speedY, s.a, s.b);
      return;
    case Step::kBounce:
      return bounce(p, s);
    case Step::kFade:
      if (p.speedY > s.a) p.setAlpha(p.alpha() - s.b);
      if (p.alpha() <= 0) {
        // Without restarts the particle is also retired here, and everyFrame's skip leaves it
        // frozen at its last place.
        p.speedX = 0, p.speedY = 0, p.speedR = 0;
        retire(p);
      }
      return;
    case Step::kSwing: {
      double f = p.framee + p.speedA;
      // One subtraction keeps the fraction: with a = 30, 29.8 + 0.6 gives 30.4 and then 0.4. That
      // rounds to frame 0, which the max below lifts to 1.
      if (f > s.a) f -= s.a;
      p.framee = f;
      p.gotoAndStop(std::max(1, rt::nearest(f)));
      return;
    }
    case Step::kSettle:
      if (p.y() > p.limitY) p.speedY = 0, p.speedY2 = 0, p.speedA = 0;
      return;
    case Step::kRestartAbove:
      // Takes effect on the next tick; the steps after this one in the list still run on the old
      // state.
      if (p.y() <= s.a) p.resett = 2;
      return;
    case Step::kSink:
      p.setY(p.y() + s.a * p.scaleY());
      return;
    case Step::kRestartBelow:
      if (p.y() > s.a) p.resett = 3;
      return;
  }
}

// The floor line lies in the emitter's holder: the emitter's own y plus the piece's y.
void ParticleSystem::bounce(Particle& p, const StepRule& s) {
  const double emitterY = parent() ? parent()->y() : 0;
  // canBounce may be fractional: 1.5 gives two bounces, leaving 0.5 and then -0.5. When b is
  // negative, a speed of 10 with b = -0.5 becomes -5, and the speed test then stops a second
  // bounce while the particle is still below the line.
  if (p.canBounce <= 0 || p.speedY <= 1 || emitterY + p.y() <= s.a + p.limitY) return;
  rt::Random& r = stage().random();
  p.canBounce = p.canBounce - 1;
  p.speedY = p.speedY * s.b;
  p.setRotation(360 * r.r());
  if (r.r() < 0.5) p.setScaleX(-p.scaleX());
}

// A falling particle with no bounce left that lies beyond an edge it moves away from.
void ParticleSystem::retireIfUnseen(Particle& p) {
  if (!falls(data_->steps) || p.speedY < 1 || p.canBounce > 0) return;
  const double kept = keptPerFrame(data_->steps);
  // Sums the sideways travel still to come, speedX x (kept + kept² + ...): a speed of 10 with 0.9
  // kept gives 90. Without drag the sum has no limit, so a huge factor stands in for it; a speed
  // of 0 stays 0.
  const double travelX = kept < 1 ? p.speedX * kept / (1 - kept) : p.speedX * 1e6;
  if (effects::outOfSightForGood(p, travelX, effects::visibleArea(*this))) retire(p);
}

void ParticleSystem::retire(Particle& p) {
  p.setVisible(false);
  // A restarting particle is only hidden, so its steps go on and can still ask for a new start.
  if (!data_->restarts) p.retired = true;
}

rt::ClipFactory particleSystem(const ParticleData& data) {
  // Captures data by reference, and each clip keeps a pointer to it, so the data must outlive the
  // factory and its clips.
  return [&data](rt::Stage& st, const rt::ClassDef& def) -> rt::ClipRef {
    return st.makeClip<ParticleSystem>(def, data);
  };
}

}  // namespace qm::pieces
