#pragma once
// The sound host `muzsfx` and its clips: the music clip `muz`, the level library `sfx` and the
// interface sounds `sfxInter`. Sound n of a library is its frame n; a request starts a new
// instance of that sound each time.
#include <string_view>

#include "runtime/child_link.h"
#include "runtime/clip.h"

namespace qm::core {

// A library of sounds played through one bank of the sound port.
class SoundClip : public rt::Clip {
 public:
  SoundClip(rt::Stage& stage, const rt::ClassDef& def, std::string_view bank)
      : rt::Clip(stage, def), bank_(bank) {}
  void frameScript(int frame) override;  // stands still: sounds start by request only
  void start(int sound);
  // Volume of the bank; applies to the sounds already playing.
  void setVolume(double v);
  double volume() const { return volume_ < 0 ? 1 : volume_; }

 private:
  std::string_view bank_;  // empty: a library without sounds
  double volume_ = -1;     // not yet applied
};

// Track m starts on frame 2m and holds on 2m + 1; frame 1 is silence.
class MusicClip : public rt::Clip {
 public:
  using rt::Clip::Clip;
  void frameScript(int frame) override;
  void setVolume(double v);

 private:
  double volume_ = -1;
};

class SoundHost : public rt::Clip {
 public:
  using rt::Clip::Clip;
  void frameScript(int frame) override;
  rt::FieldRef field(std::string_view name) override;

  void playLevel(int frame);
  void playInterface(int frame);
  void appActive(bool active);

  rt::Num swapingOn, chapterMem, muz_transform, sfx_transform;

 protected:
  void everyFrame() override;

 private:
  void followMusic();
  void applyVolumes();
  void swapLibrary();

  // Its music, interface and level sounds, which every tick reaches.
  rt::ChildLinkAs<MusicClip> muz_{"muz"};
  rt::ChildLinkAs<SoundClip> sfxInter_{"sfxInter"}, sfx_{"sfx"};
};

}  // namespace qm::core
