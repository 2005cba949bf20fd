// The chapter screens: the hidden chapter select and its card, the chapter start with its
// story-or-loading rule, restart, and the hints made pending by every start.
#include <gtest/gtest.h>

#include "content/art_kit.h"
#include "content/root_places.h"
#include "core/progress.h"
#include "tests/core/game_fixture.h"
#include "ui/button.h"

namespace qm::test {
namespace {

namespace r = content::root;

// The game with a story clip, so that the story's place holds.
class ChapterGame : public GameFixture {
 public:
  ChapterGame() { lib.add(kit::makeClass("cutscene_1", 10)); }
  // Main menu to the chapter screens, watching that the chapter start never shows.
  bool playAndWatch(int ticks) {
    tapButton(screenButton("mc_1"));
    bool shown = false;
    for (int i = 0; i < ticks; ++i) {
      tick();
      rt::Clip* s = screen();
      shown = shown || (s && s->className() == "submenuu_6" && s->visible());
    }
    return shown;
  }
};

class Chapter : public ::testing::Test, public ChapterGame {};

TEST(ChapterStart, StartRestartAndTheStory) {
  struct Case {
    const char* what;
    std::initializer_list<int> kills;
    const char* button;  // "" = none pressed: the screen presses start itself
    bool story;
    int killsAfter;
  };
  const Case cases[] = {
      {"no kill: the story, unseen", {}, "", true, 0},
      {"start with kills: the loading screen", {3, 7}, "mc_1", false, 2},
      {"restart: kills cleared, no story", {3, 7}, "mc_2", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ChapterGame f;
    f.storeProgress(c.kills);
    f.runToMainMenu();
    const bool shown = f.playAndWatch(12);
    EXPECT_EQ(shown, *c.button != 0);
    const int flushed = f.ports.store.flushes;
    if (*c.button) {
      f.root().userVars->set(core::tutoKey(2), 2);
      f.root().userVars->set(core::tutoKey(4), 2);
      f.tapButton(f.screenButton(c.button));
      f.tick(2);
    }
    EXPECT_EQ(f.root().inScene(r::kScene3), c.story);
    EXPECT_EQ(f.root().currentFrame() == r::kLoading, !c.story);
    EXPECT_EQ(f.root().getKillsTotal(1), c.killsAfter);
    for (int n : {2, 4}) EXPECT_EQ(f.root().userVars->num(core::tutoKey(n)), 1) << "hint " << n;
    EXPECT_EQ(f.ports.store.flushes > flushed, c.killsAfter == 0 && *c.button)
        << "only a restart writes the store";
  }
}

TEST_F(Chapter, TheHiddenSelectFillsItsCardAndHandsOn) {
  storeProgress({1, 2, 5});
  runToMainMenu();
  tapButton(screenButton("mc_1"));
  rt::ClipRef select;
  tickUntil(
      [&] {
        if (screenClass() == "submenuu_2") select = screen()->shared_from_this();
        return select != nullptr;
      },
      10);
  ASSERT_TRUE(select);
  tick(2);
  EXPECT_FALSE(select->visible()) << "never shown";
  auto* card = dynamic_cast<ui::Button*>(select->child("mc_1"));
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(*card->child("eyes")->text("txx"), "3/20");
  EXPECT_EQ(card->child("boxx")->currentFrame(), 1);
  EXPECT_EQ(screenClass(), "submenuu_6");
  EXPECT_EQ(root().chapter, 1);
  EXPECT_TRUE(tickUntil([&] { return screen()->visible(); }, 3))
      << "the chapter start waits for the player";
  ASSERT_TRUE(tapButton(screenButton("mc_0")));
  tick();
  EXPECT_EQ(root().currentFrame(), r::kMainMenu);
}

}  // namespace
}  // namespace qm::test
