// The headless runner driving the test game in-process.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <set>
#include <sstream>

#include "platform/headless/runner.h"
#include "platform/sdl/png_file.h"
#include "tests/platform/test_game.h"

namespace qm::test {
namespace {

// Drives the headless runner inside the test process and judges it by its exit code, its two
// output streams and the files it writes. The fixture parses an argument list into LaunchOptions,
// hands them with a table of classes to headless::run and collects what came out in a Result.
// Scripts, screenshots and saved data go into the fixture's temporary folder. Pictures are read
// back through pixels(), which the first test checks against writePng, so the screenshot
// comparisons rest on that round trip.
struct Result {
  int code = 0;
  std::string out, err;
};

class HeadlessTest : public ::testing::Test {
 protected:
  Result run(std::initializer_list<std::string_view> args,
             std::span<const ClassRegistration> regs = testRegistrations()) {
    // The flag goes in first because options such as --ticks and --input are refused without it.
    std::vector<std::string_view> v{"--headless"};
    v.insert(v.end(), args);
    LaunchOptions o;
    std::string e;
    // EXPECT rather than ASSERT, since gtest's ASSERT macros return without a value and cannot
    // stand in a function that returns a Result. After a refused parse the run still goes ahead
    // with whatever o holds.
    EXPECT_TRUE(parseLaunchOptions(v, o, e)) << e;
    std::ostringstream out, err;
    Result r;
    r.code = headless::run(o, out, err, regs);
    r.out = out.str();
    r.err = err.str();
    return r;
  }
  std::string script(const std::string& text) {
    const std::string f = dir.file("input.txt");
    writeText(f, text);
    return f;
  }
  TempDir dir;
};

// Pixels of a PNG as ARGB words.
std::vector<Uint32> pixels(const std::string& file, int& w, int& h) {
  // On a file that cannot be loaded the result is empty and w and h keep their old values, so
  // callers start them at 0 to make the size checks fail.
  SDL_Surface* loaded = IMG_Load(file.c_str());
  if (!loaded) return {};
  // The loader picks a layout to suit the file. After the conversion each pixel is one 32-bit word
  // that can be compared with constants such as 0xFF08080B.
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  w = s->w;
  h = s->h;
  std::vector<Uint32> out(std::size_t(w) * std::size_t(h));
  // Rows are copied one by one because a surface's pitch may exceed w * 4 bytes. The result has no
  // padding, so pixel (x, y) is at y * w + x.
  for (int y = 0; y < h; ++y)
    std::memcpy(&out[std::size_t(y) * std::size_t(w)],
                static_cast<Uint8*>(s->pixels) + y * s->pitch, std::size_t(w) * 4);
  SDL_FreeSurface(s);
  return out;
}

// A picture of runs and noise, every alpha, wider than a data chunk packs: read back as it was.
TEST(PngFile, ReadsBackPixelForPixel) {
  TempDir dir;
  for (const auto& [w, h] : {std::pair{601, 37}, std::pair{1, 1}, std::pair{1000, 150}}) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(s, nullptr);
    // A fixed start makes the noise the same on every run; the unsigned arithmetic wraps by
    // definition.
    std::uint32_t noise = 12345;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        noise = noise * 1103515245u + 12345u;
        // At a width of 601, x below 200 is one opaque colour, x below 300 is half-transparent
        // white and the rest is noise in all four channels. At a width of 1 both limits are 0, so
        // the one pixel is noise.
        const Uint32 run = x < w / 3 ? 0xFF102030u : x < w / 2 ? 0x80FFFFFFu : noise;
        // Every fifth row is inverted, which turns 0xFF102030 into 0x00EFDFCF: fully transparent,
        // yet with a colour. A writer that dropped the colour of transparent pixels would fail
        // here.
        static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] = y % 5 == 4 ? ~run : run;
      }
    const std::string file = dir.file("round_trip.png");
    std::string error;
    ASSERT_TRUE(sdl::writePng(s, file, error)) << error;
    int rw = 0, rh = 0;
    const std::vector<Uint32> back = pixels(file, rw, rh);
    ASSERT_EQ(rw, w);
    ASSERT_EQ(rh, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        ASSERT_EQ(back[std::size_t(y * w + x)],
                  static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x])
            << w << "x" << h << " at " << x << "," << y;
    SDL_FreeSurface(s);
  }
}

