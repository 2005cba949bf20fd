// The screens of the main-menu holder, and the clear-save screen of every holder.
#include <string>

#include "content/links.h"
#include "runtime/behaviour.h"
#include "ui/drift.h"
#include "ui/layout.h"
#include "ui/screen.h"
#include "ui/screens/screens.h"

namespace qm::ui {

namespace {

class MainMenu : public Screen {  // menuu_2
 public:
  using Screen::Screen;

 protected:
  void build() override {
    setButton("mc_1", 8, 22);
    setButton("mc_2", 9, 23);
    // The address goes into the button's record because the button itself opens the page.
    if (ButtonRecord* link = record("mc_2")) link->dalink = content::kCatalogueLink;
    setButton("mc_3", 9, 9);
    setButton("mc_4", 5);
    setButton("mc_5", 1);
    setButton("mc_6", 20, 225);
    if (rt::Clip* version = child("txx_1")) version->setText("txx", game().version);
    // Anchoring moves these children from where the timeline put them, so it belongs in build()
    // and not in poll().
    anchorChild("mc_4", Corner::TopRight);
    anchorChild("mc_5", Corner::TopRight);
    anchorChild("txx_1", Corner::BottomLeft);
    fitChild("bg", -75);
  }
  void poll() override {
    if (pressed("mc_1")) game().changeMenu(6);
    // The result is dropped, but the call is needed: it takes the press and sets the button back.
    pressed("mc_2");  // the button opened the page itself
    if (pressed("mc_3")) game().changeMenu(5);
    // Icon 3 stands for setting 1 and icon 4 for setting 2. The icon is written before the press
    // is read, so a flip shows on the next poll.
    setButton("mc_4", rt::toInt(game().noMuz) + 2);
    if (pressed("mc_4")) flipSetting(game().noMuz);
    if (pressed("mc_5")) game().changeMenu(3);
    if (pressed("mc_6")) game().quitGame();
    const int style = rt::toInt(game().txType);
    if (rt::Clip* logo = child("logo")) logoDrift_.step(*logo, kDriftMenuLogo, style);
    if (rt::Clip* chars = child("chars")) charsDrift_.step(*chars, kDriftMenuChars, style);
  }
  // Both drifts go with the screen, so a new visit starts them afresh.
  void dropRecord() override {
    logoDrift_.clear();
    charsDrift_.clear();
  }

 private:
  Drift logoDrift_, charsDrift_;
};

// The credits text as it stands in the table, one credit a line: its parts are joined by " - ".
std::string creditLines(std::string_view text) {
  // Each pass copies the part before the separator, adds a line break and cuts the part and its
  // three separator characters off the view. "A - B - C" gives A, B and C on three lines. Text
  // without a separator comes back unchanged, and empty text stays empty.
  std::string lines;
  for (std::size_t at = text.find(" - "); at != std::string_view::npos; at = text.find(" - ")) {
    lines.append(text.substr(0, at)).push_back('\n');
    text.remove_prefix(at + 3);
  }
  return lines.append(text);
}

class Credits : public Screen {  // menuu_5
 public:
  using Screen::Screen;

 protected:
  void build() override {
    setButton("mc_0", 7);
    if (rt::Clip* box = child("boxx")) {
      fillTitle(box->child("title_1"), 38);
      // The body skips fillTitle, since its text must go through creditLines first; the style is
      // the same.
      if (rt::Clip* body = box->child("title_2"))
        fillTextBox(*body, rt::toInt(game().txType), creditLines(game().tx(110, 2)));
    }
    anchorChild("mc_0", Corner::TopLeft);
    fitChild("bg", -75);
  }
  void poll() override {
    // The drift runs before the button is read, so the box still moves on the frame that leaves
    // for menu 2.
    if (rt::Clip* box = child("boxx")) drift_.step(*box, kDriftCredits, rt::toInt(game().txType));
    if (pressed("mc_0")) game().changeMenu(2);
  }
  void dropRecord() override { drift_.clear(); }

 private:
  Drift drift_;
};

class PlayPassThrough : public Screen {  // menuu_6: never seen
 public:
  using Screen::Screen;

 protected:
  void build() override {
    setButton("mc_0", 7);
    // The save is loaded before the root moves on to the sub-menu. All the work is done in
    // build(), which is why poll() is empty.
    game().loadGo();
    game().gotoSubMenu();
  }
  void poll() override {}
};

class ClearSave : public Screen {  // menuu_8
 public:
  using Screen::Screen;

 protected:
  void build() override {
    setButton("mc_0", 7);
    setButton("mc_1", 21, 13);
    setButton("mc_2", 20, 14);
    fillTitle("title_1", 34);
    fillTitle("title_2", 16);
    anchorChild("mc_0", Corner::TopLeft);
    // The background sits at bgY itself here, with none of the 75 upward shift that the main menu
    // and the credits use.
    fitChild("bg", 0);
  }
  void poll() override {
    if (pressed("mc_0")) game().changeMenu(3);
    if (pressed("mc_1")) game().clearGame();
    // "No" acts as the back button. mc_0 was already polled above, so menu 3 opens on the next
    // frame.
    if (pressed("mc_2")) press("mc_0");
  }
};

}  // namespace

// The screen classes are private to this source file; other code reaches them only through these
// factories.
rt::ClipFactory mainMenuScreen() {
  return rt::behaviour<MainMenu>();
}

rt::ClipFactory creditsScreen() {
  return rt::behaviour<Credits>();
}

rt::ClipFactory playPassThroughScreen() {
  return rt::behaviour<PlayPassThrough>();
}

rt::ClipFactory clearSaveScreen() {
  return rt::behaviour<ClearSave>();
}

}  // namespace qm::ui
