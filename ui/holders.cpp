/*
 * Each holder waits for its script frame, asks the game root to open the first screen of its place
 * and stops; other frames do nothing.
 */
#include "ui/holders.h"

#include "core/game_root.h"

namespace qm::ui {

rt::FieldRef ScreenHolder::field(std::string_view name) {
  static const rt::FieldTable<ScreenHolder> fields{{"boxx", &ScreenHolder::boxx}};
  return fields.find(*this, name);
}

void MainMenuHolder::frameScript(int frame) {
  if (frame != 2) return;
  core::gameRoot(*this).changeMenu(2);
  stop();
}

void ChapterHolder::frameScript(int frame) {
  if (frame != 2) return;
  core::GameRoot& root = core::gameRoot(*this);
  if (root.fromFinishChapter == 2) {
    // The flag is used up here, so the next entry opens screen 2 unless it has been set to 2
    // again.
    root.fromFinishChapter = 1;
    root.changeMenu(5);
  } else {
    root.changeMenu(2);
  }
  stop();
}

void PanelHolder::frameScript(int frame) {
  if (frame != 1) return;
  core::gameRoot(*this).changeMenu(1);
  stop();
}

}  // namespace qm::ui
