// The basement's content: every hotspot the pick tables use, no hotspot hidden under
// another, combo partners apart, and every level child that cue operations name.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "core/gameplay/pick_table.h"
#include "core/gameplay/scene_container.h"
#include "scenes/level/level_classes.h"
#include "scenes/level/level_layout.h"
#include "scenes/pieces/groups.h"

namespace qm::scenes {
namespace {

bool overlaps(const Hotspot& a, const Hotspot& b) {
  return std::abs(a.x - b.x) * 2 < a.w + b.w && std::abs(a.y - b.y) * 2 < a.h + b.h;
}

TEST(LevelContent, HotspotsCoverEveryPickAndNoneIsCovered) {
  std::set<int> present;
  for (const Hotspot& h : hotspots()) present.insert(h.object);
  for (int n = 1; n <= 35; ++n) EXPECT_TRUE(present.count(n)) << "obOver_" << n;
  for (const Hotspot& a : hotspots())
    for (const Hotspot& b : hotspots())
      if (a.object < b.object) {
        EXPECT_FALSE(overlaps(a, b)) << a.object << " and " << b.object;
      }
  for (const Hotspot& h : hotspots()) {
    EXPECT_GE(h.x - h.w / 2, 0) << h.object;
    EXPECT_LE(h.x + h.w / 2, kLevelW) << h.object;
    EXPECT_LE(h.y + h.h / 2, kLevelH) << h.object;
  }
}

TEST(LevelContent, LevelClipHoldsEveryNamedChild) {
  rt::ClassLibrary lib;
  addLevelClasses(lib);
  pieces::registerClasses(lib);  // the props drawn as the objects they are
  core::SceneContainer::addClass(lib);
  const rt::ClassDef* lvl = lib.find("lvl_1");
  ASSERT_NE(lvl, nullptr);
  std::set<std::string> names;
  for (const rt::Placement& p : lvl->placements) {
    names.insert(p.name);
    EXPECT_NE(lib.find(p.className), nullptr) << p.className;
  }
  for (std::string_view n : cueLevelChildren()) EXPECT_TRUE(names.count(std::string(n))) << n;
  for (const rt::Placement& p : lvl->placements) {  // art only: kill 5's maiden steps the doors
    if (p.name == "ironMaiden") {
      EXPECT_NE(p.className, "ob_iron_maiden_578");
    }
  }
  const rt::ClassDef* blood = lib.find("lvlFloorBlood");
  ASSERT_NE(blood, nullptr);
  EXPECT_EQ(blood->frames, 31);
}

// Every kill's floor blood lies on the floor, below the wall's foot at 560, however high the
// object that starts the kill hangs.
TEST(LevelContent, EveryKillsBloodPoolsOnTheFloor) {
  rt::ClassLibrary lib;
  addLevelClasses(lib);
  const rt::ClassDef* blood = lib.find("lvlFloorBlood");
  ASSERT_NE(blood, nullptr);
  ASSERT_EQ(blood->placements.size(), 21u);
  for (const rt::Placement& p : blood->placements) {
    EXPECT_GT(p.keys.front().y, 560) << p.name;
    EXPECT_LE(p.keys.front().y, kLevelH) << p.name;
  }
}

// The level's children that the kills send by path, with the frames or labels they need.
TEST(LevelContent, TheKillsPathsReachPropsWithTheirFrames) {
  struct Case {
    const char* path;
    int frames;         // at least
    const char* label;  // or null
  };
  const Case cases[] = {
      {"oven.boxx", 25, nullptr},     {"shelf.toyBox", 69, "part_3"},
      {"shelf.whip", 1, nullptr},     {"shelf.canOfPaint", 1, nullptr},
      {"surgeryTools", 2, nullptr},   {"electricBox", 3, nullptr},
      {"sword", 2, nullptr},          {"blood.boxx_8", 10, nullptr},
      {"blood.boxx_14", 10, nullptr}, {"chainSaw", 11, nullptr},
      {"shadow1", 1, nullptr},        {"shadow2", 1, nullptr},
  };
  rt::ClassLibrary lib;
  addLevelClasses(lib);
  pieces::registerClasses(lib);
  for (const Case& c : cases) {
    const rt::ClassDef* at = lib.find("lvl_1");
    std::string_view path = c.path;
    while (at && !path.empty()) {
      const std::size_t dot = path.find('.');
      const std::string_view step = path.substr(0, dot);
      const rt::ClassDef* next = nullptr;
      for (const rt::Placement& p : at->placements)
        if (p.name == step) next = lib.find(p.className);
      at = next;
      path = dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1);
    }
    ASSERT_NE(at, nullptr) << c.path;
    EXPECT_GE(at->frames, c.frames) << c.path;
    if (c.label) {
      EXPECT_GT(at->labelFrame(c.label), 0) << c.path;
    }
  }
}

}  // namespace
}  // namespace qm::scenes
