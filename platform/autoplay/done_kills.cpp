/*
 * Turns a progress record into the set of done kills, scanning its keys only when the record or
 * its change count differs.
 */
#include "platform/autoplay/done_kills.h"

namespace qm::autoplay {

KillSet DoneKills::read(const rt::RecordRef& record) {
  // Two null records in a row match as well and give the empty set.
  if (record == record_ && (!record || record->changes == changes_)) return done_;
  record_ = record;
  changes_ = record ? record->changes : 0;
  done_.reset();
  for (int n = 1; record && n <= core::kKillsPerChapter; ++n)
    if (record->num(core::killKey(1, n)) == 2) done_.set(std::size_t(n));
  return done_;
}

}  // namespace qm::autoplay
