// The command line and the input script: every error names its flag or its line.
#include <gtest/gtest.h>

#include "platform/headless/input_script.h"
#include "platform/launch_options.h"

namespace qm::test {
namespace {

using headless::ScriptEvent;
using headless::Verb;

// Checks the command line parser and the input script parser with literal text. Each returns
// whether it succeeded and fills a result and an error string passed in by the caller. The good
// cases compare the parsed fields; the bad ones run through tables of input and expected message.
// A message has to begin with the expected text, so a table entry may leave off the end.
bool parseArgs(std::initializer_list<std::string_view> a, LaunchOptions& o, std::string& e) {
  const std::vector<std::string_view> v(a);
  return parseLaunchOptions(v, o, e);
}

TEST(LaunchOptions, HeadlessFlagsParse) {
  LaunchOptions o;
  std::string e;
  ASSERT_TRUE(parseArgs({"--headless", "--ticks", "300", "--seed", "9", "--size", "1920x1080",
                         "--data-dir", "/tmp/q", "--trace", "--input", "in.txt", "--screenshot",
                         "299:shot.png", "--screenshot", "0:first.png", "--report", "30"},
                        o, e))
      << e;
  EXPECT_TRUE(o.headless && o.trace);
  EXPECT_EQ(o.ticks, 300u);
  EXPECT_EQ(o.seed, 9u);
  EXPECT_EQ(o.width, 1920);
  EXPECT_EQ(o.height, 1080);
  EXPECT_EQ(o.dataDir, "/tmp/q");
  EXPECT_EQ(o.inputFile, "in.txt");
  // --screenshot may be repeated and each use adds an entry, whereas a second --ticks is refused.
  // Entries stay in the order given: tick 299 comes before tick 0.
  ASSERT_EQ(o.screenshots.size(), 2u);
  EXPECT_EQ(o.screenshots[0].tick, 299u);
  EXPECT_EQ(o.screenshots[0].file, "shot.png");
  EXPECT_EQ(o.report, 30u);
  // The same o is used again on purpose. headless was true and must now be false, so a parse
  // starts from fresh values and does not add to the old ones.
  ASSERT_TRUE(parseArgs({"--size", "800x600", "--data-dir", "d"}, o, e)) << e;
  EXPECT_FALSE(o.headless);
  // Tick 90000 is accepted because without --ticks there is no known last tick to hold it against.
  // With --ticks 50, as in the table below, tick 51 is refused.
  ASSERT_TRUE(parseArgs({"--headless", "--autoplay", "--screenshot", "90000:late.png"}, o, e)) << e;
  EXPECT_TRUE(o.autoplay);
  EXPECT_EQ(o.ticks, 0u) << "the autoplay's own budget";
}

TEST(LaunchOptions, ErrorsNameTheFlag) {
  struct Case {
    // The list only refers to its strings. The braces in the table keep the backing arrays alive
    // as long as cases itself, so a Case should not be copied out of this test.
    std::initializer_list<std::string_view> args;
    const char* error;
  };
  // Several rows sit just past a limit: 18446744073709551616 is 2^64, one more than a 64-bit seed
  // can hold, 21 is one more than the 20 kills, and tick 11 is one after the last tick 10.
  const Case cases[] = {
      {{"--bogus"}, "unknown flag \"--bogus\""},
      {{"--headless", "--ticks"}, "--ticks: needs a value"},
      {{"--headless", "--ticks", "-1"}, "--ticks: \"-1\" is not a whole number"},
      {{"--headless", "--ticks", "3x"}, "--ticks: \"3x\" is not a whole number"},
      {{"--headless", "--ticks", "1", "--ticks", "2"}, "--ticks: given twice"},
      {{"--headless", "--report", "0"}, "--report: \"0\" is not a whole number of at least 1"},
      {{"--size", "1280"}, "--size: \"1280\" is not WxH"},
      {{"--size", "0x720"}, "--size: \"0x720\" is not WxH"},
      {{"--size", "99999x720"}, "--size: \"99999x720\" is not WxH"},
      {{"--seed", "abc"}, "--seed: \"abc\" is not a whole number"},
      {{"--seed", "18446744073709551616"},
       "--seed: \"18446744073709551616\" is out of range (at most 18446744073709551615)"},
      {{"--headless", "--ticks", "99999999999999999999999"},
       "--ticks: \"99999999999999999999999\" is out of range"},
      {{"--data-dir", ""}, "--data-dir: needs a non-empty value"},
      {{"--headless", "--screenshot", "shot.png"}, "--screenshot: \"shot.png\" is not TICK:FILE"},
      {{"--headless", "--screenshot", "5:"}, "--screenshot: \"5:\" is not TICK:FILE"},
      {{"--headless", "--ticks", "10", "--screenshot", "11:a.png"},
       "--screenshot: tick 11 is after the last tick 10"},
      {{"--ticks", "5"}, "--ticks: needs --headless"},
      {{"--input", "f"}, "--input: needs --headless"},
      {{"--screenshot", "0:a.png"}, "--screenshot: needs --headless"},
      {{"--autoplay"}, "--autoplay: needs --headless"},
      {{"--saved-kills", "19"}, "--saved-kills: needs --headless"},
      {{"--headless", "--saved-kills", "21"},
       "--saved-kills: \"21\" is more than the chapter's 20 kills"},
      {{"--headless", "--saved-kills", "-1"}, "--saved-kills: \"-1\" is not a whole number"},
      {{"--headless", "--autoplay", "--input", "f"}, "--input: cannot be used with --autoplay"},
      {{"--headless", "--autoplay", "--ticks", "50", "--screenshot", "51:a.png"},
       "--screenshot: tick 51 is after the last tick 50"},
  };
  for (const Case& c : cases) {
    // New options and a new error string for each row keep one case from colouring the next.
    LaunchOptions o;
    std::string e;
    EXPECT_FALSE(parseArgs(c.args, o, e)) << c.error;
    // rfind with position 0 can match only at the start, which makes this a test for a prefix.
    EXPECT_EQ(e.rfind(c.error, 0), 0u) << "got: " << e;
  }
}

TEST(LaunchOptions, ALongRefusedValueIsCutWithItsLengthTold) {
  // The strings have names because the argument lists below hold only views of them. The size ends
  // in a byte that is not valid UTF-8, so the cut has to cope with that as well.
  const std::string size = std::string(5000, '9') + "x" + "\xff";
  const std::string flag = "--" + std::string(100000, 'z');
  for (const std::initializer_list<std::string_view> args :
       {std::initializer_list<std::string_view>{"--size", size},
        std::initializer_list<std::string_view>{flag}}) {
    LaunchOptions o;
    std::string e;
    ASSERT_FALSE(parseArgs(args, o, e));
    // The bound covers the whole message, the reason included, though the refused flag alone has
    // 100,002 characters.
    EXPECT_LT(e.size(), 140u) << e;
    EXPECT_NE(e.find("...\" ("), std::string::npos) << e;
  }
  // The input has 1 + 70 = 71 characters, of which 60 are shown: the bad byte as one replacement
  // character, three bytes long in UTF-8, and 59 times a.
  EXPECT_EQ(shown("\xff" + std::string(70, 'a')),
            "\"\xef\xbf\xbd" + std::string(59, 'a') + "...\" (71 characters)")
      << "cut by characters, each invalid byte one";
  // Exactly 60 characters still fit, so nothing is cut and no length is told.
  EXPECT_EQ(shown(std::string(60, 'b')), "\"" + std::string(60, 'b') + "\"");
}

TEST(InputScript, EveryVerbParses) {
  const char* text =
      "# a comment line\n"
      "1 press 10 20.5   # trailing comment\n"
      "2 move -30 500\n"
      "3 release\r\n"
      "\n"
      "4 tap 400 225\n"
      "4 tap-clip menuu.boxx.mc_1\n"
      "5 key back\n"
      "5 key menu\n"
      "5 key search\n"
      "6 key a\n"
      "6 key é\n"
      "7 resize 1024 768\n"
      "8 focus out\n"
      "9 focus in\n";
  std::vector<ScriptEvent> ev;
  std::string e;
  ASSERT_TRUE(headless::parseScript(text, ev, e)) << e;
  // The text has 15 lines. The comment and the blank one give no event, which leaves 13; the line
  // ending in \r\n parses like the others.
  ASSERT_EQ(ev.size(), 13u);
  EXPECT_EQ(ev[0].verb, Verb::Press);
  EXPECT_EQ(ev[0].x, 10);
  EXPECT_EQ(ev[0].y, 20.5);
  EXPECT_EQ(ev[0].line, 2);
  EXPECT_EQ(ev[1].x, -30);  // margins are allowed
  EXPECT_EQ(ev[2].verb, Verb::Release);
  EXPECT_EQ(ev[3].verb, Verb::Tap);
  EXPECT_EQ(ev[4].verb, Verb::TapClip);
  EXPECT_EQ(ev[4].path, "menuu.boxx.mc_1");
  EXPECT_EQ(ev[5].key.key, rt::Key::Back);
  EXPECT_EQ(ev[6].key.key, rt::Key::Menu);
  EXPECT_EQ(ev[7].key.key, rt::Key::Search);
  // A single character gives Key::Text with the character in ch, while the words back, menu and
  // search name device keys.
  EXPECT_EQ(ev[8].key.key, rt::Key::Text);
  EXPECT_EQ(ev[8].key.ch, U'a');
  // The é takes more than one byte in UTF-8, so "one character" is counted after decoding.
  EXPECT_EQ(ev[9].key.ch, U'é');
  EXPECT_EQ(ev[10].w, 1024);
  EXPECT_EQ(ev[10].h, 768);
  EXPECT_FALSE(ev[11].in);
  EXPECT_TRUE(ev[12].in);
  EXPECT_EQ(ev[12].tick, 9u);
}

TEST(InputScript, ErrorsNameTheLine) {
  struct Case {
    const char* text;
    const char* error;
  };
  // Ticks may repeat, as tick 4 does in the script above, but may not go back, as the last row
  // shows. A nan is refused although common number parsers read it, and bytes that are not valid
  // UTF-8 do not pass as a character for key.
  const Case cases[] = {
      {"x press 1 2", "line 1: \"x\" is not a tick"},
      {"-1 press 1 2", "line 1: \"-1\" is not a tick"},
      {"# ok\n5", "line 2: a verb is missing"},
      {"1 jump 1 2", "line 1: unknown verb \"jump\""},
      {"1 press 1", "line 1: press takes 2 arguments, got 1"},
      {"1 press 1 2 3", "line 1: press takes 2 arguments, got 3"},
      {"1 tap a b", "line 1: tap needs two numbers"},
      {"1 move 1 nan", "line 1: move needs two numbers"},
      {"1 release now", "line 1: release takes 0 arguments, got 1"},
      {"1 tap-clip", "line 1: tap-clip takes 1 argument, got 0"},
      {"1 tap-clip menuu..boxx", "line 1: \"menuu..boxx\" is not a dotted instance path"},
      {"1 key", "line 1: key takes 1 argument"},
      {"1 key enter", "line 1: key takes back, menu, search or one character"},
      {"1 key \xff", "line 1: key takes back, menu, search or one character"},
      {"1 key \xc0\xaf", "line 1: key takes back, menu, search or one character"},
      {"1 key \xed\xa0\x80", "line 1: key takes back, menu, search or one character"},
      {"1 resize 0 10", "line 1: resize needs a width and a height"},
      {"1 resize 10", "line 1: resize takes 2 arguments"},
      {"1 focus away", "line 1: focus takes in or out"},
      {"5 tap 1 1\n3 tap 1 1", "line 2: tick 3 comes after tick 5"},
  };
  for (const Case& c : cases) {
    std::vector<ScriptEvent> ev;
    std::string e;
    EXPECT_FALSE(headless::parseScript(c.text, ev, e)) << c.text;
    // A prefix test again: the row for "1 key" gives only the start of its message.
    EXPECT_EQ(e.rfind(c.error, 0), 0u) << c.text << " -> " << e;
  }
}

}  // namespace
}  // namespace qm::test
