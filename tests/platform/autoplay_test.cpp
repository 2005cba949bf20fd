// The autoplay run in-process: through the real menus and panels of the shipped game, and in a
// small world of scenes that end quickly (a single pick, a lead-in, a pair that needs the
// camera dragged), a kill that never ends, and a game without its intro.
#include "platform/autoplay/autoplay.h"

#include <gtest/gtest.h>

#include <sstream>

#include "content/art_kit.h"
#include "core/cue_bindings.h"
#include "core/game_root.h"
#include "core/gameplay/level_access.h"
#include "core/register.h"
#include "platform/autoplay/done_kills.h"
#include "platform/headless/runner.h"
#include "scenes/level/level_classes.h"
#include "ui/register.h"

namespace qm::test {
namespace {

struct Result {
  int code = 0;
  std::string out, err;
  bool has(std::string_view s) const { return out.find(s) != std::string::npos; }
};

Result autoplay(std::span<const ClassRegistration> regs, std::string_view ticks = "60000",
                std::string_view savedKills = {}, std::string_view size = {}) {
  std::vector<std::string_view> args{"--headless", "--autoplay", "--ticks", ticks};
  if (!savedKills.empty()) args.insert(args.end(), {"--saved-kills", savedKills});
  if (!size.empty()) args.insert(args.end(), {"--size", size});
  LaunchOptions o;
  std::string e;
  EXPECT_TRUE(parseLaunchOptions(args, o, e)) << e;
  std::ostringstream out, err;
  Result r;
  r.code = headless::run(o, out, err, regs);
  r.out = out.str();
  r.err = err.str();
  return r;
}

void showFirstHint(rt::Clip& self) {
  if (rt::Clip* tuto = core::interrChild(core::gameRoot(self), "tuto")) tuto->gotoAndStop(11);
}
void handOver(rt::Clip& self) {
  core::GameRoot& g = core::gameRoot(self);
  g.anim = g.animAfter;
}

rt::ClassDef scene(int n, int frames, std::span<const rt::CueRow> cues) {
  rt::ClassDef d = kit::makeClass("anim_" + std::to_string(n), frames);
  d.cues = cues;
  return d;
}

// An intro that waits for object 21, the hub, kills 1 (object 14), 2 (object 29 through
// lead-in 33) and 17 (objects 12 and 1, both off screen at the start), and the losing scene
// (object 34), which ends on the failure panel.
void addWorldWithoutIntro(rt::ClassLibrary& lib) {
  using namespace cues;
  static const std::vector<rt::CueRow> kill{{40, {end(), wait()}}};
  static const std::vector<rt::CueRow> losing{{30, {changeMenu(6), wait()}}};
  lib.add(scene(12, 30, losing));
  static const std::vector<rt::CueRow> leadIn{{30, {hook("handOver", &handOver), wait()}}};
  lib.add(scene(32, 1, {}));
  for (int n : {1, 2, 17}) lib.add(scene(n, 40, kill));
  lib.add(scene(33, 30, leadIn));
  rt::ClassDef unfinished = scene(3, 40, kill);  // places a clip that is not made yet
  unfinished.placements.push_back(kit::place("prop", "notMadeYet", kit::At(0, 0)));
  lib.add(std::move(unfinished));
  lib.add(scene(4, 40, {}));  // nothing in it reports the end
}
void addWorld(rt::ClassLibrary& lib) {
  using namespace cues;
  static const std::vector<rt::CueRow> intro{
      {5, {hook("hint", &showFirstHint), set("act", 1), customFx(1)}},
      {6, {wait()}},
      {10, {set("act", 1), set("anim", 32), clearCombo(), wait()}}};
  addWorldWithoutIntro(lib);
  lib.add(scene(31, 10, intro));
}
// The world with a finale that ends at once.
void addWorldWithFinale(rt::ClassLibrary& lib) {
  static const std::vector<rt::CueRow> kill{{40, {cues::end(), cues::wait()}}};
  addWorld(lib);
  lib.add(scene(21, 40, kill));
}
// Object 14's hotspot drawn far beyond the level's right edge, where no drag can bring it.
void addWorldWithAnObjectOutOfReach(rt::ClassLibrary& lib) {
  addWorld(lib);
  lib.add(kit::makeClass("lvlHotspot_14", 1,
                         kit::art(lib, {kit::rect(4000, -30, 130, 60, {255, 230, 120, 70})})));
}
// Object 14's hotspot drawn only inside object 31's, which lies over it and takes the finger.
void addWorldWithAnObjectUnderAnother(rt::ClassLibrary& lib) {
  addWorld(lib);
  lib.add(kit::makeClass("lvlHotspot_14", 1,
                         kit::art(lib, {kit::rect(205, -207, 10, 10, {255, 230, 120, 70})})));
}
void addStallingWorld(rt::ClassLibrary& lib) {
  static const std::vector<rt::CueRow> stuck{{20, {cues::wait()}},
                                             {40, {cues::end(), cues::wait()}}};
  addWorld(lib);
  lib.add(scene(1, 40, stuck));  // nothing resumes its wait at 20
}

constexpr ClassRegistration kWorld[] = {&core::registerClasses, &ui::registerClasses,
                                        &scenes::addLevelClasses, &addWorld};
constexpr ClassRegistration kFinaleWorld[] = {&core::registerClasses, &ui::registerClasses,
                                              &scenes::addLevelClasses, &addWorldWithFinale};
constexpr ClassRegistration kStalling[] = {&core::registerClasses, &ui::registerClasses,
                                           &scenes::addLevelClasses, &addStallingWorld};
constexpr ClassRegistration kOutOfReach[] = {&core::registerClasses, &ui::registerClasses,
                                             &scenes::addLevelClasses,
                                             &addWorldWithAnObjectOutOfReach};
constexpr ClassRegistration kUnderAnother[] = {&core::registerClasses, &ui::registerClasses,
                                               &scenes::addLevelClasses,
                                               &addWorldWithAnObjectUnderAnother};
constexpr ClassRegistration kNoIntro[] = {&core::registerClasses, &ui::registerClasses,
                                          &scenes::addLevelClasses, &addWorldWithoutIntro};

TEST(Autoplay, PlaysEveryKillOfItsWorldThroughTheScreens) {
  const Result r = autoplay(kWorld);
  EXPECT_EQ(r.code, 0) << r.out << r.err;
  EXPECT_TRUE(
      r.has("autoplay: kill 3 skipped: its scene places clips not in the game yet: "
            "notMadeYet"))
      << r.out;
  EXPECT_TRUE(r.has("autoplay: kill 4 skipped: nothing in its scene ends the kill yet")) << r.out;
  EXPECT_TRUE(r.has("autoplay: kill 5 skipped: no anim_5")) << r.out;
  EXPECT_TRUE(r.has("autoplay: kill 21 skipped: no anim_21")) << r.out;
  EXPECT_TRUE(r.has("autoplay: kills to play: 1 2 17; then the losing scene\n")) << r.out;
  for (int k : {1, 2, 17}) EXPECT_TRUE(r.has("kill " + std::to_string(k) + " done at tick")) << k;
  // The losing scene comes last, once: its panel's retry is no failure and marks no kill.
  const std::string_view reached = "autoplay: the losing scene reached its failure panel";
  const std::size_t panel = r.out.find(reached);
  ASSERT_NE(panel, std::string::npos) << r.out;
  EXPECT_GT(panel, r.out.find("kill 17 done at tick")) << r.out;
  EXPECT_EQ(r.out.find(reached, panel + 1), std::string::npos) << r.out;
  EXPECT_GT(r.out.find("autoplay: back on the hub after the retry at tick"), panel) << r.out;
  EXPECT_TRUE(r.has("autoplay: 3 kills done (1 2 17), 17 skipped, ")) << r.out;
  EXPECT_TRUE(r.has(" ticks per second, ")) << r.out;
  EXPECT_TRUE(r.has("x real time\n")) << r.out;
  EXPECT_FALSE(r.has("{\"kill\"")) << "text lines, not the JSON of scripted runs";
}

TEST(Autoplay, AStallEndsTheRunWithWhereItStood) {
  const Result r = autoplay(kStalling);
  EXPECT_EQ(r.code, headless::kAutoplayFailed) << r.out;
  EXPECT_TRUE(
      r.has("autoplay: stalled: no progress for 2400 ticks at Scene 2 frame 1, screen "
            "panell_5, scene anim_1 frame 20, act 2"))
      << r.out;
  EXPECT_TRUE(r.has("autoplay: 0 kills done ()")) << r.out;
}

// An object that the camera cannot bring on screen ends the run at once, named, instead of
// standing until the stall watch ends it.
TEST(Autoplay, AnObjectOutOfReachIsNamedAtOnce) {
  const Result r = autoplay(kOutOfReach);
  EXPECT_EQ(r.code, headless::kAutoplayFailed) << r.out;
  EXPECT_TRUE(r.has("autoplay: object 14 (")) << r.out;
  EXPECT_TRUE(r.has(") cannot be brought on screen: the camera stops with it at ")) << r.out;
  EXPECT_TRUE(
      r.has(", outside the visible area 0, 0 to 800, 450, at Scene 2 frame 1, screen "
            "panell_1, scene anim_32 frame 1, act 1\n"))
      << r.out;
  EXPECT_FALSE(r.has("stalled")) << r.out;
}

// An object under the finger whose name never shows, another object's in its place, ends the
// run once the finger has been over each of its points three times.
TEST(Autoplay, AnObjectWhoseNameNeverShowsIsNamedAtOnce) {
  const Result r = autoplay(kUnderAnother);
  EXPECT_EQ(r.code, headless::kAutoplayFailed) << r.out;
  EXPECT_TRUE(r.has("autoplay: object 14 (")) << r.out;
  EXPECT_TRUE(r.has(") shows no name under the finger at any of its ")) << r.out;
  EXPECT_FALSE(r.has("kill 1 done")) << r.out;
  EXPECT_FALSE(r.has("stalled")) << r.out;
}

TEST(Autoplay, ARunThatOutlastsItsBudgetFails) {
  const Result r = autoplay(kWorld, "900");
  EXPECT_EQ(r.code, headless::kAutoplayFailed) << r.out;
  EXPECT_TRUE(r.has("autoplay: not finished after 900 ticks, at ")) << r.out;
}

TEST(Autoplay, WithoutTheIntroNoKillCanBeReached) {
  const Result r = autoplay(kNoIntro);
  EXPECT_EQ(r.code, 0) << r.out;
  EXPECT_TRUE(r.has("autoplay: kill 2 skipped: no anim_31: a new game cannot leave the intro"))
      << r.out;
  EXPECT_TRUE(r.has("autoplay: kills to play: none")) << r.out;
  EXPECT_TRUE(r.has("autoplay: 0 kills done ()")) << r.out;
}

TEST(Autoplay, SummaryGivesTheRateAndTheSpeedAgainstRealTime) {
  // 120 ticks at 40 a second last 3 s; played in half a second: six times real time.
  EXPECT_EQ(
      autoplay::summaryLine({1, 3}, 2, 120, 3.0, 0.5),
      "autoplay: 2 kills done (1 3), 2 skipped, 120 ticks, 240 ticks per second, 6x real time");
}

TEST(Autoplay, DoneKillsFollowTheRecordAsItChanges) {
  autoplay::DoneKills done;
  EXPECT_EQ(done.read(nullptr).count(), 0u);
  auto rec = std::make_shared<rt::StoreRecord>();
  rec->set("kill_1_2", 2);
  EXPECT_EQ(done.read(rec).to_ulong(), 1ul << 2);
  rec->set("kill_1_2", 1);  // a value changed in place
  rec->set("kill_1_7", 2);  // a key added
  EXPECT_EQ(done.read(rec).to_ulong(), 1ul << 7);
  rec->set("kill_1_40", 2);
  rec->set("kill_2_1", 2);  // another chapter
  EXPECT_TRUE(done.read(rec).test(40));
  EXPECT_EQ(done.read(rec).count(), 2u);
  auto other = std::make_shared<rt::StoreRecord>(*rec);  // same keys, another record
  other->set("kill_1_7", 1);
  EXPECT_EQ(done.read(other).count(), 1u);
  EXPECT_EQ(done.read(nullptr).count(), 0u);
}

// The shipped game: every kill that has its clips by now, 1 to 4 at least, and no stall.
TEST(Autoplay, PlaysTheShippedKillsThroughTheRealMenus) {
  const Result r = autoplay(gameClassRegistrations(), "200000");
  EXPECT_EQ(r.code, 0) << r.out;
  for (int k = 1; k <= 4; ++k)
    EXPECT_TRUE(r.has("kill " + std::to_string(k) + " done at tick")) << k << "\n" << r.out;
  EXPECT_TRUE(r.has("autoplay: kills to play: 1 2 3 4")) << r.out;
  EXPECT_TRUE(r.has("autoplay: back on the hub after the retry at tick")) << r.out;
  EXPECT_TRUE(r.has("chapter complete at tick")) << r.out;
}

// On a phone wider than 16:9 and on a 4:3 tablet the camera brings every object into view:
// the whole game plays to the chapter-complete screen.
TEST(Autoplay, PlaysTheWholeGameOnAWidePhoneAndAFourByThreeTablet) {
  for (const char* size : {"2400x1080", "1024x768"}) {
    SCOPED_TRACE(size);
    const Result r = autoplay(gameClassRegistrations(), "200000", {}, size);
    EXPECT_EQ(r.code, 0) << r.out;
    EXPECT_TRUE(
        r.has("autoplay: 20 kills done (1 2 3 4 5 6 7 8 9 10 11 13 14 15 16 17 18 19 20 "
              "21), 0 skipped"))
        << r.out;
    EXPECT_TRUE(r.has("autoplay: back on the hub after the retry at tick")) << r.out;
    EXPECT_TRUE(r.has("chapter complete at tick")) << r.out;
  }
}

// From a saved game with the other 19 kills done the finale's objects are in reach: the
// autoplay plays it, hits its checks, and ends on the chapter-complete screen.
TEST(Autoplay, PlaysTheFinaleFromASavedGameToTheChapterComplete) {
  const Result r = autoplay(gameClassRegistrations(), "20000", "19");
  EXPECT_EQ(r.code, 0) << r.out;
  const std::size_t done = r.out.find("kill 21 done at tick");
  const std::size_t complete = r.out.find("chapter complete at tick");
  ASSERT_NE(done, std::string::npos) << r.out;
  ASSERT_NE(complete, std::string::npos) << r.out;
  EXPECT_LT(done, complete);
  const std::size_t plan = r.out.find("autoplay: kills to play:");
  ASSERT_NE(plan, std::string::npos) << r.out;
  EXPECT_EQ(r.out.substr(r.out.find('\n', plan) - 3, 3), " 21") << "the finale comes last";
  EXPECT_TRUE(r.has("autoplay: 20 kills done")) << r.out;
}

// The finale is planned once 19 other kills stand done, saved or played: with 16 saved it is
// left out; with 19 the losing scene comes first and the finale's chapter-complete screen
// ends the run.
TEST(Autoplay, PlansTheFinaleWhen19OtherKillsStandDoneAndPlaysItLast) {
  const Result few = autoplay(kFinaleWorld, "60000", "16");
  EXPECT_EQ(few.code, 0) << few.out;
  EXPECT_TRUE(few.has("autoplay: kill 21 skipped: its objects come in reach after 19 kills"))
      << few.out;
  EXPECT_FALSE(few.has("chapter complete")) << few.out;

  const Result all = autoplay(kFinaleWorld, "60000", "19");
  EXPECT_EQ(all.code, 0) << all.out;
  EXPECT_TRUE(all.has("autoplay: kills to play: 1 2 17; then the losing scene; then 21\n"))
      << all.out;
  const std::size_t panel = all.out.find("autoplay: the losing scene reached its failure panel");
  const std::size_t done = all.out.find("kill 21 done at tick");
  const std::size_t complete = all.out.find("chapter complete at tick");
  ASSERT_NE(panel, std::string::npos) << all.out;
  ASSERT_NE(done, std::string::npos) << all.out;
  ASSERT_NE(complete, std::string::npos) << all.out;
  EXPECT_LT(panel, done);
  EXPECT_LT(done, complete);
}

}  // namespace
}  // namespace qm::test
