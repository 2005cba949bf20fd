#pragma once
// Which drawn texts are the art's own words: a literal text (not a text field, which the game
// fills from the text table or with a count) holding a letter or a digit. Only the makers' and
// the games' names are drawn as such.
#include <algorithm>
#include <cctype>
#include <string_view>

#include "runtime/art.h"

namespace qm::test {

inline bool isBrandWord(std::string_view text) {
  constexpr std::string_view kBrands[] = {"QUILLMOOR", "TOLLBROOK",  "G A M E S", "presents",
                                          "GNARLWOOD", "ALSO BY US", "HOLLOWFEN"};
  return std::find(std::begin(kBrands), std::end(kBrands), text) != std::end(kBrands);
}

inline bool isOwnWord(const rt::Shape& s, std::string_view drawn) {
  if (s.kind != rt::ShapeKind::Text || !s.textField.empty() || isBrandWord(drawn)) return false;
  return std::any_of(drawn.begin(), drawn.end(),
                     [](unsigned char c) { return std::isalnum(c) != 0; });
}

}  // namespace qm::test
