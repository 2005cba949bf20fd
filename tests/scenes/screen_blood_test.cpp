// Blood on the screen and blood in the room, on phones of every shape: the screen splats spread
// over the whole visible area and stay put on the glass when the camera pans; the drops and
// the floor's blood belong to the level and pan with it.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "actors/register.h"
#include "core/gameplay/cue_operations.h"
#include "core/gameplay/level_access.h"
#include "runtime/clip.h"
#include "scenes/register.h"
#include "tests/core/game_fixture.h"

namespace qm::test {
namespace {

// Each device size boots a whole game into gameplay, throws blood through core::animBlood and
// compares where clips' origins fall in global coordinates. One test holds 400 splats against the
// visible rectangle, the 800 by 450 stage plus the margins in root().rd. The other records
// positions, shifts the cnt clip by hand and records again, so throwing and ticking must be
// finished before the first reading.
struct Device {
  double w, h;
};

class ScreenBlood : public ::testing::TestWithParam<Device> {
 protected:
  // Classes are registered and the device size set before start. gtest builds a new fixture for
  // every test and size, so no blood carries over between them.
  ScreenBlood() {
    scenes::registerClasses(game.lib);
    actors::registerClasses(game.lib);
    game.setDevice(GetParam().w, GetParam().h);
    game.start(7);
    game.storeProgress({10});
    game.runToMainMenu();
    game.runToGameplay();
    game.tick();
  }

  // Keeps the order of the input, so two readings of one list can be compared index by index.
  std::vector<rt::Vec2> where(const std::vector<rt::Clip*>& clips) const {
    std::vector<rt::Vec2> out;
    for (const rt::Clip* c : clips) out.push_back(c->localToGlobal({0, 0}));
    return out;
  }

  // Returns all the children of the screen layer, not just the new ones. The pointers are borrowed
  // from the layer.
  std::vector<rt::Clip*> throwSplats(int n) {
    rt::Clip* screen = game.find("interr.blood.screen");
    EXPECT_NE(screen, nullptr);
    game.call([&] { core::animBlood(game.root(), n, 2, 5); });
    std::vector<rt::Clip*> out;
    for (const rt::ClipRef& s : screen->children()) out.push_back(s.get());
    return out;
  }

  GameFixture game;
};

TEST_P(ScreenBlood, SplatsSpreadOverTheWholeVisibleArea) {
  const rt::ScreenFit& rd = game.root().rd;
  // Were the spread even, 400 splats would all miss a strip a twentieth wide with a chance of
  // 0.95^400, about one in a billion.
  const std::vector<rt::Vec2> at = where(throwSplats(400));
  ASSERT_EQ(at.size(), 400u);
  const double left = -rd.adjustX, right = 800 + rd.adjustX;
  const double top = -rd.adjustY, bottom = 450 + rd.adjustY;
  double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
  for (rt::Vec2 p : at) {
    EXPECT_GE(p.x, left - 1e-6);
    EXPECT_LE(p.x, right + 1e-6);
    EXPECT_GE(p.y, top - 1e-6);
    EXPECT_LE(p.y, bottom + 1e-6);
    minX = std::min<double>(minX, p.x), maxX = std::max<double>(maxX, p.x);
    minY = std::min<double>(minY, p.y), maxY = std::max<double>(maxY, p.y);
  }
  // Into the margins: within a twentieth of the visible size of each edge.
  EXPECT_LT(minX, left + (right - left) / 20);
  // With adjustX at 100, x runs from -100 to 900, so the rightmost splat must pass 850.
  EXPECT_GT(maxX, right - (right - left) / 20);
  EXPECT_LT(minY, top + (bottom - top) / 20);
  EXPECT_GT(maxY, bottom - (bottom - top) / 20);
}

TEST_P(ScreenBlood, SplatsStayOnTheGlassWhileTheLevelsBloodPansWithTheLevel) {
  rt::Clip* lvl = core::levelClip(game.root());
  ASSERT_NE(lvl, nullptr);
  rt::ClipRef emitter;
  game.call([&] {
    emitter = game.stage().make("bloodDropEmitter");
    emitter->setX(700);
    emitter->setY(500);
    for (auto [f, v] : {std::pair{"speedRangeX", 20.0},
                        {"speedMinusX", 10.0},
                        {"speedRangeY", -20.0},
                        {"speedMinusY", 0.0}})
      emitter->setNum(f, v);
    lvl->addChild(emitter);
  });
  game.call([&] { core::animBlood(game.root(), 0, 1, 0); });  // the floor's blood, a step
  const std::vector<rt::Clip*> splats = throwSplats(5);
  game.tick(4);
  std::vector<rt::Clip*> room{lvl->child("blood")};
  ASSERT_NE(room[0], nullptr);
  rt::Clip* drops = emitter->child("drops");
  ASSERT_NE(drops, nullptr);
  for (const rt::ClipRef& d : drops->children()) room.push_back(d.get());

  const std::vector<rt::Vec2> glass = where(splats), blood = where(room);
  rt::Clip* cnt = game.find("cnt");
  ASSERT_NE(cnt, nullptr);
  // No tick runs between the two readings, so this shift alone accounts for any difference.
  cnt->setX(cnt->x() - 120);  // the camera pans right and down, as at a kill's end
  cnt->setY(cnt->y() - 35);
  const std::vector<rt::Vec2> glassAfter = where(splats), bloodAfter = where(room);
  for (std::size_t i = 0; i < glass.size(); ++i) {
    EXPECT_DOUBLE_EQ(glassAfter[i].x, glass[i].x) << "splat " << i;
    EXPECT_DOUBLE_EQ(glassAfter[i].y, glass[i].y) << "splat " << i;
  }
  for (std::size_t i = 0; i < blood.size(); ++i) {
    EXPECT_NEAR(bloodAfter[i].x - blood[i].x, -120, 1e-6) << room[i]->className();
    EXPECT_NEAR(bloodAfter[i].y - blood[i].y, -35, 1e-6) << room[i]->className();
  }
}

// 1280x720 has the stage's own 16:9 shape, 2400x1080 is wider and 1024x768 is taller.
INSTANTIATE_TEST_SUITE_P(Screens, ScreenBlood,
                         ::testing::Values(Device{1280, 720}, Device{2400, 1080},
                                           Device{1024, 768}),
                         [](const auto& param) {
                           // The int casts keep a decimal point out of the name, which gtest would
                           // reject.
                           return std::to_string(int(param.param.w)) + "x" +
                                  std::to_string(int(param.param.h));
                         });

}  // namespace
}  // namespace qm::test
