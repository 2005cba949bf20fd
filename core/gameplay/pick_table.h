#pragma once
// Which scene a tap chooses: the pick table for single objects and the combo table for pairs.

namespace qm::core {

struct Pick {
  int animGo = 0;     // scene chosen, 0 none
  int animAfter = 0;  // kill that a lead-in hands over to, 0 none
};

inline constexpr int kObjectCount = 60;  // object numbers that may have a hotspot
inline constexpr int kIntroObject = 21;  // the intro's tap

// Combo objects build pairs; every other object is a single object.
bool isComboObject(int object);
// The scene a single object chooses with the combo empty; {0, 0} when it has no row.
Pick pickSingle(int object);
// The scene a pair chooses, in either order; {0, 0} when the two do not pair.
Pick pickPair(int a, int b);
// Whether `object` may join a combo whose last member is `last` (0 = combo empty).
bool pairsWith(int last, int object);

}  // namespace qm::core
