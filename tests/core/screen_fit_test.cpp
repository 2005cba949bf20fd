/*
 * Checks how buildRd turns a device size into a ScreenFit around the 800 x 450 design area. The
 * tests cover the geometry over several shapes, the one portrait size that is swapped for a
 * landscape one, sizes that are zero or negative, and the record the game root holds after
 * start-up.
 */
#include <gtest/gtest.h>

#include "core/game_root.h"
#include "tests/core/game_fixture.h"

namespace qm::test {
namespace {

// Compares the derived fields only; the caller checks devW and devH itself.
void expectSameFit(const rt::ScreenFit& a, const rt::ScreenFit& b) {
  EXPECT_DOUBLE_EQ(a.realW, b.realW);
  EXPECT_DOUBLE_EQ(a.realH, b.realH);
  EXPECT_DOUBLE_EQ(a.adjustX, b.adjustX);
  EXPECT_DOUBLE_EQ(a.adjustY, b.adjustY);
  EXPECT_DOUBLE_EQ(a.bgWidth, b.bgWidth);
  EXPECT_DOUBLE_EQ(a.bgHeight, b.bgHeight);
  EXPECT_DOUBLE_EQ(a.bgX, b.bgX);
  EXPECT_DOUBLE_EQ(a.bgY, b.bgY);
  EXPECT_DOUBLE_EQ(a.bgScale, b.bgScale);
}

// What a player sees on any device: the visible area has the device's shape and holds the whole
// design area, centred, with a margin on one axis only; the background has the design's shape,
// is centred on it and covers the visible area edge to edge on the other axis.
TEST(ScreenRecord, TheVisibleAreaHasTheDevicesShapeAndHoldsTheDesignAreaCentred) {
  const std::pair<double, double> devices[] = {{1920, 1080}, {1800, 900},  {1024, 768}, {1080, 456},
                                               {1080, 1920}, {2960, 1440}, {800, 450},  {640, 480}};
  for (auto [w, h] : devices) {
    SCOPED_TRACE(testing::Message() << w << " x " << h);
    const rt::ScreenFit rd = core::buildRd(w, h);
    EXPECT_DOUBLE_EQ(rd.projectW, 800);
    EXPECT_DOUBLE_EQ(rd.projectH, 450);
    EXPECT_NEAR(rd.realW / rd.realH, w / h, 1e-12);
    EXPECT_GE(rd.realW, 800);
    EXPECT_GE(rd.realH, 450);
    // 1024 x 768 is narrower in shape than the design, so the width stays 800, the height grows to
    // 600 and adjustY is 75. 1800 x 900 is wider and gives 900 x 450 with adjustX 50.
    EXPECT_TRUE(rd.realW == 800 || rd.realH == 450) << "the design area touches two edges";
    EXPECT_TRUE(rd.adjustX == 0 || rd.adjustY == 0) << "only one margin can be open";
    EXPECT_DOUBLE_EQ(2 * rd.adjustX + 800, rd.realW);
    EXPECT_DOUBLE_EQ(2 * rd.adjustY + 450, rd.realH);
    EXPECT_NEAR(rd.bgWidth / rd.bgHeight, 800.0 / 450, 1e-12);
    EXPECT_DOUBLE_EQ(rd.bgX + rd.bgWidth / 2, 400);
    EXPECT_DOUBLE_EQ(rd.bgY + rd.bgHeight / 2, 225);
    // For 1024 x 768 the background takes the visible height of 600, which makes it about 1066.7
    // wide at a scale of 4/3; the extra width falls outside the visible area.
    EXPECT_TRUE(rd.bgWidth == rd.realW || rd.bgHeight == rd.realH);
    EXPECT_GE(rd.bgWidth, rd.realW);
    EXPECT_GE(rd.bgHeight, rd.realH);
    EXPECT_DOUBLE_EQ(rd.bgScale * 800, rd.bgWidth);
  }
}

TEST(ScreenRecord, APortraitReportOfTheKnownDeviceIsReadAsItsLandscapeScreen) {
  const rt::ScreenFit rd = core::buildRd(456, 1080);
  EXPECT_DOUBLE_EQ(rd.devW, 962);
  EXPECT_DOUBLE_EQ(rd.devH, 456);
  EXPECT_GT(rd.realW, 800) << "margins left and right, as on a landscape screen";
  expectSameFit(rd, core::buildRd(962, 456));
  EXPECT_DOUBLE_EQ(core::buildRd(1080, 456).devW, 1080) << "the other way round stands";
  EXPECT_DOUBLE_EQ(core::buildRd(1080, 1920).realW, 800) << "other portrait reports stand";
}

TEST(ScreenRecord, NoSizeReportedGivesTheDesignArea) {
  // One unusable side is enough: a height of 450 does not rescue a width of 0 or -800, and the
  // whole fit falls back to the design size.
  for (auto [w, h] : {std::pair{0.0, 0.0}, std::pair{0.0, 450.0}, std::pair{-800.0, 450.0}}) {
    const rt::ScreenFit rd = core::buildRd(w, h);
    EXPECT_DOUBLE_EQ(rd.realW, 800);
    EXPECT_DOUBLE_EQ(rd.realH, 450);
    EXPECT_DOUBLE_EQ(rd.adjustX, 0);
    EXPECT_DOUBLE_EQ(rd.adjustY, 0);
    EXPECT_DOUBLE_EQ(rd.bgScale, 1);
  }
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
