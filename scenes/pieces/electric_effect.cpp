/*
 * Runs a flashing electric effect from a record whose fields can be reached by name through
 * field(). Once the first frame script has made the record, everyFrame reads its on flag and
 * either flickers the lights, shakes, picks a random spark and swaps depth, or puts the lights and
 * the shake back. Sounds come last, when the flag has changed.
 */
#include "scenes/pieces/electric_effect.h"

#include <memory>

#include "runtime/behaviour.h"
#include "runtime/num.h"
#include "runtime/stage.h"
#include "scenes/pieces/reach.h"

namespace qm::pieces {

namespace {

constexpr int kFirstSpark = 90, kSparkFrames = 38, kDudeFrames = 11;
constexpr int kShake = 12, kShakeOnFire = 4, kHeadBurns = 3;

const rt::FieldTable<ElectricEffect::Record> kFields{
    {"on", &ElectricEffect::Record::on},
    {"onFire", &ElectricEffect::Record::onFire},
    {"onMem", &ElectricEffect::Record::onMem},
    {"lightsFlicker", &ElectricEffect::Record::lightsFlicker},
    {"timer", &ElectricEffect::Record::timer},
    {"stade", &ElectricEffect::Record::stade}};

}  // namespace

// Gives an empty reference until frame 1 has made the record.
rt::FieldRef ElectricEffect::field(std::string_view name) {
  return aa_ ? kFields.find(*aa_, name) : rt::FieldRef{};
}

void ElectricEffect::frameScript(int frame) {
  rt::Clip::frameScript(frame);
  if (frame != 1 || aa_) return;
  aa_ = Record{};
  setVisible(aa_->on.value);  // off until its scene switches it on: not one frame shown
  stop();
  startEveryFrame();
}

void ElectricEffect::everyFrame() {
  if (!aa_) return;
  Record& a = *aa_;
  if (visible() != a.on.value) setVisible(a.on.value);
  rt::Clip& g = root();
  if (a.on.value) {
    flicker(a);
    // A fireElectricHeadGo of 3 or more stops the shake even while onFire is set.
    g.setNum("shakeConstant", g.num("fireElectricHeadGo") >= kHeadBurns ? 0
                              : a.onFire.value                          ? kShakeOnFire
                                                                        : kShake);
    jolt();
    // A timer of 2 counts down on two frames and swaps on the third.
    if (a.timer > 0)
      a.timer = a.timer - 1;
    else
      swapStage(a);
  } else {
    g.setNum("shakeConstant", 0);
    lightsOn();
  }
  switchSounds(a);
}

// The lights flip every 3rd frame, every 6th while the killer burns.
void ElectricEffect::flicker(Record& a) {
  a.lightsFlicker = a.lightsFlicker + 1;
  if (a.lightsFlicker <= (a.onFire.value ? 5 : 2)) return;
  a.lightsFlicker = 0;
  rt::Clip* lvl = levelOf(*this);
  rt::Clip* one = lvl ? lvl->child("shadow1") : nullptr;
  if (!one) return;
  one->setVisible(!one->visible());
  // Copied from the first shadow, not flipped, so the pair stays in step.
  if (rt::Clip* two = lvl->child("shadow2")) two->setVisible(one->visible());
}

void ElectricEffect::jolt() {
  rt::Random& r = stage().random();
  gotoAndStop(rt::nearest(kFirstSpark + kSparkFrames * r.r()));
  if (rt::Clip* dude = child("dude")) dude->gotoAndStop(rt::nearest(1 + kDudeFrames * r.r()));
}

// In front of the killer with the figure shown, or behind him without it.
void ElectricEffect::swapStage(Record& a) {
  a.timer = rt::nearest(2 + 3 * stage().random().r());
  a.stade = a.stade == 1 ? 2 : 1;
  rt::Clip* scene = runningSceneOf(*this);
  rt::Clip* killer = scene ? scene->child("killer_1") : nullptr;
  const bool front = a.stade == 1;
  if (rt::Clip* dude = child("dude")) dude->setVisible(front);
  // The new index counts among the scene's children, so this clip must be one of them.
  if (!killer || parent() != scene) return;
  scene->setChildIndex(this, scene->childIndex(killer) + (front ? 1 : -1));
}

// Brings back shadows that flicker left hidden; testing shadow1 is enough because flicker keeps
// the two alike.
void ElectricEffect::lightsOn() {
  rt::Clip* lvl = levelOf(*this);
  rt::Clip* one = lvl ? lvl->child("shadow1") : nullptr;
  if (!one || one->visible()) return;
  one->setVisible(true);
  if (rt::Clip* two = lvl->child("shadow2")) two->setVisible(true);
}

void ElectricEffect::switchSounds(Record& a) {
  // onMem holds the state last sounded, so a switch plays its two sounds once, not on every frame.
  if (a.onMem.value == a.on.value) return;
  a.onMem = {a.on.value, true};
  playSound(*this, a.on.value ? 320 : 322);
  playSound(*this, a.on.value ? 326 : 324);
}

rt::ClipFactory electricEffect() {
  return rt::behaviour<ElectricEffect>();
}

}  // namespace qm::pieces
