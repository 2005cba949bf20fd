/*
 * Plays the game by itself through pointer events and reports how it went. The constructor sorts
 * the kill routes into a plan and a list of skipped ones. After that beforeTick does one thing at
 * a time: it goes on with a drag, counts down a wait, or decides by the current scene and screen.
 * Picking an object can take many ticks of dragging and hovering before the tap, so its progress
 * is kept in members between calls. afterTick turns the recorded problem, the finish flag and the
 * stall watch into a status.
 */
#include "platform/autoplay/autoplay.h"

#include <cmath>

#include "core/gameplay/level_access.h"
#include "core/progress.h"
#include "platform/autoplay/tap_points.h"

namespace qm::autoplay {

namespace {

constexpr int kIntroScene = 31, kIntroObject = 21, kFinale = 21, kKillsBeforeFinale = 19;
constexpr int kAfterTap = 4, kAfterDrag = 20, kOnArrival = 10;
constexpr double kComfortX = 60, kComfortY = 50;  // objects are tapped this far inside
constexpr double kDragStep = 24;
constexpr std::size_t kHoverRounds = 3;  // times over an object's points before giving up
constexpr int kMaxFailures = 3;
constexpr int kCheckFirst = 2, kCheckLast = 35;  // frames of a quick-time check to touch

double distance(rt::Vec2 a, rt::Vec2 b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}

// "object 13 (FUSE BOX)": its number and the label the player reads.
std::string objectName(core::GameRoot& g, int n) {
  // An invalid number or a zero name id leaves only the number, so no text is looked up for it.
  const int id = core::ObjectRecord::valid(n) ? g.ob.name[std::size_t(n)] : 0;
  return "object " + std::to_string(n) + (id ? " (" + g.tx(id, 2) + ")" : std::string());
}

std::string describePoint(rt::Vec2 p) {
  return std::to_string(std::lround(p.x)) + ", " + std::to_string(std::lround(p.y));
}

std::string describeArea(const Area& a) {
  return describePoint({a.left, a.top}) + " to " + describePoint({a.right, a.bottom});
}

bool visibleNow(const rt::Clip* c) {
  // One hidden ancestor hides the clip, so the whole chain up to the root is checked.
  for (const rt::Clip* p = c; p; p = p->parent())
    if (!p->visible()) return false;
  return c && c->inTree();
}

}  // namespace

// The cast to a reference throws std::bad_cast if the stage's root is not a GameRoot, so game_ is
// never null afterwards.
Autoplay::Autoplay(rt::Stage& stage)
    : stage_(stage), game_(&dynamic_cast<core::GameRoot&>(*stage.root())) {
  makePlan();
  walk_.reserve(256);
  checks_.reserve(16);
  checksTapped_.reserve(16);
  points_.reserve(32);
}

core::GameRoot& Autoplay::game() const {
  return *game_;
}

// Routes keep their order from killRoutes. The checks below expect the finale, if it is planned,
// to be the last entry.
void Autoplay::makePlan() {
  const rt::ClassLibrary& lib = stage_.library();
  for (const Route& r : killRoutes()) {
    if (const std::string scenes = missingScenes(r, lib); !scenes.empty())
      skipped_.push_back({r.kill, "no " + scenes});
    else if (const std::string why = unplayable(r, lib); !why.empty())
      skipped_.push_back({r.kill, why});
    else
      plan_.push_back(r);
  }
  // Kills already saved as done count along with the planned ones, so a short plan can still reach
  // the finale on an advanced save.
  if (!plan_.empty() && plan_.back().kill == kFinale && killsBeforeFinale() < kKillsBeforeFinale) {
    skipped_.push_back({kFinale, "its objects come in reach after 19 kills"});
    plan_.pop_back();
  }
  if (!lib.find("anim_" + std::to_string(kIntroScene)))
    skipEverything("no anim_31: a new game cannot leave the intro");
  losingRoute_ = losingRoute();
  // The losing scene needs a plan as well, because menus ends the run at once when the plan is
  // empty.
  if (!plan_.empty() && missingScenes(losingRoute_, lib).empty() &&
      unplayable(losingRoute_, lib, cues::kChangeMenu).empty())
    losing_ = Losing::Pending;
}

// The kills other than the finale that stand done before it: saved ones and planned ones.
int Autoplay::killsBeforeFinale() const {
  int n = 0;
  for (int kill : chapterKills()) {
    if (kill == kFinale) continue;
    bool planned = false;
    for (const Route& r : plan_) planned = planned || r.kill == kill;
    // The condition adds 0 or 1, so a kill that is both planned and saved counts once.
    n += planned || savedDone(stage_.ports().store, kill);
  }
  return n;
}

bool Autoplay::finalePlanned() const {
  return !plan_.empty() && plan_.back().kill == kFinale;
}

void Autoplay::skipEverything(const std::string& why) {
  // The routes must be copied into the skipped list before the plan is cleared, or their kill
  // numbers would be lost.
  for (const Route& r : plan_) skipped_.push_back({r.kill, why});
  plan_.clear();
}

std::vector<std::string> Autoplay::planLines() const {
  std::vector<std::string> out;
  for (const Skip& s : skipped_)
    out.push_back("autoplay: kill " + std::to_string(s.kill) + " skipped: " + s.why);
  // The finale ends the chapter: the losing scene comes before it.
  const bool finaleLast = finalePlanned() && losing_ == Losing::Pending;
  std::string kills = "autoplay: kills to play:";
  // When the finale is to come after the losing scene, the added 1 stops the loop one entry early,
  // and the finale is appended below. A plan of 3, 7, 21 prints 3 7, then the losing scene, then
  // 21.
  for (std::size_t i = 0; i + (finaleLast ? 1 : 0) < plan_.size(); ++i) {
    kills += ' ';
    kills += std::to_string(plan_[i].kill);
  }
  if (plan_.empty()) kills += " none";
  if (losing_ == Losing::Pending) kills += "; then the losing scene";
  if (finaleLast) kills += "; then " + std::to_string(kFinale);
  out.push_back(kills);
  return out;
}

void Autoplay::beforeTick() {
  // A drag goes before the wait, since the pointer is held down and has to be moved and released
  // first.
  if (drag_.on) return stepDrag();
  if (wait_ > 0) {
    --wait_;
    return;
  }
  decide();
}

Status Autoplay::afterTick() {
  // A problem is tested first, so it wins over a finish reported in the same tick.
  if (!problem_.empty()) return Status::Failed;
  core::GameRoot& g = game();
  // The completed chapter's screen stays up for several ticks; the flag lets it be noted only
  // once.
  if (!chapterComplete_) {
    const rt::Clip* s = g.inScene("Scene 1") ? openScreen(g) : nullptr;
    if (s && s->className() == "submenuu_5" && s->visible()) {
      chapterComplete_ = chapterLine_ = true;
      if (finalePlanned()) finished_ = true;  // the finale was the last kill to play
    }
  }
  if (finished_) return Status::Finished;
  if (watch_.stalled(g)) {
    problem_ = "stalled: no progress for " + std::to_string(ProgressWatch::kStallTicks) +
               " ticks at " + describeWhere(g);
    return Status::Failed;
  }
  return Status::Playing;
}

void Autoplay::decide() {
  core::GameRoot& g = game();
  const int place = g.currentFrame();
  // Entering a new root frame costs kOnArrival ticks of waiting, which gives the screen time to
  // settle before the first touch.
  if (place != place_) {  // a new place: look before touching
    place_ = place;
    wait_ = kOnArrival;
    return;
  }
  if (g.inScene("Scene 2")) return gameplay(g);
  if (g.inScene("Scene 1")) return menus(g);
  // "Scene 3": the story plays by itself.
}

void Autoplay::menus(core::GameRoot& g) {
  if (plan_.empty()) {
    // The finish shows up in the next afterTick, which reads this flag.
    finished_ = true;  // nothing to play: no reason to go on into the chapter
    return;
  }
  rt::Clip* s = openScreen(g);
  if (!s || !s->visible()) return;
  const std::string& cls = s->className();
  if (cls == "menuu_2" || cls == "submenuu_6" || cls == "submenuu_5")
    press(s->child("mc_1"));  // play, start the chapter, leave the completed chapter
  else
    press(s->child("mc_0"));  // any other screen: back
}

void Autoplay::gameplay(core::GameRoot& g) {
  rt::Clip* s = openScreen(g);
  if (!s) return;
  const std::string& cls = s->className();
  if (cls == "panell_1") {
    // Act 1 is where objects are picked; in the other acts only the quick-time checks are touched.
    if (g.act == 1) return picking(g);
    return quickTimeChecks(g);
  }
  if (cls == "panell_5") {
    // The button may be absent or hidden at first. The checks below run whether or not it was
    // pressed.
    if (visibleNow(s->child("mc_1"))) press(s->child("mc_1"));  // continue
    return quickTimeChecks(g);
  }
  if (cls == "panell_6") {
    failurePanel(g, *s);
  } else if (cls == "panell_2") {
    press(s->child("mc_1"));  // resume
  } else if (cls == "menuu_3" || cls == "menuu_8") {
    press(s->child("mc_0"));
  }
}

void Autoplay::failurePanel(core::GameRoot& g, rt::Clip& panel) {
  // Failing is the goal in the losing scene, so this panel moves the state on and is not counted
  // as a failure.
  if (losing_ == Losing::Pending && g.anim == losingRoute_.scene) {
    losing_ = Losing::Retried;
    note_ = "autoplay: the losing scene reached its failure panel at tick " +
            std::to_string(stage_.tickCount()) + "; retry";
  } else {
    noteFailurePanel(panel);
  }
  // Retry is pressed in both cases, even when the count has just set problem_.
  press(panel.child("mc_1"));  // retry
}

// Once every kill is done, or every kill but the finale: the losing scene's object, then back
// on the hub after the retry.
// False when there is nothing more to play.
bool Autoplay::losingScene(core::GameRoot& g) {
  // The retry counts as complete once the root has left the losing scene. The states run Pending,
  // Retried, Done, and only Pending picks an object.
  if (losing_ == Losing::Retried && g.anim != losingRoute_.scene) {
    losing_ = Losing::Done;
    note_ =
        "autoplay: back on the hub after the retry at tick " + std::to_string(stage_.tickCount());
  }
  if (losing_ != Losing::Pending) return false;
  pickObject(g, losingRoute_.objects[0]);
  return true;
}

void Autoplay::noteFailurePanel(rt::Clip& panel) {
  // The same panel stays open over many ticks, so it is counted once, by identity. The weak
  // pointer does not keep a closed panel alive.
  if (failurePanel_.lock().get() == &panel) return;
  failurePanel_ = panel.shared_from_this();
  // With a limit of 3, the fourth panel ends the run.
  if (++failures_ > kMaxFailures)
    problem_ = "the failure panel came " + std::to_string(failures_) + " times, at " +
               describeWhere(game());
}

void Autoplay::picking(core::GameRoot& g) {
  if (g.anim == kIntroScene) {
    const rt::Clip* intro = core::runningScene(g);
    if (intro && !intro->isPlaying()) pickObject(g, kIntroObject);  // the intro waits for it
    return;
  }
  // Progress is read from the game's own record, so next_ also passes kills that were done before
  // the run began.
  while (next_ < plan_.size() && g.userVars &&
         g.userVars->num(core::killKey(1, plan_[next_].kill)) == 2)
    ++next_;
  if (next_ >= plan_.size()) {
    // While the losing scene is still pending the run goes on; otherwise nothing is left to play.
    finished_ = !losingScene(g);
    return;
  }
  const Route& r = plan_[next_];
  if (r.kill == kFinale && losingScene(g)) return;  // the finale ends the chapter: last
  if (g.comboNb == 0) return pickObject(g, r.objects[0]);
  // The first object of a pair is already chosen, so the second completes the combination.
  if (r.count == 2 && g.comboNb == 1 && g.combo_1 == r.objects[0])
    return pickObject(g, r.objects[1]);
  press(core::interrChild(g, "gameplay.combo.mc_1"));  // a combo of something else: cancel it
}

// Brings object n under the finger and taps it, one step per call. It first drags the camera until
// the object is well inside the visible area, then hovers over its points until the game shows the
// object as the one under the pointer, and only then taps. The caller repeats the call with the
// same n, while hover_, drag_ and stuckObject_ remember the stage reached.
void Autoplay::pickObject(core::GameRoot& g, int n) {
  const rt::Clip* h = g.loop.hotspot(n);
  if (!h) return giveUp(g, objectName(g, n) + " has no hotspot");
  const Area area = visibleArea(g.rd);
  const std::optional<rt::Vec2> centre = artCentre(*h);
  if (drag_.object == n && centre) {  // the camera is at its edge: it took under half the drag
    // If a drag was meant to move the object 200 units and it moved only 80, that is below 100 and
    // the object is marked stuck. A stuck object is not dragged again but tapped wherever it can
    // be reached.
    if (distance(*centre, drag_.targetBefore) < drag_.wanted / 2) stuckObject_ = n;
    drag_.object = 0;
  }
  // An object is comfortable if clamping with the margins leaves its centre where it is.
  const bool comfortable = centre && area.contains(*centre) &&
                           area.clamp(*centre, kComfortX, kComfortY).x == centre->x &&
                           area.clamp(*centre, kComfortX, kComfortY).y == centre->y;
  if (centre && !comfortable && stuckObject_ != n) return startDrag(g, n, *centre);
  if (hover_.object == n && g.obOver == n) {  // its name shows: the finger comes down
    // Tapping waits until obOver confirms the object, so a point covered by something else is not
    // used.
    stage_.tracef("autoplay: tap object %d at %.0f,%.0f", n, hover_.at.x, hover_.at.y);
    tapAt(hover_.at);
    hover_ = {};
    wait_ = kAfterTap;
    return;
  }
  // The point to hover comes within the first tries + 1; fewer found are all there are.
  const std::size_t tries = hover_.object == n ? hover_.tries : 0;
  std::vector<rt::Vec2>& points = points_;
  hotspotPoints(stage_, *h, area, points, tries + 1);
  if (points.empty()) {
    if (centre && stuckObject_ != n) return startDrag(g, n, *centre);
    return giveUp(g, objectName(g, n) +
                         " cannot be brought on screen: the camera stops with it at " +
                         (centre ? describePoint(*centre) : std::string("no place (no art)")) +
                         ", outside the visible area " + describeArea(area));
  }
  // Another object starts its count from zero, while the same one carries on with its next point.
  if (hover_.object != n) hover_ = {n, {}, 0};
  // With 4 points found, the search gives up after 12 hovers.
  if (hover_.tries >= kHoverRounds * points.size())
    return giveUp(g, objectName(g, n) + " shows no name under the finger at any of its " +
                         std::to_string(points.size()) + " points on screen");
  // The remainder goes round the points again, since one that failed earlier may work in a later
  // round. No wait is set, so the next tick can test the result.
  hover_.at = points[hover_.tries++ % points.size()];
  stage_.tracef("autoplay: hover object %d at %.0f,%.0f (shown: %d)", n, hover_.at.x, hover_.at.y,
                rt::toInt(g.obOver));
  stage_.pointerMove(hover_.at);
}

void Autoplay::giveUp(core::GameRoot& g, const std::string& why) {
  problem_ = why + ", at " + describeWhere(g);
}

// The scene's checks, in the order the walk meets them; walked again only after the tree
// has changed.
void Autoplay::findChecks(rt::Clip& scene) {
  checks_.clear();
  // The walk uses a stack of its own that keeps its memory between calls. Children are pushed in
  // order and taken from the end, so the last child is visited first.
  walk_.assign(1, &scene);
  while (!walk_.empty()) {
    rt::Clip* c = walk_.back();
    walk_.pop_back();
    for (const rt::ClipRef& ch : c->children()) walk_.push_back(ch.get());
    if (c->name().starts_with("keyEvent_")) checks_.push_back(c);
  }
  checksScene_ = &scene;
  // The checks are kept as raw pointers. The tree version tells when they may be out of date, and
  // quickTimeChecks compares it before using them.
  checksVersion_ = stage_.treeVersion();
}

void Autoplay::quickTimeChecks(core::GameRoot& g) {
  rt::Clip* scene = core::runningScene(g);
  if (!scene) return;
  if (scene != checksScene_ || stage_.treeVersion() != checksVersion_) findChecks(*scene);
  for (rt::Clip* c : checks_) {
    if (!visibleNow(c)) continue;
    // A check accepts a touch only in part of its timeline, so a check outside these frames is
    // passed over and looked at again on a later tick.
    if (c->currentFrame() < kCheckFirst || c->currentFrame() > kCheckLast) continue;
    bool done = false;
    // Each check clip is tapped once. A lock on a destroyed clip gives null, which cannot match c.
    for (const auto& w : checksTapped_) done = done || w.lock().get() == c;
    if (done) continue;
    checksTapped_.push_back(c->shared_from_this());
    tapAt(c->localToGlobal({0, 0}));  // the mark is the check's origin
    // One tap per call; other open checks wait for the next tick.
    return;
  }
}

bool Autoplay::press(const rt::Clip* button) {
  if (!button) return false;
  const std::optional<rt::Vec2> p = buttonPoint(stage_, *button, visibleArea(game().rd));
  // Without a reachable point nothing is touched and no wait is set, so the caller tries again on
  // the next tick.
  if (!p) return false;
  stage_.tracef("autoplay: tap %s of %s", button->name().c_str(),
                button->parent() ? button->parent()->className().c_str() : "-");
  tapAt(*p);
  wait_ = kAfterTap;
  return true;
}

void Autoplay::tapAt(rt::Vec2 p) {
  // The move goes first so that the pointer is already at the spot when it is pressed.
  stage_.pointerMove(p);
  stage_.pointerDown(p);
  stage_.pointerUp(p);
}

void Autoplay::startDrag(core::GameRoot& g, int n, rt::Vec2 target) {
  const Area area = visibleArea(g.rd);
  // The target is aimed further inside than pickObject demands, 100 by 80 against 60 by 50, so a
  // slightly short drag still lands in the comfortable zone.
  const rt::Vec2 want = area.clamp(target, kComfortX + 40, kComfortY + 30);
  // To shift the object by 300 units the finger travels 150.
  const rt::Vec2 finger{(want.x - target.x) / 2,
                        (want.y - target.y) / 2};  // the camera moves twice
  const rt::Vec2 mid = area.centre();
  // The start is set back by half the travel, which centres the finger's path on the visible area.
  const std::optional<rt::Vec2> from =
      freePoint(g, area, {mid.x - finger.x / 2, mid.y - finger.y / 2});
  if (!from) return giveUp(g, objectName(g, n) + " is off screen, with no free spot to drag from");
  // The end point is kept 20 units inside the area, which may shorten the drag. The object's old
  // place and the wanted distance are stored for the check in pickObject.
  drag_ = {true,   true,
           false,  n,
           *from,  area.clamp({from->x + finger.x, from->y + finger.y}, 20, 20),
           target, distance(want, target)};
  stage_.tracef("autoplay: drag for object %d from %.0f,%.0f to %.0f,%.0f", n, from->x, from->y,
                drag_.to.x, drag_.to.y);
  stage_.pointerMove(*from);
  stage_.pointerDown(*from);
}

// Runs once per tick while the drag is on: one idle tick, then moves of at most kDragStep, then
// the release on a tick of its own.
void Autoplay::stepDrag() {
  if (drag_.firstTick) {  // the camera follows a drag from its second tick
    drag_.firstTick = false;
    return;
  }
  if (drag_.release) {
    stage_.pointerUp(drag_.at);
    drag_.on = drag_.release = false;
    // The pause lets the camera come to rest before pickObject measures how far the object moved.
    wait_ = kAfterDrag;
    return;
  }
  const double d = distance(drag_.at, drag_.to);
  // A last step shorter than kDragStep lands exactly on the end point. This branch also covers a
  // distance of 0, which must not reach the division below.
  if (d <= kDragStep) {
    drag_.at = drag_.to;
    drag_.release = true;
  } else {
    // At 96 units from the end the pointer covers 24 / 96, a quarter of the way, along the
    // straight line.
    drag_.at = {drag_.at.x + (drag_.to.x - drag_.at.x) * kDragStep / d,
                drag_.at.y + (drag_.to.y - drag_.at.y) * kDragStep / d};
  }
  stage_.pointerMove(drag_.at);
}

std::string killDoneLine(int kill, std::uint64_t tick) {
  std::string s = "kill ";
  s += std::to_string(kill);
  s += " done at tick ";
  s += std::to_string(tick);
  return s;
}

std::string chapterCompleteLine(std::uint64_t tick) {
  return "chapter complete at tick " + std::to_string(tick);
}

// Builds the closing line from the kill numbers and the totals. With 3000 ticks and 100 played
// seconds in 2 real seconds it reports 1500 ticks per second and 50x real time.
std::string summaryLine(const std::vector<int>& killsDone, std::size_t skipped, std::uint64_t ticks,
                        double played, double seconds) {
  std::string s = "autoplay: ";
  s += std::to_string(killsDone.size());
  s += " kills done (";
  for (std::size_t i = 0; i < killsDone.size(); ++i) {
    if (i) s += ' ';
    s += std::to_string(killsDone[i]);
  }
  s += "), ";
  s += std::to_string(skipped);
  s += " skipped, ";
  s += std::to_string(ticks);
  s += " ticks, ";
  // A run of zero seconds reports a rate of 0 and avoids dividing by zero.
  s += std::to_string(std::llround(seconds > 0 ? double(ticks) / seconds : 0));
  s += " ticks per second, ";
  s += std::to_string(std::llround(seconds > 0 ? played / seconds : 0));
  s += "x real time";
  return s;
}

}  // namespace qm::autoplay
