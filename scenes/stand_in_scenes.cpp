// Scene clips whose cue sheets come later: each has its frame count and its camera frame,
// plays once and stands on its last frame, titled where its kill happens.
#include <array>
#include <string>

#include "content/art_kit.h"
#include "scenes/groups.h"
#include "scenes/level/level_layout.h"
#include "scenes/scene_kit.h"

namespace qm::scenes {

namespace {

struct Standing {
  int scene;
  int frames;
};

constexpr std::array<Standing, 1> kStanding{{
    {21, 1900},
}};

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

void addStandInScenes(rt::ClassLibrary& lib) {
  for (std::size_t i = 0; i < kStanding.size(); ++i) {
    const Standing& s = kStanding[i];
    const std::string name = "anim_" + std::to_string(s.scene);
    const Hotspot* spot = killSpot(s.scene);
    const rt::Vec2 at = spot ? rt::Vec2{spot->x, spot->y} : rt::Vec2{900, 400};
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

}  // namespace qm::scenes
