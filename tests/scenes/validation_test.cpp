// Every cue of every scene and actor class names a target, label, field, sound and frame that
// exists: checked against the class library, without playing.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "content/sound_banks.h"
#include "core/cue_bindings.h"
#include "runtime/num.h"
#include "scenes/level/level_layout.h"
#include "tests/scenes/harness.h"
#include "tests/scenes/root_field_names.h"

namespace qm::test {
namespace {

using rt::ClassDef;
using rt::Cue;
using rt::Placement;

// Lisa's clips of kill 5 come with later pieces of work; the scene already places them.
constexpr std::string_view kLaterClasses[] = {"lisa_ob_ironmaiden__589", "lisa_ob_shovel__591"};
// Clips whose scenes come with later work: their cues on a parent are checked there.
constexpr std::string_view kSceneLater[] = {"killer_tetecopy30_screw__806", "Symbol238_554"};
// What the random cues may set.
constexpr std::string_view kRandomProperties[] = {"x",      "y",        "scale", "scaleX",
                                                  "scaleY", "rotation", "turn"};
constexpr std::string_view kRoles[] = {"killer", "lisa", "dog", "patrick"};

template <class List>
bool listed(const List& list, std::string_view name) {
  return std::find(std::begin(list), std::end(list), name) != std::end(list);
}

bool isLevelChild(std::string_view name) {
  return listed(scenes::cueLevelChildren(), name);
}

// A scene clip is anim_ and its number; its own props (anim_31_cage) are not.
bool isScene(std::string_view cls) {
  if (!cls.starts_with("anim_") || cls.size() == 5) return false;
  return cls.find_first_not_of("0123456789", 5) == std::string_view::npos;
}

bool isLater(std::string_view cls) {
  return listed(kLaterClasses, cls);
}

const Placement* placedAt(const ClassDef& c, std::string_view name, int frame) {
  for (const Placement& p : c.placements)
    if (p.name == name && (frame == 0 || (frame >= p.from && frame <= p.to))) return &p;
  return nullptr;
}

// Where a class is placed: the scene, the class that places it and the span in the scene.
struct Spot {
  const ClassDef* scene;
  const ClassDef* parent;
  int from, to;
};

class Validation : public ::testing::Test {
 protected:
  Validation() {
    for (const auto& [name, def] : lib().all())
      if (isScene(name) || name.starts_with("cutscene_")) mapPlacements(def, def, 0, 0, 0);
  }

  const rt::ClassLibrary& lib() { return h.library(); }
  const ClassDef* find(std::string_view cls) { return lib().find(cls); }

  void mapPlacements(const ClassDef& scene, const ClassDef& c, int from, int to, int depth) {
    if (depth > 6) return;
    for (const Placement& p : c.placements) {
      const int a = depth == 0 ? p.from : from, b = depth == 0 ? p.to : to;
      spots[p.className].push_back({&scene, &c, a, b});
      if (const ClassDef* d = find(p.className)) mapPlacements(scene, *d, a, b, depth + 1);
    }
  }

  void fault(const ClassDef& c, int frame, const std::string& what) {
    faults.push_back(c.name + " frame " + std::to_string(frame) + ": " + what);
  }

  // The class at the end of a dotted path of placed children; the first step on `frame`.
  const ClassDef* resolve(const ClassDef& from, std::string_view path, int frame) {
    const ClassDef* c = &from;
    bool first = true;
    while (c && !path.empty()) {
      const std::size_t dot = path.find('.');
      const Placement* p = placedAt(*c, path.substr(0, dot), first ? frame : 0);
      if (!p || isLater(p->className)) return nullptr;
      c = find(p->className);
      first = false;
      path = dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1);
    }
    return c;
  }

  void checkTarget(const ClassDef& c, int frame, const ClassDef* target, const Cue& cue) {
    if (!target) return;
    if (!cue.s.empty() && target->labelFrame(cue.s) == 0)
      fault(c, frame, target->name + " has no label " + std::string(cue.s));
    if (cue.s.empty() && (cue.a < 1 || cue.a > target->frames))
      fault(c, frame, target->name + " has no frame " + std::to_string(int(cue.a)));
  }

