#include "ui/register.h"

#include <memory>

#include "content/classes.h"
#include "ui/button.h"
#include "ui/hints.h"
#include "ui/hit_area.h"
#include "ui/holders.h"
#include "ui/intro_clips.h"
#include "ui/screens/screens.h"
#include "ui/small_clips.h"

namespace qm::ui {

namespace {

template <class T>
void set(rt::ClassLibrary& lib, std::string_view name) {
  content::setBehaviour(lib, name, [](rt::Stage& s, const rt::ClassDef& d) -> rt::ClipRef {
    return s.makeClip<T>(d);
  });
}

void setButton(rt::ClassLibrary& lib, std::string_view name, ButtonKind kind) {
  content::setBehaviour(lib, name, [kind](rt::Stage& s, const rt::ClassDef& d) -> rt::ClipRef {
    return s.makeClip<Button>(d, kind);
  });
}

void setHint(rt::ClassLibrary& lib, std::string_view name, HintKind kind) {
  content::setBehaviour(lib, name, [kind](rt::Stage& s, const rt::ClassDef& d) -> rt::ClipRef {
    return s.makeClip<Hint>(d, kind);
  });
}

void addSmallClips(rt::ClassLibrary& lib) {
  setHint(lib, "tuto_1_112", HintKind::Tap);
  setHint(lib, "tuto_2_113", HintKind::Hub);
  setHint(lib, "tuto_4_115", HintKind::Combo);
  set<TimeCaption>(lib, "Symbol110_40");
  set<Jitter>(lib, "Symbol332_1336");
  set<Spinner>(lib, "CercleSpin1_20");
  set<Cover>(lib, "cover");
  set<FailureTrigger>(lib, "Symbol378_1344");
  set<CrossPromo>(lib, "Symbol514_118");
}

}  // namespace

void registerClasses(rt::ClassLibrary& lib) {
  content::addUiClasses(lib);
  set<HitArea>(lib, "hitArea");
  set<IconHolder>(lib, "iconHolder");
  setButton(lib, "ButtonMc_1_170", ButtonKind::LabelIcon);
  setButton(lib, "ButtonMc_2_99", ButtonKind::Icon);
  setButton(lib, "ButtonMc_4_1302", ButtonKind::CheckBox);
  setButton(lib, "Symbol17_1364", ButtonKind::ChapterCard);
  set<MainMenuHolder>(lib, "Menuu_14");
  set<ChapterHolder>(lib, "SubMenuu_15");
  set<PanelHolder>(lib, "Panell_110");
  addMenuScreens(lib);
  addChapterScreens(lib);
  addPanelScreens(lib);
  set<Splash>(lib, "Tollbrook_SplashScreen_Mc_11_3");
  set<Branding>(lib, "Gnarlwood_1_1324");
  set<LoadingScreen>(lib, "loading");
  set<Pointer>(lib, "cursorMc");
  addSmallClips(lib);
}

}  // namespace qm::ui
