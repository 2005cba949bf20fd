// Sound dispatch and the sound host.
#include <gtest/gtest.h>

#include <map>

#include "content/root_places.h"
#include "core/sound_host.h"
#include "tests/core/game_fixture.h"

namespace qm::test {
namespace {

namespace r = content::root;

class Sound : public GameTest {
 protected:
  // Plays one request and tells which bank took it, "" for none.
  std::string played(int n, int channel) {
    // A refused request leaves the list's length unchanged, so the size is compared; looking at
    // back() alone would report the previous sound.
    const std::size_t before = ports.sound.played.size();
    // With a spread of 1 there is no variant to draw, so the recorded sound must be n itself.
    root().sfxGo(n, 1, channel);
    if (ports.sound.played.size() == before) return "";
    EXPECT_EQ(ports.sound.played.back().sound, n);
    return ports.sound.played.back().bank;
  }
};

TEST_F(Sound, LevelSoundsWaitForTheFirstMainMenu) {
  start();
  tick(5);
  EXPECT_EQ(played(30, 1), "");
  EXPECT_EQ(played(30, 2), "interface");
  runToMainMenu();
  EXPECT_EQ(played(30, 1), "sfx");
  EXPECT_EQ(played(30, 3), "") << "no such channel";
}

TEST_F(Sound, BlockingInGameplay) {
  storeProgress({5});
  runToMainMenu();
  runToGameplay();
  struct Case {
    double rewindSndOff, rewindTimer;
    const char* level;
    const char* interface;
  };
  // The rows put the edge between a rewindTimer of 42, which mutes both channels, and 43, which
  // mutes neither; 0 counts as no rewind. A rewindSndOff of 2 on its own mutes just the level
  // channel.
  const Case cases[] = {
      {1, 0, "sfx", "interface"},
      {2, 0, "", "interface"},
      {1, 43, "sfx", "interface"},
      {1, 42, "", ""},
      {1, 1, "", ""},
      {2, 20, "", ""},
  };
  for (const Case& c : cases) {
    root().rewindSndOff = c.rewindSndOff;
    root().rewindTimer = c.rewindTimer;
    EXPECT_EQ(played(100, 1), c.level) << c.rewindSndOff << " " << c.rewindTimer;
    EXPECT_EQ(played(100, 2), c.interface) << c.rewindSndOff << " " << c.rewindTimer;
  }
  // Outside gameplay the rewind fields do not matter.
  call([&] { root().gotoSubMenu(); });
  // The last row's values, 2 and 20, are still set here, and they muted both channels in gameplay.
  EXPECT_EQ(played(100, 1), "sfx");
  EXPECT_EQ(played(100, 2), "interface");
}

TEST_F(Sound, VariantsFavourTheMiddleOnes) {
  start(7);
  std::map<int, int> frames;
  for (int i = 0; i < 6000; ++i) {
    root().sfxGo(14, 4, 2);
    ++frames[ports.sound.played.back().sound];
  }
  ASSERT_EQ(frames.size(), 4u);
  // The four variants step by 2 from 14 and are weighted 1:2:2:1, so 6000 draws give about 1000
  // for each end and 2000 for each middle one.
  EXPECT_NEAR(frames[14], 1000, 150);
  EXPECT_NEAR(frames[16], 2000, 200);
  EXPECT_NEAR(frames[18], 2000, 200);
  EXPECT_NEAR(frames[20], 1000, 150);
  // The same seed gives the same draws.
  std::vector<int> a, b;
  for (std::vector<int>* out : {&a, &b}) {
    // Both runs must start from the same generator state; without the reseed the second would
    // carry on the first one's sequence.
    stage().random().reseed(99);
    for (int i = 0; i < 20; ++i) {
      root().sfxGo(14, 4, 2);
      out->push_back(ports.sound.played.back().sound);
    }
  }
  EXPECT_EQ(a, b);
}

TEST_F(Sound, HostFollowsTheMusicAndTheSwitches) {
  runToMainMenu();
  tick();
  EXPECT_EQ(ports.sound.musicTrack, 3) << "the menu's track";
  const int stops = ports.sound.stops;
  root().music = 6;
  tick();
  EXPECT_EQ(ports.sound.musicTrack, 6);
  EXPECT_EQ(ports.sound.stops, stops + 1) << "a new track stops every sound";
  tick(5);
  EXPECT_EQ(ports.sound.stops, stops + 1) << "the track holds";
  // For noMuz, 2 means silent and 1 means playing at the level muzVolum gives.
  root().noMuz = 2;
  tick();
  EXPECT_EQ(ports.sound.musicVolume, 0);
  root().noMuz = 1;
  root().muzVolum = 0.5;
  tick();
  EXPECT_DOUBLE_EQ(ports.sound.musicVolume, 0.5);
  root().noSfx = 2;
  tick();
  EXPECT_EQ(ports.sound.bankVolumes["interface"], 0);
  EXPECT_EQ(ports.sound.bankVolumes["sfx"], 0);
}

TEST_F(Sound, LibrarySwapOneFrameAfterTheMainMenu) {
  core::GameRoot& g = start();
  // Looked up afresh on each call, as the swap puts another clip under the same name.
  auto level = [&] { return g.muzsfx->child("sfx"); };
  ASSERT_NE(level(), nullptr);
  EXPECT_EQ(level()->className(), "sfx_0");
  tickUntil([&] { return g.currentFrame() == r::kMainMenu; }, 300);
  EXPECT_EQ(level()->className(), "sfx_0") << "the host notes frame 20 on this tick";
  EXPECT_EQ(g.muzsfx->num("swapingOn"), 2);
  tick();
  ASSERT_NE(level(), nullptr);
  EXPECT_EQ(level()->className(), "sfx_1");
  EXPECT_FALSE(level()->visible());
  // Comparing the clip itself and not its class name also catches a reload of the same library.
  const rt::Clip* swapped = level();
  tick(3);
  EXPECT_EQ(level(), swapped) << "the same chapter keeps its library";
}

TEST_F(Sound, SplashWaitSilencesAndRewindMutesTheLevel) {
  core::GameRoot& g = start();
  // Set by hand so that a track is playing; otherwise the zeros below could hold without the
  // splash wait doing anything.
  g.music = 4;
  tick(2);
  EXPECT_EQ(ports.sound.musicTrack, 4);
  tickUntil([&] { return g.currentFrame() == r::kSplashWait; }, 30);
  EXPECT_EQ(g.music, 0);
  EXPECT_EQ(ports.sound.musicTrack, 0);
  EXPECT_EQ(g.muzsfx->child("muz")->currentFrame(), 1);
  storeProgress({5});
  runToMainMenu();
  runToGameplay();
  g.rewindSndOff = 2;
  tick();
  EXPECT_EQ(ports.sound.bankVolumes["sfx"], 0);
  EXPECT_EQ(ports.sound.bankVolumes["interface"], 1);
}

}  // namespace
}  // namespace qm::test
