// The figures: poses by name, grounded poses on the floor, pose tables that name poses, and
// faces drawn without a digit.
#include "content/figure.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>

#include "content/face.h"
#include "content/poses.h"

namespace qm::kit::figure {
namespace {

// The lowest point that a figure's drawn outlines reach in a pose.
double lowestPoint(Kind k, std::string_view pose) {
  rt::ClassLibrary lib;
  const Key keys[] = {{1, pose}};
  const Look look{.skin = {}, .shirt = {}, .sleeve = {}, .trousers = {}, .shoes = {}};
  const std::vector<rt::Shape> shapes =
      k == Kind::Dog ? dogShapes(lib, {.coat = {}, .dark = {}}) : personShapes(lib, look);
  const rt::Art art{shapes, rig(lib, k, keys)};
  const rt::ArtPose posed(art, 1);
  double y = -1e9;
  for (const rt::Shape& s : shapes)
    for (const rt::Vec2& p : s.points) y = std::max(y, posed.of(s).apply(p).y);
  return y;
}

TEST(Poses, NamedOnceEachAndTheStandingOnesStandOnTheFloor) {
  for (Kind k : {Kind::Person, Kind::Dog}) {
    std::set<std::string_view> names;
    for (const NamedPose& p : poses(k)) {
      EXPECT_TRUE(names.insert(p.name).second) << p.name;
      EXPECT_EQ(findPose(k, p.name), &p.pose);
      for (float t : p.pose.turn) EXPECT_TRUE(std::isfinite(t)) << p.name;
    }
    EXPECT_EQ(findPose(k, "no such pose"), nullptr);
  }
  // Standing, walking, crouched or seated, the soles (or paws) touch the floor at y = 0.
  const std::pair<Kind, std::string_view> grounded[] = {
      {Kind::Person, "stand"}, {Kind::Person, "walkA"}, {Kind::Person, "crouch"},
      {Kind::Person, "sit"},   {Kind::Dog, "stand"},    {Kind::Dog, "walkB"}};
  for (auto [kind, pose] : grounded) {
    ASSERT_NE(findPose(kind, pose), nullptr) << pose;
    EXPECT_NEAR(lowestPoint(kind, pose), 0, 0.5) << pose;
  }
}

TEST(Poses, AClipsTableNamesItsPosesAndReportsTheUnknownOnes) {
  rt::ClassLibrary lib;
  const std::string later = "aim";  // a name that does not outlive the table
  const Key keys[] = {{1, "stand"}, {20, later, rt::Ease::Linear, -30, 5}, {40, "flying kick"}};
  const rt::Rig* r = rig(lib, Kind::Person, keys, 0.9f);
  ASSERT_EQ(r->keys.size(), 3u);
  EXPECT_EQ(r->keys[1].name, "aim");
  EXPECT_EQ(r->keys[1].pose, findPose(Kind::Person, "aim"));
  EXPECT_EQ(r->keys[1].ease, rt::Ease::Linear);
  EXPECT_DOUBLE_EQ(r->keys[1].shift.x, -30);  // the figure moved by its table
  EXPECT_DOUBLE_EQ(r->keys[1].shift.y, 5);
  EXPECT_FLOAT_EQ(r->scale, 0.9f);
  EXPECT_EQ(unknownPoses(*r), std::vector<std::string_view>{"flying kick"});
  EXPECT_EQ(r->bones.size(), std::size_t(kPersonBones));
  // The body's shapes each sit on a bone of the figure.
  const Look look{.skin = {}, .shirt = {}, .sleeve = {}, .trousers = {}, .shoes = {}};
  for (const rt::Shape& s : personShapes(lib, look)) {
    EXPECT_GE(s.bone, 0);
    EXPECT_LT(s.bone, kPersonBones);
    EXPECT_GT(s.strokeWidth + (s.kind == rt::ShapeKind::Rect ? 1 : 0), 0);  // outlined parts
  }
}

TEST(Faces, EachFrameDrawsItsOwnExpressionAndNoText) {
  using namespace face;
  rt::ClassLibrary lib;
  const Expression faces[] = {{},
                              {Eyes::Wide, Brows::Raised, Mouth::Scream},
                              {Eyes::Dead, Brows::None, Mouth::Tongue, Mark::Blood}};
  const std::vector<rt::Shape> head =
      headFrames(lib, {.skin = {200, 180, 160}, .hair = {60, 40, 20}}, faces);
  int perFrame[4] = {};
  for (const rt::Shape& s : head) {
    EXPECT_NE(s.kind, rt::ShapeKind::Text);
    for (int f = 1; f <= 3; ++f) perFrame[f] += s.onFrame(f) ? 1 : 0;
  }
  // The blinking face leaves its eyes to the eyes clip: fewer shapes than the wide-eyed one.
  EXPECT_LT(perFrame[1], perFrame[2]);
  EXPECT_GT(perFrame[3], perFrame[1]);
  const std::vector<rt::Shape> eyes = blinkingEyes(lib);
  for (int f = 1; f <= kEyeFrames; ++f)
    EXPECT_TRUE(std::any_of(eyes.begin(), eyes.end(), [f](const rt::Shape& s) {
      return s.fromFrame == f;
    })) << f;
}

}  // namespace
}  // namespace qm::kit::figure
