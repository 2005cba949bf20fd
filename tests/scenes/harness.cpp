#include "tests/scenes/harness.h"

#include <sstream>

#include "actors/register.h"
#include "core/cue_bindings.h"
#include "core/gameplay/scene_container.h"
#include "runtime/fields.h"
#include "runtime/number_fields_clip.h"
#include "scenes/level/level_layout.h"
#include "scenes/register.h"
#include "tests/scenes/root_field_names.h"

namespace qm::test {

namespace {

// The button of the cutscene's skip control: the record fields its owner writes and polls.
class FixtureButton : public rt::Clip {
 public:
  using rt::Clip::Clip;
  rt::FieldRef field(std::string_view name) override {
    static const rt::FieldTable<FixtureButton> fields{{"act", &FixtureButton::act},
                                                      {"iconn", &FixtureButton::iconn},
                                                      {"txx", &FixtureButton::txx}};
    return fields.find(*this, name);
  }
  rt::Num act = 1, iconn = 0;
  std::string txx;
};

// The level's own class for a prop drawn as the object (the shelf with its toys, the light's
// shadows, the chainsaw), else a bare stand-in. The oven stays a stand-in: it plays a sound
// of its own on its frame 5, a draw that the tests of random waits do not expect.
std::string propClass(std::string_view name) {
  if (name == "oven") return "fixtureProp";
  for (auto spots : {scenes::props(), scenes::fittings(), scenes::shadows()})
    for (const scenes::PropSpot& p : spots)
      if (p.name == name && !p.className.empty()) return std::string(p.className);
  return "fixtureProp";
}

void addFixtureClasses(rt::ClassLibrary& lib) {
  rt::ClassDef root;
  root.name = "fixtureRoot";
  root.make = [](rt::Stage& st, const rt::ClassDef& d) -> rt::ClipRef {
    return std::make_shared<FixtureRoot>(st, d);
  };
  lib.add(std::move(root));
  rt::ClassDef prop;
  prop.name = "fixtureProp";
  lib.add(std::move(prop));
  rt::ClassDef level;
  level.name = "fixtureLevel";
  for (std::string_view n : scenes::cueLevelChildren())
    level.placements.push_back({std::string(n), propClass(n), 1, 1, {rt::Keyframe{}}, true});
  lib.add(std::move(level));
  if (!lib.find("ButtonMc_1_170")) {
    rt::ClassDef button;
    button.name = "ButtonMc_1_170";
    button.make = [](rt::Stage& st, const rt::ClassDef& d) -> rt::ClipRef {
      return std::make_shared<FixtureButton>(st, d);
    };
    lib.add(std::move(button));
  }
}

}  // namespace

// ---- root ----

FixtureRoot::FixtureRoot(rt::Stage& stage, const rt::ClassDef& def) : rt::Clip(stage, def) {
  for (std::string_view n : kRootNumbers) nums_.emplace(std::string(n), rt::Num{});
  for (std::string_view n : kRootFlags) flags_.emplace(std::string(n), rt::OptFlag{});
}

rt::FieldRef FixtureRoot::field(std::string_view name) {
  if (auto it = nums_.find(name); it != nums_.end()) return {rt::FieldKind::Number, &it->second};
  if (auto it = flags_.find(name); it != flags_.end()) return {rt::FieldKind::Flag, &it->second};
  return {};
}

void FixtureRoot::setFlag(std::string_view name, bool v) {
  if (rt::OptFlag* f = field(name).flag()) *f = {v, true};
}

void FixtureRoot::setUpLevel(int anim) {
  const std::pair<std::string_view, double> values[] = {{"faceLisa", 2},
                                                        {"faceKiller", 1},
                                                        {"clothesLisa", 2},
                                                        {"bloodShirtLisa", 1},
                                                        {"obHand", 1},
                                                        {"obHandRotation", 0},
                                                        {"medicalMaskType", 1},
                                                        {"goBeard", 1},
                                                        {"flameBig", 1},
                                                        {"devilTailDead", 1},
                                                        {"heartStopped", 1},
                                                        {"bloodOnVice", 1},
                                                        {"ironMaidenBlood", 1},
                                                        {"chainSawGo", 1},
                                                        {"bodyRatGo", 1},
                                                        {"eyePopedOut", 1},
                                                        {"fireElectricHeadGo", 1},
                                                        {"fireBlastHotGo", 1},
                                                        {"shots", 0},
                                                        {"timePass", 1},
                                                        {"act", 2},
                                                        {"anim", double(anim)},
                                                        {"animFinished", 1},
                                                        {"pausedd", 1},
                                                        {"shake", 0},
                                                        {"shakeConstant", 0},
                                                        {"music", 3},
                                                        {"lvl", 1}};
  for (auto [n, v] : values) setNum(n, v);
  setFlag("medicalMaskOn", false);
}

// ---- trace ----

void ProblemTrace::write(std::string_view line) {
  if (line.starts_with("cue ")) return;  // the trace of every cue run
  lines.emplace_back(line);
}

// ---- harness ----

Harness::Harness(std::uint64_t seed) : lib_(std::make_unique<rt::ClassLibrary>()) {
  actors::registerClasses(*lib_);
  scenes::registerClasses(*lib_);
  core::SceneContainer::addClass(*lib_);  // the level places it
  addFixtureClasses(*lib_);
  rt::Ports ports = ports_.ports();
  ports.trace = &trace_;
  stage_ = std::make_unique<rt::Stage>(*lib_, ports);
  stage_->random().reseed(seed);
  registerFixtureOps(*stage_);
  root_ = dynamic_cast<FixtureRoot*>(&stage_->setRoot("fixtureRoot"));
  root_->setUpLevel(0);
  level_ = add("fixtureLevel", add("fixtureProp", root_, "cnt"), "lvl");
  anims_ = level_->child("anims");
}

Harness::~Harness() = default;

rt::Clip* Harness::add(std::string_view className, rt::Clip* parent, std::string name) {
  rt::ClipRef c = stage_->make(className);
  if (!c) return nullptr;
  if (!name.empty()) c->setName(std::move(name));
  (parent ? parent : root_)->addChild(c);
  stage_->flushNew();
  return c.get();
}

rt::Clip* Harness::startScene(std::string_view className, int anim) {
  if (rt::Clip* old = scene()) anims_->removeChild(old);
  root_->setUpLevel(anim);
  return add(className, anims_, "boxx");
}

void Harness::tapCage() {
  root_->setNum("act", 2);
  stage_->cueOp(cues::kAnimPlay)(*root_, cues::resume());
  root_->tutoFrame = 1;
}

void Harness::tick(int n) {
  for (int i = 0; i < n; ++i) stage_->tick();
}

std::string Harness::playUntil(const rt::Clip& watched, const std::function<bool()>& done,
                               const std::function<void()>& each, int stallTicks, int budget) {
  int same = 0, last = watched.currentFrame();
  for (int t = 0; t < budget; ++t) {
    if (done()) return {};
    if (each) each();
    tick();
    same = watched.currentFrame() == last ? same + 1 : 0;
    last = watched.currentFrame();
    if (same > stallTicks)
      return "stall: " + watched.className() + " on frame " + std::to_string(last) + "; " +
             describeScene();
  }
  return done() ? std::string() : "tick budget spent: " + describeScene();
}

std::string Harness::describeScene() const {
  rt::Clip* s = scene();
  if (!s) return "no scene";
  std::ostringstream out;
  out << s->className() << " on frame " << s->currentFrame()
      << (s->isPlaying() ? " playing" : " stopped") << "; children:";
  for (const rt::ClipRef& c : s->children())
    out << " " << (c->name().empty() ? "(unnamed)" : c->name()) << "=" << c->className() << "@"
        << c->currentFrame() << (c->isPlaying() ? "" : "(stopped)");
  out << "; last lost animPlay: " << (root_->lastLostPlay.empty() ? "none" : root_->lastLostPlay);
  return out.str();
}

std::vector<std::string> Harness::problems() const {
  return trace_.lines;
}

}  // namespace qm::test
