#pragma once
// The local store kept as one JSON file per store name in a data folder.
#include <map>
#include <string>
#include <string_view>

#include "runtime/ports.h"

namespace qm {

class FileStore : public rt::StorePort {
 public:
  // An empty `dir` keeps the store in memory only (flush writes nothing and succeeds).
  explicit FileStore(std::string dir, rt::TracePort* trace = nullptr);

  // Reads <dir>/<name>.json. A damaged or unreadable file is moved aside as .bad.
  void open(std::string_view name) override;
  rt::StoreValue get(std::string_view key) override;
  void set(std::string_view key, rt::StoreValue v) override;
  void clear() override;  // empties every entry and flushes
  // Writes the live entries atomically: temporary file, fsync, rename.
  bool flush() override;

  const std::string& path() const { return path_; }
  bool isOpen() const { return open_; }
  // The file's text for the live entries.
  std::string serialise() const;
  // Reads a file's text into entries; false when the text is not a store.
  bool deserialise(std::string_view text, std::string& error);

 private:
  void load();
  void setAside(const char* why);
  void trace(const std::string& line);

  std::string dir_, path_;
  rt::TracePort* trace_;
  bool open_ = false;
  std::map<std::string, rt::StoreValue, std::less<>> entries_;
};

}  // namespace qm
