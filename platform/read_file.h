#pragma once
#include <string>

namespace qm {
// Reads a whole regular file; false when it is missing, not a regular file or unreadable.
bool readFile(const std::string& path, std::string& out);
}  // namespace qm
