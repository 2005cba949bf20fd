#pragma once
#include <string>

namespace qm {

struct FileRead {
  bool ok = false;
  bool missing = false;  // nothing of that name
  std::string why;       // when not ok, in the player's words: "it is a folder, not a file"
};

// Reads a whole regular file. A special file (a named pipe, a device) is refused without
// waiting on it.
FileRead readFile(const std::string& path, std::string& out);

}  // namespace qm
