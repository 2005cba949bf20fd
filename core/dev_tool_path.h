#pragma once
// Following a path of names from the game root: through clips (a registered clip field or a
// child of that name) and the root's records (the progress, `rd`, `ob`, `rec`, `allVars`),
// to a value.
#include <span>
#include <string>

#include "runtime/clip.h"

namespace qm::core {

class GameRoot;

struct PathEnd {
  rt::FieldRef field;                 // a registered field of a clip or record
  rt::StoreRecord* record = nullptr;  // or a saved number of the progress record
  std::string key;
  double* real = nullptr;          // or a number of a plain record (`rd`, `rec`)
  int* whole = nullptr;            // or a whole number of one (`ob`, `rec`)
  const rt::Clip* clip = nullptr;  // or a child clip (read only)
  bool found() const { return field || record || real || whole || clip; }
  std::string text() const;    // the value as text
  bool write(double v) const;  // numbers only; a whole-number key takes only whole numbers
};

// The value at `names` (all non-empty); not found when any step is missing, a record's key
// included.
PathEnd followPath(GameRoot& root, std::span<const std::string> names);

}  // namespace qm::core
