#pragma once
// Counts the heap allocations of this process: linking the support library replaces operator
// new, so only the test and benchmark binaries that count allocations link it.
#include <cstdint>

namespace qm::bench {
std::uint64_t allocations();
}
