/*
 * Reads JSON text into a tree of Values, and writes single strings and numbers as JSON. parse
 * drives a recursive-descent Parser whose methods share one byte position; they move it past what
 * they accept, and the first failure is kept with its position while false travels up to the
 * caller. Reader and writer share utf8Length but differ on bad UTF-8: the reader refuses it and
 * the writer replaces it.
 */
#include "platform/json.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace qm::json {

namespace {

// Keeps the recursion from using up the stack. The outermost value has depth 0 and 32 is still
// allowed, so 33 nested arrays parse if the innermost is empty.
constexpr int kMaxDepth = 32;

// Length of the valid UTF-8 sequence that starts `s`, 0 when it is not one.
std::size_t utf8Length(std::string_view s) {
  // s must not be empty: its first byte is read before any length check.
  const auto b = [s](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char c = b(0);
  std::size_t n = 0;
  unsigned cp = 0;
  // The first byte fixes the length. C0 and C1 could only start overlong forms, and bytes above F4
  // only code points past 10FFFF, so both are left out.
  if (c >= 0xC2 && c <= 0xDF) {
    n = 2;
    cp = c & 0x1F;
  } else if (c >= 0xE0 && c <= 0xEF) {
    n = 3;
    cp = c & 0x0F;
  } else if (c >= 0xF0 && c <= 0xF4) {
    n = 4;
    cp = c & 0x07;
  } else {
    return 0;
  }
  if (s.size() < n) return 0;
  for (std::size_t i = 1; i < n; ++i) {
    if ((b(i) & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (b(i) & 0x3F);
  }
  // Refuses code points written longer than needed, and the UTF-16 surrogates: E0 80 80 decodes to
  // 0, below 0x800, and ED A0 80 to 0xD800.
  const bool overlong = (n == 3 && cp < 0x800) || (n == 4 && cp < 0x10000);
  if (overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return n;
}

// Reads one document from a view that must outlive it. Once a method returns false its caller has
// to stop, since the position stays where the trouble was and the output may be half filled.
class Parser {
 public:
  explicit Parser(std::string_view in) : in_(in) {}

  bool document(Value& out) {
    if (!value(out, 0)) return false;
    skipSpace();
    if (pos_ != in_.size()) return fail("unexpected text after the document");
    return true;
  }
  const std::string& error() const { return error_; }

 private:
  bool fail(const char* what) {
    // The first message wins, so a later failure on the way out cannot hide the cause or its byte.
    if (error_.empty()) {
      char buf[96];
      std::snprintf(buf, sizeof buf, "%s at byte %zu", what, pos_);
      error_ = buf;
    }
    return false;
  }
  void skipSpace() {
    while (pos_ < in_.size() &&
           (in_[pos_] == ' ' || in_[pos_] == '\t' || in_[pos_] == '\n' || in_[pos_] == '\r'))
      ++pos_;
  }
  bool literal(std::string_view word) {
    if (in_.substr(pos_, word.size()) != word) return fail("bad literal");
    pos_ += word.size();
    return true;
  }

  bool value(Value& out, int depth) {
    if (depth > kMaxDepth) return fail("nesting too deep");
    skipSpace();
    if (pos_ >= in_.size()) return fail("unexpected end");
    switch (in_[pos_]) {
      case '{':
        return object(out, depth);
      case '[':
        return array(out, depth);
      case '"':
        out.kind = Value::Kind::String;
        return string(out.text);
      case 't':
        out.kind = Value::Kind::Bool;
        out.boolean = true;
        return literal("true");
      case 'f':
        out.kind = Value::Kind::Bool;
        out.boolean = false;
        return literal("false");
      case 'n':
        out.kind = Value::Kind::Null;
        return literal("null");
      // Anything else is tried as a number, so the ']' in "[1,]" ends as "bad value".
      default:
        out.kind = Value::Kind::Number;
        return number(out.number);
    }
  }

  bool object(Value& out, int depth) {
    out.kind = Value::Kind::Object;
    ++pos_;
    skipSpace();
    if (pos_ < in_.size() && in_[pos_] == '}') {
      ++pos_;
      return true;
    }
    // A comma leads back to the name check, so {"a":1,} is refused. Members keep their order, and
    // a repeated name adds a second entry.
    for (;;) {
      skipSpace();
      if (pos_ >= in_.size() || in_[pos_] != '"') return fail("expected a member name");
      std::pair<std::string, Value> m;
      if (!string(m.first)) return false;
      skipSpace();
      if (pos_ >= in_.size() || in_[pos_] != ':') return fail("expected ':'");
      ++pos_;
      if (!value(m.second, depth + 1)) return false;
      out.members.push_back(std::move(m));
      skipSpace();
      if (pos_ >= in_.size()) return fail("unexpected end in an object");
      if (in_[pos_] == ',') {
        ++pos_;
        continue;
      }
      if (in_[pos_] == '}') {
        ++pos_;
        return true;
      }
      return fail("expected ',' or '}'");
    }
  }

  bool array(Value& out, int depth) {
    out.kind = Value::Kind::Array;
    ++pos_;
    skipSpace();
    if (pos_ < in_.size() && in_[pos_] == ']') {
      ++pos_;
      return true;
    }
    for (;;) {
      Value item;
      if (!value(item, depth + 1)) return false;
      out.items.push_back(std::move(item));
      skipSpace();
      if (pos_ >= in_.size()) return fail("unexpected end in an array");
      if (in_[pos_] == ',') {
        ++pos_;
        continue;
      }
      if (in_[pos_] == ']') {
        ++pos_;
        return true;
      }
      return fail("expected ',' or ']'");
    }
  }

  bool number(double& out) {
    const std::size_t start = pos_;
    auto digits = [this] {
      const std::size_t s = pos_;
      while (pos_ < in_.size() && in_[pos_] >= '0' && in_[pos_] <= '9') ++pos_;
      return pos_ > s;
    };
    if (pos_ < in_.size() && in_[pos_] == '-') ++pos_;
    // A leading 0 stands alone: for "01" only the 0 is taken, and the 1 is left to fail as
    // unexpected text.
    if (pos_ < in_.size() && in_[pos_] == '0') {
      ++pos_;
    } else if (!digits()) {
      return fail("bad value");
    }
    if (pos_ < in_.size() && in_[pos_] == '.') {
      ++pos_;
      if (!digits()) return fail("bad number");
    }
    if (pos_ < in_.size() && (in_[pos_] == 'e' || in_[pos_] == 'E')) {
      ++pos_;
      if (pos_ < in_.size() && (in_[pos_] == '+' || in_[pos_] == '-')) ++pos_;
      if (!digits()) return fail("bad number");
    }
    // The scan above has settled the grammar, so from_chars only converts; a value too large for a
    // double, such as 1e400, is refused here.
    const char* first = in_.data() + start;
    const auto [end, ec] = std::from_chars(first, in_.data() + pos_, out);
    if (ec != std::errc() || end != in_.data() + pos_ || !std::isfinite(out))
      return fail("number out of range");
    return true;
  }

  bool hex4(unsigned& out) {
    // pos_ never passes the end, so the unsigned subtraction cannot wrap.
    if (in_.size() - pos_ < 4) return fail("bad \\u escape");
    out = 0;
    for (int i = 0; i < 4; ++i) {
      const char c = in_[pos_++];
      out <<= 4;
      if (c >= '0' && c <= '9')
        out |= unsigned(c - '0');
      else if (c >= 'a' && c <= 'f')
        out |= unsigned(c - 'a' + 10);
      else if (c >= 'A' && c <= 'F')
        out |= unsigned(c - 'A' + 10);
      else
        return fail("bad \\u escape");
    }
    return true;
  }

  // Picks the shortest form for the code point: 0xE9 takes two bytes, C3 A9. It does not check for
  // surrogates; escape() has refused or joined them by then.
  static void appendUtf8(std::string& out, unsigned cp) {
    if (cp < 0x80) {
      out += char(cp);
    } else if (cp < 0x800) {
      out += char(0xC0 | (cp >> 6));
      out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      out += char(0xE0 | (cp >> 12));
      out += char(0x80 | ((cp >> 6) & 0x3F));
      out += char(0x80 | (cp & 0x3F));
    } else {
      out += char(0xF0 | (cp >> 18));
      out += char(0x80 | ((cp >> 12) & 0x3F));
      out += char(0x80 | ((cp >> 6) & 0x3F));
      out += char(0x80 | (cp & 0x3F));
    }
  }

  bool escape(std::string& out) {
    if (pos_ >= in_.size()) return fail("unexpected end in a string");
    const char c = in_[pos_++];
    switch (c) {
      case '"':
        out += '"';
        return true;
      case '\\':
        out += '\\';
        return true;
      case '/':
        out += '/';
        return true;
      case 'b':
        out += '\b';
        return true;
      case 'f':
        out += '\f';
        return true;
      case 'n':
        out += '\n';
        return true;
      case 'r':
        out += '\r';
        return true;
      case 't':
        out += '\t';
        return true;
      case 'u':
        break;
      default:
        return fail("bad escape");
    }
    unsigned cp = 0;
    if (!hex4(cp)) return false;
    if (cp >= 0xDC00 && cp <= 0xDFFF) return fail("lone low surrogate");
    if (cp >= 0xD800 && cp <= 0xDBFF) {
      unsigned lo = 0;
      if (in_.substr(pos_, 2) != "\\u") return fail("lone high surrogate");
      pos_ += 2;
      if (!hex4(lo)) return false;
      if (lo < 0xDC00 || lo > 0xDFFF) return fail("bad surrogate pair");
      cp = 0x10000 + ((cp - 0xD800) << 10) + (lo - 0xDC00);
    }
    appendUtf8(out, cp);
    return true;
  }

  bool string(std::string& out) {
    ++pos_;  // opening quote
    while (pos_ < in_.size()) {
      const unsigned char c = static_cast<unsigned char>(in_[pos_]);
      if (c == '"') {
        ++pos_;
        return true;
      }
      if (c == '\\') {
        ++pos_;
        if (!escape(out)) return false;
      } else if (c < 0x20) {
        return fail("control character in a string");
      } else if (c < 0x80) {
        out += char(c);
        ++pos_;
      } else {
        const std::size_t n = utf8Length(in_.substr(pos_));
        if (n == 0) return fail("bad UTF-8 in a string");
        // Checked and copied as a whole sequence, so a multi-byte character is never split.
        out.append(in_.substr(pos_, n));
        pos_ += n;
      }
    }
    return fail("unexpected end in a string");
  }

  std::string_view in_;
  std::size_t pos_ = 0;
  std::string error_;
};

}  // namespace

bool parse(std::string_view in, Value& out, std::string& error) {
  Parser p(in);
  // Cleared on entry and again on failure, so the caller gets a whole document or a default Value,
  // never half of one.
  out = Value{};
  if (p.document(out)) return true;
  error = p.error();
  out = Value{};
  return false;
}

void appendString(std::string& out, std::string_view s) {
  out += '"';
  for (std::size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (c >= 0x80) {  // invalid UTF-8 is written as U+FFFD so the file always reads back
      const std::size_t n = utf8Length(s.substr(i));
      if (n == 0) {
        out += "\\ufffd";
        // Only one byte is skipped, so reading picks up at the very next one and a good character
        // after a bad byte is kept.
        ++i;
      } else {
        out.append(s.substr(i, n));
        i += n;
      }
      continue;
    }
    ++i;
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (c < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", unsigned(c));
          out += buf;
        } else {
          out += char(c);
        }
    }
  }
  out += '"';
}

void appendNumber(std::string& out, double v) {
  // JSON has no form for infinity or NaN.
  if (!std::isfinite(v)) {
    out += "null";
    return;
  }
  // -0.0 == 0 holds, so the assignment drops the sign.
  if (v == 0) v = 0;  // no "-0"
  char buf[32];
  // Without a precision, to_chars writes the shortest text that reads back as the same double, so
  // 0.1 stays "0.1"; 32 bytes are enough for any double in that form.
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  out.append(buf, ec == std::errc() ? end : buf);
}

}  // namespace qm::json
