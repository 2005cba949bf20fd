#pragma once
// What went wrong with a file, in the player's words rather than the system's.
#include <sys/types.h>

#include <string>

namespace qm {

// "the disk is full", "permission denied", ...: a system error number as a short phrase.
std::string errnoWords(int err);
// What a file system entry that is not a regular file is: "a folder", "a named pipe", ...
std::string entryKind(mode_t mode);

}  // namespace qm
