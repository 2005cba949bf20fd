/*
 * Keeps the fixed addresses in one table that both the list and the membership check read, so they
 * agree.
 */
#include "content/links.h"

namespace qm::content {

namespace {
constexpr std::string_view kLinks[] = {kCatalogueLink, kWalkthroughLink, kSiblingStoreLink};
}  // namespace

std::span<const std::string_view> gameLinks() {
  return kLinks;
}

bool isGameLink(std::string_view address) {
  for (std::string_view l : kLinks)
    if (l == address) return true;
  return false;
}

}  // namespace qm::content
