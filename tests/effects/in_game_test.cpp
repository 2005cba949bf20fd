// The effect clips in the real game: screen blood from the cue operation, the spurt's floor
// blood, the one-shot clips with their sounds and the rat burst's jump.
#include <gtest/gtest.h>

#include <set>

#include "content/sound_banks.h"
#include "core/gameplay/cue_operations.h"
#include "runtime/cue.h"
#include "scenes/effects/easing_splat.h"
#include "scenes/effects/register.h"
#include "tests/core/level_fixture.h"

namespace qm::test {
namespace {

class EffectsInGame : public LevelTest {
 protected:
  void SetUp() override {
    effects::registerClasses(lib);
    enter({1});
  }
  // A clip made by class name under the level, as a scene piece would be.
  rt::ClipRef place(std::string_view cls, rt::Clip* parent = nullptr) {
    rt::ClipRef c;
    // Frame 1 of the new clip has to have run when this returns: the one-shot test reads the inner
    // shape's frame with no tick between.
    call([&] {
      c = stage().make(cls);
      (parent ? parent : core::levelClip(root()))->addChild(c);
    });
    return c;
  }
  // Counts the plays of level-bank sounds numbered from..to, both ends included, over the whole
  // list so far; callers take the count before and after and compare the two.
  int levelSounds(int from, int to) const {
    int n = 0;
    for (const auto& s : ports.sound.played)
      n += s.bank == content::sound::kLevelBank && s.sound >= from && s.sound <= to;
    return n;
  }
};

TEST_F(EffectsInGame, ScreenBloodSpreadsFadesAndGoesWithTheInterface) {
  rt::Clip* screen = find("interr.blood.screen");
  ASSERT_NE(screen, nullptr);
  call([&] { core::animBlood(root(), 3, 2, 5); });
  ASSERT_EQ(screen->numChildren(), 3);
  // Holds its own references, so the splats can still be asked for their parent after the
  // interface has let go of them.
  std::vector<rt::ClipRef> splats(screen->children());
  for (const rt::ClipRef& s : splats)
    ASSERT_NE(dynamic_cast<effects::EasingSplat*>(s.get()), nullptr);
  tick(100);
  for (const rt::ClipRef& s : splats) {
    EXPECT_GT(s->currentFrame(), 1) << "spreading";
    EXPECT_TRUE(s->visible());
  }
  // 100 + 170 = 270 ticks, ten more than the longest life of 240 + 20 = 260.
  tick(170);  // countdown below 240 frames, fade at most 20
  for (const rt::ClipRef& s : splats) EXPECT_FALSE(s->visible());
  EXPECT_EQ(screen->numChildren(), 3) << "hidden splats stay in the container";
  call([&] { root().gotoMainMenu(); });
  tick(2);
  for (const rt::ClipRef& s : splats) EXPECT_EQ(s->parent(), nullptr) << "gone with the interface";
}

TEST_F(EffectsInGame, TheSpurtLoopsForEverAndStepsTheFloorBloodOnlyInSceneTwo) {
  for (int anim : {2, 3}) {
    root().anim = anim;
    tick();
    rt::Clip* floor = core::levelChild(root(), "blood");
    // Taken after the tick and compared with a later reading, so blood that is already on the
    // floor doesn't matter.
    const int floorFrame = floor->currentFrame();
    rt::ClipRef spurt = place("BloodType_6_530");
    EXPECT_FALSE(spurt->child("boxx")->visible()) << "unseen at first";
    std::set<int> framesSeen;
    // The longest round is frames 2 to 46 and then 50 to 85, so 45 + 36 = 81 ticks; 600 ticks hold
    // seven of them, enough for a decal that steps once a round to get to frame 5.
    for (int t = 0; t < 600; ++t) {
      tick();
      framesSeen.insert(spurt->currentFrame());
    }
    EXPECT_TRUE(spurt->isPlaying()) << "it keeps restarting";
    EXPECT_TRUE(spurt->child("boxx")->visible());
    EXPECT_TRUE(framesSeen.contains(2) && framesSeen.contains(46) && framesSeen.contains(85));
    for (int f : framesSeen)  // 47 jumps to the pause, 86 and 116 back to 2
      EXPECT_TRUE((f >= 2 && f <= 46) || (f >= 50 && f <= 85) || (f >= 90 && f <= 115)) << f;
    rt::Clip* decal = floor->child("boxx_" + std::to_string(anim));
    if (anim == 2) {
      ASSERT_NE(decal, nullptr);
      EXPECT_GE(decal->currentFrame(), 5) << "a stage per loop";
    } else {
      EXPECT_EQ(floor->currentFrame(), floorFrame) << "no floor blood outside scene 2";
    }
    // Without this the spurt from scene 2 would still be running during the scene 3 round.
    call([&] { spurt->removeFromParent(); });
  }
}

TEST_F(EffectsInGame, OneShotClipsStopWhereTheirTimelinesSay) {
  struct Case {
    const char* cls;
    int lastFrame;
    bool hiddenAtEnd;
    int looks;  // of the inner shape (0: none)
  };
  const Case cases[] = {
      {"BloodType_6_part2__204", 20, false, 8},    {"BloodSpark_10_464", 70, true, 8},
      {"BloodSpark_40_465", 41, true, 4},          {"bloodJetMc_1_702", 180, false, 0},
      {"bloodJetMc_4shortcopy_704", 61, false, 0}, {"bloodJetDying", 84, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cls);
    const int sounds = levelSounds(127, 127);
    std::set<int> looks;
    for (int n = 0; n < 12; ++n) {
      rt::ClipRef clip = place(c.cls);
      if (c.looks) looks.insert(clip->child("boxx")->currentFrame());
      // Frame 1 shows on placing, so lastFrame - 1 ticks reach the end; the rest would carry a
      // clip that failed to stop past it.
      tick(c.lastFrame + 20);
      EXPECT_EQ(clip->currentFrame(), c.lastFrame);
      EXPECT_FALSE(clip->isPlaying());
      EXPECT_EQ(clip->visible(), !c.hiddenAtEnd);
      call([&] { clip->removeFromParent(); });
    }
    // The look varies from clip to clip: twelve clips must stay within 1 to looks and show at
    // least three different ones.
    if (c.looks) {
      EXPECT_GE(*looks.begin(), 1);
      EXPECT_LE(*looks.rbegin(), c.looks);
      EXPECT_GE(looks.size(), 3u);
    }
    // Only this jet plays sound 127, once per clip, so twelve clips add 12 and the other classes
    // add none.
    const bool sounds127 = std::string_view(c.cls) == "bloodJetMc_4shortcopy_704";
    EXPECT_EQ(levelSounds(127, 127), sounds + (sounds127 ? 12 : 0));
  }
  rt::ClipRef jet = place("bloodJetMc_1_702");
  // Placed on frame 1, the jet is on frame 6 after five ticks; the sixth brings frame 7 and shows
  // it.
  tick(5);
  EXPECT_FALSE(jet->visible()) << "hidden until frame 7";
  tick();
  EXPECT_TRUE(jet->visible());
}

// A stand-in for the rat kill's death clip that holds the burst and has the two parts.
void addBurstHolder(rt::ClassLibrary& lib) {
  // The holder stands on frame 1, so only the burst can bring it to frame 40 or 50.
  static const std::vector<rt::CueRow> holdFirst{{1, {rt::cue::stop()}}};
  rt::ClassDef d{.name = "effectsTestBurstHolder", .frames = 60};
  d.labels = {{"part_32", 40}, {"part_33", 50}};
  d.placements = {{"burst", "Symbol243_959", 1, 60, {rt::Keyframe{}}, true}};
  d.cues = holdFirst;
  lib.add(std::move(d));
}

TEST_F(EffectsInGame, TheRatBurstSpraysShakesAndSendsItsParentOn) {
  addBurstHolder(lib);
  std::set<int> parts;
  for (int n = 0; n < 12; ++n) {
    rt::ClipRef holder = place("effectsTestBurstHolder");
    rt::Clip* burst = holder->child("burst");
    const int blasts = levelSounds(118, 122);
    int t = 0;
    while (burst->currentFrame() < 25 && t++ < 30) tick();
    ASSERT_EQ(burst->currentFrame(), 25);
    EXPECT_EQ(root().shake, 12);
    EXPECT_EQ(levelSounds(118, 122), blasts + 1);
    parts.insert(holder->currentFrame());
    rt::Clip* emitter = burst->child("blood_1");
    ASSERT_NE(emitter, nullptr);
    EXPECT_EQ(emitter->num("speedRangeY"), -25);
    EXPECT_EQ(emitter->num("speedMinusY"), -10);
    // The emitter's numbers are set by frame 25; one tick later the drops must have taken their
    // speeds from them.
    tick();
    int aimed = 0;
    for (int i = 1; i <= 8; ++i)
      aimed += rt::childPath(*emitter, "drops.mc_" + std::to_string(i))->num("speedX") != 0;
    EXPECT_EQ(aimed, 8) << "the drops read the burst's set";
    call([&] { holder->removeFromParent(); });
  }
  // Equality asks for both: each burst picks one of the two labels, and twelve bursts must between
  // them have gone to both and nowhere else.
  EXPECT_EQ(parts, (std::set<int>{40, 50})) << "part 32 or 33";
}

}  // namespace
}  // namespace qm::test
