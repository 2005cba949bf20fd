#pragma once
// The store file's text: a JSON object of entries, each a number, null or a record of numbers
// and texts. Reading checks each value on its own: a value of another kind, one nested
// deeper, or a number too large for a double is left out alone.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/ports.h"

namespace qm::store_json {

using Entries = std::map<std::string, rt::StoreValue, std::less<>>;

struct Reading {
  Entries entries;
  std::vector<std::string> dropped;  // the key of each value left out ("userVars.kill_1_1")
  std::string error;                 // why the text is not a store file, in plain words
};

// False when the text is not JSON, or not a JSON object, with the fault in `error`. A later
// entry of the same name replaces an earlier one, as the file reads.
bool read(std::string_view text, Reading& out);
// The entries in name order, indented, ending with a new line. Linear in the entries.
std::string write(const Entries& entries);

}  // namespace qm::store_json
