/*
 * Runs a tutorial hint from its two frames: the first hides it, the second fills its texts, plays
 * its sound and stops. A Tap hint is then shown at once and does nothing more. The other kinds
 * start a step on every frame, which shows them, watches the close button and sends the holder
 * back to its empty frame.
 */
#include "ui/hints.h"

#include "core/game_root.h"
#include "core/progress.h"
#include "ui/button.h"
#include "ui/layout.h"

namespace qm::ui {

namespace {

constexpr int kHintSound = 454;
constexpr int kHintFrameBase = 10;

struct HintTexts {
  int first, second;
};

HintTexts textsOf(HintKind kind) {
  switch (kind) {
    case HintKind::Tap:
      return {46, 47};
    case HintKind::Hub:
      return {48, 49};
    case HintKind::Combo:
      return {45, 106};
  }
  return {0, 0};
}

}  // namespace

void Hint::frameScript(int frame) {
  if (frame == 1) {
    setVisible(false);
  } else if (frame == 2) {
    build();
  }
}

void Hint::build() {
  core::GameRoot& g = core::gameRoot(*this);
  const HintTexts t = textsOf(kind_);
  const int style = rt::toInt(g.txType);
  if (rt::Clip* box = child("boxx")) {
    if (rt::Clip* a = box->child("txxBoxx_1")) fillTextBox(*a, style, g.tx(t.first, 2));
    if (rt::Clip* b = box->child("txxBoxx_2")) fillTextBox(*b, style, g.tx(t.second, 2));
  }
  g.sfxGo(kHintSound, 1, 2);
  stop();
  if (kind_ == HintKind::Tap) {
    setVisible(true);
    return;
  }
  if (rt::Clip* close = child("mc_1")) {
    close->setNum("iconn", 20);
    if (kind_ == HintKind::Hub) close->setVisible(false);
  }
  startEveryFrame();
}

void Hint::everyFrame() {
  setVisible(true);
  core::GameRoot& g = core::gameRoot(*this);
  if (takePress(child("mc_1"))) {
    if (rt::Clip* holder = parent()) {
      // On holder frame 14 this asks for the key of hint 4. The frame must be read before
      // closeHolder moves the holder to frame 1, which would give -9. An empty key stores nothing,
      // but the hint still closes.
      const std::string_view key = core::tutoKey(holder->currentFrame() - kHintFrameBase);
      if (!key.empty() && g.userVars) g.userVars->set(key, 2);
    }
    closeHolder();
  }
  if (kind_ == HintKind::Combo && g.comboNb >= 2) closeHolder();
}

void Hint::closeHolder() {
  if (rt::Clip* holder = parent()) holder->gotoAndStop(1);
}

}  // namespace qm::ui
