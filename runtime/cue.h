#pragma once
// Cue sheets: rows of typed cues per frame, run in order by one interpreter.
// A cue is an op number and the op's arguments: a small trivially copyable record that the
// op's builder stores in the cue and the op's implementation reads back with as<Args>().
// The runtime defines the timeline ops; the game registers its own vocabulary with
// Stage::setCueOp for op numbers from kFirstGameOp on.
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

namespace qm::rt {

class Clip;

enum Op : std::uint16_t {
  kStop = 1,       // stop this clip
  kPlay,           // play this clip
  kGotoPlay,       // GotoArgs: to a label (or a frame) and play
  kGotoStop,       // GotoArgs: to a label (or a frame) and stop
  kChildGotoPlay,  // ChildGotoArgs
  kChildGotoStop,  // ChildGotoArgs
  kChildPlay,      // ChildArgs
  kChildStop,      // ChildArgs
  kChildShow,      // ChildShowArgs
  kRootNum,        // FieldValue: a root number
  kHook,           // HookArgs
  kFirstGameOp = 32,
};

using HookFn = void (*)(Clip& self);

// The arguments of the runtime's ops.
struct GotoArgs {
  std::string_view label;  // empty: go to `frame`
  int frame = 0;
};
struct ChildArgs {
  std::string_view child;  // dotted path ("boxx" or "ironMaiden.boxx"); empty is the clip itself
};
struct ChildGotoArgs {
  std::string_view child;
  GotoArgs to;
};
struct ChildShowArgs {
  std::string_view child;
  bool visible = true;
};
struct FieldValue {
  std::string_view field;
  double value = 0;
};
struct HookArgs {
  std::string_view name;
  HookFn fn = nullptr;
};

namespace detail {
template <class Args>
inline constexpr char kArgsTag = 0;  // its address names the record type a cue holds
}

struct Cue {
  static constexpr std::size_t kArgsSize = 48;

  std::uint16_t op = 0;
  const void* argsType = nullptr;
  alignas(8) unsigned char args[kArgsSize] = {};

  // A cue of `op` holding `a`.
  template <class Args>
  static Cue of(std::uint16_t op, const Args& a) {
    checkArgs<Args>();
    Cue c{.op = op, .argsType = &detail::kArgsTag<Args>};
    std::memcpy(c.args, &a, sizeof(Args));
    return c;
  }
  // The arguments, read back as the record the builder stored.
  template <class Args>
  Args as() const {
    checkArgs<Args>();
    assert(argsType == &detail::kArgsTag<Args> && "cue read as another op's arguments");
    Args a;
    std::memcpy(&a, args, sizeof(Args));
    return a;
  }
  template <class Args>
  bool holds() const {
    return argsType == &detail::kArgsTag<Args>;
  }

 private:
  template <class Args>
  static constexpr void checkArgs() {
    static_assert(std::is_trivially_copyable_v<Args>, "cue arguments are copied as bytes");
    static_assert(sizeof(Args) <= kArgsSize, "cue arguments too large for a cue");
    static_assert(alignof(Args) <= 8, "cue arguments aligned beyond the cue's store");
  }
};

struct CueRow {
  int frame = 0;
  std::vector<Cue> cues;
};

// Runs the cues of every row for `frame` (rows sorted by frame).
void runCues(Clip& self, std::span<const CueRow> sheet, int frame);
// Resolves a dotted child path below `from`; null when any step is missing.
Clip* childPath(Clip& from, std::string_view path);
// Sends `target` to a label, or to a frame when the label is empty.
void gotoTarget(Clip& target, const GotoArgs& to, bool play);
// Short text of a cue for the trace.
void describeCue(const Cue& c, char* buf, std::size_t n);

// Builders for the runtime's own ops.
namespace cue {
inline Cue stop() {
  return {.op = kStop};
}
inline Cue play() {
  return {.op = kPlay};
}
inline Cue gotoPlay(std::string_view label) {
  return Cue::of(kGotoPlay, GotoArgs{.label = label});
}
inline Cue gotoPlay(int frame) {
  return Cue::of(kGotoPlay, GotoArgs{.frame = frame});
}
inline Cue gotoStop(std::string_view label) {
  return Cue::of(kGotoStop, GotoArgs{.label = label});
}
inline Cue gotoStop(int frame) {
  return Cue::of(kGotoStop, GotoArgs{.frame = frame});
}
inline Cue childGotoPlay(std::string_view child, std::string_view label) {
  return Cue::of(kChildGotoPlay, ChildGotoArgs{.child = child, .to = {.label = label}});
}
inline Cue childGotoPlay(std::string_view child, int frame) {
  return Cue::of(kChildGotoPlay, ChildGotoArgs{.child = child, .to = {.frame = frame}});
}
inline Cue childGotoStop(std::string_view child, std::string_view label) {
  return Cue::of(kChildGotoStop, ChildGotoArgs{.child = child, .to = {.label = label}});
}
inline Cue childGotoStop(std::string_view child, int frame) {
  return Cue::of(kChildGotoStop, ChildGotoArgs{.child = child, .to = {.frame = frame}});
}
inline Cue playChild(std::string_view child) {
  return Cue::of(kChildPlay, ChildArgs{child});
}
inline Cue stopChild(std::string_view child) {
  return Cue::of(kChildStop, ChildArgs{child});
}
inline Cue hideChild(std::string_view child) {
  return Cue::of(kChildShow, ChildShowArgs{.child = child, .visible = false});
}
inline Cue showChild(std::string_view child) {
  return Cue::of(kChildShow, ChildShowArgs{.child = child, .visible = true});
}
inline Cue setRoot(std::string_view field, double v) {
  return Cue::of(kRootNum, FieldValue{.field = field, .value = v});
}
inline Cue hook(std::string_view name, HookFn fn) {
  return Cue::of(kHook, HookArgs{.name = name, .fn = fn});
}
}  // namespace cue

}  // namespace qm::rt
