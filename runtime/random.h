#pragma once
#include <cstdint>

namespace qm::rt {

// The one injectable random source: r() is uniform in [0, 1).
class Random {
 public:
  explicit Random(std::uint64_t seed = 1) { reseed(seed); }
  void reseed(std::uint64_t seed);
  double r();
  // floor(r * n), in 0..n-1 for n >= 1.
  int below(int n);

 private:
  std::uint64_t next();
  std::uint64_t s_[4]{};
};

}  // namespace qm::rt
