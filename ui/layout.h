#pragma once
// Fitting screens to the visible area, and filling text boxes.
#include <string_view>

#include "runtime/clip.h"
#include "runtime/screen_fit.h"

namespace qm::ui {

enum class Corner { TopLeft, TopRight, BottomLeft };

// Moves a child by the margins toward a corner of the visible area.
void anchor(rt::Clip& child, Corner corner, const rt::ScreenFit& rd);
// Lays a full-screen background at (bgX, bgY + dy), scaled by bgScale.
void fitBackground(rt::Clip& bg, const rt::ScreenFit& rd, double dy);
// Sends a text box to the frame of the text style and writes its field txx_<style>.
void fillTextBox(rt::Clip& box, int txType, std::string_view text);

}  // namespace qm::ui