TEST_F(HeadlessTest, ScreenshotShowsTheGameAndIsTheSameForTheSameSeed) {
  const std::string a = dir.file("a.png"), b = dir.file("b.png"), c = dir.file("c.png");
  const std::string sa = "20:" + a, sb = "20:" + b, sc = "20:" + c;
  ASSERT_EQ(run({"--ticks", "20", "--seed", "5", "--screenshot", sa}).code, 0);
  // Same seed, another file: the two pictures must agree in every pixel, while the run with seed 6
  // must differ.
  ASSERT_EQ(run({"--ticks", "20", "--seed", "5", "--screenshot", sb}).code, 0);
  ASSERT_EQ(run({"--ticks", "20", "--seed", "6", "--screenshot", sc}).code, 0);
  int w = 0, h = 0;
  const std::vector<Uint32> pa = pixels(a, w, h);
  // No --size was given, so this is also the check of the default size.
  ASSERT_EQ(w, 1280);
  ASSERT_EQ(h, 720);
  // The set keeps one entry per distinct colour. Flat fills alone give few; blended edges push the
  // count past 20.
  std::set<Uint32> colours(pa.begin(), pa.end());
  EXPECT_GT(colours.size(), 20u) << "shapes, outlines and antialiased text";
  // The backdrop reaches into the margins: no pixel keeps the clear colour.
  EXPECT_EQ(std::count(pa.begin(), pa.end(), 0xFF08080Bu), 0);
  EXPECT_EQ(pixels(b, w, h), pa);
  EXPECT_NE(pixels(c, w, h), pa) << "the seed moves the spinner";
}

TEST_F(HeadlessTest, ResizeChangesTheScreenshotAndKeepsTheDeviceSize) {
  const std::string f = dir.file("wide.png");
  // The resize comes at tick 2 and the picture at tick 3, so the file must have the new 1000 x 300
  // and not the 800 x 600 of the launch.
  const std::string shot = "3:" + f, in = script("2 resize 1000 300\n");
  ASSERT_EQ(run({"--ticks", "3", "--size", "800x600", "--input", in, "--screenshot", shot}).code,
            0);
  int w = 0, h = 0;
  const std::vector<Uint32> p = pixels(f, w, h);
  EXPECT_EQ(w, 1000);
  EXPECT_EQ(h, 300);
}

TEST_F(HeadlessTest, TapClipPressesTheButtonAndKillsAreReported) {
  std::string longPath = "a";
  // One "a" and 99,999 times ".a" make 1 + 199,998 = 199,999 characters, the length the warning
  // below must tell.
  for (int i = 1; i < 100000; ++i) longPath += ".a";
  const std::string in = script(
      "2 tap-clip btn\n"
      "4 tap-clip nothing.here  # absent: a warning, not an error\n"
      "6 tap 700 392\n"    // the same button by position
      "8 tap-clip boxx\n"  // and through a clip field of the root
      "9 tap 10 10\n"
      "10 tap-clip " +
      longPath + "\n");
  // With 10 ticks and a report every 5, one report falls in the middle, after the first kill, and
  // one at the end, after all three.
  const Result r = run({"--ticks", "10", "--report", "5", "--input", in});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.err.find("tick 4: tap-clip \"nothing.here\": no such clip; skipped"),
            std::string::npos)
      << r.err;
  // A path of 100,000 steps is cut in its line, with its length told.
  EXPECT_NE(r.err.find("tick 10: tap-clip \"a.a.a"), std::string::npos) << r.err.substr(0, 300);
  EXPECT_NE(r.err.find("...\" (199999 characters): no such clip"), std::string::npos);
  // The bound holds for the whole error stream, both warnings together, so the long path cannot
  // have been printed anywhere.
  EXPECT_LT(r.err.size(), 300u);
  // A tap scripted for tick 2 shows up as a kill at tick 3; likewise 6 gives 7 and 8 gives 9.
  EXPECT_NE(r.out.find("{\"kill\":1,\"tick\":3}"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("{\"kill\":2,\"tick\":7}"), std::string::npos) << r.out;
  // The line is matched as text up to its closing brace, so the order of the keys counts as well
  // as their values.
  EXPECT_NE(r.out.find("{\"tick\":5,\"scene\":\"Scene 1\",\"frame\":6,\"fps\":30,\"menuOn\":0,"
                       "\"pausedd\":1,\"act\":1,\"anim\":0,\"sceneFrame\":0,\"animFinished\":0,"
                       "\"killsTotal\":1,\"kills\":[1]}"),
            std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("{\"kill\":3,\"tick\":9}"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\"killsTotal\":3,\"kills\":[1,2,3]}"), std::string::npos) << r.out;
  EXPECT_NE(
      r.out.find("{\"summary\":{\"ticks\":10,\"killsDone\":3,\"kills\":[1,2,3],\"quit\":false}}"),
      std::string::npos)
      << r.out;
}