  void checkChild(const ClassDef& c, int frame, const Cue& cue, bool jump) {
    if (cue.t.empty()) return;  // the clip itself
    const Placement* first = placedAt(c, cue.t.substr(0, cue.t.find('.')), frame);
    if (first && isLater(first->className)) return;
    const ClassDef* t = resolve(c, cue.t, frame);
    if (!t) return fault(c, frame, "no child " + std::string(cue.t) + " on this frame");
    if (jump) checkTarget(c, frame, t, cue);
  }

  // A fresh instance on the stage, past its frame 1 (where a record is made).
  void checkField(const ClassDef& c, int frame, std::string_view cls, std::string_view field) {
    rt::Clip* probe = h.add(cls);
    const bool has = probe && probe->field(field);
    if (probe) h.root().removeChild(probe);
    if (!has) fault(c, frame, std::string(cls) + " has no field " + std::string(field));
  }

  void checkSound(const ClassDef& c, int frame, double n, double variants) {
    const int last = rt::toInt(n) + 2 * (std::max(1, rt::toInt(variants)) - 1);
    if (n < 1 || last > content::sound::kBankFrames)
      fault(c, frame, "sound " + std::to_string(int(n)) + " out of the level bank");
  }

  void checkFrames(const ClassDef& c, int frame, std::initializer_list<double> targets) {
    for (double f : targets)
      if (f < 1 || f > c.frames) fault(c, frame, "frame " + std::to_string(f) + " out of range");
  }

  // A scene's part goes to the lowest-numbered child of the role on its frame.
  void checkScenePart(const ClassDef& scene, int frame, const Cue& cue) {
    for (int i = 1; i <= 10; ++i) {
      const Placement* p = placedAt(scene, std::string(cue.s) + "_" + std::to_string(i), frame);
      if (!p) continue;
      if (!isLater(p->className)) checkPartLabel(scene, frame, p->className, rt::toInt(cue.a));
      return;
    }
    fault(scene, frame, "no " + std::string(cue.s) + " on this frame");
  }

  void checkPartLabel(const ClassDef& c, int frame, const std::string& actor, int part) {
    if (part == 0 || part == 99) return;
    const ClassDef* a = find(actor);
    if (a && a->labelFrame("part_" + std::to_string(part)) == 0)
      fault(c, frame, actor + " has no label part_" + std::to_string(part));
  }

  // An actor's part goes to some clip of the role that its scene shows while the actor is on.
  void checkActorPart(const ClassDef& c, int frame, const Cue& cue) {
    const std::string label = "part_" + std::to_string(rt::toInt(cue.a));
    for (const Spot& s : spots[c.name]) {
      bool any = false, has = rt::toInt(cue.a) == 0 || rt::toInt(cue.a) == 99;
      for (const Placement& p : s.scene->placements) {
        if (!p.name.starts_with(std::string(cue.s) + "_") || p.to < s.from || p.from > s.to)
          continue;
        any = true;
        const ClassDef* a = find(p.className);
        has = has || isLater(p.className) || (a && a->labelFrame(label) != 0);
      }
      if (!any || !has)
        fault(c, frame, s.scene->name + " shows no " + std::string(cue.s) + " with " + label);
    }
  }

  void checkSibling(const ClassDef& c, int frame, const Cue& cue, std::string_view path,
                    bool jump) {
    for (const Spot& s : spots[c.name]) {
      const Placement* first = placedAt(*s.parent, path.substr(0, path.find('.')), 0);
      if (first && isLater(first->className)) continue;
      const ClassDef* t = resolve(*s.parent, path, 0);
      if (!t) fault(c, frame, s.parent->name + " has no child " + std::string(path));
      if (t && jump) checkTarget(c, frame, t, cue);
    }
  }

