#pragma once
// The text table split into lines and fields, and the upper-casing that titles use.
#include <string>
#include <string_view>
#include <vector>

namespace qm::core {

class TextTable {
 public:
  // Splits at every CR LF, LF or CR, then every line at every ";". Views point into `text`.
  void split(std::string_view text);
  int lineCount() const { return static_cast<int>(lines_.size()); }
  // Field `field` of line `line` (both from 0); null when the line or the field is missing.
  const std::string_view* field(int line, int field) const;

 private:
  std::vector<std::vector<std::string_view>> lines_;
};

// Upper case of UTF-8 text: ASCII, Latin-1, Latin Extended-A, Greek and Cyrillic letters.
std::string upperCase(std::string_view utf8);

}  // namespace qm::core
