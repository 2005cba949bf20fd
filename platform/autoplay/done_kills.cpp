#include "platform/autoplay/done_kills.h"

namespace qm::autoplay {

void DoneKills::find(const rt::RecordRef& record) {
  record_ = record;
  keys_ = record ? record->values.size() : 0;
  for (int n = 1; n <= core::kKillsPerChapter; ++n) {
    const Value* v = nullptr;
    if (record)
      if (auto it = record->values.find(core::killKey(1, n)); it != record->values.end())
        v = &it->second;
    values_[std::size_t(n)] = v;
  }
}

KillSet DoneKills::read(const rt::RecordRef& record) {
  if (record != record_ || (record && record->values.size() != keys_)) find(record);
  KillSet done;
  for (int n = 1; n <= core::kKillsPerChapter; ++n) {
    const Value* v = values_[std::size_t(n)];
    const double* d = v ? std::get_if<double>(v) : nullptr;
    if (d && *d == 2) done.set(std::size_t(n));
  }
  return done;
}

}  // namespace qm::autoplay
