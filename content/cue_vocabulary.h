#pragma once
// The cue vocabulary of scenes, actors and pieces: op numbers and row builders.
// Sheets are written with these builders so that a sheet reads like its table:
//   {121, {shake(20), flash(), sound(48)}},
//   {328, {wait()}},
//   {411, {lisa(2), sound(100, 3)}},
// The ops run through the game root's cue operations (core/cue_bindings.h registers them).
#include <string_view>

#include "content/root_places.h"
#include "runtime/cue.h"

namespace qm::cues {

enum Op : std::uint16_t {
  kAnimPerso = rt::kFirstGameOp,  // s role, a part: drive the running scene's actor
  kAnimPlay,                      // resume the running scene
  kAnimOb,                        // s level child, a mode, b rotation
  kAnimDepth,                     // s level child a, t level child b, a offset
  kAnimBlood,                     // a n, b mode, c amount
  kCustomFx,                      // a kind
  kClearCombo,
  kAnimDone,     // end of a kill (the caller then waits)
  kSound,        // a sound, b variants, c channel
  kRootAdd,      // root field s += a
  kKick,         // the level layer cnt: x += a, y += b
  kFx,           // interr.fx to frame a and play
  kFadeOut,      // timePass = a, then fx to its fade to dark and play
  kChangeMenu,   // a menu number
  kSpray,        // child t: speedRangeX a, speedMinusX b, speedRangeY c, speedMinusY d
  kChanceGoto,   // with p = a %: go to label s and play, else label t (if any)
  kRandomFrame,  // go to the frame nearest to a * r + b and play
  kChanceSound,  // with p = c %: sound a with b variants
  kShotsDown,    // shots -= 1; resume when a <= shots <= b
  kPlayParent,   // play the parent (a = 2: the grandparent)
  kStopParent,   // stop the parent
  kChildNum,     // child t's field s = a
  // The ops below act on one clip or its parent; none needs the running scene.
  kRootFlag,        // root true/false field s = (a != 0); for the fields that are not numbers
  kLevelRotate,     // the level clip's child s (cnt.lvl.s): rotation += a degrees
  kChanceFrame,     // with p = a % (r * 100 <= p): go to frame b and play; else, when c > 0,
                    // go to frame c and play; else nothing (the clip plays on)
  kParentGoto,      // the parent: to label s (or frame a when s is empty) and play; b = 1 stops
  kSiblingGoto,     // the parent's child at path t: to label s (or frame a); b = 1 play, 0 stop
  kSiblingPlay,     // the parent's child at path t: a = 1 play, 0 stop
  kSiblingShow,     // the parent's child at path t: visible = (a != 0)
  kSiblingDepth,    // the parent's child s moved to the index that the parent's child t had
                    // before the move, plus a (setChildIndex: taken out, inserted, clamped)
  kWaitWhile,       // stop this clip when root field s equals a (a wait that a call may skip)
  kRootCopy,        // root field s = root field t
  kStopSounds,      // stop every sound that plays, the music included
  kGotoLoading,     // the root goes to the loading screen (gotoLoadingGameplay)
  kHint,            // interr.tuto to frame a and stop (hint n is frame 10 + n)
  kSiblingNum,      // the parent's child at path t: field s = a
  kLevelChildNum,   // the level clip's child t: field s = a
  kOwnNum,          // this clip's field s = a
  kOwnGoto,         // when this clip's field s equals a: to label t and play
  kFirstTimeSound,  // when this clip's field s is unset: s = 2, then sound a with b variants
  kChildText,       // child t's text field s = the text of id a
  kRandomSet,       // the property s ("x", "y", "scale", "scaleX", "scaleY", "rotation", or
                    // "turn", added to the rotation) of this clip or its child at path t
                    // becomes a + b * r
  kMirrorChance,    // with p = a % (r * 100 < p): this clip or its child at path t is mirrored
  kRootAtLeast,     // root field s = a when it is lower
  kLevelChild,      // the level's child at path t: b = 0 to label s (or frame a) and stop,
                    // 1 and play, 2 hide, 3 show, 4 move by c across and d down
  kLastOp
};

using rt::Cue;

// Scene notation.
inline Cue wait() {
  return rt::cue::stop();
}
inline Cue actor(std::string_view role, int part) {
  return {.op = kAnimPerso, .a = double(part), .s = role};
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
  return {.op = kAnimOb, .a = 1, .s = levelChild};
}
inline Cue toggleToHand(std::string_view levelChild, int object, double rotation) {
  return {.op = kAnimOb, .a = double(-object), .b = rotation, .s = levelChild};
}
inline Cue above(std::string_view a, std::string_view b) {
  return {.op = kAnimDepth, .a = 1, .s = a, .t = b};
}
inline Cue below(std::string_view a, std::string_view b) {
  return {.op = kAnimDepth, .a = -1, .s = a, .t = b};
}
inline Cue floorBlood(int scene = 0) {
  return {.op = kAnimBlood, .a = double(scene), .b = 1};
}
inline Cue screenBlood(int n, int amount) {
  return {.op = kAnimBlood, .a = double(n), .b = 2, .c = double(amount)};
}
inline Cue customFx(int kind) {
  return {.op = kCustomFx, .a = double(kind)};
}
inline Cue chairTurn() {
  return customFx(2);
}
inline Cue clearCombo() {
  return {.op = kClearCombo};
}
inline Cue sound(int n, int variants = 1) {
  return {.op = kSound, .a = double(n), .b = double(variants), .c = 1};
}
inline Cue uiSound(int n) {
  return {.op = kSound, .a = double(n), .b = 1, .c = 2};
}
inline Cue set(std::string_view rootField, double v) {
  return rt::cue::setRoot(rootField, v);
}
inline Cue add(std::string_view rootField, double d) {
  return {.op = kRootAdd, .a = d, .s = rootField};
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
  return {.op = kKick, .a = dx};
}
inline Cue kickY(double dy) {
  return {.op = kKick, .b = dy};
}
inline Cue flash() {
  return {.op = kFx, .a = content::fx::kFlash};
}
inline Cue fadeOut(int caption) {
  return {.op = kFadeOut, .a = double(caption)};
}
inline Cue fadeIn() {
  return {.op = kFx, .a = content::fx::kFadeIn};
}
inline Cue closing() {
  return {.op = kFx, .a = content::fx::kClosing};
}
inline Cue changeMenu(int n) {
  return {.op = kChangeMenu, .a = double(n)};
}
inline Cue end() {
  return {.op = kAnimDone};
}  // follow with wait()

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
  return {.op = kSpray, .a = rangeX, .b = minusX, .c = rangeY, .d = minusY, .t = emitter};
}
inline Cue chanceTo(double percent, std::string_view label, std::string_view otherwise = {}) {
  return {.op = kChanceGoto, .a = percent, .s = label, .t = otherwise};
}
inline Cue randomFrame(double scale, double offset) {
  return {.op = kRandomFrame, .a = scale, .b = offset};
}
inline Cue chanceSound(double percent, int n, int variants = 1) {
  return {.op = kChanceSound, .a = double(n), .b = double(variants), .c = percent};
}
inline Cue shotsDown(int resumeFrom, int resumeTo) {
  return {.op = kShotsDown, .a = double(resumeFrom), .b = double(resumeTo)};
}
inline Cue playParent() {
  return {.op = kPlayParent, .a = 1};
}
inline Cue playGrandparent() {
  return {.op = kPlayParent, .a = 2};
}
inline Cue stopParent() {
  return {.op = kStopParent};
}
inline Cue setChild(std::string_view child, std::string_view field, double v) {
  return {.op = kChildNum, .a = v, .s = field, .t = child};
}

