/*
 * Turns a scene's setup into one class definition, with title art, stage effects, cues and number
 * fields; the camera and actor helpers make placements to pass in as its children.
 */
#include "scenes/scene_kit.h"

#include <utility>

#include "content/art_kit.h"
#include "runtime/number_fields_clip.h"
#include "scenes/stage_effects.h"

namespace qm::scenes {

namespace {
// The fields of its own that a scene keeps: the surgery's pass, the axe kill's scream.
const rt::NumberFieldNames kSceneFields{{"goingHead", "lisaScream"}};
}  // namespace

rt::ClassDef sceneClip(rt::ClassLibrary& lib, SceneSetup s) {
  std::vector<rt::Shape> art;
  // The 300-unit title box is centred on titleX: 900 gives 750 to 1050.
  if (!s.title.empty())
    art.push_back(kit::traced(kit::label(lib, s.titleX - 150, s.titleY, 300, 18,
                                         std::string(s.title), 14, kit::cast::kInk)));
  // Looks up the effects' holders among the children and appends to them, so it has to run before
  // they are moved into the class below.
  addStageEffects(lib, s.name, s.children);
  rt::ClassDef d = kit::makeClass(std::string(s.name), s.frames, kit::art(lib, std::move(art)),
                                  std::move(s.children));
  d.cues = s.cues;
  d.make = rt::numberFields(kSceneFields);
  return d;
}

rt::Placement cam(int frames, std::initializer_list<rt::Keyframe> keys) {
  return kit::keyed("cam", "sceneCam", kit::Frames(1, frames), keys, false);
}

rt::Placement actor(std::string name, std::string className, int from, int to, double x) {
  return kit::place(std::move(name), std::move(className), kit::At(x, kFloor),
                    kit::Frames(from, to));
}

// Heights come from the keys here; kFloor is not applied.
rt::Placement actor(std::string name, std::string className, int from, int to,
                    std::initializer_list<rt::Keyframe> keys) {
  return kit::keyed(std::move(name), std::move(className), kit::Frames(from, to), keys);
}

}  // namespace qm::scenes
