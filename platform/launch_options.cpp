/*
 * Turns the command line into a LaunchOptions, stopping at the first fault with a message for the
 * player. ArgReader walks the arguments with one shared index, which a flag that takes a value
 * moves on, so the loop resumes after that value. It remembers the flags it has seen, to refuse
 * repeats and, once all arguments are read, to find those that need --headless; the order of flags
 * therefore does not matter.
 */
#include "platform/launch_options.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "runtime/utf8.h"

namespace qm {

Whole readWhole(std::string_view s, std::uint64_t& out) {
  if (s.empty() || s.front() == '+' || s.front() == '-') return Whole::NotWhole;
  std::uint64_t v = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // On overflow from_chars still passes over every digit, so testing the end first tells
  // 99999999999999999999 (too large) from 99999999999999999999x (not a number). `out` is written
  // only on success.
  if (end != s.data() + s.size()) return Whole::NotWhole;
  if (ec == std::errc::result_out_of_range) return Whole::TooLarge;
  if (ec != std::errc()) return Whole::NotWhole;
  out = v;
  return Whole::Ok;
}

// Repairs first and then counts characters, not bytes, so the cut never splits a sequence. A value
// of 75 characters shows its first 60 and then "(75 characters)"; one of exactly 60 is shown
// whole.
std::string shown(std::string_view value) {
  constexpr std::size_t kMost = 60;  // characters shown of a longer value
  const std::string text = rt::utf8::repaired(value);
  std::string s = "\"";
  std::size_t i = 0, chars = 0;
  while (i < text.size() && chars < kMost) {
    rt::utf8::next(text, i);
    ++chars;
  }
  s.append(text, 0, i);
  if (i < text.size()) {
    s += "...\" (";
    s += std::to_string(rt::utf8::length(text));
    s += " characters)";
  } else {
    s += '"';
  }
  return s;
}

// Splits at the first x, so 10x20x30 leaves "20x30" as the height, which is no whole number. `w`
// and `h` change only when both parts pass.
bool parseSize(std::string_view s, int& w, int& h) {
  const std::size_t x = s.find('x');
  std::uint64_t a = 0, b = 0;
  if (x == std::string_view::npos || !parseWhole(s.substr(0, x), a) ||
      !parseWhole(s.substr(x + 1), b))
    return false;
  if (a < 1 || b < 1 || a > 16384 || b > 16384) return false;
  w = static_cast<int>(a);
  h = static_cast<int>(b);
  return true;
}

const char* launchUsage() {
  return "usage: quillmoor [--size WxH] [--data-dir DIR] [--seed S] [--trace]\n"
         "       quillmoor --headless [--ticks N] [--seed S] [--size WxH] [--data-dir DIR]\n"
         "                 [--trace] [--input FILE] [--screenshot TICK:FILE.png]... [--report N]\n"
         "                 [--autoplay]   (plays every kill that exists; --ticks is its budget)\n"
         "                 [--saved-kills N]   (the chapter's first N kills stand done)\n";
}

namespace {

// "\"text\" what", built by appending (GCC 12 misreads chains of operator+ here).
std::string quotedThen(std::string_view text, std::string_view what) {
  std::string s = shown(text);
  s += ' ';
  s.append(what);
  return s;
}

class ArgReader {
 public:
  ArgReader(std::span<const std::string_view> args, std::string& error)
      : args_(args), error_(error) {}

  bool run(LaunchOptions& o) {
    for (i_ = 0; i_ < args_.size(); ++i_)
      if (!one(o, args_[i_])) return false;
    return headlessOnly(o);
  }

 private:
  // Returns false so that a caller can report and give up in one return statement.
  bool fail(std::string_view flag, std::string_view what) {
    error_ = std::string(flag) + ": " + std::string(what);
    return false;
  }
  // Takes the next argument whatever it looks like, even one that starts with dashes, and leaves
  // `i_` on it.
  bool value(std::string_view flag, std::string_view& v) {
    if (i_ + 1 >= args_.size()) return fail(flag, "needs a value");
    v = args_[++i_];
    return true;
  }
  bool once(std::string_view flag) {
    if (std::find(seen_.begin(), seen_.end(), flag) != seen_.end())
      return fail(flag, "given twice");
    // The stored views point into the caller's argument text, which has to last as long as the
    // reader.
    seen_.push_back(flag);
    return true;
  }
  bool whole(std::string_view flag, std::uint64_t& out, std::uint64_t min) {
    std::string_view v;
    if (!once(flag) || !value(flag, v)) return false;
    const Whole w = readWhole(v, out);
    if (w == Whole::TooLarge)
      return fail(flag,
                  quotedThen(v, "is out of range (at most " + std::to_string(UINT64_MAX) + ")"));
    // `out` already holds the number when it is below `min`: --report 0 gets here with 0 and is
    // refused against 1.
    if (w != Whole::Ok || out < min)
      return fail(flag,
                  quotedThen(v, min ? "is not a whole number of at least " + std::to_string(min)
                                    : std::string("is not a whole number")));
    return true;
  }

