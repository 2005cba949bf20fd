#pragma once
// A numeric field that can be unset. Unset is distinct from 0 but reads as 0.
#include <cmath>

namespace qm::rt {

class Num {
 public:
  constexpr Num() = default;
  constexpr Num(double v) : v_(v), set_(true) {}  // NOLINT(google-explicit-constructor)
  constexpr Num& operator=(double v) {
    v_ = v;
    set_ = true;
    return *this;
  }
  constexpr operator double() const { return set_ ? v_ : 0.0; }  // NOLINT
  constexpr bool isSet() const { return set_; }
  constexpr void unset() {
    v_ = 0;
    set_ = false;
  }
  constexpr double value() const { return set_ ? v_ : 0.0; }

 private:
  double v_ = 0;
  bool set_ = false;
};

// Whole number of a finite value, 0 for NaN or infinity; never undefined behaviour.
inline int toInt(double v) {
  if (!std::isfinite(v)) return 0;
  if (v >= 2147483647.0) return 2147483647;
  if (v <= -2147483648.0) return -2147483647 - 1;
  return static_cast<int>(v);
}

// Nearest whole number, halves upward: floor(x + 0.5).
inline int nearest(double v) {
  return toInt(std::floor(v + 0.5));
}

}  // namespace qm::rt
