#include <gtest/gtest.h>

#include "core/game_root.h"
#include "tests/core/game_fixture.h"

namespace qm::test {
namespace {

struct FitCase {
  double w, h;
  double realW, realH, adjustX, adjustY, bgWidth, bgHeight, bgX, bgY, bgScale;
};

TEST(ScreenRecord, RatiosAndCorrections) {
  const FitCase cases[] = {
      {1920, 1080, 800, 450, 0, 0, 800, 450, 0, 0, 1},                 // 16:9
      {1800, 900, 900, 450, 50, 0, 900, 506.25, -50, -28.125, 1.125},  // 2:1
      {1024, 768, 800, 600, 0, 75, 600 * 800 / 450.0, 600, -(600 * 800 / 450.0 - 800) / 2, -75,
       600 * 800 / 450.0 / 800},  // 4:3
      {456, 1080, 962 * 450 / 456.0, 450, (962 * 450 / 456.0 - 800) / 2, 0, 962 * 450 / 456.0,
       962 * 450 / 456.0 * 450 / 800, -(962 * 450 / 456.0 - 800) / 2,
       -(962 * 450 / 456.0 * 450 / 800 - 450) / 2, 962 * 450 / 456.0 / 800},  // corrected
      {1080, 456, 1080 * 450 / 456.0, 450, (1080 * 450 / 456.0 - 800) / 2, 0, 1080 * 450 / 456.0,
       1080 * 450 / 456.0 * 450 / 800, -(1080 * 450 / 456.0 - 800) / 2,
       -(1080 * 450 / 456.0 * 450 / 800 - 450) / 2, 1080 * 450 / 456.0 / 800},  // as reported
      {1080, 1920, 800, 1920 * 800 / 1080.0, 0, (1920 * 800 / 1080.0 - 450) / 2,
       1920 * 800 / 1080.0 * 800 / 450, 1920 * 800 / 1080.0,
       -(1920 * 800 / 1080.0 * 800 / 450 - 800) / 2, -(1920 * 800 / 1080.0 - 450) / 2,
       1920 * 800 / 1080.0 * 800 / 450 / 800},    // portrait: a tall visible area
      {0, 0, 800, 450, 0, 0, 800, 450, 0, 0, 1},  // no size reported
  };
  for (const FitCase& c : cases) {
    const rt::ScreenFit rd = core::buildRd(c.w, c.h);
    SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
    EXPECT_DOUBLE_EQ(rd.projectW, 800);
    EXPECT_DOUBLE_EQ(rd.projectH, 450);
    EXPECT_DOUBLE_EQ(rd.realW, c.realW);
    EXPECT_DOUBLE_EQ(rd.realH, c.realH);
    EXPECT_DOUBLE_EQ(rd.adjustX, c.adjustX);
    EXPECT_DOUBLE_EQ(rd.adjustY, c.adjustY);
    EXPECT_DOUBLE_EQ(rd.bgWidth, c.bgWidth);
    EXPECT_DOUBLE_EQ(rd.bgHeight, c.bgHeight);
    EXPECT_DOUBLE_EQ(rd.bgX, c.bgX);
    EXPECT_DOUBLE_EQ(rd.bgY, c.bgY);
    EXPECT_DOUBLE_EQ(rd.bgScale, c.bgScale);
    EXPECT_TRUE(rd.adjustX == 0 || rd.adjustY == 0) << "only one margin can be open";
  }
  EXPECT_DOUBLE_EQ(core::buildRd(456, 1080).devW, 962);
  EXPECT_DOUBLE_EQ(core::buildRd(456, 1080).devH, 456);
  EXPECT_DOUBLE_EQ(core::buildRd(1080, 456).devW, 1080);
}

TEST_F(GameTest, StartUpFitsTheReportedDevice) {
  setDevice(1800, 900);
  start();
  EXPECT_DOUBLE_EQ(root().rd.devW, 1800);
  EXPECT_DOUBLE_EQ(root().rd.adjustX, 50);
  EXPECT_DOUBLE_EQ(root().rd.bgScale, 1.125);
}

}  // namespace
}  // namespace qm::test
