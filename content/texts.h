#pragma once
// The embedded text table (texts/texts.txt; ids.md describes it).
#include <string_view>

namespace qm::content {

std::string_view textTable();

}  // namespace qm::content
