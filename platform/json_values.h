#pragma once
// Numbers and texts as the game's JSON files write them.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace qm {

using Json = nlohmann::ordered_json;  // members stay in the order they are added

// A whole number as an integer ("2", not "2.0"); NaN and infinities as null; no "-0".
Json jsonNumber(double v);
// Text with each byte that is not valid UTF-8 replaced by U+FFFD, so the file always reads back.
Json jsonText(std::string_view s);
// One line, or indented by two spaces a level.
std::string jsonDump(const Json& j, bool indented = false);

// The same two rules written straight onto a text, for writers that build no document.
void appendJsonNumber(std::string& out, double v);
void appendJsonText(std::string& out, std::string_view s);

}  // namespace qm
