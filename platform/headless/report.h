#pragma once
// What a headless run prints: report lines, finished kills and the closing summary, one
// JSON object a line.
#include <bitset>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/autoplay/done_kills.h"
#include "runtime/clip.h"
#include "runtime/ports.h"

namespace qm::headless {

inline constexpr int kKills = core::kKillsPerChapter;  // kill numbers of chapter 1
using autoplay::KillSet;

class Reporter {
 public:
  explicit Reporter(rt::StorePort& store);

  // Kills marked done (kill_1_<n> == 2) in the store's progress record "userVars".
  KillSet kills() const;
  std::string reportLine(rt::Clip& root, std::uint64_t tick, int fps) const;
  static std::string killLine(int kill, std::uint64_t tick);
  std::string summaryLine(std::uint64_t ticks, bool quit) const;

 private:
  rt::StorePort& store_;
  mutable autoplay::DoneKills done_;
};

// The clip at a dotted path of instance names below `from`; a step that names no child may
// name a clip field instead (a holder's `boxx`). Null when a step leads nowhere.
rt::Clip* findClip(rt::Clip& from, std::string_view path);
// The root's number field by name; 0 when unset or missing.
double rootNumber(rt::Clip& root, std::string_view name);
// Frame of the running scene clip (the level's scene container's `boxx`); 0 when none.
int runningSceneFrame(rt::Clip& root);

}  // namespace qm::headless
