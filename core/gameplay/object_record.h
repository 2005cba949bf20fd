#pragma once
// The object record `ob`: per object n, the text id of its label and whether it can be picked.
#include <array>

namespace qm::core {

struct ObjectRecord {
  static constexpr int kSize = 61;    // objects 1..60
  std::array<int, kSize> name{};      // name_<n>: text id, 0 unset
  std::array<int, kSize> activate{};  // activate_<n>: 2 = cannot be picked; 0 unset

  static bool valid(int n) { return n >= 1 && n < kSize; }
  int activateOf(int n) const { return valid(n) ? activate[std::size_t(n)] : 0; }
  void setActivate(int n, int v) {
    if (valid(n)) activate[std::size_t(n)] = v;
  }
  void reset() { *this = ObjectRecord{}; }
};

}  // namespace qm::core
