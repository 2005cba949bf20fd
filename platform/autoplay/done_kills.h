#pragma once
// The kills of chapter 1 marked done (2) in a progress record. The record's values are found
// by name only when the record or its number of keys changes; between, the kept pointers are
// read (a record's values stay where they are until removed, and the game removes none).
#include <array>
#include <bitset>

#include "core/progress.h"
#include "runtime/ports.h"

namespace qm::autoplay {

using KillSet = std::bitset<core::kKillsPerChapter + 1>;  // bit n: kill n

class DoneKills {
 public:
  KillSet read(const rt::RecordRef& record);

 private:
  using Value = std::variant<double, std::string>;
  void find(const rt::RecordRef& record);

  rt::RecordRef record_;  // held, so that no other record can take its place unseen
  std::size_t keys_ = 0;
  std::array<const Value*, core::kKillsPerChapter + 1> values_{};
};

}  // namespace qm::autoplay