  // A path below the level: its first step a level child that cues name, the rest placed.
  void checkLevelPath(const ClassDef& c, int frame, const Cue& cue) {
    const std::string_view first = cue.t.substr(0, cue.t.find('.'));
    if (!isLevelChild(first)) return fault(c, frame, "no level child " + std::string(first));
    const ClassDef* lvl = find("lvl_1");
    const ClassDef* t = lvl ? resolve(*lvl, cue.t, 1) : nullptr;
    if (!t) return fault(c, frame, "the level has no " + std::string(cue.t));
    if (cue.b == 0 || cue.b == 1) checkTarget(c, frame, t, cue);
  }

  void checkPlaced(const ClassDef& c, int frame) {
    if (spots[c.name].empty() && !listed(kSceneLater, c.name))
      fault(c, frame, "never placed, so it has no parent");
  }

  void checkParentLabel(const ClassDef& c, int frame, const Cue& cue) {
    checkPlaced(c, frame);
    for (const Spot& s : spots[c.name]) checkTarget(c, frame, s.parent, cue);
  }

  void checkCue(const ClassDef& c, int frame, const Cue& cue);
  bool checkTimelineCue(const ClassDef& c, int frame, const Cue& cue);
  bool checkRootCue(const ClassDef& c, int frame, const Cue& cue);
  bool checkLocalCue(const ClassDef& c, int frame, const Cue& cue);
  bool checkParentCue(const ClassDef& c, int frame, const Cue& cue);