// Forms of the actor sheets beyond the table above.
inline Cue setFlag(std::string_view rootField, bool v) {
  return {.op = kRootFlag, .a = v ? 1.0 : 0.0, .s = rootField};
}
inline Cue rotateLevelChild(std::string_view levelChild, double degrees) {
  return {.op = kLevelRotate, .a = degrees, .s = levelChild};
}
inline Cue chanceToFrame(double percent, int frame, int otherwise = 0) {
  return {.op = kChanceFrame, .a = percent, .b = double(frame), .c = double(otherwise)};
}
inline Cue parentTo(std::string_view label) {
  return {.op = kParentGoto, .s = label};
}
inline Cue parentToAndStop(std::string_view label) {
  return {.op = kParentGoto, .b = 1, .s = label};
}
inline Cue siblingTo(std::string_view sibling, int frame) {
  return {.op = kSiblingGoto, .a = double(frame), .b = 1, .t = sibling};
}
inline Cue siblingTo(std::string_view sibling, std::string_view label) {
  return {.op = kSiblingGoto, .b = 1, .s = label, .t = sibling};
}
inline Cue siblingToAndStop(std::string_view sibling, int frame) {
  return {.op = kSiblingGoto, .a = double(frame), .b = 0, .t = sibling};
}
inline Cue playSibling(std::string_view sibling) {
  return {.op = kSiblingPlay, .a = 1, .t = sibling};
}
inline Cue hideSibling(std::string_view sibling) {
  return {.op = kSiblingShow, .a = 0, .t = sibling};
}
// Sibling a to the depth index of sibling b, plus offset.
inline Cue siblingDepth(std::string_view a, std::string_view b, int offset = 0) {
  return {.op = kSiblingDepth, .a = double(offset), .s = a, .t = b};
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
  return {.op = kWaitWhile, .a = v, .s = rootField};
}
inline Cue copy(std::string_view rootField, std::string_view from) {
  return {.op = kRootCopy, .s = rootField, .t = from};
}
inline Cue stopAllSounds() {
  return {.op = kStopSounds};
}
inline Cue gotoLoadingGameplay() {
  return {.op = kGotoLoading};
}
inline Cue hint(int n) {
  return {.op = kHint, .a = double(10 + n)};
}
inline Cue setSibling(std::string_view sibling, std::string_view field, double v) {
  return {.op = kSiblingNum, .a = v, .s = field, .t = sibling};
}
inline Cue setLevelChild(std::string_view levelChild, std::string_view field, double v) {
  return {.op = kLevelChildNum, .a = v, .s = field, .t = levelChild};
}
inline Cue setOwn(std::string_view field, double v) {
  return {.op = kOwnNum, .a = v, .s = field};
}
inline Cue ifOwn(std::string_view field, double v, std::string_view label) {
  return {.op = kOwnGoto, .a = v, .s = field, .t = label};
}
inline Cue firstTimeSound(std::string_view mark, int n, int variants = 1) {
  return {.op = kFirstTimeSound, .a = double(n), .b = double(variants), .s = mark};
}
inline Cue childText(std::string_view child, std::string_view field, int textId) {
  return {.op = kChildText, .a = double(textId), .s = field, .t = child};
}

