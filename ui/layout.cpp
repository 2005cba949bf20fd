/*
 * Places clips by the margins of the visible area and fills styled text boxes. An anchor is a
 * relative move, so it must run once per build: with adjustX 50, a TopRight child at x 20 goes to
 * 70, and a second call would take it to 120.
 */
#include "ui/layout.h"

namespace qm::ui {

void anchor(rt::Clip& child, Corner corner, const rt::ScreenFit& rd) {
  const double dx = corner == Corner::TopRight ? rd.adjustX : -rd.adjustX;
  const double dy = corner == Corner::BottomLeft ? rd.adjustY : -rd.adjustY;
  child.setX(child.x() + dx);
  child.setY(child.y() + dy);
}

void fitBackground(rt::Clip& bg, const rt::ScreenFit& rd, double dy) {
  bg.setX(rd.bgX);
  bg.setY(rd.bgY + dy);
  bg.setScaleX(rd.bgScale);
  bg.setScaleY(rd.bgScale);
}

// Any style other than 2 falls back to 1.
void fillTextBox(rt::Clip& box, int txType, std::string_view text) {
  const int style = txType == 2 ? 2 : 1;
  box.gotoAndStop(style);
  box.setText(style == 2 ? "txx_2" : "txx_1", text);
}

}  // namespace qm::ui