  Harness h;
  std::map<std::string, std::vector<Spot>> spots;
  std::vector<std::string> faults;
};

// The runtime's own ops: timeline jumps, children, root numbers and hooks.
bool Validation::checkTimelineCue(const ClassDef& c, int frame, const Cue& cue) {
  switch (cue.op) {
    case rt::kStop:
    case rt::kPlay:
      return true;
    case rt::kGotoPlay:
    case rt::kGotoStop:
      checkTarget(c, frame, &c, cue);
      return true;
    case rt::kChildGotoPlay:
    case rt::kChildGotoStop:
      checkChild(c, frame, cue, true);
      return true;
    case rt::kChildPlay:
    case rt::kChildStop:
    case rt::kChildShow:
      checkChild(c, frame, cue, false);
      return true;
    case rt::kRootNum:
    case cues::kRootAdd:
    case cues::kWaitWhile:
      if (!listed(kRootNumbers, cue.s)) fault(c, frame, "no root number " + std::string(cue.s));
      return true;
    case cues::kRootCopy:
      if (!listed(kRootNumbers, cue.s) || !listed(kRootNumbers, cue.t))
        fault(c, frame, "no root number " + std::string(cue.s) + "/" + std::string(cue.t));
      return true;
    case cues::kRootFlag:
      if (!listed(kRootFlags, cue.s)) fault(c, frame, "no root flag " + std::string(cue.s));
      return true;
    case rt::kHook:
      if (!cue.fn) fault(c, frame, "hook without a function");
      return true;
    default:
      return false;
  }
}

// The game root's cue operations.
bool Validation::checkRootCue(const ClassDef& c, int frame, const Cue& cue) {
  switch (cue.op) {
    case cues::kAnimPerso:
      if (!listed(kRoles, cue.s)) fault(c, frame, "no role " + std::string(cue.s));
      if (!listed(kRoles, cue.s)) return true;
      isScene(c.name) ? checkScenePart(c, frame, cue) : checkActorPart(c, frame, cue);
      return true;
    case cues::kAnimOb:
    case cues::kLevelRotate:
      if (!isLevelChild(cue.s)) fault(c, frame, "no level child " + std::string(cue.s));
      return true;
    case cues::kLevelChildNum:
      if (!isLevelChild(cue.t)) fault(c, frame, "no level child " + std::string(cue.t));
      return true;
    case cues::kLevelChild:
      checkLevelPath(c, frame, cue);
      return true;
    case cues::kRootAtLeast:
      if (!listed(kRootNumbers, cue.s)) fault(c, frame, "no root number " + std::string(cue.s));
      return true;
    case cues::kAnimDepth:
      if (!isLevelChild(cue.s) || !isLevelChild(cue.t))
        fault(c, frame, "no level child " + std::string(cue.s) + "/" + std::string(cue.t));
      return true;
    case cues::kAnimBlood:
      if (cue.b != 1 && cue.b != 2) fault(c, frame, "blood mode out of range");
      return true;
    case cues::kSound:
    case cues::kChanceSound:
      checkSound(c, frame, cue.a, cue.b);
      return true;
    case cues::kAnimPlay:
    case cues::kAnimDone:
    case cues::kClearCombo:
    case cues::kCustomFx:
    case cues::kFx:
    case cues::kFadeOut:
    case cues::kKick:
    case cues::kShotsDown:
    case cues::kStopSounds:
    case cues::kGotoLoading:
      return true;
    case cues::kHint:
      if (cue.a < 11 || cue.a > 30)
        fault(c, frame, "no hint on tutorial frame " + std::to_string(cue.a));
      return true;
    default:
      return false;
  }
}

// The ops on a clip's own timeline, its children, its parent and its siblings.
bool Validation::checkLocalCue(const ClassDef& c, int frame, const Cue& cue) {
  switch (cue.op) {
    case cues::kSpray: {
      const ClassDef* t = resolve(c, cue.t, frame);
      if (!t) fault(c, frame, "no emitter " + std::string(cue.t) + " on this frame");
      for (const char* f : {"speedRangeX", "speedMinusX", "speedRangeY", "speedMinusY"})
        if (t) checkField(c, frame, t->name, f);
      return true;
    }
    case cues::kChildNum:
    case cues::kChildText:
      if (const ClassDef* t = resolve(c, cue.t, frame)) checkField(c, frame, t->name, cue.s);
      if (!resolve(c, cue.t, frame)) fault(c, frame, "no child " + std::string(cue.t));
      return true;
    case cues::kOwnNum:
      checkField(c, frame, c.name, cue.s);
      return true;
    case cues::kOwnGoto:
      checkField(c, frame, c.name, cue.s);
      if (c.labelFrame(cue.t) == 0) fault(c, frame, "no label " + std::string(cue.t));
      return true;
    case cues::kFirstTimeSound:
      checkField(c, frame, c.name, cue.s);
      checkSound(c, frame, cue.a, cue.b);
      return true;
    case cues::kChanceGoto:
      if (c.labelFrame(cue.s) == 0 || (!cue.t.empty() && c.labelFrame(cue.t) == 0))
        fault(c, frame, "no label for a chance");
      return true;
    case cues::kRandomFrame:
      checkFrames(c, frame, {cue.b, cue.a + cue.b});
      return true;
    case cues::kRandomSet:
      if (!listed(kRandomProperties, cue.s)) fault(c, frame, "no property " + std::string(cue.s));
      checkChild(c, frame, cue, false);
      return true;
    case cues::kMirrorChance:
      checkChild(c, frame, cue, false);
      return true;
    case cues::kChanceFrame:
      checkFrames(c, frame, {cue.b, cue.c > 0 ? cue.c : cue.b});
      return true;
    default:
      return checkParentCue(c, frame, cue);
  }
}

bool Validation::checkParentCue(const ClassDef& c, int frame, const Cue& cue) {
  switch (cue.op) {
    case cues::kParentGoto:
      checkParentLabel(c, frame, cue);
      return true;
    case cues::kPlayParent:
    case cues::kStopParent:
      checkPlaced(c, frame);
      return true;
    case cues::kSiblingGoto:
      checkSibling(c, frame, cue, cue.t, true);
      return true;
    case cues::kSiblingPlay:
    case cues::kSiblingShow:
      checkSibling(c, frame, cue, cue.t, false);
      return true;
    case cues::kSiblingNum:
      checkSibling(c, frame, cue, cue.t, false);
      for (const Spot& s : spots[c.name])
        if (const ClassDef* t = resolve(*s.parent, cue.t, 0)) checkField(c, frame, t->name, cue.s);
      return true;
    case cues::kSiblingDepth:
      checkSibling(c, frame, cue, cue.s, false);
      checkSibling(c, frame, cue, cue.t, false);
      return true;
    default:
      return false;
  }
}

void Validation::checkCue(const ClassDef& c, int frame, const Cue& cue) {
  if (!checkTimelineCue(c, frame, cue) && !checkRootCue(c, frame, cue) &&
      !checkLocalCue(c, frame, cue))
    fault(c, frame, "op " + std::to_string(cue.op) + " not in the vocabulary");
}

TEST_F(Validation, EveryCueNamesWhatExists) {
  int rows = 0;
  for (const auto& [name, def] : lib().all()) {
    int last = 0;
    for (const rt::CueRow& row : def.cues) {
      ++rows;
      if (row.frame < 1 || row.frame > def.frames) fault(def, row.frame, "row past the last frame");
      if (row.frame < last) fault(def, row.frame, "rows out of frame order");
      last = row.frame;
      for (const Cue& cue : row.cues) checkCue(def, row.frame, cue);
    }
  }
  EXPECT_GT(rows, 300);  // the scenes and actors are in the library
  for (const std::string& f : faults) ADD_FAILURE() << f;
}

TEST_F(Validation, PlacementsAndLabelsFitTheirTimelines) {
  for (const auto& [name, def] : lib().all()) {
    for (const Placement& p : def.placements) {
      if (!find(p.className) && !isLater(p.className))
        fault(def, p.from, "places a missing class " + p.className);
      if (p.from < 1 || p.to > def.frames || p.from > p.to) fault(def, p.from, "span out of range");
    }
    for (const rt::Label& l : def.labels) {
      if (l.frame < 1 || l.frame > def.frames)
        fault(def, l.frame, "label " + l.name + " out of range");
      // A part label never sits on a frame that holds, and a loop jumps back to its label.
      for (const rt::CueRow& row : def.cues)
        for (const Cue& cue : row.cues) {
          if (row.frame == l.frame && cue.op == rt::kStop)
            fault(def, row.frame, "label " + l.name + " on a frame that holds");
        }
    }
  }
  // Scenes of the same role never overlap two clips under one name.
  for (const auto& [name, def] : lib().all())
    for (std::size_t i = 0; i < def.placements.size(); ++i)
      for (std::size_t j = i + 1; j < def.placements.size(); ++j) {
        const Placement &a = def.placements[i], &b = def.placements[j];
        if (!a.name.empty() && a.name == b.name && a.from <= b.to && b.from <= a.to)
          fault(def, b.from, "two children named " + a.name);
      }
  for (const std::string& f : faults) ADD_FAILURE() << f;
}

TEST_F(Validation, EveryKillSceneHasItsCameraFrameAndEndsWithTheEndCue) {
  for (const char* s : {"anim_1", "anim_2", "anim_3", "anim_4", "anim_5"}) {
    const ClassDef* d = find(s);
    ASSERT_NE(d, nullptr) << s;
    const Placement* cam = placedAt(*d, "cam", 0);
    ASSERT_NE(cam, nullptr) << s;
    EXPECT_EQ(cam->from, 1) << s;
    EXPECT_EQ(cam->to, d->frames) << s;
    EXPECT_FALSE(cam->visible) << s;
    ASSERT_FALSE(d->cues.empty()) << s;
    const rt::CueRow& lastRow = d->cues.back();
    EXPECT_EQ(lastRow.frame, d->frames) << s << ": nothing after the last frame with cues";
    ASSERT_GE(lastRow.cues.size(), 2u) << s;
    EXPECT_EQ(lastRow.cues[lastRow.cues.size() - 2].op, cues::kAnimDone) << s;
    EXPECT_EQ(lastRow.cues.back().op, rt::kStop) << s;
  }
}

}  // namespace
}  // namespace qm::test
