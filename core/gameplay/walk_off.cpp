// The end-of-kill walk-off: Lisa drops what she holds and walks to her resting place, the dog
// follows once she has passed it, and the scene's camera frame follows her.
#include <algorithm>
#include <array>
#include <cmath>

#include "core/game_root.h"
#include "core/gameplay/cue_operations.h"
#include "core/gameplay/gameplay_loop.h"
#include "core/gameplay/level_access.h"
#include "core/gameplay/scene_container.h"
#include "core/gameplay/walk_off_clips.h"

namespace qm::core {

// Where her way off would take her over a body, across the dog or over a bench, she first
// walks round it to these points, by scene, before the first target. `front`: she starts drawn
// in front of the scene, where its Lisa stood before the body and the counter. `floor`: then
// along the floor way (`kFloorWay`), in front of the benches, the dog and the traps; 2: the dog
// too.
struct WalkRoute {
  int scene;
  std::array<rt::Vec2, 2> via;
  int vias;
  bool front;
  std::array<rt::Vec2, 2> dogVia;  // the dog's own points, on its way to its target
  int dogVias;
  int floor;
  int from;  // her first point of the floor way, if she may not take the points before it
};

namespace {

// In front of the counter, which stands against the wall, and of the dog seated before it, in
// front of the traps, up between them and the logs, and on, clear of the brick and below the
// sack, to her targets. Each walker takes the points to the left of where it joins the way.
constexpr rt::Vec2 kFloorWay[] = {{950, 684}, {628, 684}, {622, 630}, {592, 606}, {594, 556}};
constexpr int kFloorPoints = int(std::size(kFloorWay));
// Once she and the dog are past this, the props stand over the scene again.
constexpr double kPastTheCounter = 700;

constexpr WalkRoute kRoutes[] = {
    {3, {}, 0, true, {}, 0, 2, 0},
    {4, {{{700, 612}}}, 1, false, {}, 0, 2, 3},               // behind the traps, before the brick
    {5, {{{1480, 686}, {1180, 686}}}, 2, true, {}, 0, 2, 0},  // before the body and the bench
    {7, {}, 0, false, {}, 0, 2, 2},
    {8, {{{880, 686}}}, 1, true, {}, 0, 2, 0},    // in front of the dog
    {9, {{{1190, 545}}}, 1, false, {}, 0, 0, 0},  // up behind the dog, clear of its head
    {13, {{{1010, 650}}}, 1, true, {}, 0, 2, 0},  // off the sink
    // the dog round the bench's end and behind it, not across the body
    {14, {}, 0, true, {{{1400, 650}, {1400, 550}}}, 2, 1, 0},
    {15, {{{1230, 680}}}, 1, true, {}, 0, 2, 0},  // clear of the bench's end
    // she and the dog in front of the chair, the dog and the bench
    {16, {{{1300, 690}}}, 1, false, {{{1300, 690}}}, 1, 2, 0},
    {17, {}, 0, true, {}, 0, 2, 0},
    {19, {{{240, 592}, {240, 450}}}, 2, false, {}, 0, 0, 0},  // behind the table and round its end
};

// The first point of the floor way to the left of `x`.
int floorJoin(double x) {
  int i = 0;
  while (i < kFloorPoints && !(kFloorWay[i].x < x - 5)) ++i;
  return i;
}

// The walker's point `i` on its way: its own points, then the floor way from `join`; null
// past them all.
const rt::Vec2* pointOf(std::span<const rt::Vec2> own, bool floor, int join, int i) {
  if (i < int(own.size())) return &own[std::size_t(i)];
  const int f = join + i - int(own.size());
  return floor && f < kFloorPoints ? &kFloorWay[f] : nullptr;
}

const WalkRoute* routeOf(int scene) {
  for (const WalkRoute& r : kRoutes)
    if (r.scene == scene) return &r;
  return nullptr;
}

constexpr double kLisaSize = 0.57, kDogSize = 0.37, kStep = 12, kArrive = 20;
// Her points round what she passes are met closer, so she does not cut their corners: a step is
// under 7, so she comes within this.
constexpr double kArriveRound = 10;
constexpr rt::Vec2 kLisaFirst{364, 414}, kLisaSecond{297, 357}, kLisaRest{297, 357};
constexpr rt::Vec2 kDogFirst{398, 414}, kDogRest{388, 414};
// The frame follows her `kAbove` above her feet, and the view's drift moves it up to 24 more:
// at the scenes' closing frames (scale 0.5 to 0.6, zoom 1.2 to 1.3) her legs fell below the
// screen, and 200 above them lost her feet on the floor way's front. While she walks the frame
// widens to this scale at least (zoom 0.96), and narrows back with the return. The frame eases onto
// her and widens slowly: set onto her at once and widened by 0.3 a tick, the view leapt as she set
// off.
constexpr double kWalkFrame = 1.15, kWiden = 0.05, kFollow = 0.12, kAbove = 170;
// Ticks her walker's figure takes to turn from the scene's Lisa's last pose into its own.
constexpr int kTakeOverTicks = 6;

void showFrame(rt::Clip& c, int frame) {
  if (c.currentFrame() != frame) c.gotoAndStop(frame);
}

// One step toward `to`; false once within arrival distance.
bool stepToward(GameRoot& g, rt::Clip& w, rt::Vec2 to, double size, bool setFrame,
                double arrive = kArrive) {
  g.distX = to.x - w.x();
  g.distY = to.y - w.y();
  g.distTot = std::abs(g.distX) + std::abs(g.distY);
  if (!(g.distTot > arrive)) return false;
  w.setX(w.x() + g.distX * kStep / g.distTot * size);
  w.setY(w.y() + g.distY * kStep / g.distTot * size);
  if (setFrame) showFrame(w, g.distY >= 0 ? 2 : 3);
  const double dir = g.distX > 0 ? 1 : -1;
  if ((w.scaleX() > 0) != (dir > 0)) w.setScaleX(-w.scaleX());
  w.setScaleX(w.scaleX() + (size * dir - w.scaleX()) * 0.02);
  w.setScaleY(std::abs(w.scaleX()));
  return true;
}

void easeScale(rt::Clip& c, double to, double part) {
  c.setScaleX(c.scaleX() + (to - c.scaleX()) * part);
  c.setScaleY(c.scaleY() + (to - c.scaleY()) * part);
}

void insertAt(SceneContainer& anims, const rt::ClipRef& c, int index) {
  anims.addChildAt(c, index);
}

// Which of the carried objects the scene's Lisa shows on her hand at the end; -1 none.
int carriedBy(const rt::Clip& lisa) {
  const std::span<const Carried> all = carriedObjects();
  for (std::size_t i = 0; i < all.size(); ++i)
    if (const rt::Clip* c = lisa.child(all[i].name); c && c->visible()) return int(i);
  return -1;
}

// Her walker's pose shows only the object she carried off.
void showCarried(rt::Clip& walker, int carried) {
  const std::span<const Carried> all = carriedObjects();
  for (const rt::ClipRef& pose : walker.children())
    for (std::size_t i = 0; i < all.size(); ++i)
      if (rt::Clip* c = pose->child(all[i].name)) c->setVisible(int(i) == carried);
}

}  // namespace

void GameplayLoop::walkOff(GameRoot& g) {
  SceneContainer* anims = sceneContainer(g);
  rt::Clip* scene = runningScene(g);
  if (!anims || !scene) return;
  if (g.lisaEndGo == 2) startLisa(g, *anims, *scene);
  if (g.lisaEndGo >= 3 && anims->lisaEnd) walkLisa(g, *anims, *scene);
  if (g.dogEndGo == 2) startDog(g, *anims, *scene);
  if (g.dogEndGo >= 3 && anims->dogEnd) walkDog(g, *anims);
  if (propsUnder_) propsBack(g, *anims, *scene);
}

const rt::Vec2* GameplayLoop::lisaPoint() const {
  if (!route_) return nullptr;
  return pointOf({route_->via.data(), std::size_t(route_->vias)}, route_->floor > 0, lisaJoin_,
                 via_);
}

const rt::Vec2* GameplayLoop::dogPoint() const {
  if (!route_) return nullptr;
  return pointOf({route_->dogVia.data(), std::size_t(route_->dogVias)}, route_->floor == 2,
                 dogJoin_, dogVia_);
}

// Once she and the dog are past the counter, it and the props come over the scene again, and
// she goes behind the scene if she started in front of it.
void GameplayLoop::propsBack(GameRoot& g, SceneContainer& anims, rt::Clip& scene) {
  const rt::Clip* w = anims.lisaEnd.get();
  const rt::Clip* d = anims.dogEnd.get();
  if (w && !(w->x() < kPastTheCounter)) return;
  if (d ? !(d->x() < kPastTheCounter) : firstOfRole(scene, "dog") != nullptr) return;
  propsUnder_ = false;
  if (w && anims.childIndex(w) > anims.childIndex(&scene)) {
    anims.setChildIndex(anims.lisaEnd.get(), anims.childIndex(&scene));
    g.lisaEndDepth = anims.childIndex(w);
  }
  propsOverScene(g, true);
}

void GameplayLoop::startLisa(GameRoot& g, SceneContainer& anims, rt::Clip& scene) {
  g.lisaEndGo = 3;
  rt::Clip* lisa = firstOfRole(scene, "lisa");
  rt::ClipRef walker = g.stage().make("lisaEnd");
  if (!walker) return;
  walker->setName("lisaEnd");
  route_ = routeOf(rt::toInt(g.anim));
  via_ = 0;
  const bool front = g.anim == 16 || (route_ && route_->front);
  const int d = anims.childIndex(&scene) + (front ? 1 : 0);
  insertAt(anims, walker, d);
  g.lisaEndDepth = d;
  propsUnder_ = route_ && route_->floor;
  if (propsUnder_) propsOverScene(g, false);  // she passes in front of them
  anims.lisaEnd = walker;
  walkerCamSaved_ = false;
  carried_ = -1;
  if (!lisa) return;
  walker->setX(lisa->x());
  walker->setY(lisa->y());
  walker->setScaleX(lisa->scaleX());
  walker->setScaleY(lisa->scaleY());
  if (route_) {
    const int last = route_->vias - 1;
    lisaJoin_ =
        std::max(route_->from, floorJoin(last >= 0 ? route_->via[std::size_t(last)].x : lisa->x()));
  }
  carried_ = carriedBy(*lisa);
  takeOver_ = lisa->art().rig != nullptr;
  if (takeOver_) lisaLeft_ = lisa->shownPose();
  lisa->setVisible(false);
}

void GameplayLoop::walkLisa(GameRoot& g, SceneContainer& anims, rt::Clip& scene) {
  rt::Clip& w = *anims.lisaEnd;
  if (g.obHand > 1) {
    showFrame(w, 1);
    if (rt::Clip* drop = w.child("boxx_1")) {
      if (drop->currentFrame() >= kLetGo && !anims.obDrop) dropObject(g, anims, w);
      if (drop->currentFrame() >= 53) g.obHand = 0;
    }
  }
  if (g.obHand <= 1) {
    if (g.lisaEndGo == 3 && lisaPoint())
      walkRound(g, w);
    else if (g.lisaEndGo == 3 && !stepToward(g, w, kLisaFirst, kLisaSize, true))
      g.lisaEndGo = 4;
    else if (g.lisaEndGo == 4 && !stepToward(g, w, kLisaSecond, kLisaSize, true))
      g.lisaEndGo = 5;
  }
  if (g.lisaEndGo == 5) {
    w.setX(kLisaRest.x);
    w.setY(kLisaRest.y);
    showFrame(w, 4);
  }
  showCarried(w, carried_);
  if (takeOver_) easeFromSceneLisa(w);
  rt::Clip* cam = scene.child("cam");
  if (!cam) return;
  if (g.lisaEndGo == 3 || g.lisaEndGo == 4) {
    if (!walkerCamSaved_) {
      walkerCamSaved_ = true;
      walkerCam_ = {cam->x(), cam->y()};
      walkerCamScale_ = cam->scaleX();
    }
    cam->setX(cam->x() + (w.x() - cam->x()) * kFollow);
    cam->setY(cam->y() + (w.y() - kAbove - cam->y()) * kFollow);
    if (cam->scaleX() < kWalkFrame) easeScale(*cam, kWalkFrame, kWiden);
  } else if (g.lisaEndGo == 5 && w.currentFrame() == 4) {
    rt::Clip* rest = w.child("boxx_4");
    if (rest && rest->currentFrame() >= 80) {
      cam->setX(cam->x() + (walkerCam_.x - cam->x()) * 0.1);
      cam->setY(cam->y() + (walkerCam_.y - cam->y()) * 0.1);
      if (walkerCamScale_ < kWalkFrame) easeScale(*cam, walkerCamScale_, 0.1);
    }
  }
}

// Her walker's first figure turns from the pose the scene's Lisa last showed into its own.
void GameplayLoop::easeFromSceneLisa(rt::Clip& w) {
  takeOver_ = false;
  for (const rt::ClipRef& figure : w.children())
    if (figure->art().rig) figure->easeFrom(lisaLeft_, kTakeOverTicks);
}

// One step toward her next point round what she passes.
void GameplayLoop::walkRound(GameRoot& g, rt::Clip& w) {
  if (!stepToward(g, w, *lisaPoint(), kLisaSize, true, kArriveRound)) ++via_;
}

void GameplayLoop::dropObject(GameRoot& g, SceneContainer& anims, rt::Clip& w) {
  rt::ClipRef drop = g.stage().make("obDrop");
  if (!drop) return;
  drop->setName("obDrop");
  const double s = w.scaleX() < 0 ? -1 : 1;
  drop->setX(w.x() + 75 * s);
  drop->setY(w.y() + 25);
  drop->setScaleX(w.scaleX());
  drop->setScaleY(w.scaleY());
  insertAt(anims, drop, anims.childIndex(&w));
  anims.obDrop = drop;
  if (rt::Clip* held = drop->child("held")) held->gotoAndStop(rt::toInt(g.obHand));
}

void GameplayLoop::startDog(GameRoot& g, SceneContainer& anims, rt::Clip& scene) {
  rt::Clip* dog = firstOfRole(scene, "dog");
  if (!dog || !anims.lisaEnd) return;
  const double gap = g.anim == 14 ? 75 : 150;
  if (!(anims.lisaEnd->x() < dog->x() - gap)) return;
  g.dogEndGo = 3;
  rt::ClipRef walker = g.stage().make("dogEnd");
  if (!walker) return;
  walker->setName("dogEnd");
  insertAt(anims, walker, rt::toInt(g.lisaEndDepth) + 1);
  anims.dogEnd = walker;
  walker->setX(dog->x());
  walker->setY(dog->y() + 150 * dog->scaleY());
  walker->setScaleX(dog->scaleX());
  walker->setScaleY(dog->scaleY());
  dog->setVisible(false);
  dogVia_ = 0;
  if (route_)
    dogJoin_ = floorJoin(route_->dogVias ? route_->dogVia[std::size_t(route_->dogVias - 1)].x
                                         : walker->x());
}

void GameplayLoop::walkDog(GameRoot& g, SceneContainer& anims) {
  rt::Clip& d = *anims.dogEnd;
  if (anims.lisaEnd) {
    const int li = anims.childIndex(anims.lisaEnd.get());
    if (anims.childIndex(&d) < li) anims.setChildIndex(&d, li);
  }
  if (g.obHand > 1) return;
  bool walking = false;
  if (const rt::Vec2* next = g.dogEndGo == 3 ? dogPoint() : nullptr) {
    const rt::Vec2 via = *next;
    if (!stepToward(g, d, {via.x, via.y + kDogLift * d.scaleY()}, kDogSize, false)) ++dogVia_;
    walking = true;
  } else if (g.dogEndGo == 3) {
    walking = stepToward(g, d, kDogFirst, kDogSize, false);
    if (!walking && anims.lisaEnd && anims.lisaEnd->currentFrame() == 4)
      if (rt::Clip* rest = anims.lisaEnd->child("boxx_4"); rest && rest->currentFrame() >= 60)
        g.dogEndGo = 4;
  }
  if (walking) {
    showFrame(d, 2);
    return;
  }
  d.setX(kDogRest.x);
  d.setY(kDogRest.y);
  d.setScaleX(-kDogSize);
  d.setScaleY(kDogSize);
  showFrame(d, g.dogEndGo == 4 ? 3 : 1);
}

}  // namespace qm::core
