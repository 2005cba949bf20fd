// The screens of the chapter holder.
#include <string>

#include "runtime/behaviour.h"
#include "ui/drift.h"
#include "ui/screen.h"
#include "ui/screens/screens.h"

namespace qm::ui {

namespace {

constexpr int kChapterKills = 20;

class ChapterSelect : public Screen {  // submenuu_2: picks chapter 1 at once, never shown
 public:
  using Screen::Screen;

 protected:
  // The press waits in the button record until the first poll, which then opens menu 6.
  void build() override { press("mc_1"); }
  bool shows() override { return false; }
  void poll() override {
    auto* card = childAs<Button>("mc_1");
    // The empty label marks a card not yet filled, so the text, picture and kill count are written
    // once and not on every poll.
    if (card && card->aa() && card->aa()->txx.empty()) {
      card->aa()->txx = game().tx(41);
      if (rt::Clip* art = card->child("boxx")) art->gotoAndStop(1);
      if (rt::Clip* eyes = card->child("eyes"))
        eyes->setText(
            "txx", std::to_string(game().getKillsTotal(1)) + "/" + std::to_string(kChapterKills));
    }
    if (pressed("mc_1")) {
      game().chapter = 1;
      game().changeMenu(6);
    }
  }
};

class ChapterStart : public Screen {  // submenuu_6
 public:
  using Screen::Screen;

 protected:
  void build() override {
    // The count is read once per build and steers both the skip below and the choice in poll().
    totKills_ = game().getKillsTotal(rt::toInt(game().chapter));
    setButton("mc_0", 7);
    setButton("mc_1", 21, 11);
    setButton("mc_2", 20, 36);
    fillTitle("title_1", 121);
    fillTitle("title_2", 122);
    if (totKills_ <= 0) press("mc_1");  // first visit: straight on to the story
    anchorChild("mc_0", Corner::TopLeft);
    fitChild("bg", -75);
  }
  // While a press waits on mc_1 the screen is not brought into view. On a first visit build() has
  // already pressed it, and the hook asks shows() before poll() takes the press, so the screen
  // does not flash up.
  bool shows() override {
    const ButtonRecord* start = record("mc_1");
    return !(start && start->act == 2);
  }
  void poll() override {
    core::GameRoot& root = game();
    if (pressed("mc_0")) root.gotoMainMenu();
    if (pressed("mc_1")) {
      root.resetTutos();
      // With at least one kill on build, play goes straight to the level; with none, the chapter's
      // cutscene comes first.
      if (totKills_ >= 1)
        root.gotoLoadingGameplay();
      else
        root.gotoCutscene(rt::toInt(root.chapter));
    }
    if (pressed("mc_2")) {
      root.clearChapter(rt::toInt(root.chapter));
      // mc_1 was already polled above, so this press is taken on the next frame. totKills_ keeps
      // its value from build, so a chapter cleared here restarts in gameplay and not with the
      // cutscene.
      press("mc_1");
    }
  }

 private:
  int totKills_ = 0;
};

class ChapterComplete : public Screen {  // submenuu_5
 public:
  using Screen::Screen;

 protected:
  void build() override {
    rt::Clip* chap = child("boxxChap");
    if (rt::Clip* box = chap ? chap->child("boxx") : nullptr) {
      // The box has a frame for each chapter; it goes there before its titles are looked up and
      // filled.
      box->gotoAndStop(rt::toInt(game().chapter));
      fillTitle(box->child("title_1"), 107);
      fillTitle(box->child("title_2"), 108);
    }
    setButton("mc_1", 20);
    game().music = 5;
  }
  void poll() override {
    // Continue returns to menu 2 of this holder, ChapterSelect, which passes on to ChapterStart by
    // itself.
    if (pressed("mc_1")) game().changeMenu(2);
    if (rt::Clip* chap = child("boxxChap"))
      drift_.step(*chap, kDriftChapterDone, rt::toInt(game().txType));
  }
  // Dropped with the screen, so the next visit does not go on from an old drift.
  void dropRecord() override { drift_.clear(); }

 private:
  Drift drift_;
};

}  // namespace

rt::ClipFactory chapterSelectScreen() {
  return rt::behaviour<ChapterSelect>();
}

rt::ClipFactory chapterCompleteScreen() {
  return rt::behaviour<ChapterComplete>();
}

rt::ClipFactory chapterStartScreen() {
  return rt::behaviour<ChapterStart>();
}

}  // namespace qm::ui
