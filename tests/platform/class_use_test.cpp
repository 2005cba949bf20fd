// Every class the shipped game registers is used: placed by a class that is itself used, or
// made by name in code. What is neither is a short list of named exceptions, each with its
// reason; anything else is a class that nothing ever shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/menu_table.h"
#include "platform/game.h"
#include "platform/headless/runner.h"
#include "platform/launch_options.h"
#include "runtime/class_library.h"

namespace qm::test {
namespace {

// Classes that code makes by a fixed name, and where.
constexpr std::string_view kMadeByName[] = {
    "gameRoot",          // the game's root (platform/game.cpp)
    "TestToolMc",        // the developer tool (core/game_root.cpp)
    "muzsfx",            // the sound host (core/startup.cpp)
    "sfx_1",             // the sound host's clip library (core/sound_host.cpp)
    "cutscene_1",        // the story cutscene (core/flow.cpp)
    "BloodType_Screen",  // a screen splat (core/gameplay/cue_operations.cpp)
    "lisaEnd",           // the walk-off (core/gameplay/walk_off.cpp)
    "dogEnd",            //
    "obDrop",            // the object Lisa drops as she walks off
    "lvl_1",             // the level (core/level_setup.cpp)
    "camBoxx",           //
    "featherSwing",      // the feathers of the feather burst (scenes/pieces/particle_clips.cpp)
    "headSink",          // the sink kill's head (actors/hooks.cpp)
    "moveBoxx",          // the drifting caption (ui/drift.cpp)
};

// Classes that nothing shows, with the reason they are registered all the same.
struct Exception {
  std::string_view name, why;
};
constexpr Exception kExceptions[] = {
    {"headnumber_453", "the killer's face-number read-out, a developer's aid"},
    {"Symbol378_1344", "the kill banner's clip that opens the failure panel, never placed"},
    {"patrick_walk_katana_part2_1036",
     "a second katana walk: the finale walks him with the katana in its approach and to the door"},
    {"patrick_walk_lisa__1183",
     "walking with Lisa: after the finale's last wait its frames hold her run to the door"},
    {"patrick_walk_reverse__1080",
     "walking backwards without the katana: the finale never has him step back before he takes it"},
};

// What the autoplay never opens: the screens and controls off its road, each with its reason.
struct OffTheRoad {
  std::string_view prefix, why;
};
constexpr OffTheRoad kOffTheRoad[] = {
    {"menuu_3", "options: the autoplay never changes a setting"},
    {"ButtonMc_4_1302", "the options' check box"},
    {"checkDot", "its check mark"},
    {"menuu_5", "credits"},
    {"creditsBox", "their names"},
    {"creditsText", "their lines"},
    {"menuu_8", "the clear-save screen"},
    {"panell_2", "the pause panel: the autoplay never pauses"},
    {"TestToolMc", "the developer tool, made by its key"},
    {"devBox_", "its boxes"},
    {"devButton_", "its buttons"},
    {"devReadout", "its read-out"},
    {"dogEndLie", "the walk-off's lying dog, after kills the autoplay's order never ends on"},
    {"iconn_", "icons of buttons on screens the autoplay does not open"},
    {"dudeFall_", "the loading screen's pictures, one drawn at random at each load"},
};

bool numbered(std::string_view name, std::string_view prefix) {
  return name.starts_with(prefix) && name.size() > prefix.size() &&
         name.find_first_not_of("0123456789", prefix.size()) == std::string_view::npos;
}

// Made by a name that code builds from a number: the scene of `anim`, a button's icon.
bool madeByNumber(std::string_view name) {
  return numbered(name, "anim_") || numbered(name, "iconn_");
}

template <class List>
bool excepted(const List& list, std::string_view name) {
  return std::any_of(std::begin(list), std::end(list),
                     [&](const auto& e) { return e.name == name; });
}

class ClassUse : public ::testing::Test {
 protected:
  ClassUse() {
    for (ClassRegistration r : gameClassRegistrations()) r(lib);
    for (std::string_view n : kMadeByName) reach(n, used);
    for (const auto& [name, def] : lib.all())
      if (madeByNumber(name)) reach(name, used);
    for (core::Holder h : {core::Holder::MainMenu, core::Holder::Chapter, core::Holder::Panel})
      for (int n = 0; n <= 60; ++n)
        if (std::string_view cls = core::screenClass(h, n); !cls.empty()) reach(cls, used);
    // What only an exception places is as unused as the exception.
    for (const Exception& e : kExceptions) reach(e.name, unused);
  }

  void reach(std::string_view name, std::set<std::string, std::less<>>& set) {
    const rt::ClassDef* d = lib.find(name);
    if (!d || used.contains(name) || !set.insert(d->name).second) return;
    for (const rt::Placement& p : d->placements) reach(p.className, set);
  }

  rt::ClassLibrary lib;
  std::set<std::string, std::less<>> used, unused;
};

std::string joined(const std::vector<std::string>& names) {
  std::string s;
  for (const std::string& n : names) s += " " + n;
  return s;
}

TEST_F(ClassUse, EveryClassIsPlacedOrMadeSaveTheNamedExceptions) {
  std::vector<std::string> stray, stale;
  for (const auto& [name, def] : lib.all())
    if (!used.contains(name) && !unused.contains(name)) stray.push_back(name);
  for (const Exception& e : kExceptions)
    if (used.contains(e.name) || !lib.find(e.name)) stale.push_back(std::string(e.name));
  EXPECT_TRUE(stray.empty()) << stray.size()
                             << " classes nothing places or makes:" << joined(stray);
  EXPECT_TRUE(stale.empty()) << "exceptions that are placed, made or gone:" << joined(stale);
}

// The whole autoplay under a trace: its closing line names only the exceptions and what is off
// the autoplay's road.
TEST_F(ClassUse, TheAutoplayBuildsEveryClassOnItsRoad) {
  LaunchOptions o;
  std::string e;
  const std::vector<std::string_view> args{"--headless", "--autoplay", "--trace"};
  ASSERT_TRUE(parseLaunchOptions(args, o, e)) << e;
  std::ostringstream out, err;
  ASSERT_EQ(headless::run(o, out, err), 0) << out.str();
  const std::string text = out.str();
  const std::size_t at = text.rfind("never built:");
  ASSERT_NE(at, std::string::npos) << text;
  std::istringstream names(text.substr(at + 12));
  std::vector<std::string> unexpected;
  for (std::string n; names >> n;) {
    const bool off = std::any_of(std::begin(kOffTheRoad), std::end(kOffTheRoad),
                                 [&](const OffTheRoad& r) { return n.starts_with(r.prefix); });
    if (n != "none" && !off && !unused.contains(n)) unexpected.push_back(n);
  }
  EXPECT_TRUE(unexpected.empty()) << "never built on the autoplay's road:" << joined(unexpected);
}

}  // namespace
}  // namespace qm::test
