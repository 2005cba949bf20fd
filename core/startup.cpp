// Start-up: the first frame of the root timeline.
#include "core/cue_bindings.h"
#include "core/game_root.h"
#include "core/sound_host.h"

namespace qm::core {

namespace {
constexpr int kStartFrameRate = 30;
}

void GameRoot::startUp() {
  rt::Stage& st = stage();
  st.setFrameRate(kStartFrameRate);
  if (app()) app()->setFullScreen(true);  // ends in the immersive mode
  st.setInputListener(this);              // device keys, and the pointer presses below
  cues::registerCueOps(st);
  version = "v 1.0.22";
  st_qual = 2;
  mobile = 2;
  noSfx = 1;
  noMuz = 1;
  sfxVolum = 1;
  muzVolum = 1;
  pausedd = 1;
  langue = 1;
  user = st.ports().store;
  if (user) user->open("Quillmoor");
  if (app()) app()->setQuality(rt::Quality::High);
  if (sound()) sound()->setGlobalVolume(1);
  music = 0;
  muzsfx = st.make("muzsfx");
  if (muzsfx) {
    muzsfx->setName("muzsfx");
    addChildAt(muzsfx, 0);
  }
  menuOn = 0;
  languageWhat_1 = "English";
  languageWhat_2 = "العربية";
  languageWhat_3 = "中国的";
  languageWhat_4 = "Deutsch";
  languageWhat_5 = "Español";
  languageWhat_6 = "Français";
  languageWhat_7 = "日本の";
  languageWhat_8 = "한국의";
  languageWhat_9 = "Portugues";
  languageWhat_10 = "Pусский";  // a Latin P, then Cyrillic
  txType = 1;
  loadCSV = "texts";
  loadCSVResult();
  pressed = kFalse;
  rd = app() ? buildRd(app()->deviceWidth(), app()->deviceHeight()) : buildRd(0, 0);
}

}  // namespace qm::core
