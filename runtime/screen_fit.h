#pragma once
// Fitting the 800 x 450 design area to a device screen.

namespace qm::rt {

inline constexpr double kDesignW = 800;
inline constexpr double kDesignH = 450;

// What lies visible around the design area, in design units.
struct ScreenFit {
  double projectW = kDesignW, projectH = kDesignH;
  double devW = kDesignW, devH = kDesignH;
  double realW = kDesignW, realH = kDesignH;
  double adjustX = 0, adjustY = 0;
  double bgWidth = kDesignW, bgHeight = kDesignH;
  double bgX = 0, bgY = 0, bgScale = 1;
};

// A zero, negative or non-finite size gives the design size.
ScreenFit computeScreenFit(double devW, double devH);

// Pixel mapping of the design area into a window: scale by min(W/800, H/450), centred.
struct Viewport {
  double scale = 1, offsetX = 0, offsetY = 0;
};
Viewport fitViewport(double windowW, double windowH);

}  // namespace qm::rt
