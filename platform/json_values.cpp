#include "platform/json_values.h"

#include <cmath>
#include <cstdint>

#include "runtime/utf8.h"

namespace qm {

Json jsonNumber(double v) {
  if (!std::isfinite(v)) return nullptr;
  constexpr double kExact = 9007199254740992.0;  // 2^53: every whole number below is exact
  if (v == std::floor(v) && std::fabs(v) < kExact) return static_cast<std::int64_t>(v);
  return v;
}

Json jsonText(std::string_view s) {
  return rt::utf8::repaired(s);
}

std::string jsonDump(const Json& j, bool indented) {
  // The texts are repaired already; `replace` only keeps a dump from ever throwing.
  return j.dump(indented ? 2 : -1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace qm
