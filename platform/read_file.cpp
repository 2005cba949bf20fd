/*
 * Reads a regular file whole into the caller's string, or tells why it could not. The kind is
 * checked on the open descriptor, so what was checked is what is read.
 */
#include "platform/read_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/system_words.h"

namespace qm {

namespace {

FileRead failed(int err) {
  FileRead r;
  r.missing = err == ENOENT;
  r.why = errnoWords(err);
  return r;
}

}  // namespace

FileRead readFile(const std::string& path, std::string& out) {
  out.clear();
  // Not blocking: opening a named pipe for reading would otherwise wait for a writer.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return failed(errno);
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    // close() may change errno, so it is kept first.
    const int err = errno;
    ::close(fd);
    return failed(err);
  }
  if (!S_ISREG(st.st_mode)) {
    ::close(fd);
    FileRead r;
    r.why = "it is " + entryKind(st.st_mode) + ", not a file";
    return r;
  }
  // The size is only a hint: the loop reads until the end, even if the file has grown.
  out.reserve(static_cast<std::size_t>(st.st_size));
  char buf[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int err = errno;
      ::close(fd);
      return failed(err);
    }
    if (n == 0) break;
    out.append(buf, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return {.ok = true};
}

}  // namespace qm