TEST_F(HeadlessTest, TapsOfOneTickCostTimeInProportionToTheirNumber) {
  const auto taps = [&](int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += "2 tap 10 10\n";
    return script(text);
  };
  const std::string small = taps(10000), large = taps(40000);
  const auto seconds = [&](const std::string& in) {
    const auto begin = std::chrono::steady_clock::now();
    EXPECT_EQ(run({"--ticks", "4", "--input", in}).code, 0);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  };
  // Rounds alternate, so a load that comes and goes weighs on both sizes alike.
  double bestSmall = 1e9, bestLarge = 1e9;
  for (int round = 0; round < 5; ++round) {
    bestSmall = std::min(bestSmall, seconds(small));
    bestLarge = std::min(bestLarge, seconds(large));
  }
  EXPECT_LT(bestLarge, 8 * bestSmall)
      << "four times the taps: " << bestSmall << " s, then " << bestLarge << " s";
}

TEST_F(HeadlessTest, GameQuitEndsTheRunAndTheStoreIsFlushed) {
  // The q of tick 3 ends the game with 2 ticks counted, which leaves the x of tick 9 as the one
  // event not delivered.
  const std::string in = script("3 key q\n9 key x\n");
  const std::string data = dir.file("data");
  // The 50 ticks are far more than the script needs, so a count of 2 can only come from the game's
  // own quit.
  const Result r = run({"--ticks", "50", "--data-dir", data, "--input", in});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.out.find("\"ticks\":2,"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\"quit\":true"), std::string::npos);
  EXPECT_NE(r.err.find("1 scripted events after tick 2 were not delivered"), std::string::npos)
      << r.err;
  EXPECT_NE(readText(data + "/Quillmoor.json").find("\"userVars\""), std::string::npos);
}

TEST_F(HeadlessTest, ScriptErrorsExitTwoAndNameTheLine) {
  const std::string in = script("1 tap 1 1\n2 hop\n");
  // Bad input exits with 2. A run that fails for another reason, such as a missing game root or a
  // picture that cannot be written, exits with 1.
  Result r = run({"--ticks", "5", "--input", in});
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.err.find("--input " + in + ": line 2: unknown verb \"hop\""), std::string::npos)
      << r.err;
  // A file that cannot be read says why.
  const std::string fifo = dir.file("pipe");
  // Opening a named pipe for reading normally blocks until a writer comes, and none ever does
  // here. The kind of file has to be looked at first, or the test would hang.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::pair<std::string, const char*> unreadable[] = {
      {dir.file("missing.txt"), "it does not exist"},
      {dir.path(), "it is a folder, not a file"},
      {fifo, "it is a named pipe, not a file"},  // refused at once, not waited on
  };
  for (const auto& [file, why] : unreadable) {
    r = run({"--ticks", "5", "--input", file});
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("--input: cannot read \"" + file + "\": " + why), std::string::npos)
        << r.err;
  }
}

TEST_F(HeadlessTest, WithoutAGameRootTheRunFailsClearly) {
  // An empty class table passes the option parser and fails only in the runner, before anything is
  // written to the output stream.
  const Result r = run({"--ticks", "5"}, {});
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("no \"gameRoot\" class"), std::string::npos) << r.err;
  EXPECT_TRUE(r.out.empty());
}

TEST_F(HeadlessTest, UnwritableScreenshotIsAnError) {
  // The value has the right TICK:FILE form, so parsing accepts it and the failure comes from
  // writing the picture.
  const std::string shot = "1:" + dir.file("no/such/folder/x.png");
  const Result r = run({"--ticks", "1", "--screenshot", shot});
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("--screenshot " + dir.file("no/such/folder/x.png")), std::string::npos)
      << r.err;
}

}  // namespace
}  // namespace qm::test
