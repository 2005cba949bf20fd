/*
 * Plays the game from a script or by autoplay, with a tick counter in place of a clock. run parses
 * the script, then a Run wires the headless ports to the Game and exec starts it. In a scripted
 * run a tick first delivers the input due, then advances the game, then calls Run::afterTick for
 * new kills, reports and screenshots; the autoplay loop has its player act before and after the
 * tick instead. Both loops end on a quit or a spent budget, and the game is shut down before the
 * summary.
 */
#include "platform/headless/runner.h"

#include <chrono>
#include <memory>
#include <vector>

#include "core/game_root.h"
#include "platform/autoplay/autoplay.h"
#include "platform/autoplay/built_classes.h"
#include "platform/data_dir.h"
#include "platform/file_store.h"
#include "platform/guarded_links.h"
#include "platform/headless/input_script.h"
#include "platform/headless/ports.h"
#include "platform/headless/report.h"
#include "platform/sdl/software_canvas.h"
#include "platform/stream_trace.h"
#include "runtime/clip.h"
#include "runtime/draw_list.h"

namespace qm::headless {

namespace {

// Centre of a clip's bounds in design units.
rt::Vec2 centreOf(const rt::Clip& c) {
  // Bounds come in the parent's coordinates, so the parent's world matrix carries them to the
  // stage; a clip with no parent needs no such step.
  rt::Rect b = c.boundsInParent();
  if (c.parent()) b = rt::transformRect(c.parent()->worldMatrix(), b);
  return {b.x + b.w / 2, b.y + b.h / 2};
}

// Holds one run from start to exit code. Member order matters: the ports are declared before the
// game, and the store before the reporter, so they are built before their users and destroyed
// after them.
class Run {
 public:
  Run(const LaunchOptions& o, std::ostream& out, std::ostream& err,
      std::span<const ClassRegistration> regs)
      : o_(o),
        out_(out),
        err_(err),
        trace_(err, o.trace),
        app_(o.width ? o.width : kDefaultW, o.height ? o.height : kDefaultH),
        sound_(&trace_),
        store_(dataDirFor(o.dataDir, ""), &trace_, &err),  // no folder named: nothing on disk
        links_(nullptr, &trace_),
        game_({&sound_, &store_, &links_, &app_, &trace_}, regs),
        reporter_(store_),
        outW_(static_cast<int>(app_.deviceWidth())),
        outH_(static_cast<int>(app_.deviceHeight())) {}

  int exec(std::vector<ScriptEvent> script);

 private:
  struct Release {
    std::uint64_t tick;
    rt::Vec2 at;
  };
  void deliverDue(std::uint64_t tick);
  void deliver(const ScriptEvent& ev);
  void press(rt::Vec2 p, std::uint64_t tick);
  void afterTick(std::uint64_t tick);
  int autoplay();
  int endAutoplay(const autoplay::Autoplay& player, autoplay::Status status, std::uint64_t ran,
                  double played, double seconds);
  void shoot(const std::string& file);
  void line(const std::string& s) { out_ << s << '\n' << std::flush; }

