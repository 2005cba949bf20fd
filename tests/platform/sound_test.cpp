// Placeholder sounds and the mixer port: distinct voices, silence without a device.
#include "platform/sdl/sound.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "platform/sdl/synth.h"

namespace qm::test {
namespace {

TEST(Synth, EverySoundNumberOfEachBankHasItsOwnAudibleVoice) {
  std::vector<sdl::Voice> seen;
  for (int set = 0; set < sdl::kVoiceSets; ++set)
    for (int n = 1; n <= sdl::kMaxSound; ++n) {
      // Voices are compared as descriptions, without making any samples, which keeps it cheap to
      // go through every number of every set.
      const sdl::Voice v = sdl::voiceOf(n, set);
      EXPECT_EQ(std::count(seen.begin(), seen.end(), v), 0) << "set " << set << " sound " << n;
      seen.push_back(v);
    }
  // Two different voices could still come out as the same samples, so a few numbers are
  // synthesised in full; a set keeps equal ones once, and seven entries mean all seven differ.
  std::set<std::vector<std::int16_t>> distinct;
  for (int n : {1, 2, 33, 128, 513, 764, 1023}) {
    const auto pcm = sdl::synthSound(n);
    ASSERT_FALSE(pcm.empty());
    // The peak is measured against a 16-bit maximum of 32767, so 3000 is a bit under a tenth of
    // full level.
    EXPECT_GT(*std::max_element(pcm.begin(), pcm.end()), 3000) << n;
    distinct.insert(pcm);
  }
  EXPECT_EQ(distinct.size(), 7u);
  const auto bell = sdl::synthSound(5, 1);
  EXPECT_NE(sdl::synthSound(5, 0), bell);
  EXPECT_GT(*std::max_element(bell.begin(), bell.end()), 3000);
  for (int m : {1, 3, 25, sdl::kMaxTrack}) EXPECT_GT(sdl::synthMusic(m).size(), 22050u) << m;
}

TEST(SdlSound, WithTheDummyDriverEveryCallWorks) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  // SDL reads the driver's name from the environment when audio is opened, so the variable has to
  // be set before this object is made.
  sdl::SdlSound sound(nullptr);
  EXPECT_TRUE(sound.audible());
  for (int i = 0; i < 40; ++i)
    sound.play("sfx", 48, 1);     // more than the channels: oldest gives way
  sound.play("interface", 0, 1);  // out of range: ignored
  sound.setBankVolume("sfx", 0.5);
  sound.playMusic(3, 0.15);
  EXPECT_EQ(sound.musicTrack(), 3);
  sound.playMusic(3, 1);  // the same track keeps playing
  EXPECT_EQ(sound.musicTrack(), 3);
  sound.setGlobalVolume(0);
  sound.stopAll();
  EXPECT_EQ(sound.musicTrack(), 0);
  // After stopAll the track is 0, and a number the port has no track for must leave it there.
  sound.playMusic(99, 1);
  EXPECT_EQ(sound.musicTrack(), 0);
}

TEST(SdlSound, VoicesAreMadeOnFirstPlayOnePerBankAndNumber) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  sdl::SdlSound sound(nullptr);
  ASSERT_TRUE(sound.audible());
  EXPECT_EQ(sound.madeSound("sfx", 5), nullptr) << "nothing is made before it is played";
  EXPECT_EQ(sound.madeTrack(3), nullptr);
  sound.play("sfx", 5, 1);
  // The pointer is used again after the interface sound is made, so making one sound must not move
  // another.
  const auto* level = sound.madeSound("sfx", 5);
  ASSERT_NE(level, nullptr) << "made for its first play";
  EXPECT_EQ(*level, sdl::synthSound(5, 0));
  EXPECT_EQ(sound.madeSound("interface", 5), nullptr);
  sound.play("interface", 5, 1);
  const auto* ui = sound.madeSound("interface", 5);
  ASSERT_NE(ui, nullptr);
  EXPECT_NE(*ui, *level) << "interface sound 5 is not level sound 5";
  sound.playMusic(3, 1);
  ASSERT_NE(sound.madeTrack(3), nullptr) << "a track asked for first is made on the spot";
  EXPECT_EQ(sound.madeTrack(4), nullptr);
}

TEST(SdlSound, TheWorkerMakesEveryTrackAndPlayingMeanwhileIsSafe) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  sdl::SdlSound sound(nullptr);
  ASSERT_TRUE(sound.audible());
  sound.prepareInBackground();
  // Going down from the last track asks for ones the worker has probably not reached. Each must be
  // ready when playMusic returns, and comparing all the samples would show a track handed out half
  // made.
  for (int m = sdl::kMaxTrack; m >= 1; --m) {  // against the worker's order
    sound.playMusic(m, 1);
    ASSERT_NE(sound.madeTrack(m), nullptr) << m;
    EXPECT_EQ(*sound.madeTrack(m), sdl::synthMusic(m)) << m;
  }
}

TEST(SdlSound, NoAudioDeviceIsSilenceNotAnError) {
  ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  // The driver is chosen during construction, so the variable can go back to the dummy at once and
  // tests run later in this process are not left without a device.
  sdl::SdlSound sound(nullptr);
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  EXPECT_FALSE(sound.audible());
  sound.play("sfx", 1, 1);
  sound.playMusic(2, 1);
  sound.setGlobalVolume(1);
  sound.stopAll();
  EXPECT_EQ(sound.musicTrack(), 0);
}

}  // namespace
}  // namespace qm::test
