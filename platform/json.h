#pragma once
// A small JSON reader and writer for the saved game. The reader never trusts its input.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qm::json {

struct Value {
  enum class Kind { Null, Bool, Number, String, Array, Object };
  Kind kind = Kind::Null;
  bool boolean = false;
  double number = 0;
  std::string text;
  std::vector<Value> items;                            // Array
  std::vector<std::pair<std::string, Value>> members;  // Object, in file order
};

// Parses one JSON document. On failure returns false and describes the fault in `error`.
bool parse(std::string_view in, Value& out, std::string& error);

// Appends `s` as a quoted JSON string.
void appendString(std::string& out, std::string_view s);
// Appends a number in its shortest exact form; NaN and infinities become null.
void appendNumber(std::string& out, double v);

}  // namespace qm::json
