/*
 * Decodes, encodes, counts and repairs UTF-8 text. The function sequence alone decides what is
 * valid, and the other readers walk a string by the length it returns, differing in what they do
 * on 0: next and repaired step over one byte and substitute, valid gives up.
 */
#include "runtime/utf8.h"

namespace qm::rt::utf8 {

namespace {

bool isSurrogate(char32_t cp) {
  return cp >= 0xD800 && cp <= 0xDFFF;
}

}  // namespace

std::size_t sequence(std::string_view s, char32_t& cp) {
  if (s.empty()) return 0;
  const auto byte = [s](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) {
    cp = lead;
    return 1;
  }
  std::size_t n = 0;
  char32_t c = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    n = 2;
    c = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    n = 3;
    c = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    n = 4;
    c = lead & 0x07;
  } else {
    return 0;
  }
  if (s.size() < n) return 0;
  for (std::size_t i = 1; i < n; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
    // E2 82 AC builds up as 2, 0x82, 0x20AC.
    c = (c << 6) | (byte(i) & 0x3F);
  }
  // Two-byte forms need no test here, since leads C0 and C1 were refused above. F4 90 80 80 passes
  // the lead check but gives 0x110000.
  const bool overlong = (n == 3 && c < 0x800) || (n == 4 && c < 0x10000);
  if (overlong || c > 0x10FFFF || isSurrogate(c)) return 0;
  cp = c;
  return n;
}

char32_t next(std::string_view s, std::size_t& i) {
  char32_t cp = kReplacement;
  const std::size_t n = sequence(s.substr(i), cp);
  // `i` should be below the size on entry: at the end this would still step on and return
  // kReplacement.
  i += n ? n : 1;
  return n ? cp : kReplacement;
}

void append(std::string& out, char32_t cp) {
  // Done before the length is chosen, so a surrogate comes out as EF BF BD.
  if (cp > 0x10FFFF || isSurrogate(cp)) cp = kReplacement;
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::size_t length(std::string_view s) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < s.size(); ++count) next(s, i);
  return count;
}

bool valid(std::string_view s) {
  char32_t cp = 0;
  for (std::size_t i = 0; i < s.size();) {
    const std::size_t n = sequence(s.substr(i), cp);
    if (n == 0) return false;
    i += n;
  }
  return true;
}

std::string repaired(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  char32_t cp = 0;
  for (std::size_t i = 0; i < s.size();) {
    const std::size_t n = sequence(s.substr(i), cp);
    if (n) {
      out.append(s.substr(i, n));
      i += n;
    } else {
      // A cut sequence such as E2 82 gives two replacements, one for each byte.
      append(out, kReplacement);
      ++i;
    }
  }
  return out;
}

}  // namespace qm::rt::utf8
