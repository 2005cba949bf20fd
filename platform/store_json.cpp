#include "platform/store_json.h"

#include <memory>
#include <optional>

#include "platform/json_values.h"

namespace qm::store_json {

namespace {

constexpr std::size_t kMaxOverflows = 64;  // numbers too large that one reading leaves out

// Builds the entries while the parser reads: depth 1 is the file's object, depth 2 a record.
class Reader : public nlohmann::json_sax<Json> {
 public:
  explicit Reader(Reading& out) : out_(out) {}

  // Where a number too large for a double stands, when that stopped the reading.
  std::optional<std::pair<std::size_t, std::size_t>> overflow;

  bool null() override { return entry(std::monostate{}, "null"); }
  bool boolean(bool) override { return other("true or false"); }
  bool number_integer(number_integer_t v) override { return number(double(v)); }
  bool number_unsigned(number_unsigned_t v) override { return number(double(v)); }
  bool number_float(number_float_t v, const string_t&) override { return number(v); }
  bool string(string_t& s) override {
    if (depth_ == 2 && record_) {
      record_->values[member_] = std::move(s);
      return true;
    }
    return other("a text");
  }
  bool binary(binary_t&) override { return other("binary"); }

  bool start_object(std::size_t) override {
    ++depth_;
    if (depth_ == 1) return true;
    if (depth_ == 2 && !inList_) {
      record_ = std::make_shared<rt::StoreRecord>();
      return true;
    }
    if (depth_ == 3 && record_) ignore("a record");
    return true;
  }
  bool end_object() override {
    if (depth_ == 2 && record_) {
      out_.entries[name_] = std::move(record_);
      record_ = nullptr;
    }
    --depth_;
    return true;
  }
  bool start_array(std::size_t) override {
    ++depth_;
    if (depth_ == 1) return notAStore();
    if (depth_ == 2) {
      inList_ = true;
      ignore("a list");
    } else if (depth_ == 3 && record_) {
      ignore("a list");
    }
    return true;
  }
  bool end_array() override {
    if (depth_ == 2) inList_ = false;
    --depth_;
    return true;
  }
  bool key(string_t& k) override {
    if (depth_ == 1) name_ = std::move(k);
    if (depth_ == 2 && record_) member_ = std::move(k);
    return true;
  }

  bool parse_error(std::size_t at, const std::string& token,
                   const nlohmann::detail::exception& e) override {
    // A double overflows with five characters at least ("1e309"): room to write null.
    if (e.id == 406 && token.size() >= 5 && token.size() <= at)
      overflow = {{at - token.size(), token.size()}};
    if (out_.error.empty()) out_.error = e.what();
    return false;
  }

 private:
  bool number(double v) { return entry(v, "a number"); }

  bool entry(rt::StoreValue v, const char* kind) {
    if (depth_ == 0) return notAStore();
    if (depth_ == 1) {
      out_.entries[name_] = std::move(v);
      return true;
    }
    if (depth_ == 2 && record_) {
      if (const double* d = std::get_if<double>(&v))
        record_->values[member_] = *d;
      else
        ignore(kind);
    }
    return true;
  }
  bool other(const char* kind) {
    if (depth_ == 0) return notAStore();
    if (depth_ == 1 || (depth_ == 2 && record_)) ignore(kind);
    return true;
  }
  void ignore(const char* kind) {
    std::string where = name_;
    if (depth_ >= 2 && record_) where += "." + member_;
    out_.ignored.push_back(where + " holds " + kind + "; ignored");
  }
  bool notAStore() {
    out_.error = "not an object of entries";
    return false;
  }

  Reading& out_;
  int depth_ = 0;
  bool inList_ = false;
  std::string name_, member_;
  rt::RecordRef record_;
};

}  // namespace

bool read(std::string_view text, Reading& out) {
  std::string patched;  // the text with each number too large written as null
  std::string_view in = text;
  std::vector<std::string> overflows;
  for (;;) {
    out = Reading{};
    Reader reader(out);
    if (Json::sax_parse(in.begin(), in.end(), &reader)) break;
    if (!reader.overflow || overflows.size() == kMaxOverflows) return false;
    if (patched.empty()) patched.assign(text);
    const auto [at, size] = *reader.overflow;
    patched.replace(at, size, std::string("null").append(size - 4, ' '));
    in = patched;
    overflows.push_back("the number at byte " + std::to_string(at) + " is too large; ignored");
  }
  out.ignored.insert(out.ignored.begin(), overflows.begin(), overflows.end());
  return true;
}

std::string write(const Entries& entries) {
  Json doc = Json::object();
  for (const auto& [name, v] : entries) {
    if (const double* d = std::get_if<double>(&v)) {
      doc[name] = jsonNumber(*d);
    } else if (const rt::RecordRef* r = std::get_if<rt::RecordRef>(&v); r && *r) {
      Json rec = Json::object();
      for (const auto& [k, m] : (*r)->values)
        rec[k] = std::holds_alternative<double>(m) ? jsonNumber(std::get<double>(m))
                                                   : jsonText(std::get<std::string>(m));
      doc[name] = std::move(rec);
    } else {
      doc[name] = nullptr;
    }
  }
  return jsonDump(doc, true) + "\n";
}

}  // namespace qm::store_json
