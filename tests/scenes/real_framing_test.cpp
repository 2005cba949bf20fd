// What the frame shows a player: Lisa whole through her walk-off, and the room filling the
// screen, on a 16:9 screen and a wide phone alike; the surgery's loop close on Lisa and the body,
// both whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/gameplay/scene_container.h"
#include "core/gameplay/walk_off_clips.h"
#include "runtime/draw_list.h"
#include "scenes/level/level_layout.h"
#include "tests/scenes/real_game.h"

namespace qm::test {
namespace {

// Whether `c` is `top` or within it, and not within a clip of class `skip` on the way.
bool within(const rt::Clip* c, const rt::Clip& top, std::string_view skip) {
  for (; c; c = c->parent()) {
    if (c == &top) return true;
    if (!skip.empty() && c->className() == skip) return false;
  }
  return false;
}

// What the stage draws of `top` and its children, in design units; false when nothing. The
// blood drops flying from a wound are not the figure's.
bool drawnBox(const rt::Stage& stage, const rt::Clip& top, rt::Rect& out) {
  rt::DrawList list;
  rt::buildDrawList(*stage.root(), list);
  double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
  for (const rt::DrawItem& item : list.items) {
    if (!within(item.clip, top, "bloodDropEmitter")) continue;
    rt::Rect box;
    const rt::Art one{{item.shape, 1}};
    if (!rt::artBounds(one, item.clip->currentFrame(), box)) continue;
    for (rt::Vec2 p : {rt::Vec2{box.x, box.y}, rt::Vec2{box.x + box.w, box.y},
                       rt::Vec2{box.x, box.y + box.h}, rt::Vec2{box.x + box.w, box.y + box.h}}) {
      const rt::Vec2 q = item.world.apply(p);
      x0 = std::min(x0, q.x), y0 = std::min(y0, q.y);
      x1 = std::max(x1, q.x), y1 = std::max(y1, q.y);
    }
  }
  out = {x0, y0, x1 - x0, y1 - y0};
  return x1 >= x0;
}

// The part of `box` outside the visible area, 0 when it lies inside.
double outside(const rt::ScreenFit& fit, const rt::Rect& box) {
  return std::max({0.0, -fit.adjustX - box.x, box.x + box.w - 800 - fit.adjustX,
                   -fit.adjustY - box.y, box.y + box.h - 450 - fit.adjustY});
}

// How far the visible area reaches past the room's walls and floor, which run on
// `kRoomMargin` past the level's bounds (the `limit`); 0 when the room covers it.
double uncovered(const rt::ScreenFit& fit, const rt::Clip& limit) {
  const rt::Rect b = limit.boundsInParent();
  const double m = scenes::kRoomMargin;
  const rt::Vec2 a = limit.parent()->localToGlobal({b.x - m, b.y - m});
  const rt::Vec2 z = limit.parent()->localToGlobal({b.x + b.w + m, b.y + b.h + m});
  return std::max({0.0, a.x + fit.adjustX, a.y + fit.adjustY, 800 + fit.adjustX - z.x,
                   450 + fit.adjustY - z.y});
}

struct Case {
  int kill;
  double w, h;
};

class WalkOff : public RealGame, public ::testing::WithParamInterface<Case> {};

// From the scene's end until the view turns back to the scene's framing (her rest's frame 80),
// every drawn part of her walker lies inside the visible area and the view follows her without
// a jump; through the walk-off and the return, the room covers the whole visible area.
TEST_P(WalkOff, KeepsLisaWholeOnScreenAndTheRoomFillingIt) {
  const Case c = GetParam();
  setDevice(c.w, c.h);
  ASSERT_NO_FATAL_FAILURE(pick(1, c.kill));
  ports.trace.on = false;  // no tags drawn over her
  const std::string stall = playUntil([&] { return calls.done > 0; });
  ASSERT_TRUE(stall.empty()) << stall;
  const rt::ScreenFit& fit = root().rd;
  const rt::Clip* limit = core::levelChild(root(), "limit");
  ASSERT_NE(limit, nullptr);
  bool back = false;
  rt::Vec2 shown;
  int seen = 0, worst = 0, bare = 0, shownAt = -2, jumpAt = 0;
  double jump = 0;
  double out = 0, gap = 0;
  rt::Rect at;
  for (int t = 0; t < 700; ++t) {
    tick();
    if (const double by = uncovered(fit, *limit); by > gap) gap = by, bare = t;
    const core::SceneContainer* anims = core::sceneContainer(root());
    if (back || !anims || !anims->lisaEnd || root().lisaEndGo < 3) continue;
    const rt::Clip& w = *anims->lisaEnd;
    const rt::Clip* rest = w.child("boxx_4");
    if (root().lisaEndGo == 5 && (!rest || rest->currentFrame() >= 80)) back = true;
    if (back) continue;
    // How far a point of the room moves on the screen in this tick, the scene's shake aside.
    const rt::Vec2 spot = limit->parent()->localToGlobal({1000, 500});
    if (t == shownAt + 1 && !(root().shake > 0))
      if (const double d = std::hypot(spot.x - shown.x, spot.y - shown.y); d > jump)
        jump = d, jumpAt = t;
    shown = spot, shownAt = t;
    rt::Rect box;
    if (!drawnBox(stage(), w, box)) continue;
    ++seen;
    const double by = outside(fit, box);
    if (by > out) out = by, worst = t, at = box;
  }
  EXPECT_GT(seen, 30);
  EXPECT_LE(out, 0) << "her figure leaves the screen by " << out << " at walk-off tick " << worst
                    << ": " << at.x << "," << at.y << " " << at.w << "x" << at.h;
  EXPECT_LE(gap, 1e-6) << "the screen shows " << gap << " units past the room at walk-off tick "
                       << bare;
  EXPECT_LE(jump, 40) << "the view jumps " << jump << " units at walk-off tick " << jumpAt;
}

std::vector<Case> cases() {
  std::vector<Case> out;
  for (int kill : {1, 2, 3, 4, 5, 7, 8, 9, 13, 14, 15, 16, 17, 19})
    for (const auto& [w, h] : {std::pair{1280.0, 720.0}, std::pair{2400.0, 1080.0}})
      out.push_back({kill, w, h});
  return out;
}

INSTANTIATE_TEST_SUITE_P(Kills, WalkOff, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& i) {
                           return "kill" + std::to_string(i.param.kill) + "_" +
                                  std::to_string(int(i.param.w));
                         });

// What Lisa ends the shotgun, torch, guillotine, chainsaw and scissors kills holding (none of
// her held objects) stays in her hand through her walk-off,
// from its first tick; and the dog sets off from where the scene's dog stood, not below it.
struct Carry {
  int kill;
  const char* held;
};
class WalkOffCarries : public RealGame, public ::testing::WithParamInterface<Carry> {};

TEST_P(WalkOffCarries, TheWeaponSheEndsWith) {
  const Carry c = GetParam();
  ASSERT_NO_FATAL_FAILURE(pick(1, c.kill));
  ports.trace.on = false;
  const std::string stall = playUntil([&] { return calls.done > 0; });
  ASSERT_TRUE(stall.empty()) << stall;
  int seen = 0;
  for (int t = 0; t < 150; ++t) {
    tick();
    const core::SceneContainer* anims = core::sceneContainer(root());
    if (!anims || !anims->lisaEnd) continue;
    ++seen;
    rt::Rect box;
    bool shown = false;
    for (const rt::ClipRef& pose : anims->lisaEnd->children())
      if (const rt::Clip* held = pose->child(c.held))
        shown = shown || (held->visible() && drawnBox(stage(), *held, box));
    EXPECT_TRUE(shown) << c.held << " gone at walk-off tick " << seen;
  }
  EXPECT_GT(seen, 100);
}

INSTANTIATE_TEST_SUITE_P(Kills, WalkOffCarries,
                         ::testing::Values(Carry{1, "shotgun"}, Carry{2, "torch"}, Carry{8, "machete"},
                                           Carry{14, "saw"}, Carry{15, "scissors"}),
                         [](const ::testing::TestParamInfo<Carry>& i) { return i.param.held; });

// Her walker takes over from the scene's Lisa without a jump: on its first tick her figure
// shows about the pose the scene's Lisa last showed, and turns into its own over a few ticks.
class WalkOffTakesOver : public RealGame, public ::testing::WithParamInterface<int> {};

TEST_P(WalkOffTakesOver, FromTheScenesLastPose) {
  ASSERT_NO_FATAL_FAILURE(pick(1, GetParam()));
  ports.trace.on = false;
  const std::string stall = playUntil([&] { return calls.done > 0; });
  ASSERT_TRUE(stall.empty()) << stall;
  const auto apart = [](const rt::Pose& a, const rt::Pose& b) {
    float most = 0;
    for (std::size_t i = 0; i < a.turn.size(); ++i)
      most = std::max(most, std::abs(a.turn[i] - b.turn[i]));
    return most;
  };
  rt::Pose last;
  const core::SceneContainer* anims = nullptr;
  for (int t = 0; t < 200 && !(anims && anims->lisaEnd); ++t) {
    if (const rt::Clip* lisa = scene() ? scene()->child("lisa_1") : nullptr) {
      ASSERT_NE(lisa->art().rig, nullptr);
      last = lisa->shownPose();
    }
    tick();
    anims = core::sceneContainer(root());
  }
  ASSERT_TRUE(anims && anims->lisaEnd);
  const rt::Clip* figure = anims->lisaEnd->childAt(0);
  ASSERT_TRUE(figure && figure->art().rig);
  const rt::Pose own = rt::poseAt(*figure->art().rig, figure->currentFrame());
  ASSERT_GT(apart(last, own), 20) << "the scene leaves her in her walker's own pose";
  EXPECT_LT(apart(figure->shownPose(), last), 0.4 * apart(last, own));
  tick(8);
  const rt::Clip* later = anims->lisaEnd->childAt(0);
  EXPECT_EQ(apart(later->shownPose(), rt::poseAt(*later->art().rig, later->currentFrame())), 0);
}

INSTANTIATE_TEST_SUITE_P(Kills, WalkOffTakesOver, ::testing::Values(1, 2, 14, 19));

// After the sink kill she puts the machete down: what falls from her hand is the machete she
// held, drawn, and it lies on the floor below where her hand let it go.
TEST_F(RealGame, WalkOffDropsTheMacheteSheHeld) {
  ASSERT_NO_FATAL_FAILURE(pick(1, 13));
  ports.trace.on = false;
  const std::string stall = playUntil([&] { return calls.done > 0; });
  ASSERT_TRUE(stall.empty()) << stall;
  const int held = rt::toInt(root().obHand);
  ASSERT_GT(held, 1);
  const core::SceneContainer* anims = nullptr;
  for (int t = 0; t < 200 && !(anims && anims->obDrop); ++t) {
    tick();
    anims = core::sceneContainer(root());
  }
  ASSERT_TRUE(anims && anims->obDrop && anims->lisaEnd);
  const rt::Vec2 feet{anims->lisaEnd->x(), anims->lisaEnd->y()};  // in the room
  tick(20);
  const rt::Clip* fallen = anims->obDrop->child("held");
  ASSERT_NE(fallen, nullptr);
  EXPECT_EQ(fallen->currentFrame(), held);
  rt::Rect box;
  ASSERT_TRUE(drawnBox(stage(), *fallen, box));
  const rt::Vec2 low = anims->globalToLocal({box.x + box.w / 2, box.y + box.h});
  EXPECT_NEAR(low.y, feet.y, 20) << "on the floor at her feet";
  EXPECT_LT(std::abs(low.x - feet.x), 60) << "by her hand";
}

TEST_F(RealGame, WalkOffDogSetsOffWhereTheScenesDogStood) {
  ASSERT_NO_FATAL_FAILURE(pick(1, 19));  // the dog sets off with her
  ports.trace.on = false;
  const std::string stall = playUntil([&] { return calls.done > 0; });
  ASSERT_TRUE(stall.empty()) << stall;
  rt::Clip* dog = scene()->child("dog_1");
  ASSERT_NE(dog, nullptr);
  rt::Rect before, after;
  for (int t = 0; t < 100; ++t) {
    ASSERT_TRUE(drawnBox(stage(), *dog, before));
    tick();
    const core::SceneContainer* anims = core::sceneContainer(root());
    if (anims && anims->dogEnd) break;
  }
  const core::SceneContainer* anims = core::sceneContainer(root());
  ASSERT_TRUE(anims && anims->dogEnd);
  ASSERT_TRUE(drawnBox(stage(), *anims->dogEnd, after));
  EXPECT_NEAR(after.y + after.h, before.y + before.h, 25) << "its feet on the floor it stood on";
  EXPECT_NEAR(after.x + after.w / 2, before.x + before.w / 2, 40);
}

// Her way off goes round the killer and the dog where it crossed them: her feet never stand
// inside the outline of the one she passes, drawn over it or behind it.
class WalkOffRound : public RealGame, public ::testing::WithParamInterface<int> {};

TEST_P(WalkOffRound, HerFeetNeverStandInTheKillerOrTheDog) {
  const int kill = GetParam();
  ASSERT_NO_FATAL_FAILURE(pick(1, kill));
  ports.trace.on = false;
  const std::string stall = playUntil([&] { return calls.done > 0; });
  ASSERT_TRUE(stall.empty()) << stall;
  int seen = 0;
  rt::Vec2 start;  // where the scene left her, not yet a step of hers
  for (int t = 0; t < 400 && root().dogEndGo != 4; ++t) {
    tick();
    const core::SceneContainer* anims = core::sceneContainer(root());
    if (!anims || !anims->lisaEnd) continue;
    if (!seen++) start = {anims->lisaEnd->x(), anims->lisaEnd->y()};
    const bool moved = anims->lisaEnd->x() != start.x || anims->lisaEnd->y() != start.y;
    const rt::Vec2 feet = moved ? anims->lisaEnd->localToGlobal({0, 0}) : rt::Vec2{-1e9, -1e9};
    const rt::Clip* trotting = anims->dogEnd.get();
    const rt::Vec2 paws = trotting ? trotting->localToGlobal({0, -core::kDogLift}) : rt::Vec2{};
    for (const char* name : {"killer_1", "dog_1"}) {
      const rt::Clip* other = scene()->child(name);
      rt::Rect box;
      if (!other || !other->visible() || !drawnBox(stage(), *other, box)) continue;
      constexpr double kEdge = 6;  // a toe on his outline is no step into him
      box = {box.x + kEdge, box.y + kEdge, box.w - 2 * kEdge, box.h - 2 * kEdge};
      EXPECT_FALSE(box.contains(feet)) << "her feet in " << name << " at walk-off tick " << seen
                                      << ": " << feet.x << "," << feet.y << " in " << box.x << ","
                                      << box.y << " " << box.w << "x" << box.h;
      EXPECT_FALSE(trotting && box.contains(paws)) << "the dog's paws in " << name << " at walk-off tick " << seen
                                      << ": " << paws.x << "," << paws.y << " in " << box.x << ","
                                      << box.y << " " << box.w << "x" << box.h;
    }
  }
  EXPECT_GT(seen, 30);
}

INSTANTIATE_TEST_SUITE_P(Kills, WalkOffRound,
                         ::testing::Values(3, 4, 5, 7, 8, 9, 13, 14, 15, 16, 17, 19));

// Her walk-offs pass the furniture on the floor in front of it, or clear behind it: her feet
// never stand within a piece's outline, and while they are in front of it she is drawn over
// it. The counter stands against the wall, so she passes it in front; the tray lies on its top.
// Her head never meets the sack hanging on the wall, and the dog's paws stay off the counter
// and the bench.
class PastTheFurniture : public RealGame, public ::testing::WithParamInterface<int> {};

TEST_P(PastTheFurniture, SheWalksInFrontOfItOrClearBehind) {
  ASSERT_NO_FATAL_FAILURE(pick(1, GetParam()));
  ports.trace.on = false;
  const std::string stall = playUntil([&] { return calls.done > 0; });
  ASSERT_TRUE(stall.empty()) << stall;
  rt::Clip* lvl = core::levelClip(root());
  const rt::Clip* counter = core::levelChild(root(), "counter");
  const rt::Clip* tray = core::levelChild(root(), "surgeryTools");
  const rt::Clip* sack = core::levelChild(root(), "featherBag");
  const rt::Clip* her = core::levelChild(root(), "anims");
  ASSERT_TRUE(lvl && counter && tray && sack && her);
  const rt::Rect top = counter->boundsInParent(), on = tray->boundsInParent();
  EXPECT_GE(on.y + on.h, top.y) << "the tray floats over the counter";
  EXPECT_LE(on.y + on.h, top.y + top.h);
  constexpr double kEdge = 4;  // a toe on its outline is no step into it
  int before = 0, seen = 0;
  rt::Vec2 start;  // where the scene left her, not yet a step of hers
  for (int t = 0; t < 400; ++t) {
    tick();
    const core::SceneContainer* anims = core::sceneContainer(root());
    if (!anims || !anims->lisaEnd || root().lisaEndGo < 3) continue;
    const rt::Clip& w = *anims->lisaEnd;
    if (!seen++) start = {w.x(), w.y()};
    if (w.x() == start.x && w.y() == start.y) continue;
    const rt::Vec2 feet = lvl->globalToLocal(w.localToGlobal({0, 0}));
    const rt::Clip* dog = anims->dogEnd.get();
    const rt::Vec2 paws =
        dog ? lvl->globalToLocal(dog->localToGlobal({0, -core::kDogLift})) : rt::Vec2{-1e9, 0};
    for (const char* name :
         {"counter", "tortureTable", "chair", "brick", "bearTrap_1", "bearTrap_2"}) {
      const rt::Clip* piece = core::levelChild(root(), name);
      ASSERT_NE(piece, nullptr) << name;
      const rt::Rect b = piece->boundsInParent();
      const rt::Rect in{b.x + kEdge, b.y + kEdge, b.w - 2 * kEdge, b.h - 2 * kEdge};
      ASSERT_FALSE(in.contains(feet))
          << "her feet in the " << name << " at tick " << t << ": " << feet.x << "," << feet.y;
      const bool table =
          std::string_view(name) == "counter" || std::string_view(name) == "tortureTable";
      ASSERT_FALSE(table && in.contains(paws))
          << "the dog's paws in the " << name << " at tick " << t;
      if (feet.x < b.x || feet.x > b.x + b.w || feet.y < b.y + b.h) continue;
      ++before;
      ASSERT_GT(lvl->childIndex(her), lvl->childIndex(piece))
          << "she is drawn behind the " << name << " she walks in front of, at tick " << t;
    }
    rt::Rect figure, bag;
    if (!drawnBox(stage(), *anims->lisaEnd, figure) || !drawnBox(stage(), *sack, bag)) continue;
    const bool meets = figure.x < bag.x + bag.w && bag.x < figure.x + figure.w &&
                       figure.y < bag.y + bag.h && bag.y < figure.y + figure.h;
    ASSERT_FALSE(meets) << "her head against the sack at tick " << t;
  }
  EXPECT_GT(before, 5);
}

INSTANTIATE_TEST_SUITE_P(Kills, PastTheFurniture,
                         ::testing::Values(3, 4, 5, 7, 8, 13, 14, 15, 16, 17),
                         [](const ::testing::TestParamInfo<int>& i) {
                           return "kill" + std::to_string(i.param);
                         });

// Through the surgery's loop on his body, after the kill is reported, the frame stays close
// (his body near a third of the screen wide) and shows Lisa and the killer whole.
TEST_F(RealGame, SurgeryLoopShowsLisaAndTheBodyCloseAndWhole) {
  pick(1, 6);
  ports.trace.on = false;
  const std::string stall = playUntil([&] { return calls.done > 0; });
  ASSERT_TRUE(stall.empty()) << stall;
  int seen = 0;
  for (int t = 0; t < 1400; ++t) {
    tick();
    rt::Clip* him = scene()->child("killer_1");
    rt::Clip* lisa = scene()->child("lisa_1");
    rt::Rect body, her;
    if (!him || !lisa || !drawnBox(stage(), *him, body) || !drawnBox(stage(), *lisa, her)) continue;
    ++seen;
    ASSERT_GE(body.w, 250) << "the body is small on screen at loop tick " << t;
    ASSERT_LE(outside(root().rd, body), 0) << "the body leaves the screen at loop tick " << t;
    ASSERT_LE(outside(root().rd, her), 0) << "Lisa leaves the screen at loop tick " << t;
  }
  EXPECT_GT(seen, 1000);
}

}  // namespace
}  // namespace qm::test
