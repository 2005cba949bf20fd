#pragma once
// The cue vocabulary of scenes, actors and pieces: op numbers and row builders.
// Sheets are written with these builders so that a sheet reads like its table:
//   {121, {shake(20), flash(), sound(48)}},
//   {328, {wait()}},
//   {411, {lisa(2), sound(100, 3)}},
// Each op's arguments are one record below, which its builder stores in the cue and its
// implementation reads back (cue.as<SoundArgs>()). The ops run through the game root's cue
// operations (core/cue_bindings.h registers them).
#include <string_view>

#include "content/root_places.h"
#include "runtime/cue.h"

namespace qm::cues {

enum Op : std::uint16_t {
  kAnimPerso = rt::kFirstGameOp,  // PartArgs: drive the running scene's actor
  kAnimPlay,                      // resume the running scene
  kAnimOb,                        // ToggleArgs
  kAnimDepth,                     // DepthArgs, among the level's children
  kAnimBlood,                     // BloodArgs
  kCustomFx,                      // CustomFxArgs
  kClearCombo,
  kAnimDone,     // EndArgs: the kill is complete (the caller then waits)
  kSound,        // SoundArgs
  kRootAdd,      // rt::FieldValue: root number += value
  kKick,         // KickArgs: the level layer cnt moves
  kFx,           // ScreenFxArgs: interr.fx to a frame and play
  kFadeOut,      // FadeOutArgs: timePass = caption, then fx to its fade to dark and play
  kChangeMenu,   // MenuArgs
  kSpray,        // SprayArgs
  kChanceGoto,   // ChanceGotoArgs
  kRandomFrame,  // RandomFrameArgs: go to the frame nearest to scale * r + offset and play
  kChanceSound,  // ChanceSoundArgs
  kShotsDown,    // ShotsDownArgs: shots -= 1; resume when from <= shots <= to
  kPlayParent,   // PlayParentArgs
  kStopParent,   // stop the parent
  kChildNum,     // ClipFieldArgs: a child's field
  // The ops below act on one clip or its parent; none needs the running scene.
  kRootFlag,        // FlagArgs: a root true/false field; for the fields that are not numbers
  kLevelRotate,     // RotateArgs: the level clip's child (cnt.lvl.<child>) turns
  kChanceFrame,     // ChanceFrameArgs
  kParentGoto,      // ParentGotoArgs
  kSiblingGoto,     // SiblingGotoArgs
  kSiblingPlay,     // SiblingPlayArgs
  kSiblingShow,     // SiblingShowArgs
  kSiblingDepth,    // DepthArgs, among the parent's children
  kWaitWhile,       // rt::FieldValue: stop this clip when the root number equals the value
  kRootCopy,        // CopyArgs
  kStopSounds,      // stop every sound that plays, the music included
  kGotoLoading,     // the root goes to the loading screen (gotoLoadingGameplay)
  kHint,            // HintArgs
  kSiblingNum,      // ClipFieldArgs: the parent's child at the path
  kLevelChildNum,   // ClipFieldArgs: the level clip's child
  kOwnNum,          // rt::FieldValue: this clip's field
  kOwnGoto,         // OwnGotoArgs
  kFirstTimeSound,  // FirstTimeSoundArgs
  kChildText,       // ChildTextArgs
  kRandomSet,       // RandomSetArgs
  kMirrorChance,    // MirrorChanceArgs
  kRootAtLeast,     // rt::FieldValue: the root number becomes the value when it is lower
  kLevelGoto,       // LevelGotoArgs
  kLevelShow,       // LevelShowArgs
  kLevelMove,       // LevelMoveArgs
  kOwnAdd,          // rt::FieldValue: added to this clip's field
  kScream,          // ScreamArgs
  kChildFlag,       // ClipFlagArgs: a child's true/false field
  kPartByShots,     // PartByShotsArgs
  kShotsOver,       // ShotsOverArgs
  kSoundOnce,       // SoundArgs: on the level channel, once a tick however many cues ask
  kLastOp
};

using rt::Cue;

// The arguments of the ops, one record per kind.
struct PartArgs {
  std::string_view role;  // "killer", "lisa", "dog", "patrick"
  int part = 0;           // 0 stops the actor, 99 plays it, n sends it to "part_<n>"
};
struct ToggleArgs {
  std::string_view levelChild;  // its visibility flips
  int mode = 1;                 // 1, or -n: object n goes to Lisa's hand
  double rotation = 0;          // of the object in her hand
};
struct DepthArgs {
  std::string_view moved, anchor;  // moved to the anchor's index before the move, plus offset
  int offset = 0;
};
struct BloodArgs {
  int n = 0;     // floor: the decal group (0 = the running scene); screen: the splats
  int mode = 1;  // 1 floor, 2 screen
  int amount = 0;
};
struct CustomFxArgs {
  int kind = 0;  // 1: only object 21 can be picked; 2: the chair turns
};
struct SoundArgs {
  int sound = 0;
  int variants = 1;
  int channel = 1;  // 1 level, 2 interface
};
struct KickArgs {
  double dx = 0, dy = 0;
};
struct ScreenFxArgs {
  int frame = 0;  // of interr.fx: content::fx
};
struct FadeOutArgs {
  int caption = 0;  // the time caption's frame (timePass)
};
struct MenuArgs {
  int menu = 0;
};
struct SprayArgs {
  std::string_view emitter;  // child path
  double speedRangeX = 0, speedMinusX = 0, speedRangeY = 0, speedMinusY = 0;
};
struct ChanceGotoArgs {
  double percent = 0;          // r * 100 <= percent: go to `label` and play
  std::string_view label;      //
  std::string_view otherwise;  // else this label, when there is one
};
struct RandomFrameArgs {
  double scale = 0, offset = 0;
};
struct ChanceSoundArgs {
  double percent = 0;
  int sound = 0, variants = 1;
};
struct ShotsDownArgs {
  int resumeFrom = 0, resumeTo = 0;
};
struct PlayParentArgs {
  int generations = 1;  // 1 the parent, 2 the grandparent
};
struct ClipFieldArgs {
  std::string_view clip;  // child path, sibling path or level child, as the op says
  std::string_view field;
  double value = 0;
};
struct FlagArgs {
  std::string_view field;
  bool value = false;
};
struct ClipFlagArgs {
  std::string_view clip;  // child path
  std::string_view field;
  bool value = false;
};
struct RotateArgs {
  std::string_view levelChild;
  double degrees = 0;
};
struct ChanceFrameArgs {
  double percent = 0;  // r * 100 <= percent: go to `frame` and play
  int frame = 0;
  int otherwise = 0;  // else, when above 0, go there and play; else nothing
};
struct ParentGotoArgs {
  rt::GotoArgs to;
  bool play = true;
};
struct SiblingGotoArgs {
  std::string_view sibling;  // the parent's child at this path
  rt::GotoArgs to;
  bool play = true;
};
struct SiblingPlayArgs {
  std::string_view sibling;
  bool play = true;  // false stops it
};
struct SiblingShowArgs {
  std::string_view sibling;
  bool visible = true;
};
struct CopyArgs {
  std::string_view field, from;  // root numbers: field = from
};
struct HintArgs {
  int tutoFrame = 0;  // interr.tuto to this frame and stop (hint n is frame 10 + n)
};
struct OwnGotoArgs {
  std::string_view field;  // when this clip's field equals value: to label and play
  double value = 0;
  std::string_view label;
};
struct FirstTimeSoundArgs {
  std::string_view mark;  // this clip's field: when unset, set to 2 and the sound plays
  int sound = 0, variants = 1;
};
struct ChildTextArgs {
  std::string_view child, field;  // the child's text field = the text of textId
  int textId = 0;
};

struct RandomSetArgs {
  std::string_view property;  // "x", "y", "scale", "scaleX", "scaleY", "rotation", or "turn"
                              // (added to the rotation): becomes from + span * r
  double from = 0, span = 0;
  std::string_view path;  // this clip's child; empty is the clip itself
};
struct MirrorChanceArgs {
  double percent = 0;     // r * 100 < percent: mirrored
  std::string_view path;  // this clip's child; empty is the clip itself
};
struct LevelGotoArgs {
  std::string_view path;  // below the level clip ("oven.boxx", "shelf.whip")
  rt::GotoArgs to;
  bool play = false;
};
struct LevelShowArgs {
  std::string_view path;
  bool visible = true;
};
struct EndArgs {
  std::string_view onlyWhile;  // a root number: when named, the kill ends only while it is
  double value = 0;            // this value
};
struct ScreamArgs {
  int from = 0;  // above 0: the count starts again here
  int last = 0;  // no sound plays above this number
};
struct LevelMoveArgs {
  std::string_view path;
  double dx = 0, dy = 0;
};
struct PartByShotsArgs {
  std::string_view role;
  int shotsA = 0, shotsB = 0;  // shots is one of these: `part`; else `otherwise`
  int part = 0, otherwise = 0;
};
struct ShotsOverArgs {
  int shots = 0;          // when the counter is above this:
  std::string_view role;  // this role gets `part`, when there is one,
  int part = 0;
  std::string_view label;  // and this clip goes to `label` and plays, when there is one
};

// Scene notation.
inline Cue wait() {
  return rt::cue::stop();
}
inline Cue actor(std::string_view role, int part) {
  return Cue::of(kAnimPerso, PartArgs{.role = role, .part = part});
}
inline Cue killer(int part) {
  return actor("killer", part);
}
inline Cue lisa(int part) {
  return actor("lisa", part);
}
inline Cue dog(int part) {
  return actor("dog", part);
}
inline Cue patrick(int part) {
  return actor("patrick", part);
}
inline Cue toggle(std::string_view levelChild) {
  return Cue::of(kAnimOb, ToggleArgs{.levelChild = levelChild, .mode = 1});
}
inline Cue toggleToHand(std::string_view levelChild, int object, double rotation) {
  return Cue::of(kAnimOb,
                 ToggleArgs{.levelChild = levelChild, .mode = -object, .rotation = rotation});
}
inline Cue above(std::string_view a, std::string_view b) {
  return Cue::of(kAnimDepth, DepthArgs{.moved = a, .anchor = b, .offset = 1});
}
inline Cue below(std::string_view a, std::string_view b) {
  return Cue::of(kAnimDepth, DepthArgs{.moved = a, .anchor = b, .offset = -1});
}
inline Cue floorBlood(int scene = 0) {
  return Cue::of(kAnimBlood, BloodArgs{.n = scene, .mode = 1});
}
inline Cue screenBlood(int n, int amount) {
  return Cue::of(kAnimBlood, BloodArgs{.n = n, .mode = 2, .amount = amount});
}
inline Cue customFx(int kind) {
  return Cue::of(kCustomFx, CustomFxArgs{kind});
}
inline Cue chairTurn() {
  return customFx(2);
}
inline Cue clearCombo() {
  return {.op = kClearCombo};
}
inline Cue sound(int n, int variants = 1) {
  return Cue::of(kSound, SoundArgs{.sound = n, .variants = variants, .channel = 1});
}
inline Cue uiSound(int n, int variants = 1) {
  return Cue::of(kSound, SoundArgs{.sound = n, .variants = variants, .channel = 2});
}
inline Cue set(std::string_view rootField, double v) {
  return rt::cue::setRoot(rootField, v);
}
inline Cue add(std::string_view rootField, double d) {
  return Cue::of(kRootAdd, rt::FieldValue{.field = rootField, .value = d});
}
inline Cue music(int m) {
  return set("music", m);
}
inline Cue shake(int s) {
  return set("shake", s);
}
inline Cue steadyShake(int s) {
  return set("shakeConstant", s);
}
inline Cue kick(double dx) {
  return Cue::of(kKick, KickArgs{.dx = dx});
}
inline Cue kickY(double dy) {
  return Cue::of(kKick, KickArgs{.dy = dy});
}
inline Cue flash() {
  return Cue::of(kFx, ScreenFxArgs{content::fx::kFlash});
}
inline Cue fadeOut(int caption) {
  return Cue::of(kFadeOut, FadeOutArgs{caption});
}
inline Cue fadeIn() {
  return Cue::of(kFx, ScreenFxArgs{content::fx::kFadeIn});
}
inline Cue closing() {
  return Cue::of(kFx, ScreenFxArgs{content::fx::kClosing});
}
inline Cue changeMenu(int n) {
  return Cue::of(kChangeMenu, MenuArgs{n});
}
inline Cue end() {
  return Cue::of(kAnimDone, EndArgs{});
}  // follow with wait()
// The kill ends here only while the root number has that value (the surgery's loop).
inline Cue endWhen(std::string_view rootField, double v) {
  return Cue::of(kAnimDone, EndArgs{.onlyWhile = rootField, .value = v});
}

// Actor notation.
inline Cue hold() {
  return rt::cue::stop();
}
inline Cue resume() {
  return {.op = kAnimPlay};
}
inline Cue to(std::string_view label) {
  return rt::cue::gotoPlay(label);
}
inline Cue toFrame(int frame) {
  return rt::cue::gotoPlay(frame);
}
inline Cue face(int n) {
  return set("faceKiller", n);
}
inline Cue lisaFace(int n) {
  return set("faceLisa", n);
}
inline Cue patrickFace(int n) {
  return set("facePatrick", n);
}
inline Cue shirtBlood(int n) {
  return set("bloodShirtLisa", n);
}
inline Cue tailDead() {
  return set("devilTailDead", 2);
}
inline Cue spray(std::string_view emitter, double rangeX, double minusX, double rangeY,
                 double minusY) {
  return Cue::of(kSpray, SprayArgs{.emitter = emitter,
                                   .speedRangeX = rangeX,
                                   .speedMinusX = minusX,
                                   .speedRangeY = rangeY,
                                   .speedMinusY = minusY});
}
inline Cue chanceTo(double percent, std::string_view label, std::string_view otherwise = {}) {
  return Cue::of(kChanceGoto,
                 ChanceGotoArgs{.percent = percent, .label = label, .otherwise = otherwise});
}
inline Cue randomFrame(double scale, double offset) {
  return Cue::of(kRandomFrame, RandomFrameArgs{.scale = scale, .offset = offset});
}
inline Cue chanceSound(double percent, int n, int variants = 1) {
  return Cue::of(kChanceSound,
                 ChanceSoundArgs{.percent = percent, .sound = n, .variants = variants});
}
inline Cue shotsDown(int resumeFrom, int resumeTo) {
  return Cue::of(kShotsDown, ShotsDownArgs{.resumeFrom = resumeFrom, .resumeTo = resumeTo});
}
inline Cue playParent() {
  return Cue::of(kPlayParent, PlayParentArgs{1});
}
inline Cue playGrandparent() {
  return Cue::of(kPlayParent, PlayParentArgs{2});
}
inline Cue stopParent() {
  return {.op = kStopParent};
}
inline Cue setChild(std::string_view child, std::string_view field, double v) {
  return Cue::of(kChildNum, ClipFieldArgs{.clip = child, .field = field, .value = v});
}
inline Cue setChildFlag(std::string_view child, std::string_view field, bool v) {
  return Cue::of(kChildFlag, ClipFlagArgs{.clip = child, .field = field, .value = v});
}

// Forms of the actor sheets beyond the table above.
inline Cue setFlag(std::string_view rootField, bool v) {
  return Cue::of(kRootFlag, FlagArgs{.field = rootField, .value = v});
}
inline Cue rotateLevelChild(std::string_view levelChild, double degrees) {
  return Cue::of(kLevelRotate, RotateArgs{.levelChild = levelChild, .degrees = degrees});
}
inline Cue chanceToFrame(double percent, int frame, int otherwise = 0) {
  return Cue::of(kChanceFrame,
                 ChanceFrameArgs{.percent = percent, .frame = frame, .otherwise = otherwise});
}
inline Cue parentTo(std::string_view label) {
  return Cue::of(kParentGoto, ParentGotoArgs{.to = {.label = label}, .play = true});
}
inline Cue parentToAndStop(std::string_view label) {
  return Cue::of(kParentGoto, ParentGotoArgs{.to = {.label = label}, .play = false});
}
inline Cue siblingTo(std::string_view sibling, int frame) {
  return Cue::of(kSiblingGoto,
                 SiblingGotoArgs{.sibling = sibling, .to = {.frame = frame}, .play = true});
}
inline Cue siblingTo(std::string_view sibling, std::string_view label) {
  return Cue::of(kSiblingGoto,
                 SiblingGotoArgs{.sibling = sibling, .to = {.label = label}, .play = true});
}
inline Cue siblingToAndStop(std::string_view sibling, int frame) {
  return Cue::of(kSiblingGoto,
                 SiblingGotoArgs{.sibling = sibling, .to = {.frame = frame}, .play = false});
}
inline Cue playSibling(std::string_view sibling) {
  return Cue::of(kSiblingPlay, SiblingPlayArgs{.sibling = sibling, .play = true});
}
inline Cue hideSibling(std::string_view sibling) {
  return Cue::of(kSiblingShow, SiblingShowArgs{.sibling = sibling, .visible = false});
}
inline Cue showSibling(std::string_view sibling) {
  return Cue::of(kSiblingShow, SiblingShowArgs{.sibling = sibling, .visible = true});
}
// Sibling a to the depth index of sibling b, plus offset.
inline Cue siblingDepth(std::string_view a, std::string_view b, int offset = 0) {
  return Cue::of(kSiblingDepth, DepthArgs{.moved = a, .anchor = b, .offset = offset});
}
inline Cue hideSelf() {
  return rt::cue::hideChild({});
}  // an empty path is the clip itself
inline Cue showSelf() {
  return rt::cue::showChild({});
}
inline Cue obHand(int n) {
  return set("obHand", n);
}
inline Cue flameBig(int n) {
  return set("flameBig", n);
}

// Forms of the intro, the lead-ins and the story cutscene.
inline Cue waitWhile(std::string_view rootField, double v) {
  return Cue::of(kWaitWhile, rt::FieldValue{.field = rootField, .value = v});
}
inline Cue copy(std::string_view rootField, std::string_view from) {
  return Cue::of(kRootCopy, CopyArgs{.field = rootField, .from = from});
}
inline Cue stopAllSounds() {
  return {.op = kStopSounds};
}
inline Cue gotoLoadingGameplay() {
  return {.op = kGotoLoading};
}
inline Cue hint(int n) {
  return Cue::of(kHint, HintArgs{10 + n});
}
inline Cue setSibling(std::string_view sibling, std::string_view field, double v) {
  return Cue::of(kSiblingNum, ClipFieldArgs{.clip = sibling, .field = field, .value = v});
}
inline Cue setLevelChild(std::string_view levelChild, std::string_view field, double v) {
  return Cue::of(kLevelChildNum, ClipFieldArgs{.clip = levelChild, .field = field, .value = v});
}
inline Cue setOwn(std::string_view field, double v) {
  return Cue::of(kOwnNum, rt::FieldValue{.field = field, .value = v});
}
inline Cue addOwn(std::string_view field, double d) {
  return Cue::of(kOwnAdd, rt::FieldValue{.field = field, .value = d});
}
inline Cue ifOwn(std::string_view field, double v, std::string_view label) {
  return Cue::of(kOwnGoto, OwnGotoArgs{.field = field, .value = v, .label = label});
}
inline Cue firstTimeSound(std::string_view mark, int n, int variants = 1) {
  return Cue::of(kFirstTimeSound,
                 FirstTimeSoundArgs{.mark = mark, .sound = n, .variants = variants});
}
inline Cue childText(std::string_view child, std::string_view field, int textId) {
  return Cue::of(kChildText, ChildTextArgs{.child = child, .field = field, .textId = textId});
}

// Random places, sizes and turns of the sprites: from + span * r, on the clip itself or on
// its child at `path`.
inline Cue randomSet(std::string_view property, double from, double span,
                     std::string_view path = {}) {
  return Cue::of(kRandomSet,
                 RandomSetArgs{.property = property, .from = from, .span = span, .path = path});
}
inline Cue randomX(double from, double span, std::string_view path = {}) {
  return randomSet("x", from, span, path);
}
inline Cue randomY(double from, double span, std::string_view path = {}) {
  return randomSet("y", from, span, path);
}
inline Cue randomScale(double from, double span, std::string_view path = {}) {
  return randomSet("scale", from, span, path);
}
inline Cue randomScaleX(double from, double span, std::string_view path = {}) {
  return randomSet("scaleX", from, span, path);
}
inline Cue randomScaleY(double from, double span, std::string_view path = {}) {
  return randomSet("scaleY", from, span, path);
}
inline Cue randomRotation(double from, double span, std::string_view path = {}) {
  return randomSet("rotation", from, span, path);
}
inline Cue randomTurn(double from, double span, std::string_view path = {}) {
  return randomSet("turn", from, span, path);
}
inline Cue mirrorChance(double percent, std::string_view path = {}) {
  return Cue::of(kMirrorChance, MirrorChanceArgs{.percent = percent, .path = path});
}
// Root field raised to v when it is lower (a shake that a stronger one already covers).
inline Cue atLeast(std::string_view rootField, double v) {
  return Cue::of(kRootAtLeast, rt::FieldValue{.field = rootField, .value = v});
}
// The level's children by path ("oven.boxx", "shelf.whip").
inline Cue levelTo(std::string_view path, int frame) {
  return Cue::of(kLevelGoto, LevelGotoArgs{.path = path, .to = {.frame = frame}, .play = false});
}
inline Cue levelPlayFrom(std::string_view path, int frame) {
  return Cue::of(kLevelGoto, LevelGotoArgs{.path = path, .to = {.frame = frame}, .play = true});
}
inline Cue levelPlayFrom(std::string_view path, std::string_view label) {
  return Cue::of(kLevelGoto, LevelGotoArgs{.path = path, .to = {.label = label}, .play = true});
}
inline Cue levelHide(std::string_view path) {
  return Cue::of(kLevelShow, LevelShowArgs{.path = path, .visible = false});
}
inline Cue levelShow(std::string_view path) {
  return Cue::of(kLevelShow, LevelShowArgs{.path = path, .visible = true});
}
inline Cue levelMove(std::string_view path, double dx, double dy = 0) {
  return Cue::of(kLevelMove, LevelMoveArgs{.path = path, .dx = dx, .dy = dy});
}

// The shovel's rising screams (the root's `screamAce`): the first starts the count at `from`
// and plays the next number; each next one adds 2; none plays above `last`.
inline Cue firstScream(int from, int last) {
  return Cue::of(kScream, ScreamArgs{.from = from, .last = last});
}
inline Cue nextScream(int last) {
  return Cue::of(kScream, ScreamArgs{.last = last});
}

// Forms of the finale.
inline Cue parentToFrameAndStop(int frame) {
  return Cue::of(kParentGoto, ParentGotoArgs{.to = {.frame = frame}, .play = false});
}
inline Cue partByShots(std::string_view role, int shotsA, int shotsB, int part, int otherwise) {
  return Cue::of(
      kPartByShots,
      PartByShotsArgs{
          .role = role, .shotsA = shotsA, .shotsB = shotsB, .part = part, .otherwise = otherwise});
}
inline Cue ifShotsOverPart(int shots, std::string_view role, int part) {
  return Cue::of(kShotsOver, ShotsOverArgs{.shots = shots, .role = role, .part = part});
}
inline Cue ifShotsOverGoto(int shots, std::string_view label) {
  return Cue::of(kShotsOver, ShotsOverArgs{.shots = shots, .label = label});
}
inline Cue soundOnce(int n) {
  return Cue::of(kSoundOnce, SoundArgs{.sound = n});
}

// Children and timeline (the runtime's own ops).
using rt::cue::childGotoPlay;
using rt::cue::childGotoStop;
using rt::cue::hideChild;
using rt::cue::hook;
using rt::cue::playChild;
using rt::cue::showChild;
using rt::cue::stopChild;

}  // namespace qm::cues
