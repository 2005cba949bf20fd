/*
 * Checks an address against the game's own links and hands only a match to the opener, recording
 * it either way.
 */
#include "platform/guarded_links.h"

#include "content/links.h"

namespace qm {

void GuardedLinks::open(std::string_view address) {
  std::string a(address);
  const bool allowed = content::isGameLink(address);
  if (trace_ && trace_->enabled()) trace_->write((allowed ? "link: open " : "link: refused ") + a);
  if (!allowed) {
    refused.push_back(std::move(a));
    return;
  }
  if (opener_ && !opener_(a) && trace_ && trace_->enabled())
    trace_->write("link: could not open " + a);
  // Listed even when the opener is missing or reports failure.
  opened.push_back(std::move(a));
}

}  // namespace qm
