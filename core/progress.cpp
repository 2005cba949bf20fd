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
    for (int c = 1; c <= kChapters; ++c)
      for (int n = 1; n <= kKillsPerChapter; ++n)
        kills[std::size_t((c - 1) * kKillsPerChapter + n - 1)] =
            "kill_" + std::to_string(c) + "_" + std::to_string(n);
    for (int n = 1; n <= kTutos; ++n) tutos[std::size_t(n - 1)] = "tuto_" + std::to_string(n);
  }
};

const Keys& keys() {
  static const Keys k;
  return k;
}

// 1 or 2, a flag of the record.
bool isFlag(const rt::StoreRecord& r, std::string_view key) {
  auto it = r.values.find(key);
  if (it == r.values.end()) return false;
  const double* v = std::get_if<double>(&it->second);
  return v && (*v == 1 || *v == 2);
}

void defaultNumber(rt::StoreRecord& r, std::string_view key, double v) {
  auto it = r.values.find(key);
  if (it == r.values.end() || !std::holds_alternative<double>(it->second)) r.set(key, v);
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

rt::RecordRef freshProgress() {
  auto r = std::make_shared<rt::StoreRecord>();
  r->set("lvl", 0);
  r->set("room", 1);
  for (const std::string& k : keys().kills) r->set(k, 1);
  for (const std::string& k : keys().tutos) r->set(k, 1);
  return r;
}

void checkProgress(rt::StoreRecord& record) {
  for (const std::string& k : keys().kills)
    if (!isFlag(record, k)) record.set(k, 1);
  for (const std::string& k : keys().tutos)
    if (!isFlag(record, k)) record.set(k, 1);
  defaultNumber(record, "room", 1);
  defaultNumber(record, "lvl", 0);
  defaultNumber(record, "lastStage", 1);
}

}  // namespace qm::core
