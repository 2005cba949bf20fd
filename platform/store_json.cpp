/*
 * Turns the store's text into entries and back. read runs the JSON parser with a Reader as its
 * handler, which tracks the depth, the current keys and the open record, and fills the Reading as
 * values arrive. A value of the wrong kind is listed as dropped and the parse goes on. A number
 * too large for a double stops the parser, so read blanks it out and parses again from the start.
 * write lays out the text itself, with appendRecord for the records.
 */
#include "platform/store_json.h"

#include <memory>
#include <optional>

#include "platform/json_values.h"

namespace qm::store_json {

namespace {

constexpr std::size_t kMaxOverflows = 64;  // numbers too large that one reading leaves out

// Line and column (from 1) of a byte of the text.
std::string lineAndColumn(std::string_view text, std::size_t at) {
  std::size_t line = 1, column = 1;
  for (std::size_t i = 0; i < at && i < text.size(); ++i, ++column)
    if (text[i] == '\n') {
      ++line;
      column = 0;
    }
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// Builds the entries while the parser reads: depth 1 is the file's object, depth 2 a record.
class Reader : public nlohmann::json_sax<Json> {
 public:
  Reader(std::string_view text, Reading& out) : text_(text), out_(out) {}

  // Where a number too large for a double stands, when that stopped the reading.
  std::optional<std::pair<std::size_t, std::size_t>> overflow;

  bool null() override { return entry(std::monostate{}); }
  bool boolean(bool) override { return other(); }
  // Whole numbers become doubles, so those beyond 2^53 may be rounded.
  bool number_integer(number_integer_t v) override { return entry(double(v)); }
  bool number_unsigned(number_unsigned_t v) override { return entry(double(v)); }
  bool number_float(number_float_t v, const string_t&) override { return entry(v); }
  bool string(string_t& s) override {
    // A text is kept only as a member of a record; directly in the file's object it is dropped.
    if (depth_ == 2 && record_) {
      record_->values[member_] = std::move(s);
      return true;
    }
    return other();
  }
  bool binary(binary_t&) override { return other(); }

  bool start_object(std::size_t) override {
    ++depth_;
    if (depth_ == 1) return true;
    if (depth_ == 2 && !inList_) {
      record_ = std::make_shared<rt::StoreRecord>();
      return true;
    }
    // Reported once, under the member's name. What lies deeper is passed over, since the other
    // handlers keep nothing below depth 2.
    if (depth_ == 3 && record_) drop();
    return true;
  }
  bool end_object() override {
    if (depth_ == 2 && record_) {
      // The record joins the entries only when it closes, replacing one of the same name.
      out_.entries[name_] = std::move(record_);
      record_ = nullptr;
    }
    if (--depth_ == 0) closed_ = true;
    return true;
  }
  bool start_array(std::size_t) override {
    ++depth_;
    if (depth_ == 1) return notAStore();
    if (depth_ == 2) {
      inList_ = true;
      drop();
    } else if (depth_ == 3 && record_) {
      drop();
    }
    return true;
  }
  bool end_array() override {
    if (depth_ == 2) inList_ = false;
    --depth_;
    return true;
  }
  // Keys below depth 2 are not remembered, so member_ still names the record's own member.
  bool key(string_t& k) override {
    if (depth_ == 1) name_ = std::move(k);
    if (depth_ == 2 && record_) member_ = std::move(k);
    return true;
  }

  // `at` counts the characters read up to the end of the token. In {"a":1e309} it is 10 and the
  // token has 5, so the number starts at byte 5.
  bool parse_error(std::size_t at, const std::string& token,
                   const nlohmann::detail::exception& e) override {
    // A double overflows with five characters at least ("1e309"): room to write a list.
    if (e.id == 406 && token.size() >= 5 && token.size() <= at)
      overflow = {{at - token.size(), token.size()}};
    if (out_.error.empty()) out_.error = plainError(at);
    return false;
  }

 private:
  // `at` counts the characters read, the faulty one included.
  std::string plainError(std::size_t at) const {
    if (text_.find_first_not_of(" \t\r\n") == std::string_view::npos) return "it is empty";
    // Trying to read past the last byte counts as one more character, so a position beyond the
    // size means the text ran out.
    if (at > text_.size()) return "it ends too early, as if cut off";
    const std::string where = lineAndColumn(text_, at ? at - 1 : 0);
    if (closed_) return "there is more after its end, at " + where;
    return "it is damaged at " + where;
  }

  bool entry(rt::StoreValue v) {
    if (depth_ == 0) return notAStore();
    if (depth_ == 1) {
      out_.entries[name_] = std::move(v);
      return true;
    }
    // Here a null is dropped, though it is kept as an entry at depth 1. Without an open record the
    // value lies in a list that was already reported.
    if (depth_ == 2 && record_) {
      if (const double* d = std::get_if<double>(&v))
        record_->values[member_] = *d;
      else
        drop();
    }
    return true;
  }
  bool other() {
    if (depth_ == 0) return notAStore();
    if (depth_ == 1 || (depth_ == 2 && record_)) drop();
    return true;
  }
  void drop() {
    // Gives "name" for an entry and "name.member" inside a record.
    std::string key = name_;
    if (depth_ >= 2 && record_) key += "." + member_;
    out_.dropped.push_back(std::move(key));
  }
  bool notAStore() {
    out_.error = "it does not hold a saved game";
    return false;
  }

  std::string_view text_;
  Reading& out_;
  int depth_ = 0;
  bool inList_ = false, closed_ = false;
  std::string name_, member_;
  rt::RecordRef record_;
};

void appendRecord(std::string& out, const rt::StoreRecord& r) {
  if (r.values.empty()) {
    out += "{}";
    return;
  }
  // The separator starts as the opening brace and becomes a comma after the first member, which is
  // why an empty record is handled above.
  const char* sep = "{\n    ";
  for (const auto& [k, m] : r.values) {
    out += sep;
    sep = ",\n    ";
    appendJsonText(out, k);
    out += ": ";
    if (const double* d = std::get_if<double>(&m))
      appendJsonNumber(out, *d);
    else
      appendJsonText(out, std::get<std::string>(m));
  }
  out += "\n  }";
}

}  // namespace

bool read(std::string_view text, Reading& out) {
  std::string patched;  // the text with each number too large written as an empty list
  std::string_view in = text;
  std::size_t overflows = 0;
  for (;;) {
    // Each pass starts afresh; otherwise the values dropped before the overflow would be listed
    // twice, and its error would remain.
    out = Reading{};
    Reader reader(in, out);
    if (Json::sax_parse(in.begin(), in.end(), &reader)) break;
    // Each overflow costs another full parse, so the limit bounds the work: 64 are patched and the
    // 65th fails the reading.
    if (!reader.overflow || overflows == kMaxOverflows) return false;
    if (patched.empty()) patched.assign(text);
    // The patch keeps the length, "1e309" becoming "[]" and three spaces, so later error positions
    // still fit the original text.
    const auto [at, size] = *reader.overflow;
    // A list stands where no value of its kind is kept, so the reading drops it by its key.
    patched.replace(at, size, std::string("[]").append(size - 2, ' '));
    in = patched;
    ++overflows;
  }
  return true;
}

std::string write(const Entries& entries) {
  std::string out = "{";
  const char* sep = "\n  ";
  for (const auto& [name, v] : entries) {
    out += sep;
    sep = ",\n  ";
    appendJsonText(out, name);
    out += ": ";
    if (const double* d = std::get_if<double>(&v)) {
      appendJsonNumber(out, *d);
    } else if (const rt::RecordRef* r = std::get_if<rt::RecordRef>(&v); r && *r) {
      appendRecord(out, **r);
    } else {
      // Reached for a null entry and for a record reference that holds no record.
      out += "null";
    }
  }
  out += entries.empty() ? "}\n" : "\n}\n";
  return out;
}

}  // namespace qm::store_json
