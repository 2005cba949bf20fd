#include "platform/file_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/json.h"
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
  std::string part;
  for (std::size_t i = 0; i <= dir.size(); ++i) {
    if (i == dir.size() || (dir[i] == '/' && i > 0)) {
      part = dir.substr(0, i);
      if (::mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) return false;
    }
  }
  struct stat st {};
  return ::stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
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

void appendRecord(std::string& out, const rt::StoreRecord& rec) {
  out += '{';
  bool first = true;
  for (const auto& [k, v] : rec.values) {
    out += first ? "\n    " : ",\n    ";
    first = false;
    json::appendString(out, k);
    out += ": ";
    if (const double* d = std::get_if<double>(&v))
      json::appendNumber(out, *d);
    else
      json::appendString(out, std::get<std::string>(v));
  }
  out += first ? "}" : "\n  }";
}

}  // namespace

FileStore::FileStore(std::string dir, rt::TracePort* trace) : dir_(std::move(dir)), trace_(trace) {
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
    trace("store: cannot make the folder " + dir_ + ": " + std::strerror(errno));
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
    setAside(error.c_str());
  }
}

void FileStore::setAside(const char* why) {
  const std::string bad = path_ + ".bad";
  trace("store: " + path_ + " is damaged (" + why + "); moved aside as " + bad);
  if (std::rename(path_.c_str(), bad.c_str()) != 0)
    trace("store: cannot move it aside: " + std::string(std::strerror(errno)));
}

bool FileStore::deserialise(std::string_view text, std::string& error) {
  json::Value doc;
  if (!json::parse(text, doc, error)) return false;
  if (doc.kind != json::Value::Kind::Object) {
    error = "not an object";
    return false;
  }
  entries_.clear();
  for (auto& [key, v] : doc.members) {
    switch (v.kind) {
      case json::Value::Kind::Null:
        entries_[key] = std::monostate{};
        break;
      case json::Value::Kind::Number:
        entries_[key] = v.number;
        break;
      case json::Value::Kind::Object: {
        auto rec = std::make_shared<rt::StoreRecord>();
        for (auto& [k, m] : v.members) {
          if (m.kind == json::Value::Kind::Number)
            rec->values[k] = m.number;
          else if (m.kind == json::Value::Kind::String)
            rec->values[k] = std::move(m.text);
          else
            trace("store: " + key + "." + k + " is neither a number nor a text; ignored");
        }
        entries_[key] = std::move(rec);
        break;
      }
      default:
        trace("store: entry " + key + " has an unknown kind; ignored");
    }
  }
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
  std::string out = "{";
  bool first = true;
  for (const auto& [key, v] : entries_) {
    out += first ? "\n  " : ",\n  ";
    first = false;
    json::appendString(out, key);
    out += ": ";
    if (const double* d = std::get_if<double>(&v))
      json::appendNumber(out, *d);
    else if (const rt::RecordRef* r = std::get_if<rt::RecordRef>(&v); r && *r)
      appendRecord(out, **r);
    else
      out += "null";
  }
  out += first ? "}\n" : "\n}\n";
  return out;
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
