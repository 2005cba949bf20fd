#pragma once
// Following a path of names from the game root: through clips (a registered clip field or a
// child of that name) and the progress record, to a value.
#include <span>
#include <string>

#include "runtime/clip.h"

namespace qm::core {

class GameRoot;

struct PathEnd {
  rt::FieldRef field;                 // a registered field of a clip
  rt::StoreRecord* record = nullptr;  // or a key of the progress record
  std::string key;
  const rt::Clip* clip = nullptr;  // or a child clip (read only)
  bool found() const { return field || record || clip; }
  std::string text() const;    // the value as text
  bool write(double v) const;  // numbers only
};

// The value at `names` (all non-empty); not found when any step is missing.
PathEnd followPath(GameRoot& root, std::span<const std::string> names);

}  // namespace qm::core
