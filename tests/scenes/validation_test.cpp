// Every cue of every scene and actor class names a target, label, field, sound and frame that
// exists: checked against the class library, without playing.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/figure.h"
#include "content/sound_banks.h"
#include "core/cue_bindings.h"
#include "runtime/num.h"
#include "scenes/level/level_layout.h"
#include "scenes/stage_effects.h"
#include "tests/scenes/harness.h"

namespace qm::test {
namespace {

using rt::ClassDef;
using rt::Cue;
using rt::Placement;

// Clips whose scenes come with later work: their cues on a parent are checked there.
constexpr std::string_view kSceneLater[] = {"killer_tetecopy30_screw__806", "Symbol238_554"};
// What the random cues may set.
constexpr std::string_view kRandomProperties[] = {"x",      "y",        "scale", "scaleX",
                                                  "scaleY", "rotation", "turn"};
constexpr std::string_view kRoles[] = {"killer", "lisa", "dog", "patrick"};
constexpr std::string_view kRoleClips[] = {"killer", "lisa", "whiskyMc", "patrick"};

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
      if (!p) return nullptr;
      c = find(p->className);
      first = false;
      path = dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1);
    }
    return c;
  }

  void checkTarget(const ClassDef& c, int frame, const ClassDef* target, const rt::GotoArgs& to) {
    if (!target) return;
    if (to.label.empty()) entered[target->name].insert(to.frame);
    if (!to.label.empty() && target->labelFrame(to.label) == 0)
      fault(c, frame, target->name + " has no label " + std::string(to.label));
    if (to.label.empty() && (to.frame < 1 || to.frame > target->frames))
      fault(c, frame, target->name + " has no frame " + std::to_string(to.frame));
  }

  // A child by path on this frame; `to`, when given, is where a jump sends it.
  void checkChild(const ClassDef& c, int frame, std::string_view path,
                  const rt::GotoArgs* to = nullptr) {
    if (path.empty()) return;  // the clip itself
    const ClassDef* t = resolve(c, path, frame);
    if (!t) return fault(c, frame, "no child " + std::string(path) + " on this frame");
    if (to) checkTarget(c, frame, t, *to);
  }

  // A fresh instance on the stage, past its frame 1 (where a record is made).
  void checkField(const ClassDef& c, int frame, std::string_view cls, std::string_view field) {
    rt::Clip* probe = h.add(cls);
    const bool has = probe && probe->field(field);
    if (probe) h.root().removeChild(probe);
    if (!has) fault(c, frame, std::string(cls) + " has no field " + std::string(field));
  }

  void checkSound(const ClassDef& c, int frame, int n, int variants) {
    const int last = n + 2 * (std::max(1, variants) - 1);
    if (n < 1 || last > content::sound::kBankFrames)
      fault(c, frame, "sound " + std::to_string(n) + " out of the level bank");
  }

  void checkFrames(const ClassDef& c, int frame, std::initializer_list<double> targets) {
    for (double f : targets)
      if (f < 1 || f > c.frames) fault(c, frame, "frame " + std::to_string(f) + " out of range");
  }

  // A scene's part goes to the lowest-numbered child of the role on its frame.
  void checkScenePart(const ClassDef& scene, int frame, const cues::PartArgs& a) {
    for (int i = 1; i <= 10; ++i) {
      const Placement* p = placedAt(scene, std::string(a.role) + "_" + std::to_string(i), frame);
      if (!p) continue;
      if (a.part == 99) played.insert(p->className);
      checkPartLabel(scene, frame, p->className, a.part);
      return;
    }
    fault(scene, frame, "no " + std::string(a.role) + " on this frame");
  }

  void checkPartLabel(const ClassDef& c, int frame, const std::string& actor, int part) {
    if (part == 0 || part == 99) return;
    const ClassDef* a = find(actor);
    if (a && a->labelFrame("part_" + std::to_string(part)) == 0)
      fault(c, frame, actor + " has no label part_" + std::to_string(part));
  }

  // An actor's part goes to some clip of the role that its scene shows while the actor is on.
  void checkActorPart(const ClassDef& c, int frame, const cues::PartArgs& a) {
    const std::string label = "part_" + std::to_string(a.part);
    for (const Spot& s : spots[c.name]) {
      bool any = false, has = a.part == 0 || a.part == 99;
      for (const Placement& p : s.scene->placements) {
        if (!p.name.starts_with(std::string(a.role) + "_") || p.to < s.from || p.from > s.to)
          continue;
        any = true;
        if (a.part == 99) played.insert(p.className);
        const ClassDef* actor = find(p.className);
        has = has || (actor && actor->labelFrame(label) != 0);
      }
      if (!any || !has)
        fault(c, frame, s.scene->name + " shows no " + std::string(a.role) + " with " + label);
    }
  }

  void checkSibling(const ClassDef& c, int frame, std::string_view path,
                    const rt::GotoArgs* to = nullptr) {
    for (const Spot& s : spots[c.name]) {
      const ClassDef* t = resolve(*s.parent, path, 0);
      if (!t) fault(c, frame, s.parent->name + " has no child " + std::string(path));
      if (t && to) checkTarget(c, frame, t, *to);
    }
  }

  // A path below the level: its first step a level child that cues name, the rest placed.
  // `to`, when given, is where a jump sends it.
  void checkLevelPath(const ClassDef& c, int frame, std::string_view path,
                      const rt::GotoArgs* to = nullptr) {
    const std::string_view first = path.substr(0, path.find('.'));
    if (!isLevelChild(first)) return fault(c, frame, "no level child " + std::string(first));
    const ClassDef* lvl = find("lvl_1");
    const ClassDef* t = lvl ? resolve(*lvl, path, 1) : nullptr;
    if (!t) return fault(c, frame, "the level has no " + std::string(path));
    if (to) checkTarget(c, frame, t, *to);
  }

  void checkPlaced(const ClassDef& c, int frame) {
    if (spots[c.name].empty() && !listed(kSceneLater, c.name))
      fault(c, frame, "never placed, so it has no parent");
  }

  void checkParentLabel(const ClassDef& c, int frame, const rt::GotoArgs& to) {
    checkPlaced(c, frame);
    for (const Spot& s : spots[c.name]) checkTarget(c, frame, s.parent, to);
  }

  // The game root's fields by name, as sheets read and write them.
  void checkRootNumber(const ClassDef& c, int frame, std::string_view field) {
    if (!h.root().field(field).num()) fault(c, frame, "no root number " + std::string(field));
  }
  void checkLevelChild(const ClassDef& c, int frame, std::string_view name) {
    if (!isLevelChild(name)) fault(c, frame, "no level child " + std::string(name));
  }

  void checkChildField(const ClassDef& c, int frame, std::string_view child,
                       std::string_view field) {
    if (const ClassDef* t = resolve(c, child, frame))
      checkField(c, frame, t->name, field);
    else
      fault(c, frame, "no child " + std::string(child));
  }

  // A cue's arguments, read as the record its op takes: a builder that stored another record
  // is a fault.
  template <class Args>
  Args read(const ClassDef& c, int frame, const Cue& cue) {
    if (cue.holds<Args>()) return cue.as<Args>();
    fault(c, frame, "op " + std::to_string(cue.op) + " holds the arguments of another op");
    return Args{};
  }

  void checkCue(const ClassDef& c, int frame, const Cue& cue);
  bool checkTimelineCue(const ClassDef& c, int frame, const Cue& cue);
  bool checkRootCue(const ClassDef& c, int frame, const Cue& cue);
  bool checkLocalCue(const ClassDef& c, int frame, const Cue& cue);
  void checkPart(const ClassDef& c, int frame, const cues::PartArgs& a);
  bool checkParentCue(const ClassDef& c, int frame, const Cue& cue);

  Harness h;
  std::map<std::string, std::vector<Spot>> spots;
  std::map<std::string, std::set<int>> entered;  // frames that cues send a class to by number
  std::set<std::string> played;                  // actor clips that a part 99 plays on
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
      checkTarget(c, frame, &c, read<rt::GotoArgs>(c, frame, cue));
      return true;
    case rt::kChildGotoPlay:
    case rt::kChildGotoStop: {
      const auto a = read<rt::ChildGotoArgs>(c, frame, cue);
      checkChild(c, frame, a.child, &a.to);
      return true;
    }
    case rt::kChildPlay:
    case rt::kChildStop:
      checkChild(c, frame, read<rt::ChildArgs>(c, frame, cue).child);
      return true;
    case rt::kChildShow:
      checkChild(c, frame, read<rt::ChildShowArgs>(c, frame, cue).child);
      return true;
    case rt::kRootNum:
    case cues::kRootAdd:
    case cues::kWaitWhile:
      checkRootNumber(c, frame, read<rt::FieldValue>(c, frame, cue).field);
      return true;
    case cues::kRootCopy:
      checkRootNumber(c, frame, read<cues::CopyArgs>(c, frame, cue).field);
      checkRootNumber(c, frame, read<cues::CopyArgs>(c, frame, cue).from);
      return true;
    case cues::kRootFlag: {
      const std::string_view f = read<cues::FlagArgs>(c, frame, cue).field;
      if (!h.root().field(f).flag()) fault(c, frame, "no root flag " + std::string(f));
      return true;
    }
    case rt::kHook:
      if (!read<rt::HookArgs>(c, frame, cue).fn) fault(c, frame, "hook without a function");
      return true;
    default:
      return false;
  }
}

