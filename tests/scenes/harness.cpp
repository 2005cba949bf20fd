#include "tests/scenes/harness.h"

#include <initializer_list>
#include <map>
#include <sstream>

#include "actors/register.h"
#include "content/cue_vocabulary.h"
#include "content/root_places.h"
#include "core/gameplay/cue_operations.h"
#include "core/gameplay/level_access.h"
#include "core/gameplay/scene_container.h"
#include "core/register.h"
#include "runtime/number_fields_clip.h"
#include "scenes/register.h"
#include "ui/register.h"

namespace qm::test {

namespace {

constexpr int kFailurePanel = 6;  // the screen number of the failure panel

// The resumes that came while the scene played, per stage: the game's resume changes nothing
// then, so the harness watches its calls to say which one was lost.
struct PlayWatch {
  std::uint64_t lost = 0;
  std::string last;
};

std::map<const rt::Stage*, PlayWatch>& watches() {
  static std::map<const rt::Stage*, PlayWatch> all;
  return all;
}

void watchedPlay(rt::Clip& self, const rt::Cue&) {
  core::GameRoot& g = core::gameRoot(self);
  rt::Clip* scene = core::runningScene(g);
  if (scene && scene->isPlaying() && scene->currentFrame() < scene->totalFrames()) {
    PlayWatch& w = watches()[&self.stage()];
    ++w.lost;
    w.last = self.className() + " on its frame " + std::to_string(self.currentFrame()) + ", tick " +
             std::to_string(self.stage().tickCount()) + ", scene frame " +
             std::to_string(scene->currentFrame());
  }
  core::animPlay(g);
}

bool names(const std::string& line, const std::string& cls) {
  return line.find(cls + " ") != std::string::npos || line.find(cls + "\"") != std::string::npos ||
         line.ends_with(cls);
}

using Registration = void (*)(rt::ClassLibrary&);

std::vector<std::string> classNames(std::initializer_list<Registration> registrations) {
  rt::ClassLibrary lib;
  for (Registration r : registrations) r(lib);
  std::vector<std::string> out;
  for (const auto& [name, def] : lib.all()) out.push_back(name);
  return out;
}

// A trace line about a core or interface clip that names no scene or actor clip: a piece that
// other parts of the game still owe (the kill banner's record) is theirs to report.
bool othersToReport(const std::string& line) {
  static const std::vector<std::string> theirs =
      classNames({&core::registerClasses, &ui::registerClasses});
  static const std::vector<std::string> ours =
      classNames({&scenes::registerClasses, &actors::registerClasses});
  auto any = [&](const std::vector<std::string>& classes) {
    for (const std::string& c : classes)
      if (names(line, c)) return true;
    return false;
  };
  return any(theirs) && !any(ours);
}

}  // namespace

void watchPlays(rt::Stage& stage) {
  stage.setCueOp(cues::kAnimPlay, &watchedPlay);
  watches()[&stage] = {};
}

void unwatchPlays(const rt::Stage& stage) {
  watches().erase(&stage);
}

std::uint64_t lostPlays(const rt::Stage& stage) {
  auto it = watches().find(&stage);
  return it == watches().end() ? 0 : it->second.lost;
}

rt::Clip* childOfClass(const rt::Clip& parent, std::string_view cls) {
  for (const rt::ClipRef& c : parent.children())
    if (c->className() == cls) return c.get();
  return nullptr;
}

std::string lastLostPlay(const rt::Stage& stage) {
  auto it = watches().find(&stage);
  return it == watches().end() || it->second.last.empty() ? "none" : it->second.last;
}

Harness::Harness(std::uint64_t seed) {
  scenes::registerClasses(game_.lib);
  actors::registerClasses(game_.lib);
  rt::ClassDef holder;  // a clip without behaviour, for tests that place pieces under one
  holder.name = "testHolder";
  game_.lib.add(std::move(holder));
  // A bare emitter with its four aims, for the particle clips tested on their own.
  static const rt::NumberFieldNames kAims{
      {"speedRangeX", "speedMinusX", "speedRangeY", "speedMinusY"}};
  rt::ClassDef emitter;
  emitter.name = "bloodEmitter";
  emitter.make = rt::numberFields(kAims);
  game_.lib.add(std::move(emitter));
  game_.start(seed);
  game_.storeProgress({10});  // a kill done: the level opens on the hub
  game_.runToMainMenu();
  game_.runToGameplay();
  // The level's frame has run, the loop has not yet: nothing runs the hub.
  root().removeHandler(core::kGameplayHandler);
  // The oven plays a sound of its own on its frame 5, a draw of the random source that the
  // tests of random waits and of a clip's sounds do not expect: it stands still here.
  if (rt::Clip* oven = level().child("oven")) oven->stop();
  watchPlays(stage());
  stage().random().reseed(seed);  // the tests' draws start from the seed
  soundsBefore_ = game_.ports.sound.played.size();
  stopsBefore_ = game_.ports.sound.stops;
  game_.ports.trace.lines.clear();
  game_.ports.trace.on = true;
}

Harness::~Harness() {
  unwatchPlays(stage());
}

rt::Clip& Harness::level() {
  return *core::levelClip(root());
}

rt::Clip* Harness::scene() const {
  return core::runningScene(game_.root());
}

rt::Clip* Harness::add(std::string_view className, rt::Clip* parent, std::string name) {
  rt::ClipRef c = stage().make(className);
  if (!c) return nullptr;
  if (!name.empty()) c->setName(std::move(name));
  (parent ? parent : &root())->addChild(c);
  stage().flushNew();
  return c.get();
}

rt::Clip* Harness::startScene(std::string_view className, int anim) {
  core::GameRoot& g = root();
  core::SceneContainer* anims = core::sceneContainer(g);
  if (!anims) return nullptr;
  if (anims->boxx) anims->removeChild(anims->boxx.get());
  anims->boxx = nullptr;
  g.act = 2;
  g.anim = anim;
  g.animMem = anim;
  g.animGoTimer = 0;
  g.animFinished = 1;
  rt::ClipRef s = stage().make(className);
  if (!s) return nullptr;
  s->setName("boxx");
  anims->boxx = s;
  anims->addChild(s);
  stage().flushNew();
  return s.get();
}

void Harness::setFlag(std::string_view rootField, bool v) {
  if (rt::OptFlag* f = root().field(rootField).flag()) *f = {v, true};
}

void Harness::tapCage() {
  root().act = 2;
  stage().cueOp(cues::kAnimPlay)(root(), cues::resume());
  if (rt::Clip* tuto = core::interrChild(root(), "tuto")) tuto->gotoAndStop(1);
}

void Harness::observe() {
  core::GameRoot& g = root();
  const bool ended = g.animFinished == 2;
  if (ended && !ended_) {
    ++ends_;
    rt::Clip* s = scene();
    endFrame_ = s ? s->currentFrame() : 0;
  }
  ended_ = ended;
  const bool loading =
      g.inScene(content::root::kScene1) && g.currentFrame() == content::root::kLoading;
  if (loading && !loading_) ++loadings_;
  loading_ = loading;
  const bool failed = g.menuOn == kFailurePanel;
  if (failed && !failed_) ++failurePanels_;
  failed_ = failed;
}

void Harness::tick(int n) {
  for (int i = 0; i < n; ++i) {
    stage().tick();
    observe();
  }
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

std::vector<int> Harness::sounds() const {
  std::vector<int> out;
  const auto& played = game_.ports.sound.played;
  for (std::size_t i = soundsBefore_; i < played.size(); ++i) out.push_back(played[i].sound);
  return out;
}

void Harness::reserveSoundLog(std::size_t n) {
  game_.ports.sound.played.reserve(game_.ports.sound.played.size() + n);
}

int Harness::stops() const {
  return game_.ports.sound.stops - stopsBefore_;
}

std::uint64_t Harness::lostPlays() const {
  return test::lostPlays(game_.stage());
}

std::string Harness::lastLostPlay() const {
  return test::lastLostPlay(game_.stage());
}

int Harness::hintFrame() {
  rt::Clip* tuto = core::interrChild(root(), "tuto");
  return tuto ? tuto->currentFrame() : 0;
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
  out << "; last lost animPlay: " << lastLostPlay();
  return out.str();
}

void Harness::setTracing(bool on) {
  game_.ports.trace.on = on;
}

std::vector<std::string> Harness::problems() const {
  std::vector<std::string> out;
  for (const std::string& l : game_.ports.trace.lines)
    if (!l.starts_with("cue ") && !l.starts_with("animPerso ") && !othersToReport(l))
      out.push_back(l);
  return out;
}

}  // namespace qm::test
