/*
 * Connects the root clip to its surroundings: timeline frames are turned into the place scripts,
 * device keys into backTakeOver codes, and link requests pass a check before they reach the
 * platform. Other clips get the root through gameRoot, which finds it by way of their stage.
 */
#include "core/game_root.h"

#include <cstdlib>
#include <typeinfo>

#include "content/links.h"
#include "content/root_places.h"
#include "core/dev_tool.h"

namespace qm::core {

namespace r = content::root;

GameRoot& gameRoot(const rt::Clip& clip) {
  rt::Clip* root = clip.stage().root();
  // Every clip of the game lives under the game root (a final class).
  if (!root || typeid(*root) != typeid(GameRoot)) std::abort();
  // The exact type test above makes this cast valid; the class is final, so no subclass is turned
  // away.
  return *static_cast<GameRoot*>(root);
}

void GameRoot::frameScript(int frame) {
  switch (frame) {
    case r::kStartUp:
      return startUp();
    case r::kSplashWait:
      return splashWait();
    case r::kMainMenu:
      return mainMenuFrame();
    case r::kChapterScreens:
      return chapterFrame();
    case r::kLoading:
      return loadingFrame();
    case r::kScene2First:
      return setUpLevel();
    // Scene frames count from 1, hence the - 1: frame 5 of a scene starting at 100 is timeline
    // frame 104.
    case r::kScene3First + r::kCutscene - 1:
      return cutsceneFrame();
    case r::kScene3First + r::kCutsceneFallback - 1:
      return gotoMainMenu();
    default:
      return;
  }
}

bool GameRoot::onScene1Frame(int frame) const {
  return inScene(r::kScene1) && currentFrame() == frame;
}

void GameRoot::key(const rt::KeyEvent& e) {
  // The developer tool sees the key first but does not consume it; the switch below still acts.
  if (auto* tool = dynamic_cast<DevTool*>(TestToolMc.get())) tool->keyDown(e);
  switch (e.key) {
    case rt::Key::Back:
      return backTakeOver(1);
    case rt::Key::Menu:
      return backTakeOver(2);
    case rt::Key::Search:
      return backTakeOver(3);
    default:
      return;
  }
}

void GameRoot::openLink(std::string_view address) {
  if (!content::isGameLink(address)) {
    // A string_view need not end in a null character, so its length goes to the format.
    stage().tracef("link refused: %.*s", static_cast<int>(address.size()), address.data());
    return;
  }
  if (rt::LinkPort* links = stage().ports().links) links->open(address);
}

void GameRoot::addTestTool() {
  if (TestToolMc) return;
  TestToolMc = stage().make("TestToolMc");
  if (TestToolMc) addChildAt(TestToolMc, 0);
}

rt::ScreenFit buildRd(double devW, double devH) {
  // Only this exact pair is replaced; 1080 by 456 passes through unchanged.
  if (devW == 456 && devH == 1080) {  // a device that reports its portrait size
    devW = 962;
    devH = 456;
  }
  return rt::computeScreenFit(devW, devH);
}

}  // namespace qm::core
