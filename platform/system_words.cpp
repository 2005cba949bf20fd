/*
 * Turns error numbers and file modes into short phrases that callers such as store_files.cpp set
 * inside their own messages.
 */
#include "platform/system_words.h"

#include <sys/stat.h>

#include <cctype>
#include <cerrno>
#include <cstring>

namespace qm {

std::string errnoWords(int err) {
  switch (err) {
    case ENOSPC:
    case EDQUOT:
      return "the disk is full";
    case EROFS:
      return "the disk is read-only";
    case EACCES:
    case EPERM:
      return "permission denied";
    case ENOENT:
      return "it does not exist";
    case EISDIR:
      return "it is a folder";
    case ENOTDIR:
      return "a part of its path is a file, not a folder";
    case EIO:
      return "the disk reported an error";
    case ENAMETOOLONG:
      return "its name is too long";
    default:
      break;
  }
  std::string s = std::strerror(err);
  // Lower case suits the middle of a sentence. The cast matters because tolower is undefined for
  // negative char values.
  if (!s.empty()) s[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(s[0])));
  return s;
}

// A regular file would come out as "a special file", so callers test for one first, as makeFolder
// does.
std::string entryKind(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a named pipe";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  return "a special file";
}

}  // namespace qm
