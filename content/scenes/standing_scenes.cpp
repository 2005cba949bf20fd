// Scene clips whose cue sheets come later: each has its frame count and its camera frame,
// plays once and stands on its last frame, titled where its kill happens.
#include <array>
#include <string>

#include "content/art_kit.h"
#include "content/level/level_layout.h"
#include "content/scenes/groups.h"
#include "content/scenes/scene_kit.h"

namespace qm::scenes::content {

namespace {

struct Standing {
  int scene;
  int frames;
  int object;  // the object whose pick starts it
};

constexpr std::array<Standing, 16> kStanding{{
    {6, 794, 25},
    {7, 1228, 6},
    {8, 391, 19},
    {9, 295, 26},
    {10, 1166, 18},
    {11, 1095, 15},
    {12, 264, 34},
    {13, 541, 33},
    {14, 776, 7},
    {15, 429, 9},
    {16, 752, 11},
    {17, 855, 1},
    {18, 1277, 3},
    {19, 409, 2},
    {20, 1345, 8},
    {21, 1900, 24},
}};

rt::Vec2 spotOf(int object) {
  for (const qm::content::HotspotSpot& h : qm::content::hotspots())
    if (h.object == object) return {h.x, h.y};
  return {900, 400};
}

// Each sheet stops its scene on the last frame.
const std::vector<rt::CueRow>& sheetOf(std::size_t i) {
  static const auto sheets = [] {
    std::array<std::vector<rt::CueRow>, kStanding.size()> all;
    for (std::size_t k = 0; k < kStanding.size(); ++k)
      all[k] = {{kStanding[k].frames, {rt::cue::stop()}}};
    return all;
  }();
  return sheets[i];
}

}  // namespace

void addStandingScenes(rt::ClassLibrary& lib) {
  for (std::size_t i = 0; i < kStanding.size(); ++i) {
    const Standing& s = kStanding[i];
    const std::string name = "anim_" + std::to_string(s.scene);
    const rt::Vec2 at = spotOf(s.object);
    lib.add(sceneClip(
        lib,
        {.name = lib.keepText(name),
         .frames = s.frames,
         .title = lib.keepText("kill " + std::to_string(s.scene)),
         .titleX = at.x,
         .titleY = at.y - 80,
         .cues = sheetOf(i),
         .children = {cam(s.frames, {{.x = at.x, .y = at.y, .scaleX = 0.8, .scaleY = 0.8}})}}));
  }
}

}  // namespace qm::scenes::content
