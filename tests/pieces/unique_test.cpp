// The pieces with behaviour of their own: the electric effect, the bomb's read-out, the brawl's
// twitch, the basement latch, the flicker and the clouds' words.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "runtime/number_fields_clip.h"
#include "scenes/pieces/bomb_readout.h"
#include "scenes/pieces/electric_effect.h"
#include "scenes/pieces/twitch.h"
#include "tests/pieces/pieces_game.h"

namespace qm::test {
namespace {

using pieces::ElectricEffect;

// The stage the electric effect works on: a killer with one holder placed before it and one after,
// so there is a place to step to on either side, and the two shadows of the level that the effect
// switches. A test writes the effect's record through aa() and reads the outcome from the clips
// and the root numbers.
struct Electric {
  Electric() {
    g.library().add({.name = "fxTestKiller", .frames = 120});
    g.place("testHolder", 0, 0, nullptr, "back");
    g.place("fxTestKiller", 0, 0, nullptr, "killer_1");
    g.place("testHolder", 0, 0, nullptr, "front");
    fx = dynamic_cast<ElectricEffect*>(g.place("Symbol148_914", 0, 0, nullptr, "electricFx"));
    shadow1 = g.level().child("shadow1");
    shadow2 = g.level().child("shadow2");
  }
  ElectricEffect::Record& aa() { return *fx->record(); }
  PiecesGame g;
  ElectricEffect* fx = nullptr;
  rt::Clip *shadow1 = nullptr, *shadow2 = nullptr;
};

TEST(ElectricEffect, FlickersTheLightsAndShakesWhileOn) {
  struct Case {
    bool onFire;
    double headGo;
    int flipEvery;
    double shake;
  };
  // Off fire the lights flip every 3 ticks with a constant shake of 12; on fire every 6 with a
  // shake of 4. The last case differs from the second only in the head number, 3 instead of 1, and
  // that alone brings the shake down to 0.
  for (const Case c : {Case{false, 1, 3, 12}, Case{true, 1, 6, 4}, Case{true, 3, 6, 0}}) {
    Electric e;
    e.g.setRoot("fireElectricHeadGo", c.headGo);
    e.aa().on = {true, true};
    e.aa().onFire = {c.onFire, true};
    std::vector<int> flips;
    bool was = e.shadow1->visible();
    for (int t = 1; t <= 24; ++t) {
      e.g.tick();
      if (e.shadow1->visible() != was) flips.push_back(t);
      was = e.shadow1->visible();
      EXPECT_EQ(e.shadow2->visible(), e.shadow1->visible());
      EXPECT_TRUE(e.fx->visible());
      EXPECT_GE(e.fx->currentFrame(), 90);
      EXPECT_LE(e.fx->currentFrame(), 128);
    }
    ASSERT_GE(flips.size(), 3u) << c.onFire;
    // Compares the gaps between flips and not their ticks, so the tick of the first flip is left
    // open. At one flip every 6 ticks, 24 ticks still give the three flips asked for above.
    for (std::size_t i = 1; i < flips.size(); ++i) EXPECT_EQ(flips[i] - flips[i - 1], c.flipEvery);
    EXPECT_EQ(e.g.rootNum("shakeConstant"), c.shake);
  }
}

TEST(ElectricEffect, SwitchingPlaysItsSoundsAndOffRestoresTheLights) {
  Electric e;
  e.g.tick();
  EXPECT_FALSE(e.fx->visible()) << "off at first";
  e.aa().on = {true, true};
  e.g.tick();
  e.aa().on = {false, true};
  e.g.tick();
  // Counted after both switches, so this fixes that each sound played once over on and off, not
  // which switch played it.
  for (int s : {320, 326, 322, 324}) EXPECT_EQ(e.g.soundCount(s), 1) << s;
  // The effect was already switched off a tick ago. Spoiling a light and the shake now shows that
  // it puts them right on a later tick too, not just at the moment of switching.
  e.shadow1->setVisible(false);
  e.g.setRoot("shakeConstant", 9);
  e.g.tick();
  EXPECT_TRUE(e.shadow1->visible());
  EXPECT_TRUE(e.shadow2->visible());
  EXPECT_EQ(e.g.rootNum("shakeConstant"), 0) << "held at 0 while off";
}

TEST(ElectricEffect, StepsBehindAndInFrontOfTheKiller) {
  Electric e;
  rt::Clip& scene = e.g.runningScene();
  e.aa().on = {true, true};
  e.g.tick();
  EXPECT_EQ(e.aa().stade, 2) << "the first change, on the first frame on";
  EXPECT_LT(scene.childIndex(e.fx), scene.childIndex(scene.child("killer_1")));
  EXPECT_FALSE(e.fx->child("dude")->visible());
  // The wait until the next change of side, drawn at the change just made. Running one tick more
  // than the wait, such as 4 ticks for a wait of 3, gets past the change without reaching the one
  // after it.
  const double wait = e.aa().timer;
  EXPECT_GE(wait, 2);
  EXPECT_LE(wait, 5);
  e.g.tick(int(wait) + 1);
  EXPECT_EQ(e.aa().stade, 1);
  EXPECT_GT(scene.childIndex(e.fx), scene.childIndex(scene.child("killer_1")));
  EXPECT_TRUE(e.fx->child("dude")->visible());
}

TEST(BombReadout, ShowsTheSharedCountdown) {
  struct Case {
    double start;
    int ticks;
    const char* text;
  };
  // 1800 counts make a minute, so 30 make a second, and 5616000 make 52 hours. The text is written
  // before the count drops: tick 1 shows the full start, tick 2 shows 5615999, already 51:59:59,
  // tick 31 shows 5615970, still the same second, and tick 32 shows 5615969, which is 51:59:58.
  const Case cases[] = {{5616000, 1, "52:00:00"},  {5616000, 2, "51:59:59"},
                        {5616000, 31, "51:59:59"}, {5616000, 32, "51:59:58"},
                        {1800, 1, "00:01:00"},     {1800, 2, "00:00:59"}};
  for (const Case& c : cases) {
    PiecesGame g;
    g.setRoot("bombTimerSaw", c.start);
    rt::Clip* r = g.place("Symbol325_993");
    g.tick(c.ticks);
    ASSERT_NE(r->text("txx"), nullptr);
    EXPECT_EQ(*r->text("txx"), c.text) << c.start << " after " << c.ticks;
    EXPECT_EQ(g.rootNum("bombTimerSaw"), c.start - c.ticks);
  }
  char buf[16];
  pieces::timerSeqGo(5616000, buf, sizeof buf);
  EXPECT_STREQ(buf, "52:00:00");
}

TEST(Twitch, JerksTheKillerToABrawlFrameEvery7To11Frames) {
  PiecesGame g(8);
  g.library().add({.name = "twitchTestKiller", .frames = 120});
  rt::Clip* killer = g.place("twitchTestKiller", 0, 0, nullptr, "killer_1");
  auto* twitch = dynamic_cast<pieces::Twitch*>(g.place("Symbol199_810"));
  std::vector<int> jerks;
  for (int t = 1; t <= 400; ++t) {
    const double before = *twitch->timer();
    g.tick();
    // The timer otherwise runs down, so a rise between two ticks marks a fresh wait and, with it,
    // a jerk.
    if (*twitch->timer() > before) {  // a new wait was drawn: the killer jerked
      jerks.push_back(t);
      EXPECT_GE(killer->currentFrame(), 97);
      EXPECT_LE(killer->currentFrame(), 112);
    }
  }
  ASSERT_GT(jerks.size(), 30u);
  std::set<int> gaps;
  for (std::size_t i = 1; i < jerks.size(); ++i) gaps.insert(jerks[i] - jerks[i - 1]);
  // The set is sorted, so its ends are the shortest and longest gap. Both must really occur among
  // the jerks, which shows that 7 and 11 are themselves included in the range.
  EXPECT_EQ(*gaps.begin(), 7);
  EXPECT_EQ(*gaps.rbegin(), 11);
}

TEST(Latch, RattlesOnlyWhenTheFinaleIsNearAndAScenePastTheKillsRuns) {
  struct Case {
    double kills, anim;
    bool rattles;
  };
  // With a maximum of 20, 18 kills are too few even in scene 32, while 19 are enough in scenes 31
  // and 32 but not in scene 2.
  for (const Case c : {Case{18, 32, false}, Case{19, 32, true}, Case{19, 31, true},
                       Case{19, 2, false}, Case{20, 34, true}}) {  // 20: the finale won
    PiecesGame g(2);
    g.setRoot("killsTotal", c.kills);
    g.setRoot("killsTotalMax", 20);
    g.setRoot("anim", c.anim);
    // The latch makes its first test while it is being placed, so the three root numbers have to
    // be set before this line.
    rt::Clip* latch = g.place("basement_latch_210", 0, 0, &g.level());
    EXPECT_EQ(latch->currentFrame(), c.rattles ? 2 : 1) << c.kills << " " << c.anim;
    EXPECT_EQ(g.soundCount(424) + g.soundCount(426) + g.soundCount(428), c.rattles ? 1 : 0);
    if (!c.rattles) {
      g.tick(200);
      EXPECT_EQ(latch->currentFrame(), 1);
      continue;
    }
    g.setRoot("anim", 5);  // a kill scene runs: the next test fails and it stays still
    int still = 0;
    for (int t = 0; t < 200; ++t) {
      g.tick();
      // Counts ticks in a row and falls back to 0 whenever the latch moves, so the final value is
      // the length of the last still stretch, not a total.
      still = latch->currentFrame() == 1 && !latch->isPlaying() ? still + 1 : 0;
    }
    EXPECT_GT(still, 100);
  }
}

TEST(Flicker, FlickersOnceOrTwiceThenStops) {
  std::set<int> counts;
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    PiecesGame g(seed);
    rt::Clip* f = g.place("Symbol252_758");
    int shows = 0;
    bool was = f->visible();
    for (int t = 0; t < 200; ++t) {
      g.tick();
      // Counts changes from hidden to shown; a flicker that stays visible for several ticks counts
      // once.
      shows += f->visible() && !was;
      was = f->visible();
    }
    EXPECT_FALSE(f->isPlaying()) << seed;
    counts.insert(shows);
  }
  // Equality asks for two things: no seed gives another count, and among the 40 seeds both one and
  // two flickers turn up.
  EXPECT_EQ(counts, (std::set<int>{1, 2}));
}

TEST(FightClouds, TheWordsRunInTurnAcrossTheCloudsOfOneParent) {
  PiecesGame g(12);
  // The parent must own a bangOnomato number, as this is the counter its clouds share. With a
  // counter each, the two clouds would call every word twice.
  static const rt::NumberFieldNames kWords{{"bangOnomato"}};
  g.library().add({.name = "fixtureWordsHolder", .make = rt::numberFields(kWords)});
  rt::Clip* parent = g.place("fixtureWordsHolder");
  ASSERT_NE(parent, nullptr);
  rt::Clip* a = g.place("fightCloud_7copy_820", 0, 0, parent);
  rt::Clip* b = g.place("fightCloud_7copy_820", 0, 0, parent);
  EXPECT_EQ(a->currentFrame(), 16) << "the first pass skips frame 2";
  std::vector<int> words;
  for (int t = 0; t < 400 && words.size() < 8; ++t) {
    g.tick();
    for (rt::Clip* c : {a, b})
      if (c->currentFrame() == 2) words.push_back(c->child("boxx")->currentFrame());
  }
  ASSERT_GE(words.size(), 7u);
  // Five words in a ring: index 4 gives word 5 and index 5 gives word 1 again.
  for (std::size_t i = 0; i < words.size(); ++i) EXPECT_EQ(words[i], int(i % 5) + 1) << i;
}

// The brawls' cloud as the scenes place it: its holder keeps the counter, so its two word
// clouds call the words in turn, one word out at a time, and nothing is missing on the way.
TEST(FightClouds, TheBrawlsHolderKeepsTheWordsCounterForItsClouds) {
  PiecesGame g(5);
  rt::Clip* brawl = g.place("brawlClouds", 400, 300);
  ASSERT_NE(brawl, nullptr);
  std::vector<rt::Clip*> wordClouds;
  for (const rt::ClipRef& c : brawl->children())
    if (c->className() == "fightCloud_7copy_820") wordClouds.push_back(c.get());
  ASSERT_EQ(wordClouds.size(), 2u);
  std::vector<int> words;
  for (int t = 0; t < 400 && words.size() < 6; ++t) {
    g.tick();
    int out = 0;
    for (rt::Clip* c : wordClouds) {
      if (c->currentFrame() == 2) words.push_back(c->child("boxx")->currentFrame());
      out += c->visible() ? 1 : 0;
    }
    // Checked on every tick, so it rules out both an overlap of the two word clouds and a gap with
    // neither showing.
    EXPECT_EQ(out, 1) << "tick " << t;
  }
  ASSERT_GE(words.size(), 6u);
  for (std::size_t i = 0; i < words.size(); ++i) EXPECT_EQ(words[i], int(i % 5) + 1) << i;
  // The loop ends on the tick that brings the sixth word, so the counter still holds the word last
  // called and not the next one.
  EXPECT_EQ(brawl->num("bangOnomato"), words.back());
  // The message is evaluated only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(g.problems().empty()) << g.problems().front();
}

}  // namespace
}  // namespace qm::test
