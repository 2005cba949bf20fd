/*
 * Cuts the text table into lines and fields without copying it, and converts UTF-8 text to upper
 * case by code point. split replaces the earlier contents, and field then looks up by line and
 * position. The views are valid only while the source text lives.
 */
#include "core/text_table.h"

#include "runtime/utf8.h"

namespace qm::core {

void TextTable::split(std::string_view text) {
  lines_.clear();
  std::size_t start = 0;
  auto endLine = [&](std::size_t end) {
    std::vector<std::string_view>& fields = lines_.emplace_back();
    std::string_view line = text.substr(start, end - start);
    for (std::size_t from = 0;;) {
      const std::size_t semi = line.find(';', from);
      // On the last field semi is npos, and substr cuts the oversized length down to the rest of
      // the line.
      fields.push_back(line.substr(from, semi - from));
      if (semi == std::string_view::npos) break;
      from = semi + 1;
    }
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    endLine(i);
    // The LF of a CR LF pair is skipped, otherwise each such line would be followed by an empty
    // one.
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  // Text after the last break is a line too, so text ending in a break gains a final line with one
  // empty field.
  endLine(text.size());
}

const std::string_view* TextTable::field(int line, int f) const {
  if (line < 0 || line >= lineCount()) return nullptr;
  const std::vector<std::string_view>& fields = lines_[static_cast<std::size_t>(line)];
  if (f < 0 || f >= static_cast<int>(fields.size())) return nullptr;
  return &fields[static_cast<std::size_t>(f)];
}

namespace {

char32_t upper(char32_t c) {
  if (c >= U'a' && c <= U'z') return c - 32;
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;  // Latin-1
  if (c == 0xFF) return 0x178;
  if (c >= 0x100 && c <= 0x17F) {  // Latin Extended-A: upper/lower pairs
    // In these two ranges the capital has the odd code: 0x13A becomes 0x139. Elsewhere in the
    // block it has the even one: 0x101 becomes 0x100.
    const bool oddPairs = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    if (c == 0x131 || c == 0x138 || c == 0x149 || c == 0x17F) return c;
    if (oddPairs) return (c % 2 == 0) ? c - 1 : c;
    return (c % 2 == 1) ? c - 1 : c;
  }
  if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) return c - 32;  // Greek
  // Final sigma shares its capital with ordinary sigma; subtracting 32 would give an unassigned
  // code.
  if (c == 0x3C2) return 0x3A3;
  if (c >= 0x430 && c <= 0x44F) return c - 32;  // Cyrillic
  if (c >= 0x450 && c <= 0x45F) return c - 80;
  if ((c >= 0x460 && c <= 0x481) || (c >= 0x48A && c <= 0x4BF)) return (c % 2 == 1) ? c - 1 : c;
  return c;
}

}  // namespace

std::string upperCase(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  // next moves i past the character it reads, so the loop has no step of its own.
  for (std::size_t i = 0; i < utf8.size();) rt::utf8::append(out, upper(rt::utf8::next(utf8, i)));
  return out;
}

}  // namespace qm::core
