// The drop spray inside its emitter: the fall, the aim read once per drop, unset numbers,
// and the retirement of drops that can no longer be seen.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>

#include "runtime/cue.h"
#include "scenes/effects/drop_spray.h"
#include "tests/effects/effect_stage.h"

namespace qm::test {
namespace {

constexpr int kDrops = 8;
constexpr std::uint64_t kSeed = 7;

struct Aim {
  double rangeX, minusX, rangeY, minusY;
};

// A drop emitter on a bare stage, aimed the way the `spray` cue does it.
class Spray {
 public:
  Spray(double x, double y, std::optional<Aim> aim, std::uint64_t seed = kSeed,
        double holderScaleX = 1)
      : fx_(seed), seed_(seed) {
    fx_.library().add(rt::ClassDef{.name = "effectsTestHolder"});
    rt::Clip* holder = fx_.add("effectsTestHolder", x, y);
    holder->setScaleX(holderScaleX);
    emitter_ = fx_.add("bloodDropEmitter", 0, 0, holder);
    if (aim) this->aim(*aim);
  }
  void aim(const Aim& a) {
    emitter_->setNum("speedRangeX", a.rangeX);
    emitter_->setNum("speedMinusX", a.minusX);
    emitter_->setNum("speedRangeY", a.rangeY);
    emitter_->setNum("speedMinusY", a.minusY);
  }
  effects::Drop& drop(int i) {
    auto* d = rt::childPath(*emitter_, "drops.mc_" + std::to_string(i + 1));
    return dynamic_cast<effects::Drop&>(*d);
  }
  double thickness(int i) { return drop(i).child("boxx")->scaleY(); }
  rt::Vec2 onScreen(int i) { return drop(i).localToGlobal({0, 0}); }
  // Where drop i started in the spray: the third and fourth of its six draws.
  rt::Vec2 start(int i) const {
    rt::Random r(seed_);
    for (int k = 0; k < 6 * i + 2; ++k) r.r();
    const double x = 50 * r.r() - 25;
    return {x, 50 * r.r() - 25};
  }
  rt::Clip& emitter() { return *emitter_; }
  void tick(int n = 1) { fx_.tick(n); }
  EffectStage& stage() { return fx_; }

