#pragma once
// The input script of a headless run: one event a line, "TICK VERB ARGS", '#' comments.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/stage.h"

namespace qm::headless {

enum class Verb { Press, Move, Release, Tap, TapClip, Key, Resize, Focus };

struct ScriptEvent {
  std::uint64_t tick = 0;  // delivered just before this tick runs (0: right after start-up)
  Verb verb = Verb::Press;
  double x = 0, y = 0;  // design units
  std::string path;     // tap-clip: dotted instance path from the root (see findClip)
  rt::KeyEvent key;
  int w = 0, h = 0;  // resize
  bool in = false;   // focus in
  int line = 0;
};

// Parses a script. On failure `error` names the line ("line 3: ...").
bool parseScript(std::string_view text, std::vector<ScriptEvent>& out, std::string& error);
// Reads and parses a file; errors start with the file name.
bool loadScript(const std::string& file, std::vector<ScriptEvent>& out, std::string& error);

}  // namespace qm::headless
