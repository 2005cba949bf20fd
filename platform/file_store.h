#pragma once
// The local store kept as one JSON file per store name in a data folder.
#include <iosfwd>
#include <string>
#include <string_view>

#include "platform/store_json.h"
#include "runtime/ports.h"

namespace qm {

class FileStore : public rt::StorePort {
 public:
  // At most this many damaged files are kept: <name>.json.bad.1 (the oldest) and on.
  static constexpr int kBadCopies = 5;

  // An empty `dir` keeps the store in memory only (flush writes nothing and succeeds).
  // Files set aside are reported on `errors` (standard error when null).
  explicit FileStore(std::string dir, rt::TracePort* trace = nullptr,
                     std::ostream* errors = nullptr);

  // Reads <dir>/<name>.json. A value of the wrong kind is left out alone; a file that is not
  // JSON, or cannot be read, is moved aside as the newest .bad copy.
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
  void setAside(const std::string& why);
  void trace(const std::string& line);

  std::string dir_, path_;
  rt::TracePort* trace_;
  std::ostream* errors_;
  bool open_ = false;
  store_json::Entries entries_;
};

}  // namespace qm
