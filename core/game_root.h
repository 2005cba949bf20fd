#pragma once
// The game root: the outermost clip, alive for the whole run. It owns the shared fields, runs
// the places of the root timeline, switches screens, keeps the progress store, looks up texts
// and dispatches sounds. Every other clip reaches it through gameRoot(clip).
#include <cstdint>
#include <string>
#include <string_view>

#include "core/gameplay/gameplay_loop.h"
#include "core/gameplay/level_access.h"
#include "core/gameplay/object_record.h"
#include "core/gameplay/recording.h"
#include "core/root_fields.h"
#include "core/text_table.h"
#include "runtime/clip.h"
#include "runtime/ports.h"
#include "runtime/screen_fit.h"
#include "runtime/stage.h"

namespace qm::core {

// Scratch record, made empty on every main-menu frame.
struct AllVars {
  rt::Num ii, iii, firstTimeLoad, screamAce;
};

// Handler keys of the root.
inline constexpr std::string_view kGameplayHandler = "gameplay";
inline constexpr std::string_view kLoadingHandler = "loadingGameplay";

class GameRoot final : public rt::Clip, public rt::InputListener, public RootFields {
 public:
  GameRoot(rt::Stage& stage, const rt::ClassDef& def) : rt::Clip(stage, def) {}

  rt::FieldRef field(std::string_view name) override { return findField(name); }
  void frameScript(int frame) override;

  // Input. Presses and releases only set `pressed`; device keys act at once.
  void pointerPressed() override { pressed = kTrue; }
  void pointerReleased() override { pressed = kFalse; }
  void key(const rt::KeyEvent& e) override;
  // The application became active or went to the background.
  void appActive(bool active) override;

  // Where the root stands.
  bool inScene(std::string_view scene) const { return currentScene() == scene; }
  // From the kill banner's continue until the level is left: the rewind plays the kill back.
  bool rewindRuns() const;
  bool onScene1Frame(int frame) const;

  // Root timeline: jumps, frame rate, loading countdown, clearing the saved game.
  void gotoClear();
  void gotoMainMenu();
  void gotoSubMenu();
  void gotoLoadingGameplay();
  void gotoGameplay();
  void gotoCutscene(int n);
  void checkFPS();
  void clearGame();
  void loadingGameplay();

  // Screens, display quality, device keys.
  void changeMenu(int n);
  void checkQual();
  void backTakeOver(int k);  // 1 back, 2 menu, 3 search
  void quitGame();
  rt::Clip* holderHere() const;  // the screen holder of the place, or null

  // Progress store and settings.
  void loadGo();
  void saveGo();
  // A kill key of the progress record set to 2 (done), saved at once when it was not done.
  void markKillDone(std::string_view key);
  void clearChapter(int c);
  void resetTutos();
  void loadQual();
  void saveQual();
  void loadLangue();
  int getKillsTotal(int c = 0);
  void flushStore();

  // Texts: id, case (2 = upper), section 1..6, spread (0 = none).
  std::string tx(int id, int textCase = 1, int section = 1, int spread = 0);
  static int checkTxType(int language);
  void loadCSVResult();

  // Sound n with k variants on channel 1 (level) or 2 (interface).
  void sfxGo(int n, int k = 1, int channel = 1);
  // Sound n on the level channel, once a tick however many clips ask for it on that tick
  // (two clips shown in step that carry the same cue).
  void sfxOnce(int n);
  // Makes the developer tool once, as the bottom child; later calls do nothing.
  void addTestTool();

  // Opens one of the game's fixed web addresses; anything else is refused.
  void openLink(std::string_view address);

  // Records of the root.
  rt::StorePort* user = nullptr;
  rt::ScreenFit rd;
  TextTable loadedData;
  rt::RecordRef userVars;
  AllVars allVars;
  ObjectRecord ob;
  Recording rec;
  GameplayLoop loop;
  LevelLinks levelLinks;

  rt::SoundPort* sound() const { return stage().ports().sound; }
  rt::AppPort* app() const { return stage().ports().app; }

 private:
  void startUp();
  void splashWait();
  void mainMenuFrame();
  void chapterFrame();
  void loadingFrame();
  void cutsceneFrame();
  void setUpLevel();
  void resetLevelFields();
  void buildLevel();
  void chooseStartingScene();

  std::uint64_t onceTick_ = ~std::uint64_t(0);
  int onceSound_ = 0;
};

// The game root of the stage a clip lives on.
GameRoot& gameRoot(const rt::Clip& clip);

// The screen-fit record for a reported device size (one known report is corrected).
rt::ScreenFit buildRd(double devW, double devH);

}  // namespace qm::core
