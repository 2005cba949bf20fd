// What a player sees while the autoplay plays the shipped game from start-up through its kills:
// no name, tag or number drawn over the level or the story cutscene unless the game traces, and
// on the splash, the menus, the loading screen and every panel, no word of the art's own.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "platform/autoplay/autoplay.h"
#include "platform/game.h"
#include "platform/headless/ports.h"
#include "runtime/clip.h"
#include "runtime/draw_list.h"
#include "runtime/memory_ports.h"
#include "tests/ui/shipped_words.h"

namespace qm::test {
namespace {

// The level's container and the cutscene draw no words, save what the player reads: the skip
// control, the bomb's clock and the words the brawls' dust clouds call out.
constexpr std::string_view kRead[] = {"skipPanel_1199", "Symbol325_993", "fightCloudWords"};

enum class Place { Read, Picture, Interface };

Place placeOf(const rt::Clip* c) {
  for (; c; c = c->parent()) {
    if (std::find(std::begin(kRead), std::end(kRead), c->className()) != std::end(kRead))
      return Place::Read;
    if (c->name() == "cnt" || c->className() == "cutscene_1") return Place::Picture;
  }
  return Place::Interface;
}

// A text drawn where the player should read none: any text over the level and the cutscene,
// the art's own words on the interface.
bool unwanted(const rt::DrawItem& item) {
  if (item.shape->kind != rt::ShapeKind::Text || item.text.empty()) return false;
  switch (placeOf(item.clip)) {
    case Place::Read:
      return false;
    case Place::Picture:
      return true;
    case Place::Interface:
      break;
  }
  return isOwnWord(*item.shape, item.text);
}

// The unwanted texts drawn at every 25th tick of a whole autoplay.
std::set<std::string> wordsSeen(bool tracing) {
  headless::HeadlessApp app{1280, 720};
  headless::HeadlessSound sound{nullptr};
  rt::MemoryStore store;
  rt::RecordingLinks links;
  rt::MemoryTrace trace{tracing};
  Game game{rt::Ports{&sound, &store, &links, &app, &trace}};
  std::string error;
  EXPECT_TRUE(game.start(1, error)) << error;
  autoplay::Autoplay player(game.stage());
  rt::DrawList list;
  std::set<std::string> words;
  autoplay::Status status = autoplay::Status::Playing;
  for (int t = 1; t <= 80000 && status == autoplay::Status::Playing; ++t) {
    player.beforeTick();
    game.tick();
    status = player.afterTick();
    trace.lines.clear();
    if (t % 25) continue;
    rt::buildDrawList(*game.root(), list);
    for (const rt::DrawItem& item : list.items)
      if (unwanted(item)) words.insert(item.clip->className() + ": " + std::string(item.text));
  }
  EXPECT_EQ(status, autoplay::Status::Finished) << player.problem();
  return words;
}

TEST(ShippedPicture, NoNameTagOrNumberIsDrawnWithoutTracing) {
  const std::set<std::string> shipped = wordsSeen(false);
  std::string all;
  for (const std::string& w : shipped) all += "\n  " + w;
  EXPECT_TRUE(shipped.empty()) << "drawn:" << all;
  // Tracing shows them: the actors' names and the screens' at least.
  const std::set<std::string> traced = wordsSeen(true);
  EXPECT_TRUE(std::any_of(traced.begin(), traced.end(),
                          [](const std::string& w) { return w.ends_with(": LISA"); }));
  EXPECT_TRUE(traced.contains("menuu_2_bg: MAIN MENU"));
}

}  // namespace
}  // namespace qm::test
