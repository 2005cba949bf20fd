/*
 * Keeps music and sounds in step with the root's fields. On its tick the host first moves the
 * music clip to the track the root asks for, then hands the volumes down to its clips, then
 * replaces the level library if the chapter has changed. A library plays a sound when start is
 * called, whereas the music clip plays a track on entering that track's frame. The sound port may
 * be absent, so it is checked before each use.
 */
#include "core/sound_host.h"

#include "content/root_places.h"
#include "content/sound_banks.h"
#include "core/game_root.h"

namespace qm::core {

namespace r = content::root;

void SoundClip::frameScript(int frame) {
  if (frame == 1) stop();
}

void SoundClip::start(int sound) {
  rt::SoundPort* port = stage().ports().sound;
  // A library with an empty bank returns before the range check, so requests to it leave no trace
  // message.
  if (bank_.empty() || !port) return;
  if (sound < 1 || sound > totalFrames()) {
    stage().tracef("sound %d is not in %s", sound, className().c_str());
    return;
  }
  port->play(bank_, sound, volume());
}

void SoundClip::setVolume(double v) {
  // The host calls this on its tick, so the comparison limits port calls to real changes. The
  // initial -1 differs from any normal volume, which lets the first setting through, even 0.
  if (v == volume_) return;
  volume_ = v;
  if (rt::SoundPort* port = stage().ports().sound; port && !bank_.empty())
    port->setBankVolume(bank_, v);
}

void MusicClip::frameScript(int frame) {
  rt::SoundPort* port = stage().ports().sound;
  if (frame == 1 || frame % 2 == 1) stop();
  if (!port) return;
  if (frame == 1) port->playMusic(0, volume_ < 0 ? 1 : volume_);
  // An even frame starts track frame / 2, so frame 6 starts track 3. A volume still below 0 has
  // not been set yet and counts as full.
  if (frame % 2 == 0) port->playMusic(frame / 2, volume_ < 0 ? 1 : volume_);
}

void MusicClip::setVolume(double v) {
  if (v == volume_) return;
  volume_ = v;
  if (rt::SoundPort* port = stage().ports().sound) port->setMusicVolume(v);
}

rt::FieldRef SoundHost::field(std::string_view name) {
  static const rt::FieldTable<SoundHost> fields{{"swapingOn", &SoundHost::swapingOn},
                                                {"chapterMem", &SoundHost::chapterMem},
                                                {"muz_transform", &SoundHost::muz_transform},
                                                {"sfx_transform", &SoundHost::sfx_transform}};
  return fields.find(*this, name);
}

void SoundHost::frameScript(int frame) {
  if (frame != 1) return;
  setVisible(false);
  swapingOn = 1;
  chapterMem = 0;
  muz_transform = 1;
  sfx_transform = 1;
  startEveryFrame();
}

void SoundHost::everyFrame() {
  followMusic();
  applyVolumes();
  swapLibrary();
}

void SoundHost::followMusic() {
  MusicClip* muz = muz_.in(*this);
  if (!muz) return;
  const int m = rt::toInt(gameRoot(*this).music);
  if (m < 0 || m > content::sound::kLastTrack) return;  // no such track
  const int f = muz->currentFrame();
  // Both frames of a track count as already there. For m = 3 these are 6 and 7; without this test
  // the track would restart on each tick.
  if (f >= 2 * m && f <= 2 * m + 1) return;
  if (rt::SoundPort* port = stage().ports().sound) port->stopAll();
  // Playing on from the even frame starts the track there, and the odd frame after it stops the
  // clip.
  muz->gotoAndPlay(2 * m);
}

void SoundHost::applyVolumes() {
  GameRoot& root = gameRoot(*this);
  muz_transform = root.noMuz == 2 ? 0.0 : root.muzVolum.value();
  if (MusicClip* muz = muz_.in(*this)) muz->setVolume(muz_transform);
  sfx_transform = root.noSfx == 2 ? 0.0 : root.sfxVolum.value();
  if (SoundClip* inter = sfxInter_.in(*this)) inter->setVolume(sfx_transform);
  // This comes after the interface clip has its volume, so rewindSndOff mutes the level sounds and
  // leaves the interface audible.
  if (root.inScene(r::kScene2) && root.rewindSndOff == 2) sfx_transform = 0;
  if (SoundClip* level = sfx_.in(*this)) level->setVolume(sfx_transform);
}

void SoundHost::swapLibrary() {
  GameRoot& root = gameRoot(*this);
  if (swapingOn == 1) {
    if (root.currentFrame() >= r::kMainMenu) swapingOn = 2;  // the swap starts next frame
    return;
  }
  // chapterMem holds the chapter last handled, so the library is replaced once per change and not
  // on each tick.
  if (root.chapter == chapterMem) return;
  chapterMem = root.chapter.value();
  if (rt::Clip* old = child("sfx")) removeChild(old);
  // The old library is already gone here. In a chapter other than 1 no new one follows, and
  // playLevel then finds no clip and does nothing.
  if (root.chapter != 1) return;
  if (rt::ClipRef lib = stage().make("sfx_1")) {
    // The child link and the removal above both look the library up by this name, whatever its
    // class is called.
    lib->setName("sfx");
    addChild(lib);
    lib->setVisible(false);
  }
}

void SoundHost::playLevel(int frame) {
  if (SoundClip* level = sfx_.in(*this)) level->start(frame);
}

void SoundHost::playInterface(int frame) {
  if (SoundClip* inter = sfxInter_.in(*this)) inter->start(frame);
}

void SoundHost::appActive(bool active) {
  rt::SoundPort* port = stage().ports().sound;
  if (port) port->setGlobalVolume(active ? 1 : 0);
  if (active)
    if (rt::AppPort* app = stage().ports().app) app->keepAwake(true);
}

}  // namespace qm::core
