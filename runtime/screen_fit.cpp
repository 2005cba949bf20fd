/*
 * Fits the design area whole into a screen or window, either measuring the extra space in design
 * units or giving the pixel scale and margins.
 */
#include "runtime/screen_fit.h"

#include <algorithm>
#include <cmath>

namespace qm::rt {

namespace {
bool usable(double w, double h) {
  return std::isfinite(w) && std::isfinite(h) && w > 0 && h > 0;
}
}  // namespace

ScreenFit computeScreenFit(double devW, double devH) {
  ScreenFit f;
  if (!usable(devW, devH)) {
    devW = kDesignW;
    devH = kDesignH;
  }
  f.devW = devW;
  f.devH = devH;
  // Screens no wider in proportion than the design gain height, others width. 1024 x 768 gives
  // 600, so realH is 600, adjustY 75 and bgWidth about 1067.
  if (devW * kDesignH / devH <= kDesignW) {
    f.realW = kDesignW;
    f.realH = devH * kDesignW / devW;
    f.bgHeight = f.realH;
    f.bgWidth = f.realH * kDesignW / kDesignH;
  } else {
    f.realW = devW * kDesignH / devH;
    f.realH = kDesignH;
    f.bgWidth = f.realW;
    f.bgHeight = f.realW * kDesignH / kDesignW;
  }
  f.bgX = -(f.bgWidth - kDesignW) / 2;
  f.bgY = -(f.bgHeight - kDesignH) / 2;
  f.adjustX = (f.realW - kDesignW) / 2;
  f.adjustY = (f.realH - kDesignH) / 2;
  f.bgScale = f.bgWidth / kDesignW;
  return f;
}

Viewport fitViewport(double windowW, double windowH) {
  Viewport v;
  if (!usable(windowW, windowH)) return v;
  // A 1600 x 1000 window gives scale 2 and offsetY 50.
  v.scale = std::min(windowW / kDesignW, windowH / kDesignH);
  v.offsetX = (windowW - kDesignW * v.scale) / 2;
  v.offsetY = (windowH - kDesignH * v.scale) / 2;
  return v;
}

}  // namespace qm::rt
