/*
 * Writes files so that a finished file appears under its final name in one step. writeWhole fills
 * and syncs a temporary file, replace renames it over the target and syncs the folder, and
 * keepCopy joins the two to make a backup. Failures are read from errno, so it must be saved
 * before another system call can change it.
 */
#include "platform/store_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "platform/read_file.h"
#include "platform/system_words.h"

namespace qm::store_files {

namespace {

// A write may take only part: if 4096 of 10000 bytes go out, the next call starts at byte 4096
// with 5904 left.
bool writeAll(int fd, const std::string& data) {
  std::size_t done = 0;
  while (done < data.size()) {
    const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    // A write of nothing sets no errno, so one is set here for the caller's message.
    if (n == 0) {
      errno = EIO;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Failures are ignored: the rename has already happened and cannot be reported as failed.
void syncFolder(const std::string& dir) {
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

std::string badCopy(const std::string& path, int n) {
  return path + ".bad." + std::to_string(n);
}

bool exists(const std::string& path) {
  struct stat st {};
  // lstat does not follow links, so a dangling link still counts as a name in use.
  return ::lstat(path.c_str(), &st) == 0;
}

}  // namespace

std::string makeFolder(const std::string& dir) {
  struct stat st {};
  if (::stat(dir.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) return "";
    return dir + " is " + (S_ISREG(st.st_mode) ? "a file" : entryKind(st.st_mode)) +
           ", not a folder";
  }
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) return "the folder " + dir + " cannot be made (" + errnoWords(ec.value()) + ")";
  return "";
}

std::string writeWhole(const std::string& path, const std::string& data) {
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
    if (errno == EISDIR) return "the temporary file " + path + " is a folder";
    return errnoWords(errno);
  }
  // O_EXCL makes this fail if an entry has appeared at the path since the unlink, rather than
  // write into it.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0 && (errno == EACCES || errno == EPERM))
    return "the folder " + std::filesystem::path(path).parent_path().string() +
           " cannot be written (permission denied)";
  if (fd < 0) return errnoWords(errno);
  bool ok = writeAll(fd, data) && ::fsync(fd) == 0;
  // Saved now, because close and unlink may overwrite errno.
  int err = errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    err = errno;
  }
  if (ok) return "";
  ::unlink(path.c_str());
  return errnoWords(err);
}

std::string keepCopy(const std::string& from, const std::string& to) {
  const std::string staged = to + ".tmp";
  ::unlink(staged.c_str());
  // A hard link shares its contents with `from`, so `from` must afterwards be replaced by rename;
  // writing into it would change the copy too.
  if (::link(from.c_str(), staged.c_str()) != 0) {
    if (errno == ENOENT) return errnoWords(errno);
    std::string data;  // no hard links here: a copy instead
    if (const FileRead r = readFile(from, data); !r.ok) return r.why;
    if (std::string why = writeWhole(staged, data); !why.empty()) return why;
  }
  std::string why = replace(staged, to, std::filesystem::path(to).parent_path().string());
  if (!why.empty()) ::unlink(staged.c_str());
  return why;
}

std::string replace(const std::string& from, const std::string& to, const std::string& dir) {
  if (std::rename(from.c_str(), to.c_str()) != 0) {
    const int err = errno;
    struct stat st {};
    if (::lstat(to.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return to + " is a folder";
    return errnoWords(err);
  }
  syncFolder(dir.empty() ? "." : dir);
  return "";
}

std::string nextBadCopy(const std::string& path, int most) {
  for (int n = 1; n <= most; ++n)
    if (!exists(badCopy(path, n))) return badCopy(path, n);
  // With `most` 3 and all names taken, .bad.1 is removed, 2 becomes 1, 3 becomes 2, and .bad.3 is
  // returned.
  std::error_code ec;
  std::filesystem::remove(badCopy(path, 1), ec);
  for (int n = 2; n <= most; ++n)
    std::filesystem::rename(badCopy(path, n), badCopy(path, n - 1), ec);
  return badCopy(path, most);
}

}  // namespace qm::store_files
