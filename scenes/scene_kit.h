#pragma once
// Building a scene clip: its frame count, cue sheet, title art and children on its timeline.
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/class_def.h"
#include "runtime/class_library.h"
#include "runtime/cue.h"

namespace qm::scenes {

// The floor line of the basement, in level units, where the actors stand.
inline constexpr double kFloor = 650;

struct SceneSetup {
  std::string_view name;
  int frames;
  std::string_view title;
  double titleX, titleY;  // where the title is written, in level units
  std::span<const rt::CueRow> cues;
  std::vector<rt::Placement> children;
};

rt::ClassDef sceneClip(rt::ClassLibrary& lib, SceneSetup s);

// The camera frame: an invisible 16:9 rectangle moving on the scene's timeline; its width is
// the visible width of the level, so a key's scale of 0.5 shows 400 units.
rt::Placement cam(int frames, std::initializer_list<rt::Keyframe> keys);

// An actor standing still, or walking through key frames, over frames from..to.
rt::Placement actor(std::string name, std::string className, int from, int to, double x);
rt::Placement actor(std::string name, std::string className, int from, int to,
                    std::initializer_list<rt::Keyframe> keys);

}  // namespace qm::scenes
