/*
 * Picks the first choice that is not empty; a variable set to an empty string counts as unset.
 */
#include "platform/data_dir.h"

#include <cstdlib>

namespace qm {

std::string dataDirFor(const std::string& flag, const std::string& fallback) {
  if (!flag.empty()) return flag;
  const char* env = std::getenv("QUILLMOOR_DATA_DIR");
  if (env && *env) return env;
  return fallback;
}

}  // namespace qm
