/*
 * Runs the shared life of a screen and gives subclasses null-tolerant helpers for their children.
 * A press is passed through the button record: press() writes act 2, and a later pressed() takes
 * it.
 */
#include "ui/screen.h"

namespace qm::ui {

void Screen::frameScript(int frame) {
  if (frame == 1) {
    setVisible(false);
  } else if (frame == kScreenBuild) {
    build();
    // Building comes before the hook starts, so poll() finds the record and buttons that build()
    // made.
    built_ = true;
    stop();
    startEveryFrame();
  }
}

void Screen::leftTree() {
  dropRecord();
  built_ = false;
}

void Screen::everyFrame() {
  // This only ever shows the screen; when shows() is false, the visibility stays as it was, hidden
  // since frame 1.
  if (shows()) setVisible(true);
  poll();
}

ButtonRecord* Screen::record(std::string_view button) const {
  auto* b = childAs<Button>(button);
  return b ? b->aa() : nullptr;
}

bool Screen::pressed(std::string_view button) {
  return takePress(child(button));
}

void Screen::press(std::string_view button) {
  if (ButtonRecord* r = record(button)) r->act = 2;
}

void Screen::setButton(std::string_view button, int icon, int labelId) {
  ButtonRecord* r = record(button);
  if (!r) return;
  r->iconn = icon;
  if (labelId != 0) r->txx = game().tx(labelId);
}

void Screen::fillTitle(rt::Clip* box, int textId) {
  if (box) fillTextBox(*box, rt::toInt(game().txType), game().tx(textId, 2));
}

void Screen::anchorChild(std::string_view name, Corner corner) {
  if (rt::Clip* c = child(name)) anchor(*c, corner, game().rd);
}

void Screen::fitChild(std::string_view name, double dy) {
  if (rt::Clip* c = child(name)) fitBackground(*c, game().rd, dy);
}

}  // namespace qm::ui
