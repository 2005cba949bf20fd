#pragma once
// The command line of `quillmoor`, for the window and for --headless.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

struct Screenshot {
  std::uint64_t tick = 0;
  std::string file;
};

struct LaunchOptions {
  bool headless = false;
  bool help = false;
  bool trace = false;
  std::optional<std::uint64_t> seed;
  int width = 0, height = 0;  // --size; 0 = the platform's own
  std::string dataDir;        // --data-dir
  // Headless only.
  std::uint64_t ticks = 0;
  std::string inputFile;
  std::vector<Screenshot> screenshots;
  std::uint64_t report = 0;  // 0 = no report lines
  bool autoplay = false;     // play as a player would; --ticks is then the budget
  // --saved-kills N: the chapter's first N kills (1 to 21 but the losing scene 12) stand done
  // in the saved game before the game reads it.
  std::optional<int> savedKills;
};

// The most kills --saved-kills can mark: every kill of the chapter.
inline constexpr int kChapterKills = 20;

// The tick budget of an autoplay run without --ticks.
inline constexpr std::uint64_t kAutoplayTicks = 1'000'000;

// Parses the arguments after the program name. On failure `error` names the flag.
bool parseLaunchOptions(std::span<const std::string_view> args, LaunchOptions& out,
                        std::string& error);
const char* launchUsage();

// Parsers shared with the input script.
enum class Whole { Ok, NotWhole, TooLarge };
Whole readWhole(std::string_view s, std::uint64_t& out);
inline bool parseWhole(std::string_view s, std::uint64_t& out) {
  return readWhole(s, out) == Whole::Ok;
}
bool parseSize(std::string_view s, int& w, int& h);  // "WxH", each 1..16384

// A refused value as a message shows it: in double quotes, valid UTF-8, and when long, cut
// with its length told.
std::string shown(std::string_view value);

}  // namespace qm
