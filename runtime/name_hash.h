#pragma once
// The hash that name lookups (children, fields) compare before the names themselves: FNV-1a,
// worked out at compile time for a literal name.
#include <cstdint>
#include <string_view>

namespace qm::rt {

constexpr std::uint32_t nameHash(std::string_view s) {
  std::uint32_t h = 2166136261u;
  for (const char c : s) {
    h ^= static_cast<unsigned char>(c);
    h *= 16777619u;
  }
  return h;
}

}  // namespace qm::rt
