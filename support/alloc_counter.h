#pragma once
// Counts heap allocations made by this process (the benchmark binaries replace operator new).
#include <cstdint>

namespace qm::bench {
std::uint64_t allocations();
}
