// The sound host and its clips: hidden, no art.
#include "content/art_kit.h"
#include "content/sound_banks.h"
#include "core/core_classes.h"
#include "core/sound_host.h"
#include "runtime/behaviour.h"

namespace qm::core {

using namespace kit;
namespace sound = content::sound;

// Registers the host with its three children, whose instance names must match the child links in
// SoundHost. The level child starts as class sfx_0 under the name sfx, which swapLibrary later
// reuses for sfx_1.
void addSoundHost(rt::ClassLibrary& lib) {
  rt::ClassDef host = makeClass("muzsfx", 1, {},
                                {place("muz", "muz", At(0, 0)), place("sfx", "sfx_0", At(0, 0)),
                                 place("sfxInter", "sfxInter", At(0, 0))});
  host.make = rt::behaviour<SoundHost>();
  lib.add(std::move(host));
  rt::ClassDef music = makeClass("muz", sound::kMusicFrames);
  music.make = rt::behaviour<MusicClip>();
  lib.add(std::move(music));
  // The frame count doubles as the highest sound number that SoundClip::start accepts. The clip
  // keeps a view of the bank name, so the name's characters must outlive it.
  auto bank = [&lib](const char* name, int frames, std::string_view soundBank) {
    rt::ClassDef d = makeClass(name, frames);
    d.make = rt::behaviour<SoundClip>(soundBank);
    lib.add(std::move(d));
  };
  bank("sfx_0", 1, {});  // stands in until the chapter's library replaces it
  bank("sfx_1", sound::kBankFrames, sound::kLevelBank);
  bank("sfxInter", sound::kBankFrames, sound::kInterfaceBank);
}

}  // namespace qm::core
