#pragma once
// The draw list: every visible shape of the tree with its world transform, in tree order.
#include <string_view>
#include <vector>

#include "runtime/art.h"
#include "runtime/geometry.h"

namespace qm::rt {

class Clip;

struct DrawItem {
  const Shape* shape = nullptr;
  Affine world;
  float alpha = 1;        // product of ancestors' alphas, capped to [0, 1]
  std::string_view text;  // resolved text for text shapes (points into the clip or art)
  const Clip* clip = nullptr;
};

struct DrawList {
  std::vector<DrawItem> items;
};

// Rebuilds `out` from the tree under `root`; reuses the list's storage. Shapes marked
// trace-only are left out unless the stage traces.
void buildDrawList(const Clip& root, DrawList& out);

}  // namespace qm::rt
