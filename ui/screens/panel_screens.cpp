// The panels of the in-game holder.
#include <string>

#include "content/links.h"
#include "runtime/behaviour.h"
#include "ui/screen.h"
#include "ui/screens/screens.h"

namespace qm::ui {

namespace {

// Runs the in-game panels. Each build() fills in the buttons and titles its panel uses, and all
// but the rewind overlay also set the shared pausedd: 1 for the heads-up panel, 2 for pause and
// failure. Each poll() then turns presses into menu changes on the game root, and the factories at
// the end hand the classes to the panels' class data.
class HeadsUp : public Screen {  // panell_1
 public:
  using Screen::Screen;

 protected:
  void build() override {
    setButton("mc_1", 31);
    if (ButtonRecord* link = record("mc_1")) link->dalink = content::kWalkthroughLink;
    setButton("mc_2", 23);
    const int kills = game().getKillsTotal();
    // The count is read only in build(), so 7 kills show as "7/20" until the panel is built again.
    if (rt::Clip* eyes = child("eyes")) eyes->setText("txx", std::to_string(kills) + "/20");
    game().pausedd = 1;
    for (const char* name : {"eyes", "mc_1", "mc_2", "bt_1"}) anchorChild(name, Corner::TopRight);
  }
  bool shows() override { return false; }
  void poll() override {
    core::GameRoot& root = game();
    pressed("mc_1");  // the button opened the page itself
    if (pressed("mc_2")) root.changeMenu(2);
    // Worked out afresh on each poll: act must be 1, and animation 31 of chapter 1 hides the panel
    // even then.
    setVisible(root.act == 1 && !(root.chapter == 1 && root.anim == 31));
  }
};

class Pause : public Screen {  // panell_2
 public:
  using Screen::Screen;

 protected:
  void build() override {
    setButton("mc_1", 8, 11);
    setButton("mc_2", 1, 1);
    setButton("mc_3", 7, 24);
    fillTitle("title_1", 35);
    game().pausedd = 2;
    fitChild("bg", -75);
  }
  void poll() override {
    if (pressed("mc_1")) game().changeMenu(1);
    if (pressed("mc_2")) game().changeMenu(3);
    if (pressed("mc_3")) game().gotoMainMenu();
  }
};

class Failure : public Screen {  // panell_6
 public:
  using Screen::Screen;

 protected:
  void build() override {
    fillTitle("title_1", game().fromFailCombo == 2 ? 105 : 109);
    setButton("mc_1", 8, 36);
    setButton("mc_2", 1, 24);
    game().music = 0;
    game().pausedd = 2;
    fitChild("bg", -75);
  }
  void poll() override {
    if (pressed("mc_1")) game().gotoLoadingGameplay();
    if (pressed("mc_2")) game().gotoSubMenu();
  }
};

class RewindOverlay : public Screen {  // panell_7
 public:
  using Screen::Screen;

 protected:
  void build() override {
    // Both layers are placed at y 0, hence 0 here where the 600-high backgrounds pass -75.
    fitChild("bg_1", 0);
    fitChild("bg_2", 0);
  }
  void poll() override {}
};

}  // namespace

rt::ClipFactory headsUpScreen() {
  return rt::behaviour<HeadsUp>();
}

rt::ClipFactory pauseScreen() {
  return rt::behaviour<Pause>();
}

rt::ClipFactory failureScreen() {
  return rt::behaviour<Failure>();
}

rt::ClipFactory rewindOverlayScreen() {
  return rt::behaviour<RewindOverlay>();
}

}  // namespace qm::ui
