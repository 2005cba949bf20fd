/*
 * Builds the record's key names once, then uses them to create a fresh record or to repair a
 * stored one. Both paths walk the same key lists, so a fresh record already passes the flag
 * checks.
 */
#include "core/progress.h"

#include <array>
#include <memory>
#include <string>

namespace qm::core {

namespace {

struct Keys {
  std::array<std::string, kChapters * kKillsPerChapter> kills;
  std::array<std::string, kTutos> tutos;
  Keys() {
    // Kill n of chapter c sits at (c - 1) * 40 + n - 1: chapter 1 kill 1 is at 0, chapter 2 kill 1
    // at 40. killKey must use the same formula.
    for (int c = 1; c <= kChapters; ++c)
      for (int n = 1; n <= kKillsPerChapter; ++n)
        kills[std::size_t((c - 1) * kKillsPerChapter + n - 1)] =
            "kill_" + std::to_string(c) + "_" + std::to_string(n);
    for (int n = 1; n <= kTutos; ++n) tutos[std::size_t(n - 1)] = "tuto_" + std::to_string(n);
  }
};

// Built on first use and kept until the program ends, so the views handed out by killKey, tutoKey
// and `dropped` stay valid.
const Keys& keys() {
  static const Keys k;
  return k;
}

// A flag of the record, 1 or 2, kept; one that is missing becomes 1, and one of another value
// is replaced by 1 and counted as dropped.
void checkFlag(rt::StoreRecord& r, std::string_view key, std::vector<std::string_view>& dropped) {
  auto it = r.values.find(key);
  if (it == r.values.end()) return r.set(key, 1);
  // The pointer is null when the stored value is not a number, and such a value is replaced too.
  const double* v = std::get_if<double>(&it->second);
  if (v && (*v == 1 || *v == 2)) return;
  dropped.push_back(key);
  r.set(key, 1);
}

void defaultNumber(rt::StoreRecord& r, std::string_view key, double v,
                   std::vector<std::string_view>& dropped) {
  auto it = r.values.find(key);
  if (it == r.values.end()) return r.set(key, v);
  // Any number passes, whatever its range; only a value of another type is replaced.
  if (std::holds_alternative<double>(it->second)) return;
  dropped.push_back(key);
  r.set(key, v);
}

}  // namespace

std::string_view killKey(int chapter, int n) {
  if (chapter < 1 || chapter > kChapters || n < 1 || n > kKillsPerChapter) return {};
  return keys().kills[std::size_t((chapter - 1) * kKillsPerChapter + n - 1)];
}

std::string_view tutoKey(int n) {
  if (n < 1 || n > kTutos) return {};
  return keys().tutos[std::size_t(n - 1)];
}

// Leaves `lastStage` out; checkProgress adds it as 1 when it is missing.
rt::RecordRef freshProgress() {
  auto r = std::make_shared<rt::StoreRecord>();
  r->set("lvl", 0);
  r->set("room", 1);
  for (const std::string& k : keys().kills) r->set(k, 1);
  for (const std::string& k : keys().tutos) r->set(k, 1);
  return r;
}

void checkProgress(rt::StoreRecord& record, std::vector<std::string_view>& dropped) {
  for (const std::string& k : keys().kills) checkFlag(record, k, dropped);
  for (const std::string& k : keys().tutos) checkFlag(record, k, dropped);
  defaultNumber(record, "room", 1, dropped);
  defaultNumber(record, "lvl", 0, dropped);
  defaultNumber(record, "lastStage", 1, dropped);
}

}  // namespace qm::core
