#pragma once
// The local store kept as one JSON file per store name in a data folder, with the previous
// good file kept as its backup.
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store_json.h"
#include "runtime/ports.h"

namespace qm {

class FileStore : public rt::StorePort {
 public:
  // At most this many damaged files are kept: <name>.json.bad.1 (the oldest) and on.
  static constexpr int kBadCopies = 5;

  // An empty `dir` keeps the store in memory only (flush writes nothing and succeeds).
  // What the player should know (a file set aside, a save that failed) goes to `errors`
  // (standard error when null), one line each.
  explicit FileStore(std::string dir, rt::TracePort* trace = nullptr,
                     std::ostream* errors = nullptr);

  // Reads <dir>/<name>.json. A value of the wrong kind is left out alone. A file that is not
  // a store, or cannot be read, is moved aside as the newest .bad copy and its backup
  // <name>.json.bak is read instead, when there is one.
  void open(std::string_view name) override;
  rt::StoreValue get(std::string_view key) override;
  void set(std::string_view key, rt::StoreValue v) override;
  void clear() override;  // empties every entry and flushes
  // Writes the live entries atomically: temporary file, sync, the file that stood kept as the
  // backup, rename. A failure is said once until a write works again; the entries stay.
  bool flush() override;
  // Before the next write, the file as read is copied aside and the keys left out are named.
  void noteDropped(std::string_view key) override;

  const std::string& path() const { return path_; }
  std::string backupPath() const { return path_ + ".bak"; }
  bool isOpen() const { return open_; }
  // The file's text for the live entries.
  std::string serialise() const;

 private:
  enum class Read { Done, Missing, Damaged };
  Read readInto(const std::string& file, std::string& why);
  void load();
  std::string setAside();
  void keepDropped();
  std::string write();
  void keepBackup();
  void say(const std::string& line);
  void trace(const std::string& line);

  std::string dir_, path_;
  std::string source_;  // the file the entries were read from
  rt::TracePort* trace_;
  std::ostream* errors_;
  bool open_ = false;
  bool mainDamaged_ = false;  // a damaged file that could not be moved aside stands at path_
  bool failing_ = false, backupFailing_ = false;
  std::vector<std::string> dropped_;
  store_json::Entries entries_;
};

}  // namespace qm
