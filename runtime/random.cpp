/*
 * Expands a seed into four state words and steps them for each draw, so equal seeds and equal call
 * orders give equal results.
 */
#include "runtime/random.h"

namespace qm::rt {

namespace {
std::uint64_t splitmix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}
std::uint64_t rotl(std::uint64_t v, int k) {
  return (v << k) | (v >> (64 - k));
}
}  // namespace

void Random::reseed(std::uint64_t seed) {
  for (auto& s : s_) s = splitmix(seed);
}

std::uint64_t Random::next() {  // xoshiro256**
  const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
  const std::uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = rotl(s_[3], 45);
  return result;
}

double Random::r() {
  // The top 53 bits fit a double exactly, so the largest result stays below 1.
  return static_cast<double>(next() >> 11) * 0x1.0p-53;
}

int Random::below(int n) {
  // Returns without a draw, leaving the sequence where it was.
  if (n <= 1) return 0;
  const int v = static_cast<int>(r() * n);
  return v < n ? v : n - 1;
}

}  // namespace qm::rt