  const LaunchOptions& o_;
  std::ostream& out_;
  std::ostream& err_;
  StreamTrace trace_;
  HeadlessApp app_;
  HeadlessSound sound_;
  FileStore store_;
  GuardedLinks links_;
  Game game_;
  Reporter reporter_;
  std::vector<ScriptEvent> script_;
  std::size_t next_ = 0;
  std::vector<Release> releases_;
  KillSet kills_;
  int outW_, outH_;
  std::unique_ptr<sdl::SoftwareCanvas> canvas_;
  rt::DrawList list_;
  autoplay::BuiltClasses built_;
  bool shotFailed_ = false;
};

// Queues the matching release for the next tick: a tap at tick 5 is held through that tick and let
// go just before tick 6.
void Run::press(rt::Vec2 p, std::uint64_t tick) {
  game_.stage().pointerDown(p);
  releases_.push_back({tick + 1, p});
}

void Run::deliver(const ScriptEvent& ev) {
  rt::Stage& st = game_.stage();
  switch (ev.verb) {
    case Verb::Press:
      st.pointerDown({ev.x, ev.y});
      break;
    case Verb::Move:
      st.pointerMove({ev.x, ev.y});
      break;
    case Verb::Release:
      // A release line gives no position, so the pointer goes up where it last was.
      st.pointerUp(st.pointer().pos);
      break;
    case Verb::Tap:
      press({ev.x, ev.y}, ev.tick);
      break;
    case Verb::TapClip:
      // The path is looked up at delivery, so it must name a clip that exists at that moment; a
      // miss is a warning and leaves the exit code alone.
      if (const rt::Clip* c = findClip(*game_.root(), ev.path))
        press(centreOf(*c), ev.tick);
      else
        err_ << "quillmoor: tick " << ev.tick << ": tap-clip " << shown(ev.path)
             << ": no such clip; skipped\n";
      break;
    case Verb::Key:
      st.keyDown(ev.key);
      break;
    case Verb::Resize:
      // Sets the size of later screenshots; the stage is not told.
      outW_ = ev.w;
      outH_ = ev.h;
      break;
    case Verb::Focus:
      game_.appActive(ev.in);
      break;
  }
}

// Releases go before the script's events of the same tick, so an earlier tap has ended when a new
// press arrives.
void Run::deliverDue(std::uint64_t tick) {
  // Taps come in tick order, so the releases due now lead the queue.
  std::size_t due = 0;
  for (; due < releases_.size() && releases_[due].tick == tick; ++due)
    game_.stage().pointerUp(releases_[due].at);
  releases_.erase(releases_.begin(), releases_.begin() + static_cast<std::ptrdiff_t>(due));
  while (next_ < script_.size() && script_[next_].tick == tick) deliver(script_[next_++]);
}

void Run::shoot(const std::string& file) {
  if (!canvas_ || canvas_->width() != outW_ || canvas_->height() != outH_)
    canvas_ = std::make_unique<sdl::SoftwareCanvas>(outW_, outH_, &trace_);
  // Read right after the canvas is made, so one that failed to open is reported with SDL's own
  // reason.
  std::string error = SDL_GetError();
  if (canvas_->ok()) {
    canvas_->setQuality(app_.quality);
    rt::buildDrawList(*game_.root(), list_);
    canvas_->draw(list_);
    if (canvas_->savePng(file, error)) return;
  }
  err_ << "quillmoor: --screenshot " << file << ": " << error << '\n';
  shotFailed_ = true;
}

void Run::afterTick(std::uint64_t tick) {
  const KillSet now = reporter_.kills();
  // Marks set now but not at the last look: {1, 2} before and {1, 2, 5} now leave 5.
  const KillSet done = now & ~kills_;
  kills_ = now;
  for (int n = 1; done.any() && n <= kKills; ++n)
    if (done.test(std::size_t(n)))
      line(o_.autoplay ? autoplay::killDoneLine(n, tick) : Reporter::killLine(n, tick));
  // An interval of 0 means no reports, and testing it first keeps the remainder from dividing by
  // zero.
  if (o_.report && tick > 0 && tick % o_.report == 0)
    line(reporter_.reportLine(*game_.root(), tick, game_.stage().frameRate()));
  for (const Screenshot& s : o_.screenshots)
    if (s.tick == tick) shoot(s.file);
}

int Run::exec(std::vector<ScriptEvent> script) {
  script_ = std::move(script);
  std::string error;
  if (o_.autoplay && o_.trace) built_.watch(game_.stage());
  if (!game_.start(o_.seed.value_or(1), error)) {
    err_ << "quillmoor: " << error << '\n';
    return 1;
  }
  // Written before the first look at the store, so these kills count as already done and get no
  // kill line.
  if (o_.savedKills) autoplay::saveKillsDone(store_, *o_.savedKills);
  kills_ = reporter_.kills();
  if (o_.autoplay) return autoplay();
  std::uint64_t ran = 0;
  deliverDue(0);
  afterTick(0);
  for (std::uint64_t t = 1; t <= o_.ticks && !app_.quitRequested; ++t) {
    deliverDue(t);
    if (app_.quitRequested) break;  // the game quit between ticks
    game_.tick();
    // ran counts finished ticks: a quit while delivering the input of tick 8 leaves it at 7.
    ran = t;
    afterTick(t);
  }
  if (next_ < script_.size())
    err_ << "quillmoor: " << script_.size() - next_ << " scripted events after tick " << ran
         << " were not delivered\n";
  game_.shutdown();
  line(reporter_.summaryLine(ran, app_.quitRequested));
  return shotFailed_ ? 1 : 0;
}

// The game played by the autoplay until it has played every kill it can, fails, or the
// budget of ticks runs out.
int Run::autoplay() {
  if (!dynamic_cast<core::GameRoot*>(game_.root())) {
    err_ << "quillmoor: --autoplay: the root is not the game's root; nothing to play\n";
    return 1;
  }
  autoplay::Autoplay player(game_.stage());
  for (const std::string& l : player.planLines()) line(l);
  // Here 0 ticks means the default budget, while a scripted run with 0 does only the start-up
  // step.
  const std::uint64_t budget = o_.ticks ? o_.ticks : kAutoplayTicks;
  const auto begin = std::chrono::steady_clock::now();
  afterTick(0);
  std::uint64_t ran = 0;
  double played = 0;  // seconds of play at the game's frame rate
  autoplay::Status status = autoplay::Status::Playing;
  for (std::uint64_t t = 1; t <= budget && !app_.quitRequested; ++t) {
    player.beforeTick();
    // Adds one tick's length at the rate in force, so 60 ticks at 30 frames a second make 2
    // seconds.
    played += 1.0 / game_.stage().frameRate();
    game_.tick();
    ran = t;
    afterTick(t);
    status = player.afterTick();
    if (std::string note = player.takeNote(); !note.empty()) line(note);
    if (player.takeChapterComplete()) line(autoplay::chapterCompleteLine(t));
    if (status != autoplay::Status::Playing) break;
  }
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - begin;
  return endAutoplay(player, status, ran, played, took.count());
}

// A quit or a spent budget that comes before the player is done leaves the status at Playing. That
// prints the unfinished line and, like Failed, returns kAutoplayFailed whether or not a screenshot
// failed as well.
int Run::endAutoplay(const autoplay::Autoplay& player, autoplay::Status status, std::uint64_t ran,
                     double played, double seconds) {
  if (status == autoplay::Status::Failed) line("autoplay: " + player.problem());
  if (status == autoplay::Status::Playing)
    line("autoplay: not finished after " + std::to_string(ran) + " ticks, at " + player.where());
  game_.shutdown();
  std::vector<int> done;
  const KillSet k = reporter_.kills();
  for (int n = 1; n <= kKills; ++n)
    if (k.test(std::size_t(n))) done.push_back(n);
  line(autoplay::summaryLine(done, player.skipped().size(), ran, played, seconds));
  if (o_.trace) line(built_.neverBuiltLine(game_.library()));
  if (status != autoplay::Status::Finished) return kAutoplayFailed;
  return shotFailed_ ? 1 : 0;
}

}  // namespace

int run(const LaunchOptions& options, std::ostream& out, std::ostream& err,
        std::span<const ClassRegistration> registrations) {
  std::vector<ScriptEvent> script;
  std::string error;
  // A bad script ends here, before the store or the game is built.
  if (!options.inputFile.empty() && !loadScript(options.inputFile, script, error)) {
    err << "quillmoor: " << error << '\n';
    return 2;
  }
  auto r = std::make_unique<Run>(options, out, err, registrations);
  return r->exec(std::move(script));
}

}  // namespace qm::headless
