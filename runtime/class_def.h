#pragma once
// Timeline data of a clip class: frames, labels, named scenes, placements, art and cues.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/art.h"

namespace qm::rt {

class Clip;
class Stage;
struct ClassDef;
struct CueRow;
using ClipRef = std::shared_ptr<Clip>;

struct Label {
  std::string name;
  int frame = 1;
  // A jointed clip sent to this frame eases from the pose it showed into the frame's over this
  // many ticks (0: it takes the frame's pose at once).
  int easeIn = 0;
};

// A named scene of a timeline: frames counted from `first` on the whole timeline.
struct SceneDef {
  std::string name;
  int first = 1;
};

// Transform of a placed child at one of its parent's frames.
struct Keyframe {
  int frame = 0;  // parent's frame; 0 = the span's first frame
  double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
};

// One child instance over a contiguous span of the parent's frames.
struct Placement {
  std::string name;       // instance name, may be empty
  std::string className;  // library class to build
  int from = 1;
  int to = 1;
  std::vector<Keyframe> keys;  // at least one; linear between keys
  bool visible = true;
  int bone = -1;  // sits on that bone of the parent's rig, posed with it
};

using ClipFactory = std::function<ClipRef(Stage&, const ClassDef&)>;

struct ClassDef {
  std::string name;
  int frames = 1;
  std::vector<Label> labels;
  std::vector<SceneDef> scenes;
  std::vector<Placement> placements;
  Art art;
  std::span<const CueRow> cues;
  ClipFactory make;          // behaviour; empty = a plain clip
  bool passThrough = false;  // never takes pointer events
  // A jointed clip of this class placed on the frame a same-named jointed clip of the same
  // bones leaves (or while it stays) eases from that one's pose over this many ticks.
  int easeIn = 0;

  int labelFrame(std::string_view label) const {
    for (const Label& l : labels)
      if (l.name == label) return l.frame;
    return 0;
  }
  // The ease into `frame` of a label there; 0 when none asks for one.
  int easeInto(int frame) const {
    for (const Label& l : labels)
      if (l.frame == frame && l.easeIn > 0) return l.easeIn;
    return 0;
  }
};

}  // namespace qm::rt