  // Does not call once(), since the flag may be repeated, each use adding a picture. The name ends
  // at the end of the value, so 30:a:b.png means tick 30 and the file a:b.png.
  bool screenshot(LaunchOptions& o) {
    std::string_view v;
    if (!value("--screenshot", v)) return false;
    const std::size_t colon = v.find(':');
    Screenshot s;
    if (colon == std::string_view::npos || !parseWhole(v.substr(0, colon), s.tick) ||
        colon + 1 == v.size())
      return fail("--screenshot", quotedThen(v, "is not TICK:FILE.png"));
    s.file = std::string(v.substr(colon + 1));
    o.screenshots.push_back(std::move(s));
    return true;
  }

  bool one(LaunchOptions& o, std::string_view a) {
    std::string_view v;
    std::uint64_t n = 0;
    // The assignment's own value, true, is the result here and for the switches below.
    if (a == "--headless") return once(a) && (o.headless = true);
    if (a == "--trace") return once(a) && (o.trace = true);
    if (a == "--autoplay") return once(a) && (o.autoplay = true);
    if (a == "--help" || a == "-h") return (o.help = true);
    if (a == "--ticks") return whole(a, o.ticks, 0);
    if (a == "--report") return whole(a, o.report, 1);
    // Going through `n` leaves the optional empty until a number has been read, so --seed 0
    // differs from no seed.
    if (a == "--seed") return whole(a, n, 0) && (o.seed = n, true);
    if (a == "--saved-kills") {
      if (!whole(a, n, 0)) return false;
      // Compared before the narrowing to int. whole() has moved `i_`, so args_[i_] is now the
      // value.
      if (n > std::uint64_t(kChapterKills))
        return fail(a, quotedThen(args_[i_], "is more than the chapter's " +
                                                 std::to_string(kChapterKills) + " kills"));
      o.savedKills = int(n);
      return true;
    }
    if (a == "--screenshot") return screenshot(o);
    if (a == "--size") {
      if (!once(a) || !value(a, v)) return false;
      if (!parseSize(v, o.width, o.height))
        return fail(a, quotedThen(v, "is not WxH (each 1 to 16384)"));
      return true;
    }
    if (a == "--data-dir" || a == "--input") {
      if (!once(a) || !value(a, v)) return false;
      // An empty name would look the same as a flag not given, which headlessOnly tests for.
      if (v.empty()) return fail(a, "needs a non-empty value");
      (a == "--input" ? o.inputFile : o.dataDir) = std::string(v);
      return true;
    }
    error_ = "unknown flag " + shown(a);
    return false;
  }

  bool headlessOnly(const LaunchOptions& o) {
    for (std::string_view f : {"--ticks", "--input", "--report", "--autoplay", "--saved-kills"})
      if (!o.headless && std::find(seen_.begin(), seen_.end(), f) != seen_.end())
        return fail(f, "needs --headless");
    // --screenshot never enters `seen_`, so the list itself is tested.
    if (!o.headless && !o.screenshots.empty()) return fail("--screenshot", "needs --headless");
    if (o.autoplay && !o.inputFile.empty())
      return fail("--input", "cannot be used with --autoplay");
    // With --ticks 100 a picture at tick 100 passes and one at 101 is refused. Under --autoplay a
    // budget of 0 counts as not given.
    const std::uint64_t last = o.autoplay && o.ticks == 0 ? kAutoplayTicks : o.ticks;
    for (const Screenshot& s : o.screenshots)
      if (s.tick > last)
        return fail("--screenshot", "tick " + std::to_string(s.tick) + " is after the last tick " +
                                        std::to_string(last) + " (see --ticks)");
    return true;
  }

  std::span<const std::string_view> args_;
  std::string& error_;
  std::size_t i_ = 0;
  std::vector<std::string_view> seen_;
};

}  // namespace

bool parseLaunchOptions(std::span<const std::string_view> args, LaunchOptions& out,
                        std::string& error) {
  // Nothing of an earlier parse stays; after a failure `out` keeps the options read before the
  // fault.
  out = LaunchOptions{};
  return ArgReader(args, error).run(out);
}

}  // namespace qm
