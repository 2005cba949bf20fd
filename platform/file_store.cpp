#include "platform/file_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>

#include "platform/read_file.h"

namespace qm {

namespace {

// Store names become file names: plain names only.
bool safeName(std::string_view n) {
  if (n.empty() || n.size() > 64) return false;
  for (const char c : n)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
          c == '-'))
      return false;
  return true;
}

bool makeDirs(const std::string& dir) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  return std::filesystem::is_directory(dir, ec);
}

std::string badCopy(const std::string& path, int n) {
  return path + ".bad." + std::to_string(n);
}

// The name for the next damaged copy: the first free one, or the last after the oldest goes.
std::string nextBadCopy(const std::string& path) {
  std::error_code ec;
  for (int n = 1; n <= FileStore::kBadCopies; ++n)
    if (!std::filesystem::exists(badCopy(path, n), ec)) return badCopy(path, n);
  std::filesystem::remove(badCopy(path, 1), ec);
  for (int n = 2; n <= FileStore::kBadCopies; ++n)
    std::filesystem::rename(badCopy(path, n), badCopy(path, n - 1), ec);
  return badCopy(path, FileStore::kBadCopies);
}

bool writeAll(int fd, const std::string& data) {
  std::size_t done = 0;
  while (done < data.size()) {
    const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

FileStore::FileStore(std::string dir, rt::TracePort* trace, std::ostream* errors)
    : dir_(std::move(dir)), trace_(trace), errors_(errors ? errors : &std::cerr) {
  while (dir_.size() > 1 && dir_.back() == '/') dir_.pop_back();
}

void FileStore::trace(const std::string& line) {
  if (trace_ && trace_->enabled()) trace_->write(line);
}

void FileStore::open(std::string_view name) {
  entries_.clear();
  open_ = true;
  path_.clear();
  if (!safeName(name)) {
    trace("store: refused name \"" + std::string(name) + "\"; kept in memory");
    return;
  }
  if (dir_.empty()) return;
  if (!makeDirs(dir_)) {
    trace("store: cannot make the folder " + dir_ + "; kept in memory");
    return;
  }
  path_ = dir_ + "/" + std::string(name) + ".json";
  load();
}

void FileStore::load() {
  struct stat st {};
  if (::stat(path_.c_str(), &st) != 0) {
    if (errno != ENOENT) setAside(std::strerror(errno));
    return;  // first run: no file yet
  }
  std::string text, error;
  if (!readFile(path_, text)) {
    setAside("unreadable");
    return;
  }
  if (!deserialise(text, error)) {
    entries_.clear();
    setAside(error);
  }
}

void FileStore::setAside(const std::string& why) {
  const std::string bad = nextBadCopy(path_);
  std::error_code ec;
  std::filesystem::rename(path_, bad, ec);
  std::string report = "the saved game " + path_ + " cannot be read (" + why + "); ";
  report += ec ? "it could not be moved aside: " + ec.message() : "it is kept as " + bad;
  report += "; the game starts from its defaults";
  *errors_ << "quillmoor: " << report << '\n';
  trace("store: " + report);
}

bool FileStore::deserialise(std::string_view text, std::string& error) {
  store_json::Reading r;
  if (!store_json::read(text, r)) {
    error = r.error;
    return false;
  }
  for (const std::string& line : r.ignored) trace("store: " + line);
  entries_ = std::move(r.entries);
  return true;
}

rt::StoreValue FileStore::get(std::string_view key) {
  auto it = entries_.find(key);
  return it == entries_.end() ? rt::StoreValue{} : it->second;
}

void FileStore::set(std::string_view key, rt::StoreValue v) {
  entries_.insert_or_assign(std::string(key), std::move(v));
}

void FileStore::clear() {
  entries_.clear();
  flush();
}

std::string FileStore::serialise() const {
  return store_json::write(entries_);
}

bool FileStore::flush() {
  if (!open_) return false;
  if (path_.empty()) return dir_.empty();  // memory only: nothing to write
  const std::string tmp = path_ + ".tmp";
  const std::string data = serialise();
  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  bool ok = fd >= 0 && writeAll(fd, data) && ::fsync(fd) == 0;
  if (fd >= 0 && ::close(fd) != 0) ok = false;
  if (ok) ok = std::rename(tmp.c_str(), path_.c_str()) == 0;
  if (!ok) {
    trace("store: cannot write " + path_ + ": " + std::strerror(errno));
    ::unlink(tmp.c_str());
    return false;
  }
  const int dfd = ::open(dir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);  // make the rename itself durable
    ::close(dfd);
  }
  return true;
}

}  // namespace qm
