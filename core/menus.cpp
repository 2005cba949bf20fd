// Screen switching, the display quality and the device keys.
#include "content/root_places.h"
#include "core/game_root.h"
#include "core/menu_table.h"

namespace qm::core {

namespace r = content::root;

namespace {

constexpr int kFailureMenu = 6;

// The setting is turned into an integer first; both 0 and 3 mean low, and a value outside 0 to 3
// falls back to high.
rt::Quality qualityOf(double stQual) {
  switch (rt::toInt(stQual)) {
    case 1:
      return rt::Quality::High;
    case 2:
      return rt::Quality::Medium;
    case 0:
    case 3:
      return rt::Quality::Low;
    default:
      return rt::Quality::High;
  }
}

// Returns the slot rather than the clip, so that changeMenu can put a new screen into it. Callers
// check both the pointer and the reference it points to, as either may be null.
rt::ClipRef* currentScreen(rt::Clip& holder) {
  return holder.field("boxx").clip();
}

}  // namespace

rt::Clip* GameRoot::holderHere() const {
  if (onScene1Frame(r::kMainMenu)) return child("menuu");
  if (onScene1Frame(r::kChapterScreens)) return child("submenuu");
  if (inScene(r::kScene2)) {
    rt::Clip* layer = child("interr");
    return layer ? layer->child("panell") : nullptr;
  }
  return nullptr;
}

bool GameRoot::rewindRuns() const {
  return inScene(r::kScene2) && (rewindTimer > 0 || rewindSndOff == 2);
}

void GameRoot::changeMenu(int n) {
  if (n == kFailureMenu && rewindRuns()) return;  // no failure panel over the rewind
  // Set before checkQual, which reads menuOn to tell whether the options screen, 3, is opening. It
  // stays set even if no screen can be opened below.
  menuOn = n;
  checkQual();
  rt::Clip* holder = holderHere();
  if (!holder) return;
  const Holder kind = onScene1Frame(r::kMainMenu)         ? Holder::MainMenu
                      : onScene1Frame(r::kChapterScreens) ? Holder::Chapter
                                                          : Holder::Panel;
  const std::string_view cls = screenClass(kind, n);
  // The holder keeps its frame and its current screen when the table has no entry.
  if (cls.empty()) {
    stage().tracef("changeMenu: no screen %d in %s", n, holder->name().c_str());
    return;
  }
  // Holds a reference so that the holder outlives its own frame script, which runs during the
  // jump.
  const rt::ClipRef keep = holder->shared_from_this();
  holder->gotoAndStop(n);  // its own script may open a screen first
  // Looked up after the jump, because the script may have changed the slot. The old screen is
  // removed only if it is still a child of this holder.
  rt::ClipRef* boxx = currentScreen(*holder);
  if (!boxx) return;
  if (*boxx && (*boxx)->parent() == holder) holder->removeChild(boxx->get());
  *boxx = stage().make(cls);
  if (!*boxx) return;
  (*boxx)->setName("boxx");  // reachable as <holder>.boxx
  holder->addChild(*boxx);
}

// The player's setting applies in the level and on menu 3; other screens run at high quality.
void GameRoot::checkQual() {
  const bool followSetting = inScene(r::kScene2) || menuOn == 3;
  if (app()) app()->setQuality(followSetting ? qualityOf(st_qual) : rt::Quality::High);
}

void GameRoot::backTakeOver(int k) {
  rt::Clip* holder = holderHere();
  if (k == 1) {
    if (onScene1Frame(r::kMainMenu) && holder) {
      // On the first two frames of the main menu there is no screen to go back from, so the game
      // quits.
      if (holder->currentFrame() <= 2) return quitGame();
      rt::ClipRef* screen = currentScreen(*holder);
      rt::Clip* back = screen && *screen ? (*screen)->child("mc_0") : nullptr;
      if (back) back->setNum("act", kTrue);  // handled like a tap on the back button
    } else if (inScene(r::kScene2) && holder && pausedd != 1 && holder->currentFrame() == 2) {
      pausedd = 1;  // `act` stays as it was
      changeMenu(1);
    }
  } else if (k == 2) {
    // Unlike key 1, this key goes straight to menu 2 without using the screen's own back button.
    if (onScene1Frame(r::kMainMenu) && holder && holder->currentFrame() > 2) {
      changeMenu(2);
    } else if (onScene1Frame(r::kChapterScreens)) {
      gotoMainMenu();
    } else if (inScene(r::kScene2) && holder) {
      const int shown = holder->currentFrame();  // HUD, pause, options or clear-save only
      if (shown != 1 && shown != 2 && shown != 3 && shown != 8) return;
      // Toggles between two states: pausedd 1 becomes 2 with panel 2, and anything else becomes 1
      // with panel 1, so options or clear-save closes straight to panel 1.
      if (pausedd == 1) {
        pausedd = 2;
        changeMenu(2);
      } else {
        pausedd = 1;
        changeMenu(1);
      }
    }
  }
}

void GameRoot::quitGame() {
  // Flushed before the quit request, while the app is still running.
  flushStore();
  if (app()) app()->quit();
}

}  // namespace qm::core
