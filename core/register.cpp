#include "core/register.h"

#include <memory>
#include <string>

#include "content/classes.h"
#include "content/level/interface_clips.h"
#include "content/level/level_classes.h"
#include "content/level/walk_off_clips.h"
#include "content/sound_banks.h"
#include "core/dev_tool.h"
#include "core/game_root.h"
#include "core/gameplay/scene_container.h"
#include "core/sound_host.h"

namespace qm::core {

namespace {

template <class T>
rt::ClipFactory factory() {
  return [](rt::Stage& s, const rt::ClassDef& d) -> rt::ClipRef { return s.makeClip<T>(d); };
}

rt::ClipFactory soundBank(std::string_view bank) {
  return [bank](rt::Stage& s, const rt::ClassDef& d) -> rt::ClipRef {
    return s.makeClip<SoundClip>(d, bank);
  };
}

}  // namespace

void registerClasses(rt::ClassLibrary& lib) {
  content::addCoreClasses(lib);
  content::addLevelClasses(lib);
  content::addLevelInterface(lib);
  content::addWalkOffClips(lib);
  SceneContainer::addClass(lib);
  content::setBehaviour(lib, "TestToolMc", factory<TestTool>());
  for (int n = 1; n <= TestTool::kPathBoxes; ++n)
    content::setBehaviour(lib, "devBox_" + std::to_string(n), testToolPart(n));
  content::setBehaviour(lib, "devBox_var", testToolPart(0));
  content::setBehaviour(lib, "devButton_clear", testToolPart(-1));
  content::setBehaviour(lib, "devButton_write", testToolPart(-2));
  content::setBehaviour(lib, "gameRoot", factory<GameRoot>());
  content::setBehaviour(lib, "muzsfx", factory<SoundHost>());
  content::setBehaviour(lib, "muz", factory<MusicClip>());
  content::setBehaviour(lib, "sfx_0", soundBank({}));
  content::setBehaviour(lib, "sfx_1", soundBank(content::sound::kLevelBank));
  content::setBehaviour(lib, "sfxInter", soundBank(content::sound::kInterfaceBank));
}

}  // namespace qm::core
