#pragma once
#include <string>

namespace qm {

// The folder of the saved game: the flag, else QUILLMOOR_DATA_DIR, else `fallback`.
std::string dataDirFor(const std::string& flag, const std::string& fallback);

}  // namespace qm
