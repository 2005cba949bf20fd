#pragma once
// The kills of chapter 1 marked done (2) in a progress record. The record is read again only
// when it is another record or its count of changes has moved; between, the last reading is
// given back.
#include <bitset>
#include <cstdint>

#include "core/progress.h"
#include "runtime/ports.h"

namespace qm::autoplay {

using KillSet = std::bitset<core::kKillsPerChapter + 1>;  // bit n: kill n

class DoneKills {
 public:
  KillSet read(const rt::RecordRef& record);

 private:
  rt::RecordRef record_;  // held, so that no other record can take its place unseen
  std::uint64_t changes_ = 0;
  KillSet done_;
};

}  // namespace qm::autoplay