// The game root's cue operations.
bool Validation::checkRootCue(const ClassDef& c, int frame, const Cue& cue) {
  switch (cue.op) {
    case cues::kAnimPerso: {
      const auto a = read<cues::PartArgs>(c, frame, cue);
      if (!listed(kRoles, a.role)) {
        fault(c, frame, "no role " + std::string(a.role));
        return true;
      }
      isScene(c.name) ? checkScenePart(c, frame, a) : checkActorPart(c, frame, a);
      return true;
    }
    case cues::kAnimOb:
      checkLevelChild(c, frame, read<cues::ToggleArgs>(c, frame, cue).levelChild);
      return true;
    case cues::kLevelRotate:
      checkLevelChild(c, frame, read<cues::RotateArgs>(c, frame, cue).levelChild);
      return true;
    case cues::kLevelChildNum:
      checkLevelChild(c, frame, read<cues::ClipFieldArgs>(c, frame, cue).clip);
      return true;
    case cues::kLevelGoto: {
      const auto a = read<cues::LevelGotoArgs>(c, frame, cue);
      checkLevelPath(c, frame, a.path, &a.to);
      return true;
    }
    case cues::kLevelShow:
      checkLevelPath(c, frame, read<cues::LevelShowArgs>(c, frame, cue).path);
      return true;
    case cues::kLevelMove:
      checkLevelPath(c, frame, read<cues::LevelMoveArgs>(c, frame, cue).path);
      return true;
    case cues::kRootAtLeast:
      checkRootNumber(c, frame, read<rt::FieldValue>(c, frame, cue).field);
      return true;
    case cues::kAnimDepth:
      checkLevelChild(c, frame, read<cues::DepthArgs>(c, frame, cue).moved);
      checkLevelChild(c, frame, read<cues::DepthArgs>(c, frame, cue).anchor);
      return true;
    case cues::kAnimBlood: {
      const int mode = read<cues::BloodArgs>(c, frame, cue).mode;
      if (mode != 1 && mode != 2) fault(c, frame, "blood mode out of range");
      return true;
    }
    case cues::kSound:
      checkSound(c, frame, read<cues::SoundArgs>(c, frame, cue).sound,
                 read<cues::SoundArgs>(c, frame, cue).variants);
      if (int ch = read<cues::SoundArgs>(c, frame, cue).channel; ch != 1 && ch != 2)
        fault(c, frame, "no sound channel " + std::to_string(ch));
      return true;
    case cues::kChanceSound:
      checkSound(c, frame, read<cues::ChanceSoundArgs>(c, frame, cue).sound,
                 read<cues::ChanceSoundArgs>(c, frame, cue).variants);
      return true;
    case cues::kAnimDone: {
      const std::string_view f = read<cues::EndArgs>(c, frame, cue).onlyWhile;
      if (!f.empty()) checkRootNumber(c, frame, f);
      return true;
    }
    case cues::kScream:  // the count plays up to its last number
      checkSound(c, frame, read<cues::ScreamArgs>(c, frame, cue).last, 1);
      return true;
    case cues::kSoundOnce:
      checkSound(c, frame, read<cues::SoundArgs>(c, frame, cue).sound, 1);
      return true;
    case cues::kPartByShots: {
      const auto a = read<cues::PartByShotsArgs>(c, frame, cue);
      for (const int part : {a.part, a.otherwise}) checkPart(c, frame, {a.role, part});
      return true;
    }
    case cues::kShotsOver: {
      const auto a = read<cues::ShotsOverArgs>(c, frame, cue);
      if (!a.role.empty()) checkPart(c, frame, {a.role, a.part});
      if (!a.label.empty() && c.labelFrame(a.label) == 0)
        fault(c, frame, "no label " + std::string(a.label));
      return true;
    }
    case cues::kAnimPlay:
    case cues::kClearCombo:
    case cues::kCustomFx:
    case cues::kFx:
    case cues::kFadeOut:
    case cues::kKick:
    case cues::kShotsDown:
    case cues::kStopSounds:
    case cues::kGotoLoading:
      return true;
    case cues::kChangeMenu: {
      const int n = read<cues::MenuArgs>(c, frame, cue).menu;
      if (n < 1 || n > 8) fault(c, frame, "no screen " + std::to_string(n));
      return true;
    }
    case cues::kHint: {
      const int f = read<cues::HintArgs>(c, frame, cue).tutoFrame;
      if (f < 11 || f > 30) fault(c, frame, "no hint on tutorial frame " + std::to_string(f));
      return true;
    }
    default:
      return false;
  }
}

