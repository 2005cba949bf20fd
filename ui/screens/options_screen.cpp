// The options screen of every holder: music and sound switches, the stored quality, the way to
// the clear-save confirmation, the full-screen check box and the developer gesture.
#include <variant>

#include "runtime/behaviour.h"
#include "ui/dev_gesture.h"
#include "ui/screen.h"
#include "ui/screens/screens.h"

namespace qm::ui {

namespace {

// The store holds a progress record (clearing the saved game empties the entry).
bool progressStored(core::GameRoot& g) {
  if (!g.user) return false;
  const rt::StoreValue v = g.user->get("userVars");
  const rt::RecordRef* r = std::get_if<rt::RecordRef>(&v);
  return r && *r;
}

class Options : public Screen {  // menuu_3
 public:
  using Screen::Screen;

 protected:
  void build() override {
    setButton("mc_0", 7);
    setButton("mc_1", 3);
    setButton("mc_2", 5);
    setButton("mc_3", 26);
    setButton("mc_4", 25);
    setButton("mc_5", 24);
    setButton("mc_6", 21, 34);
    if (ButtonRecord* clear = record("mc_6"); clear && !progressStored(game())) clear->blocked = 2;
    if (ButtonRecord* box = record("mc_7")) {
      box->txx = game().tx(224);
      box->checked = shown_ = fullScreenShown();
    }
    showChosen();
    fillTitle("title_1", 2);
    fillTitle("title_2", 3);
    fillTitle("title_3", 33);
    fillTitle("title_4", 223);
    anchorChild("mc_0", Corner::TopLeft);
    fitChild("bg", -75);
  }

  void poll() override {
    core::GameRoot& g = game();
    if (pressed("mc_0")) g.changeMenu(2);
    setButton("mc_1", rt::toInt(g.noMuz) + 2);
    if (pressed("mc_1")) flipSetting(g.noMuz);
    setButton("mc_2", rt::toInt(g.noSfx) + 4);
    if (pressed("mc_2")) flipSetting(g.noSfx);
    showChosen();
    quality();
    if (pressed("mc_6")) g.changeMenu(8);
    if (pressed("mc_7")) fullScreen();
    followDisplay();
    if (gesture_.step(g.pressed == 2, stage().pointer().pos)) g.addTestTool();
  }

  void dropRecord() override { gesture_ = {}; }

 private:
  // mc_3, mc_4, mc_5: high, medium, low; stored, then the screen is rebuilt to apply it.
  void quality() {
    constexpr const char* kButtons[] = {"mc_3", "mc_4", "mc_5"};
    for (int q = 1; q <= 3; ++q) {
      if (!pressed(kButtons[q - 1])) continue;
      game().st_qual = q;
      game().saveQual();
      game().changeMenu(3);
    }
  }

  // The switches that are on and the quality in force show lit.
  void showChosen() {
    const core::GameRoot& g = game();
    const bool lit[] = {g.noMuz == 1, g.noSfx == 1, g.st_qual == 1, g.st_qual == 2, g.st_qual == 3};
    constexpr const char* kButtons[] = {"mc_1", "mc_2", "mc_3", "mc_4", "mc_5"};
    for (int i = 0; i < 5; ++i)
      if (ButtonRecord* r = record(kButtons[i])) r->checked = {lit[i], true};
  }

  // The box and the display go together: the box shows the display's mode (start-up puts it
  // in full screen), and a press flips both. Without a display, the flag alone (unset is off).
  rt::OptFlag fullScreenShown() {
    core::GameRoot& g = game();
    if (const rt::AppPort* app = g.app()) return {app->fullScreen(), true};
    return g.fullScreenOn;
  }
  // The display switched by other means (the desktop's F11): the box follows.
  void followDisplay() {
    const rt::OptFlag now = fullScreenShown();
    if (now.set == shown_.set && now.value == shown_.value) return;
    shown_ = now;
    if (ButtonRecord* box = record("mc_7")) box->checked = now;
  }
  void fullScreen() {
    core::GameRoot& g = game();
    const rt::OptFlag shown = fullScreenShown();
    const bool on = !(shown.set && shown.value);
    g.fullScreenOn = {on, true};
    if (rt::AppPort* app = g.app()) app->setFullScreen(on);
    shown_ = fullScreenShown();
    if (ButtonRecord* box = record("mc_7")) box->checked = shown_;
  }

  DevGesture gesture_;
  rt::OptFlag shown_;  // the display's mode the box last showed
};

}  // namespace

rt::ClipFactory optionsScreen() {
  return rt::behaviour<Options>();
}

}  // namespace qm::ui
