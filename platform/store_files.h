#pragma once
// The file steps of the store: whole files written and synced, copies put in place by one
// rename, damaged files numbered aside. Each step gives "" when it worked, else why not in
// the player's words.
#include <string>

namespace qm::store_files {

// Makes the folder and its parents as needed.
std::string makeFolder(const std::string& dir);
// Writes `data` as a new file at `path` (a stale one is removed first) and syncs it to disk.
std::string writeWhole(const std::string& path, const std::string& data);
// Puts a copy of `from` at `to`, replacing `to` in one rename: a hard link where the file
// system has them, else a copy written and synced beside it.
std::string keepCopy(const std::string& from, const std::string& to);
// Renames `from` to `to`, replacing it, and syncs `dir` so that the rename itself lasts.
std::string replace(const std::string& from, const std::string& to, const std::string& dir);

// The name for the next damaged copy of `path`: <path>.bad.1 (the oldest) to .bad.<most>, the
// first free one, or the last once the oldest has been removed and the others moved down.
std::string nextBadCopy(const std::string& path, int most);

}  // namespace qm::store_files