 private:
  EffectStage fx_;
  std::uint64_t seed_;
  rt::Clip* emitter_ = nullptr;
};

TEST(DropSpray, DropsFallAlongTheirArc) {
  struct Case {
    Aim aim;
    int ticks;
    double dx, dy, speedY;  // from the drop's start, after `ticks`
  };
  const Case cases[] = {
      {{0, -3, 0, 0}, 1, 3, 0, 1.1},  // no speed down: the top of the arc on the first frame
      {{0, -3, 0, 0}, 10, 27.439079, 14.937425, 2.593742},
      {{0, -3, 0, 0}, 30, 68.177352, 163.494023, 17.449402},
      {{0, 0, 0, 10}, 2, 0, -19, -8.1},  // rising, slowing by 0.9
      {{0, 0, 0, 10}, 10, 0, -65.132156, -3.486784},
      {{0, 0, 0, 10}, 30, 0, -94.189871, 1.21},
      {{0, 0, 0, 0.5}, 1, 0, -0.5, 1.1},  // from -0.5 it falls at 1.1 at once
      {{0, 0, 0, 0.5}, 10, 0, 14.437425, 2.593742},
      {{0, 2, 0, 0.4}, 10, -18.292719, 14.537425, 2.593742},
  };
  for (const Case& c : cases) {
    Spray s(400, 150, c.aim);
    s.tick(c.ticks);
    for (int i = 0; i < kDrops; ++i) {
      const effects::Drop& d = s.drop(i);
      const rt::Vec2 p0 = s.start(i);
      SCOPED_TRACE(testing::Message() << "aim " << c.aim.minusX << "," << c.aim.minusY << " after "
                                      << c.ticks << " drop " << i + 1);
      ASSERT_TRUE(d.visible());
      EXPECT_NEAR(d.x() - p0.x, c.dx, 1e-5);
      EXPECT_NEAR(d.y() - p0.y, c.dy, 1e-5);
      EXPECT_NEAR(d.speedY, c.speedY, 1e-5);
    }
  }
}

TEST(DropSpray, EveryDropStartsWithinItsSet) {
  struct Case {
    Aim aim;
    double minX, maxX, minY, maxY;  // the first move
  };
  const Case cases[] = {
      {{20, 10, -20, 0}, -10, 10, -20, 0},  // the common set: upward, -10..10 across
      {{-15, 0, -10, 0}, -15, 0, -10, 0},   // to the left
      {{20, 10, 20, 0}, -10, 10, 0, 20},    // every drop downward from the start
  };
  for (const Case& c : cases)
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
      Spray s(400, 150, c.aim, seed);
      s.tick();
      for (int i = 0; i < kDrops; ++i) {
        const rt::Vec2 p0 = s.start(i);
        const double dx = s.drop(i).x() - p0.x, dy = s.drop(i).y() - p0.y;
        EXPECT_TRUE(dx >= c.minX && dx <= c.maxX) << dx << " seed " << seed;
        EXPECT_TRUE(dy >= c.minY && dy <= c.maxY) << dy << " seed " << seed;
        const double sx = s.drop(i).scaleX();
        EXPECT_TRUE(sx >= 0.5 && sx < 1.5) << sx;
        EXPECT_TRUE(s.drop(i).scaleY() >= 0.5 && s.drop(i).scaleY() < 0.5 + 0.5 * sx);
      }
    }
}

TEST(DropSpray, UnsetNumbersReadZeroAndTheDropsFallStraight) {
  Spray s(400, 150, std::nullopt);
  EXPECT_FALSE(s.emitter().field("speedRangeX").num()->isSet());
  s.tick(12);
  for (int i = 0; i < kDrops; ++i) {
    const effects::Drop& d = s.drop(i);
    const rt::Vec2 p0 = s.start(i);
    EXPECT_EQ(d.speedX, 0);
    EXPECT_EQ(d.x(), p0.x);
    EXPECT_NEAR(d.y() - p0.y, 11 * (std::pow(1.1, 11) - 1), 1e-9);
    EXPECT_NEAR(d.rotation(), 90 * (1 - std::pow(0.8, 12)), 1e-9) << "turning to straight down";
  }
}

TEST(DropSpray, LaterWritesDoNotReaimStartedDrops) {
  Spray rewritten(400, 150, Aim{20, 10, -20, 0});
  Spray kept(400, 150, Aim{20, 10, -20, 0});
  rewritten.tick(2);
  kept.tick(2);
  rewritten.aim({0, -40, 0, -40});
  rewritten.tick(10);
  kept.tick(10);
  for (int i = 0; i < kDrops; ++i) {
    EXPECT_EQ(rewritten.drop(i).x(), kept.drop(i).x());
    EXPECT_EQ(rewritten.drop(i).y(), kept.drop(i).y());
  }
}

TEST(DropSpray, HiddenDropsAreNeverStarted) {
  Spray s(400, 150, Aim{20, 10, -20, 0});
  s.drop(2).setVisible(false);
  const double x = s.drop(2).x();
  s.tick(5);
  EXPECT_FALSE(s.drop(2).resett.isSet());
  EXPECT_EQ(s.drop(2).x(), x);
  EXPECT_EQ(s.drop(3).resett, 1);
}

// Drops never restart: each is retired once it thins away or can no longer be seen, and
// only then; a drop off the screen that comes back is kept.
TEST(DropSpray, DropsAreRetiredOnceTheyCanNoLongerBeSeen) {
  struct Case {
    const char* what;
    double x, y, holderScaleX;
    Aim aim;
    int visibleThrough;  // visible on every tick up to this one
    int hiddenBy;        // hidden on this tick (0: not checked)
    int thickThrough;    // full thickness up to this tick (0: not checked)
    int offScreenAt;     // outside the visible area on this tick (0: not checked)
  };
  const Case cases[] = {
      {"past the top of its arc: thins from its 29th falling frame, gone on its 34th",
       400,
       50,
       1,
       {0, 0, 0, 0},
       33,
       34,
       28,
       0},
      {"thrown down at 20: thins at once, gone on its 6th frame",
       400,
       50,
       1,
       {0, 0, 0, -20},
       5,
       6,
       0,
       0},
      {"falls out of the bottom long before it would thin",
       400,
       445,
       1,
       {0, 0, 0, 0},
       1,
       25,
       25,
       0},
      {"thrown out of the left edge", 10, 50, 1, {0, 30, 0, 0}, 1, 10, 10, 0},
      {"thrown out of the left edge by a mirrored holder",
       10,
       50,
       -1,
       {0, -30, 0, 0},
       1,
       10,
       10,
       0},
      {"beyond the right edge and drifting back: kept", 880, 50, 1, {0, 5, 0, 0}, 30, 0, 0, 1},
      {"above the top edge and falling back: kept", 400, 5, 1, {0, 0, 0, 12}, 60, 0, 0, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Spray s(c.x, c.y, c.aim, kSeed, c.holderScaleX);
    for (int t = 1; t <= std::max(c.visibleThrough, c.hiddenBy); ++t) {
      s.tick();
      for (int i = 0; i < kDrops; ++i) {
        if (t <= c.visibleThrough) {
          ASSERT_TRUE(s.drop(i).visible()) << "tick " << t;
        }
        if (t == c.hiddenBy) {
          EXPECT_FALSE(s.drop(i).visible()) << "tick " << t;
        }
        if (t <= c.thickThrough) {
          EXPECT_EQ(s.thickness(i), 1) << "tick " << t;
        }
        if (t == c.offScreenAt) {
          const rt::Vec2 p = s.onScreen(i);
          EXPECT_TRUE(p.x > 820 || p.y < -20) << "tick " << t << " at " << p.x << "," << p.y;
        }
      }
      if (t == c.visibleThrough && c.hiddenBy == 0) {
        const rt::Rect view{0, 0, 800, 450};
        for (int i = 0; i < kDrops; ++i)
          EXPECT_TRUE(view.contains(s.onScreen(i))) << "back in view";
      }
    }
  }
  Spray s(400, 50, Aim{20, 10, -20, 0});
  s.tick(200);
  for (int i = 0; i < kDrops; ++i) {
    EXPECT_FALSE(s.drop(i).visible()) << "every drop of a spray retires";
    EXPECT_LT(std::abs(s.drop(i).speedY), 60) << "and stops gaining speed";
  }
}

}  // namespace
}  // namespace qm::test
