/*
 * Turns doubles and raw text into JSON, either as document nodes or as characters appended to a
 * string. Both number writers use one test for whole values and both text writers use one UTF-8
 * repair, so the two routes treat the same input as whole, null or broken.
 */
#include "platform/json_values.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "runtime/utf8.h"

namespace qm {

namespace {

constexpr double kExact = 9007199254740992.0;  // 2^53: every whole number below is exact

bool wholeAndExact(double v) {
  return v == std::floor(v) && std::fabs(v) < kExact;
}

}  // namespace

Json jsonNumber(double v) {
  if (!std::isfinite(v)) return nullptr;
  if (wholeAndExact(v)) return static_cast<std::int64_t>(v);
  return v;
}

Json jsonText(std::string_view s) {
  return rt::utf8::repaired(s);
}

std::string jsonDump(const Json& j, bool indented) {
  // The texts are repaired already; `replace` only keeps a dump from ever throwing.
  return j.dump(indented ? 2 : -1, ' ', false, Json::error_handler_t::replace);
}

void appendJsonNumber(std::string& out, double v) {
  if (!std::isfinite(v)) {
    out += "null";
    return;
  }
  // The longest shortest form, such as -2.2250738585072014e-308, takes 24 characters, so the
  // conversion always fits.
  char buf[32];
  // The shortest text that reads back as the same double.
  const auto r = wholeAndExact(v) ? std::to_chars(buf, buf + sizeof buf, std::int64_t(v))
                                  : std::to_chars(buf, buf + sizeof buf, v);
  out.append(buf, r.ptr);
}

void appendJsonText(std::string& out, std::string_view s) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string repaired;
  std::string_view t = s;
  if (!rt::utf8::valid(s)) {
    repaired = rt::utf8::repaired(s);
    t = repaired;
  }
  out += '"';
  for (const char c : t) {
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
      case '\t':
        out += "\\t";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\b':
        out += "\\b";
        break;
      case '\f':
        out += "\\f";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          out += "\\u00";
          out += kHex[(c >> 4) & 0xf];
          out += kHex[c & 0xf];
        } else {
          out += c;
        }
    }
  }
  out += '"';
}

}  // namespace qm
