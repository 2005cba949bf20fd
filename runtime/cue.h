#pragma once
// Cue sheets: rows of typed cues per frame, run in order by one interpreter.
// The runtime defines the timeline ops; the game registers its own vocabulary with
// Stage::setCueOp for op numbers from kFirstGameOp on.
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

namespace qm::rt {

class Clip;

enum Op : std::uint16_t {
  kStop = 1,       // stop this clip
  kPlay,           // play this clip
  kGotoPlay,       // to label s (or frame a) and play
  kGotoStop,       // to label s (or frame a) and stop
  kChildGotoPlay,  // child t to label s (or frame a) and play
  kChildGotoStop,  // child t to label s (or frame a) and stop
  kChildPlay,      // play child t
  kChildStop,      // stop child t
  kChildShow,      // child t visible = a != 0
  kRootNum,        // root field s = a
  kHook,           // call fn
  kFirstGameOp = 32,
};

using HookFn = void (*)(Clip& self);

struct Cue {
  std::uint16_t op = 0;
  double a = 0, b = 0, c = 0, d = 0;
  std::string_view s;  // label, field or name
  std::string_view t;  // child path ("boxx" or "ironMaiden.boxx")
  HookFn fn = nullptr;
};

struct CueRow {
  int frame = 0;
  std::vector<Cue> cues;
};

// Runs the cues of every row for `frame` (rows sorted by frame).
void runCues(Clip& self, std::span<const CueRow> sheet, int frame);
// Resolves a dotted child path below `from`; null when any step is missing.
Clip* childPath(Clip& from, std::string_view path);
// Short text of a cue for the trace.
void describeCue(const Cue& c, char* buf, std::size_t n);

// Builders for the runtime's own ops.
namespace cue {
inline Cue stop() {
  return {kStop};
}
inline Cue play() {
  return {kPlay};
}
inline Cue gotoPlay(std::string_view label) {
  return {.op = kGotoPlay, .s = label};
}
inline Cue gotoPlay(int frame) {
  return {.op = kGotoPlay, .a = double(frame)};
}
inline Cue gotoStop(std::string_view label) {
  return {.op = kGotoStop, .s = label};
}
inline Cue gotoStop(int frame) {
  return {.op = kGotoStop, .a = double(frame)};
}
inline Cue childGotoPlay(std::string_view child, std::string_view label) {
  return {.op = kChildGotoPlay, .s = label, .t = child};
}
inline Cue childGotoPlay(std::string_view child, int frame) {
  return {.op = kChildGotoPlay, .a = double(frame), .t = child};
}
inline Cue childGotoStop(std::string_view child, std::string_view label) {
  return {.op = kChildGotoStop, .s = label, .t = child};
}
inline Cue childGotoStop(std::string_view child, int frame) {
  return {.op = kChildGotoStop, .a = double(frame), .t = child};
}
inline Cue playChild(std::string_view child) {
  return {.op = kChildPlay, .t = child};
}
inline Cue stopChild(std::string_view child) {
  return {.op = kChildStop, .t = child};
}
inline Cue hideChild(std::string_view child) {
  return {.op = kChildShow, .a = 0, .t = child};
}
inline Cue showChild(std::string_view child) {
  return {.op = kChildShow, .a = 1, .t = child};
}
inline Cue setRoot(std::string_view field, double v) {
  return {.op = kRootNum, .a = v, .s = field};
}
inline Cue hook(std::string_view name, HookFn fn) {
  return {.op = kHook, .s = name, .fn = fn};
}
}  // namespace cue

}  // namespace qm::rt
