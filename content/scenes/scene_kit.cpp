/*
 * Shared builders for the scene files: sceneClip turns a setup into a class definition, while cam
 * and the two actor forms make the children that go into it.
 */
#include "content/scenes/scene_kit.h"

#include <utility>

#include "content/actors/sketch.h"

namespace qm::scenes::content {

rt::ClassDef sceneClip(rt::ClassLibrary& lib, SceneSetup s) {
  std::vector<rt::Shape> art;
  // An empty title adds no shape. Otherwise titleX is the middle of a box 300 wide: 400 spans 250
  // to 550.
  if (!s.title.empty())
    art.push_back(sketch::text(lib, s.titleX - 150, s.titleY, 300, 18, std::string(s.title), 14,
                               sketch::colour::kInk));
  rt::ClassDef d = sketch::clip(std::string(s.name), s.frames, sketch::keep(lib, std::move(art)),
                                std::move(s.children));
  d.cues = s.cues;
  return d;
}

rt::Placement cam(int frames, std::initializer_list<rt::Keyframe> keys) {
  return sketch::move("cam", "sceneCam", 1, frames, keys, false);
}

// Stands on kFloor for its whole stay; the keyframed form below takes its positions from the keys
// instead.
rt::Placement actor(std::string name, std::string className, int from, int to, double x) {
  return sketch::place(std::move(name), std::move(className), from, to, x, kFloor);
}

rt::Placement actor(std::string name, std::string className, int from, int to,
                    std::initializer_list<rt::Keyframe> keys) {
  return sketch::move(std::move(name), std::move(className), from, to, keys);
}

}  // namespace qm::scenes::content