// A part sent to a role, as an animPerso cue with that role and part would send it.
void Validation::checkPart(const ClassDef& c, int frame, const cues::PartArgs& a) {
  isScene(c.name) ? checkScenePart(c, frame, a) : checkActorPart(c, frame, a);
}

// The ops on a clip's own timeline, its children, its parent and its siblings.
bool Validation::checkLocalCue(const ClassDef& c, int frame, const Cue& cue) {
  switch (cue.op) {
    case cues::kSpray: {
      const std::string_view path = read<cues::SprayArgs>(c, frame, cue).emitter;
      const ClassDef* t = resolve(c, path, frame);
      if (!t) fault(c, frame, "no emitter " + std::string(path) + " on this frame");
      for (const char* f : {"speedRangeX", "speedMinusX", "speedRangeY", "speedMinusY"})
        if (t) checkField(c, frame, t->name, f);
      return true;
    }
    case cues::kChildNum:
      checkChildField(c, frame, read<cues::ClipFieldArgs>(c, frame, cue).clip,
                      read<cues::ClipFieldArgs>(c, frame, cue).field);
      return true;
    case cues::kChildFlag:
      checkChildField(c, frame, read<cues::ClipFlagArgs>(c, frame, cue).clip,
                      read<cues::ClipFlagArgs>(c, frame, cue).field);
      return true;
    case cues::kChildText:
      checkChildField(c, frame, read<cues::ChildTextArgs>(c, frame, cue).child,
                      read<cues::ChildTextArgs>(c, frame, cue).field);
      return true;
    case cues::kOwnNum:
    case cues::kOwnAdd:
      checkField(c, frame, c.name, read<rt::FieldValue>(c, frame, cue).field);
      return true;
    case cues::kOwnGoto: {
      const auto a = read<cues::OwnGotoArgs>(c, frame, cue);
      checkField(c, frame, c.name, a.field);
      if (c.labelFrame(a.label) == 0) fault(c, frame, "no label " + std::string(a.label));
      return true;
    }
    case cues::kFirstTimeSound: {
      const auto a = read<cues::FirstTimeSoundArgs>(c, frame, cue);
      checkField(c, frame, c.name, a.mark);
      checkSound(c, frame, a.sound, a.variants);
      return true;
    }
    case cues::kChanceGoto: {
      const auto a = read<cues::ChanceGotoArgs>(c, frame, cue);
      if (c.labelFrame(a.label) == 0 || (!a.otherwise.empty() && c.labelFrame(a.otherwise) == 0))
        fault(c, frame, "no label for a chance");
      return true;
    }
    case cues::kRandomFrame: {
      const auto a = read<cues::RandomFrameArgs>(c, frame, cue);
      checkFrames(c, frame, {a.offset, a.scale + a.offset});
      for (int f = rt::nearest(a.offset); f <= rt::nearest(a.scale + a.offset); ++f)
        entered[c.name].insert(f);
      return true;
    }
    case cues::kRandomSet: {
      const auto a = read<cues::RandomSetArgs>(c, frame, cue);
      if (!listed(kRandomProperties, a.property))
        fault(c, frame, "no property " + std::string(a.property));
      checkChild(c, frame, a.path);
      return true;
    }
    case cues::kMirrorChance:
      checkChild(c, frame, read<cues::MirrorChanceArgs>(c, frame, cue).path);
      return true;
    case cues::kChanceFrame: {
      const auto a = read<cues::ChanceFrameArgs>(c, frame, cue);
      checkFrames(c, frame, {double(a.frame), double(a.otherwise > 0 ? a.otherwise : a.frame)});
      entered[c.name].insert({a.frame, a.otherwise > 0 ? a.otherwise : a.frame});
      return true;
    }
    default:
      return checkParentCue(c, frame, cue);
  }
}

