/*
 * Turns script text into a list of events whose ticks never go down, which the headless runner can
 * deliver in one pass. loadScript reads the file and hands its text to parseScript, which cuts it
 * into lines and words and gives each line that has words to a LineParser. That parser fills one
 * ScriptEvent or writes a message, to which the callers add the line number and then the file
 * name. The first bad line ends the parse.
 */
#include "platform/headless/input_script.h"

#include <charconv>
#include <cmath>

#include "platform/launch_options.h"
#include "platform/read_file.h"
#include "runtime/utf8.h"

namespace qm::headless {

namespace {

// The words are views into the line, so they stay valid only as long as the script text. Counting
// '\r' as a blank lets files with CRLF line ends parse the same.
std::vector<std::string_view> words(std::string_view line) {
  std::vector<std::string_view> out;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    const std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
    if (i > start) out.push_back(line.substr(start, i - start));
  }
  return out;
}

bool number(std::string_view s, double& out) {
  if (s.empty() || s.front() == '+') return false;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  // from_chars stops at the first character it cannot use, so "12px" leaves end short and fails;
  // it also accepts "inf" and "nan", which isfinite turns away.
  return ec == std::errc() && end == s.data() + s.size() && std::isfinite(out);
}

// One UTF-8 character, not a control; false for anything else.
bool oneChar(std::string_view s, char32_t& out) {
  return rt::utf8::sequence(s, out) == s.size() && !s.empty() && out >= 0x20;
}

// Reads the words of one line into an event. It needs at least one word, and run must have found a
// verb before a verb method may look at the arguments.
class LineParser {
 public:
  LineParser(const std::vector<std::string_view>& w, ScriptEvent& ev, std::string& error)
      : w_(w), ev_(ev), error_(error) {}

  bool run() {
    if (!parseWhole(w_[0], ev_.tick)) return fail(shown(w_[0]) + " is not a tick");
    if (w_.size() < 2) return fail("a verb is missing after the tick");
    const std::string_view v = w_[1];
    if (v == "press") return point(Verb::Press);
    if (v == "move") return point(Verb::Move);
    if (v == "tap") return point(Verb::Tap);
    // The comma sets the verb and yields true, and is reached only when args(0) has passed.
    if (v == "release") return args(0) && (ev_.verb = Verb::Release, true);
    if (v == "tap-clip") return tapClip();
    if (v == "key") return key();
    if (v == "resize") return resize();
    if (v == "focus") return focus();
    return fail("unknown verb " + shown(v));
  }

 private:
  bool fail(const std::string& what) {
    error_ = what;
    return false;
  }
  bool args(std::size_t n) {
    // The tick and the verb are not arguments: "5 tap 100" has three words, so 3 - 2 = 1 and tap
    // reports that it takes 2, got 1.
    if (w_.size() - 2 == n) return true;
    return fail(std::string(w_[1]) + " takes " + std::to_string(n) + " argument" +
                (n == 1 ? "" : "s") + ", got " + std::to_string(w_.size() - 2));
  }
  bool point(Verb verb) {
    ev_.verb = verb;
    if (!args(2)) return false;
    if (!number(w_[2], ev_.x) || !number(w_[3], ev_.y))
      return fail(std::string(w_[1]) + " needs two numbers X Y");
    return true;
  }
  bool tapClip() {
    ev_.verb = Verb::TapClip;
    if (!args(1)) return false;
    ev_.path = std::string(w_[2]);
    // front and back are valid here because words() never yields an empty word.
    if (ev_.path.front() == '.' || ev_.path.back() == '.' ||
        ev_.path.find("..") != std::string::npos)
      return fail(shown(ev_.path) + " is not a dotted instance path");
    return true;
  }
  bool key() {
    ev_.verb = Verb::Key;
    if (!args(1)) return false;
    const std::string_view k = w_[2];
    if (k == "back")
      ev_.key = {rt::Key::Back};
    else if (k == "menu")
      ev_.key = {rt::Key::Menu};
    else if (k == "search")
      ev_.key = {rt::Key::Search};
    else if (char32_t c = 0; oneChar(k, c))
      ev_.key = {rt::Key::Text, c};
    else
      return fail("key takes back, menu, search or one character, not " + shown(k));
    return true;
  }
  bool resize() {
    ev_.verb = Verb::Resize;
    if (!args(2)) return false;
    if (!parseSize(std::string(w_[2]) + "x" + std::string(w_[3]), ev_.w, ev_.h))
      return fail("resize needs a width and a height, each 1 to 16384");
    return true;
  }
  bool focus() {
    ev_.verb = Verb::Focus;
    if (!args(1)) return false;
    if (w_[2] != "in" && w_[2] != "out") return fail("focus takes in or out");
    ev_.in = w_[2] == "in";
    return true;
  }

  const std::vector<std::string_view>& w_;
  ScriptEvent& ev_;
  std::string& error_;
};

}  // namespace

bool parseScript(std::string_view text, std::vector<ScriptEvent>& out, std::string& error) {
  out.clear();
  int lineNo = 0;
  while (!text.empty()) {
    ++lineNo;
    const std::size_t nl = text.find('\n');
    std::string_view line = text.substr(0, nl);
    text = nl == std::string_view::npos ? std::string_view() : text.substr(nl + 1);
    // A '#' starts a comment anywhere in the line, even inside a word.
    if (const std::size_t hash = line.find('#'); hash != std::string_view::npos)
      line = line.substr(0, hash);
    const std::vector<std::string_view> w = words(line);
    if (w.empty()) continue;
    ScriptEvent ev;
    ev.line = lineNo;
    std::string what;
    if (!LineParser(w, ev, what).run()) {
      error = "line " + std::to_string(lineNo) + ": " + what;
      return false;
    }
    // Equal ticks are allowed and keep their file order. The runner compares only the next event's
    // tick, so one out of order would hold up the rest.
    if (!out.empty() && ev.tick < out.back().tick) {
      error = "line " + std::to_string(lineNo) + ": tick " + std::to_string(ev.tick) +
              " comes after tick " + std::to_string(out.back().tick);
      return false;
    }
    out.push_back(std::move(ev));
  }
  return true;
}

bool loadScript(const std::string& file, std::vector<ScriptEvent>& out, std::string& error) {
  std::string text;
  if (const FileRead r = readFile(file, text); !r.ok) {
    error = "--input: cannot read " + shown(file) + ": " + r.why;
    return false;
  }
  if (!parseScript(text, out, error)) {
    error = "--input " + file + ": " + error;
    return false;
  }
  return true;
}

}  // namespace qm::headless
