/*
 * Keeps the entries in memory and carries them to and from one JSON file, which has a backup and
 * set-aside copies beside it. open chooses the path and loads, turning to the backup when the main
 * file fails; until then flush returns false. get and set touch memory alone, and flush does the
 * writing. source_ remembers which file the entries came from, mainDamaged_ whether a damaged file
 * still stands at the path, and failing_ whether the last save failed.
 */
#include "platform/file_store.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <iostream>

#include "platform/read_file.h"
#include "platform/store_files.h"
#include "platform/system_words.h"

namespace qm {

namespace {

constexpr std::size_t kKeysNamed = 8;  // keys a line names before it counts the rest

// Store names become file names: plain names only.
bool safeName(std::string_view n) {
  // Dots and slashes are refused, so a name cannot lead out of the folder.
  if (n.empty() || n.size() > 64) return false;
  for (const char c : n)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
          c == '-'))
      return false;
  return true;
}

// "a, b and 3 more"
std::string listed(const std::vector<std::string>& keys) {
  std::string s;
  // One key over the limit is named rather than counted: 9 keys are all named, while 10 give 8
  // names and "and 2 more".
  const std::size_t named = keys.size() <= kKeysNamed + 1 ? keys.size() : kKeysNamed;
  for (std::size_t i = 0; i < named; ++i) {
    if (i) s += i + 1 == keys.size() ? " and " : ", ";
    s += keys[i];
  }
  if (named < keys.size()) s += " and " + std::to_string(keys.size() - named) + " more";
  return s;
}

}  // namespace

FileStore::FileStore(std::string dir, rt::TracePort* trace, std::ostream* errors)
    : dir_(std::move(dir)), trace_(trace), errors_(errors ? errors : &std::cerr) {
  while (dir_.size() > 1 && dir_.back() == '/') dir_.pop_back();
}

void FileStore::say(const std::string& line) {
  *errors_ << "quillmoor: " << line << '\n' << std::flush;
}

void FileStore::trace(const std::string& line) {
  if (trace_ && trace_->enabled()) trace_->write(line);
}

void FileStore::open(std::string_view name) {
  entries_.clear();
  dropped_.clear();
  source_.clear();
  open_ = true;
  mainDamaged_ = failing_ = backupFailing_ = false;
  // An empty path marks a store kept in memory only; a refused name and an empty folder both leave
  // it so.
  path_.clear();
  if (!safeName(name)) {
    trace("store: refused name \"" + std::string(name) + "\"; kept in memory");
    return;
  }
  if (dir_.empty()) return;
  path_ = dir_ + "/" + std::string(name) + ".json";
  // Without its folder there is nothing to read; the first save says why it cannot write.
  if (store_files::makeFolder(dir_).empty()) load();
}

FileStore::Read FileStore::readInto(const std::string& file, std::string& why) {
  std::string text;
  const FileRead r = readFile(file, text);
  if (!r.ok) {
    why = r.why;
    return r.missing ? Read::Missing : Read::Damaged;
  }
  store_json::Reading reading;
  if (!store_json::read(text, reading)) {
    why = reading.error;
    return Read::Damaged;
  }
  // Members change only once the text has been read as a store, so a failed main file leaves
  // nothing behind when load goes on to the backup.
  entries_ = std::move(reading.entries);
  dropped_ = std::move(reading.dropped);
  source_ = file;
  return Read::Done;
}

void FileStore::load() {
  std::string why, backupWhy;
  const Read main = readInto(path_, why);
  if (main == Read::Done) return;
  std::string line = "the saved game " + path_;
  if (main == Read::Damaged) line += " cannot be read (" + why + "); " + setAside();
  // When this succeeds source_ is the backup's path, so values left out later are kept from a copy
  // of that file.
  const Read backup = readInto(backupPath(), backupWhy);
  if (main == Read::Missing && backup == Read::Missing) return;  // the first run
  if (main == Read::Missing) line += " is missing";
  if (backup == Read::Done)
    line += "; the game goes on from its backup " + backupPath();
  else if (backup == Read::Damaged)
    line += (main == Read::Missing ? " and its backup " : "; its backup ") + backupPath() +
            " cannot be read either (" + backupWhy + "); the game starts from its defaults";
  else
    line += "; the game starts from its defaults";
  say(line);
}

std::string FileStore::setAside() {
  const std::string bad = store_files::nextBadCopy(path_, kBadCopies);
  if (std::rename(path_.c_str(), bad.c_str()) == 0) return "it is kept as " + bad;
  // Holds keepBackup off, which would otherwise copy the damaged file over the backup at the next
  // save.
  mainDamaged_ = true;
  return "it could not be moved aside (" + errnoWords(errno) + ")";
}

void FileStore::noteDropped(std::string_view key) {
  if (source_.empty()) return;  // not read from a file: nothing to keep
  dropped_.emplace_back(key);
}

void FileStore::keepDropped() {
  if (dropped_.empty()) return;
  const std::string copy = store_files::nextBadCopy(path_, kBadCopies);
  // Runs ahead of write(), while the file at source_ still has the values that the entries lack.
  const std::string why = store_files::keepCopy(source_, copy);
  say("the saved game " + source_ +
      " holds values the game cannot use, left out: " + listed(dropped_) +
      (why.empty() ? "; the file as it was is kept as " + copy
                   : "; a copy of it could not be kept (" + why + ")"));
  // Cleared even when the copy failed, so the same keys are not reported again at each save.
  dropped_.clear();
}

rt::StoreValue FileStore::get(std::string_view key) {
  auto it = entries_.find(key);
  // An unknown key gives a default StoreValue rather than an error.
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
  // With no folder, memory is what was asked for and the flush succeeds; with a folder, an empty
  // path means the name was refused, so it fails.
  if (path_.empty()) return dir_.empty();  // memory only: nothing to write
  // Asked for at each save, since the folder may not have been made at open or may have gone
  // since.
  std::string why = store_files::makeFolder(dir_);
  if (why.empty()) {
    keepDropped();
    why = write();
  }
  if (!why.empty()) {
    if (!failing_)
      say("cannot save the game to " + path_ + ": " + why +
          "; your progress is kept while the game runs, and saving is tried again at the next "
          "save");
    failing_ = true;
    return false;
  }
  if (failing_) say("the game is saved again to " + path_);
  failing_ = false;
  return true;
}

std::string FileStore::write() {
  // Lies beside the main file because a rename works only within one file system.
  const std::string tmp = path_ + ".tmp";
  if (std::string why = store_files::writeWhole(tmp, serialise()); !why.empty()) return why;
  // The new text is complete in the temporary file before the backup is touched, so a failure to
  // write it leaves both older files as they were.
  if (!mainDamaged_) keepBackup();
  if (std::string why = store_files::replace(tmp, path_, dir_); !why.empty()) {
    ::unlink(tmp.c_str());
    return why;
  }
  // A good file now stands at path_, so the next save may copy it to the backup again.
  mainDamaged_ = false;
  source_ = path_;  // what a later drop keeps aside is this file
  return "";
}

void FileStore::keepBackup() {
  struct stat st {};
  if (::stat(path_.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return;  // nothing good to keep
  const std::string why = store_files::keepCopy(path_, backupPath());
  // A failed backup does not stop the save; it is reported once, and again only after a copy has
  // worked in between.
  if (!why.empty() && !backupFailing_)
    say("the backup " + backupPath() + " cannot be kept (" + why +
        "); the game is saved without it");
  backupFailing_ = !why.empty();
}

}  // namespace qm
