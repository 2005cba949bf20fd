#pragma once
// The progress record: kills done per chapter, hints seen, and a few level numbers.
#include <string_view>
#include <vector>

#include "runtime/ports.h"

namespace qm::core {

inline constexpr int kChapters = 4;
inline constexpr int kKillsPerChapter = 40;
inline constexpr int kTutos = 20;

// "kill_<c>_<n>" and "tuto_<n>"; "" out of range. The keys are made once.
std::string_view killKey(int chapter, int n);
std::string_view tutoKey(int n);

// A fresh record: every kill and hint 1, `room` 1, `lvl` 0.
rt::RecordRef freshProgress();
// Checks a stored record key by key: a kill or hint that is missing or not 1 or 2 becomes 1,
// a missing `room` 1 and `lvl` 0, a missing `lastStage` 1. Other keys are kept. Each key
// whose stored value was replaced is added to `dropped`.
void checkProgress(rt::StoreRecord& record, std::vector<std::string_view>& dropped);

}  // namespace qm::core
