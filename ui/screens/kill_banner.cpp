// The kill banner: open while a kill plays, with skip; after the scene's end it brings in its
// box, marks and greets a new kill, and offers continue, which starts the rewind.
#include <optional>

#include "core/gameplay/cue_operations.h"
#include "core/progress.h"
#include "runtime/behaviour.h"
#include "ui/screen.h"
#include "ui/screens/screens.h"

namespace qm::ui {

namespace {

constexpr int kBoxIn = 1, kMarkKill = 60;
constexpr int kPromptDone = 69, kPromptNew = 30;  // a new kill shows continue 30 frames later
constexpr int kBoxGreeting = 30;
constexpr double kOutOfSight = -800;
constexpr int kLosingScene = 12, kFinale = 21, kOwnTitleScene = 10;

struct BannerRecord {
  rt::Num stade = 1;  // 2 once the scene has ended (animDone writes it)
  rt::Num timer = 0;
  rt::Num promptBt = kPromptDone;
};

class KillBanner : public Screen {  // panell_5
 public:
  using Screen::Screen;

  rt::FieldRef field(std::string_view name) override {
    static const rt::FieldTable<BannerRecord> fields{{"stade", &BannerRecord::stade},
                                                     {"timer", &BannerRecord::timer},
                                                     {"promptBt", &BannerRecord::promptBt}};
    return aa_ ? fields.find(*aa_, name) : rt::FieldRef{};
  }

 protected:
  void build() override {
    aa_.emplace();
    setButton("mc_1", 8);
    if (rt::Clip* next = child("mc_1")) next->setVisible(false);
    setButton("mc_2", 20, 98);
    core::GameRoot& g = game();
    const int k = rt::nearest(1 + 9 * stage().random().r());
    fillTitle(textBox("txxBoxx_1"), g.chapter == 1 && g.animGo == kOwnTitleScene ? 95 : 80 + k);
    if (rt::Clip* greeting = textBox("txxBoxx_2")) {
      fillTitle(greeting, 50);
      greeting->setVisible(false);
    }
  }

  void poll() override {
    core::GameRoot& g = game();
    if (g.chapter == 1 && (g.anim == kLosingScene || g.anim == kFinale))
      if (rt::Clip* skip = child("mc_2")) skip->setX(kOutOfSight);
    if (aa_->stade == 2) result(g);
    if (pressed("mc_1")) {
      core::animCompleted(g);
      core::animFlush(g);
    }
    if (pressed("mc_2")) {
      core::animCompleted(g);
      g.gotoLoadingGameplay();
    }
  }

  void dropRecord() override { aa_.reset(); }

 private:
  rt::Clip* box() const { return child("boxx"); }
  rt::Clip* textBox(std::string_view name) const {
    rt::Clip* b = box();
    rt::Clip* inner = b ? b->child("boxx") : nullptr;
    return inner ? inner->child(name) : nullptr;
  }

  void result(core::GameRoot& g) {
    BannerRecord& v = *aa_;
    v.timer = v.timer + 1;
    if (v.timer == kBoxIn)
      if (rt::Clip* b = box()) b->gotoAndPlay(2);
    if (v.timer == kMarkKill) markNewKill(g);
    if (v.timer == v.promptBt) {
      if (rt::Clip* next = child("mc_1")) next->setVisible(true);
      if (rt::Clip* skip = child("mc_2")) skip->setVisible(false);
    }
  }

  // A kill not done before is marked, greeted, and its box plays the greeting.
  void markNewKill(core::GameRoot& g) {
    const std::string_view key = core::killKey(rt::toInt(g.chapter), rt::toInt(g.anim));
    if (key.empty() || !g.userVars || g.userVars->num(key) != 1) return;
    g.markKillDone(key);
    if (rt::Clip* greeting = textBox("txxBoxx_2")) greeting->setVisible(true);
    if (rt::Clip* b = box()) b->gotoAndPlay(kBoxGreeting);
    aa_->promptBt = aa_->promptBt + kPromptNew;
  }

  std::optional<BannerRecord> aa_;
};

}  // namespace

rt::ClipFactory killBannerScreen() {
  return rt::behaviour<KillBanner>();
}

}  // namespace qm::ui
