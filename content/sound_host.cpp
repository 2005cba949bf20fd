// The sound host and its clips: hidden, no art.
#include "content/art_kit.h"
#include "content/class_groups.h"
#include "content/sound_banks.h"

namespace qm::content {

void addSoundHost(rt::ClassLibrary& lib) {
  lib.add(makeClass("muzsfx", 1, {},
                    {place("muz", "muz", 0, 0), place("sfx", "sfx_0", 0, 0),
                     place("sfxInter", "sfxInter", 0, 0)}));
  lib.add(makeClass("muz", sound::kMusicFrames));
  lib.add(makeClass("sfx_0", 1));  // stands in until the chapter's library replaces it
  lib.add(makeClass("sfx_1", sound::kBankFrames));
  lib.add(makeClass("sfxInter", sound::kBankFrames));
}

}  // namespace qm::content