bool Validation::checkParentCue(const ClassDef& c, int frame, const Cue& cue) {
  switch (cue.op) {
    case cues::kParentGoto:
      checkParentLabel(c, frame, read<cues::ParentGotoArgs>(c, frame, cue).to);
      return true;
    case cues::kPlayParent:
    case cues::kStopParent:
      checkPlaced(c, frame);
      return true;
    case cues::kSiblingGoto: {
      const auto a = read<cues::SiblingGotoArgs>(c, frame, cue);
      checkSibling(c, frame, a.sibling, &a.to);
      return true;
    }
    case cues::kSiblingPlay:
      checkSibling(c, frame, read<cues::SiblingPlayArgs>(c, frame, cue).sibling);
      return true;
    case cues::kSiblingShow:
      checkSibling(c, frame, read<cues::SiblingShowArgs>(c, frame, cue).sibling);
      return true;
    case cues::kSiblingNum: {
      const auto a = read<cues::ClipFieldArgs>(c, frame, cue);
      checkSibling(c, frame, a.clip);
      for (const Spot& s : spots[c.name])
        if (const ClassDef* t = resolve(*s.parent, a.clip, 0))
          checkField(c, frame, t->name, a.field);
      return true;
    }
    case cues::kSiblingDepth:
      checkSibling(c, frame, read<cues::DepthArgs>(c, frame, cue).moved);
      checkSibling(c, frame, read<cues::DepthArgs>(c, frame, cue).anchor);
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

// Each effect a scene plays stands off what it belongs to: that child is there where it begins.
TEST_F(Validation, EveryEffectFindsWhatItBelongsTo) {
  std::string astray;
  for (const std::string& e : scenes::effectsAstray(lib())) astray += "\n  " + e;
  EXPECT_TRUE(astray.empty()) << astray;
}

TEST_F(Validation, PlacementsAndLabelsFitTheirTimelines) {
  for (const auto& [name, def] : lib().all()) {
    for (const Placement& p : def.placements) {
      if (!find(p.className)) fault(def, p.from, "places a missing class " + p.className);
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

// A row after which the timeline never runs on to the next frame: it always jumps, or it is
// an actor's rest on frame 1, which only a part's label takes it from.
bool alwaysJumps(const rt::CueRow& row, bool restsOnFrame1) {
  for (const Cue& cue : row.cues) {
    switch (cue.op) {
      case rt::kGotoPlay:
      case rt::kGotoStop:
      case cues::kRandomFrame:
        return true;
      case rt::kStop:
        if (row.frame == 1 && restsOnFrame1) return true;
        break;
      case cues::kChanceGoto:
        if (!cue.as<cues::ChanceGotoArgs>().otherwise.empty()) return true;
        break;
      case cues::kChanceFrame:
        if (cue.as<cues::ChanceFrameArgs>().otherwise > 0) return true;
        break;
      default:
        break;
    }
  }
  return false;
}

// Frames a clip comes to: from frame 1, its labels and the frames cues send it to, on to the
// next frame until a row that always jumps (any other hold may be played on).
std::vector<bool> reachedFrames(const ClassDef& c, const std::set<int>& entered,
                                bool restsOnFrame1) {
  std::vector<bool> reached(std::size_t(c.frames) + 1, false);
  std::vector<int> starts(entered.begin(), entered.end());
  starts.push_back(1);
  for (const rt::Label& l : c.labels) starts.push_back(l.frame);
  for (int s : starts) {
    for (int f = std::max(s, 1); f <= c.frames && !reached[std::size_t(f)]; ++f) {
      reached[std::size_t(f)] = true;
      const auto row = std::find_if(c.cues.begin(), c.cues.end(),
                                    [f](const rt::CueRow& r) { return r.frame == f; });
      if (row != c.cues.end() && alwaysJumps(*row, restsOnFrame1)) break;
    }
  }
  return reached;
}

struct LeftBehind {
  std::string_view cls;
  int frame;
};
// Rows that no label may reach: the katana's and the sledgehammer's last holds lie after the
// loops that end their timelines; the vice's sound and hold lie between part 6's loop and part
// 7, which must begin on the blood at 306 since nothing plays the clip on after a hold there.
// The axe's leg is sent to frame 2 by the chop's reaction, a hook this test does not read.
constexpr LeftBehind kLeftBehind[] = {{"killer_killed_katana_part2copy_1072", 90},
                                      {"killer_killed_vice__708", 294},
                                      {"killer_killed_vice__708", 305},
                                      {"lisa_ob_sledgehammer__486", 159},
                                      {"killer_axe_leg", 20}};

bool leftBehind(std::string_view cls, int frame) {
  return std::any_of(std::begin(kLeftBehind), std::end(kLeftBehind),
                     [&](const LeftBehind& l) { return l.cls == cls && l.frame == frame; });
}

// No row lies where the timeline never comes, such as between a loop's jump and a label
// placed after the row.
TEST_F(Validation, EveryCueRowCanBeReached) {
  for (const auto& [name, def] : lib().all())
    for (const rt::CueRow& row : def.cues)
      for (const Cue& cue : row.cues) checkCue(def, row.frame, cue);  // gathers the entries
  faults.clear();
  for (const auto& [name, def] : lib().all()) {
    const bool rests = listed(kRoleClips, name.substr(0, name.find('_'))) && !played.count(name);
    const std::vector<bool> reached = reachedFrames(def, entered[name], rests);
    for (const rt::CueRow& row : def.cues)
      if (row.frame >= 1 && row.frame <= def.frames && !reached[std::size_t(row.frame)] &&
          !leftBehind(name, row.frame))
        fault(def, row.frame, "a row the timeline never comes to");
  }
  for (const std::string& f : faults) ADD_FAILURE() << f;
}

// Every figure's pose table names poses of its figure's library, its keys in frame order and
// inside the clip's timeline; the actor clips of each role are figures.
TEST_F(Validation, EveryActorClipIsPosedOnlyByPosesThatExist) {
  int figures = 0;
  for (const auto& [name, def] : lib().all()) {
    const rt::Rig* rig = def.art.rig;
    if (!rig) continue;
    ++figures;
    for (std::string_view unknown : kit::figure::unknownPoses(*rig))
      fault(def, 0, "names no pose " + std::string(unknown));
    int last = 0;
    for (const rt::PoseKey& k : rig->keys) {
      if (k.frame <= last || k.frame > def.frames)
        fault(def, k.frame, "pose " + std::string(k.name) + " out of order or range");
      last = k.frame;
    }
  }
  EXPECT_GT(figures, 50);  // every actor clip built so far
  for (const char* actor : {"killer_killed_shotgun__457", "lisa_ob_shotgun__439", "whiskyMc_1_419",
                            "patrick_walkinquiet_1189", "lisa_walk_631", "killer_cleaning_363"}) {
    const ClassDef* d = find(actor);
    ASSERT_NE(d, nullptr) << actor;
    EXPECT_NE(d->art.rig, nullptr) << actor << " is no figure";
  }
  for (const std::string& f : faults) ADD_FAILURE() << f;
}

TEST_F(Validation, EveryKillSceneHasItsCameraFrameAndEndsWithTheEndCue) {
  for (const char* s : {"anim_1", "anim_2", "anim_3", "anim_4", "anim_5", "anim_7", "anim_8",
                        "anim_9", "anim_10", "anim_11", "anim_13", "anim_14", "anim_15"}) {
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

// The losing scene ends on the failure panel and a wait; nothing in it, nor in any clip it
// places, ends a kill.
TEST_F(Validation, TheLosingSceneEndsOnTheFailurePanelAndEndsNoKill) {
  const ClassDef* d = find("anim_12");
  ASSERT_NE(d, nullptr);
  ASSERT_FALSE(d->cues.empty());
  const rt::CueRow& lastRow = d->cues.back();
  EXPECT_EQ(lastRow.frame, d->frames);
  ASSERT_EQ(lastRow.cues.size(), 2u);
  EXPECT_EQ(lastRow.cues[0].op, cues::kChangeMenu);
  EXPECT_EQ(lastRow.cues[0].as<cues::MenuArgs>().menu, 6);
  EXPECT_EQ(lastRow.cues[1].op, rt::kStop);
  std::vector<const ClassDef*> todo{d};
  while (!todo.empty()) {
    const ClassDef* c = todo.back();
    todo.pop_back();
    for (const rt::CueRow& row : c->cues)
      for (const rt::Cue& cue : row.cues) EXPECT_NE(cue.op, cues::kAnimDone) << c->name;
    for (const Placement& p : c->placements)
      if (const ClassDef* placed = find(p.className); placed && placed != c) todo.push_back(placed);
  }
}

}  // namespace
}  // namespace qm::test
