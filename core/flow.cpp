// The places of the root timeline and the jumps between them.
#include "content/root_places.h"
#include "core/game_root.h"
#include "core/progress.h"

namespace qm::core {

namespace r = content::root;

namespace {
constexpr int kSlowRate = 30, kFastRate = 40;
// loadingGameplay uses up 150 in 150 runs of its handler, and the run after that makes the jump.
constexpr int kLongLoad = 150, kShortLoad = 75;
constexpr int kLoadingSound = 764;
}  // namespace

void GameRoot::checkFPS() {
  // Both tests read the frame the root stands on at the call, so gotoClear, which runs before a
  // jump, sets the rate by the place being left; loadingFrame therefore calls this again on
  // arrival.
  const bool startUpFrames = inScene(r::kScene1) && currentFrame() <= r::kSplashWait;
  stage().setFrameRate(startUpFrames ? kSlowRate : kFastRate);
}

void GameRoot::gotoClear() {
  checkFPS();
  // gotoPlace still names the place being left, since the menu, chapter and loading frame scripts
  // change it only on arrival. Leaving place 4 must drop both the handler and the clips the loop
  // holds, or the loop would go on being called behind the next screen.
  if (gotoPlace == 4) {
    removeHandler(kGameplayHandler);
    loop.detach();
  }
}

void GameRoot::gotoMainMenu() {
  gotoClear();
  gotoAndStop(r::kMainMenu, r::kScene1);
}

void GameRoot::gotoSubMenu() {
  gotoClear();
  gotoAndStop(r::kChapterScreens, r::kScene1);
}

void GameRoot::gotoLoadingGameplay() {
  gotoClear();
  gotoAndStop(r::kLoading, r::kScene1);
}

void GameRoot::gotoGameplay() {
  gotoClear();
  gotoAndStop(1, r::kScene2);
}

void GameRoot::gotoCutscene(int n) {
  gotoClear();
  // Set before the jump because cutsceneFrame chooses the clip by it.
  cutscene = n;
  gotoAndStop(r::kCutscene, r::kScene3);
}

void GameRoot::clearGame() {
  if (user) {
    user->set("userVars", rt::StoreValue{});
    user->flush();
  }
  gotoMainMenu();
  gotoAndPlay(r::kSplashReplay, r::kScene1);  // the splash replays and resumes frame 19
}

void GameRoot::splashWait() {
  if (sound()) sound()->stopAll();
  if (rt::Clip* muz = muzsfx ? muzsfx->child("muz") : nullptr) muz->gotoAndStop(1);
  music = 0;
  stop();
}

void GameRoot::mainMenuFrame() {
  // Emptying allVars unsets firstTimeLoad, so the first loading screen after the main menu counts
  // from 150 and later ones from 75.
  allVars = {};
  userVars = freshProgress();
  stop();
  pausedd = 1;
  music = 3;
  muzVolum = 1;
  gotoPlace = 1;
  lvl = 1;
  chapter = 1;
  clothesLisa = 1;
  clothesPatrick = 1;
  faceLisa = 1;
  facePatrick = 1;
  faceKiller = 1;
  cutscene = 1;
  fromFailCombo = 1;
  fromFinishChapter = 1;
  loadLangue();
  loadQual();
}

void GameRoot::chapterFrame() {
  gotoPlace = 2;
  pausedd = 1;
  muzVolum = 1;
  music = 3;
  fromFailCombo = 1;
  stop();
}

void GameRoot::loadingFrame() {
  gotoPlace = 3;
  pausedd = 1;
  muzVolum = 0.15;
  if (sound()) sound()->stopAll();
  checkFPS();
  checkQual();
  // Started after stopAll, which would otherwise cut it off.
  sfxGo(kLoadingSound);
  loadingGameplay_timer = allVars.firstTimeLoad.isSet() ? kShortLoad : kLongLoad;
  allVars.firstTimeLoad = 2;
  if (rt::Clip* box = child("loadBoxx")) {
    for (const char* name : {"bg", "bg2"}) {
      if (rt::Clip* bg = box->child(name)) {
        // Either backdrop takes the screen-fit placement, 75 units higher: a bgY of 10 puts it at
        // -65.
        bg->setX(rd.bgX);
        bg->setY(rd.bgY - 75);
        bg->setScaleX(rd.bgScale);
        bg->setScaleY(rd.bgScale);
      }
    }
  }
  stop();
  addHandler(kLoadingHandler, [this] { loadingGameplay(); });
}

void GameRoot::loadingGameplay() {
  if (loadingGameplay_timer > 0) {
    loadingGameplay_timer = loadingGameplay_timer - 1;
    return;
  }
  // Removed before the jump, or the spent countdown would ask for gameplay again on later runs.
  removeHandler(kLoadingHandler);
  gotoGameplay();
}

void GameRoot::cutsceneFrame() {
  if (cutscene == 1) {
    cutsceneBoxx = stage().make("cutscene_1");
    if (cutsceneBoxx) cutsceneBoxx->setName("cutsceneBoxx");
  }
  if (!cutsceneBoxx) {  // no story cutscene in the library: go on to the level
    stage().trace("Scene 3: no cutscene_1 in the library, going on to the loading screen");
    gotoLoadingGameplay();
    return;
  }
  addChild(cutsceneBoxx);
}

}  // namespace qm::core