// Random places, sizes and turns of the sprites: from + span * r, on the clip itself or on
// its child at `path`.
inline Cue randomSet(std::string_view property, double from, double span,
                     std::string_view path = {}) {
  return {.op = kRandomSet, .a = from, .b = span, .s = property, .t = path};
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
  return {.op = kMirrorChance, .a = percent, .t = path};
}
// Root field raised to v when it is lower (a shake that a stronger one already covers).
inline Cue atLeast(std::string_view rootField, double v) {
  return {.op = kRootAtLeast, .a = v, .s = rootField};
}
// The level's children by path ("oven.boxx", "shelf.whip").
inline Cue levelTo(std::string_view path, int frame) {
  return {.op = kLevelChild, .a = double(frame), .b = 0, .t = path};
}
inline Cue levelPlayFrom(std::string_view path, int frame) {
  return {.op = kLevelChild, .a = double(frame), .b = 1, .t = path};
}
inline Cue levelPlayFrom(std::string_view path, std::string_view label) {
  return {.op = kLevelChild, .b = 1, .s = label, .t = path};
}
inline Cue levelHide(std::string_view path) {
  return {.op = kLevelChild, .b = 2, .t = path};
}
inline Cue levelShow(std::string_view path) {
  return {.op = kLevelChild, .b = 3, .t = path};
}
inline Cue levelMove(std::string_view path, double dx, double dy = 0) {
  return {.op = kLevelChild, .b = 4, .c = dx, .d = dy, .t = path};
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
