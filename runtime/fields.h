#pragma once
// Fields that other clips, cue sheets or the developer tool reach by name.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "runtime/num.h"

namespace qm::rt {

class Clip;
using ClipRef = std::shared_ptr<Clip>;

enum class FieldKind { Missing, Number, Text, Flag, ClipField };

// A typed pointer to a field of a live object; valid while that object lives.
struct FieldRef {
  FieldKind kind = FieldKind::Missing;
  void* ptr = nullptr;

  explicit operator bool() const { return kind != FieldKind::Missing; }
  Num* num() const { return kind == FieldKind::Number ? static_cast<Num*>(ptr) : nullptr; }
  std::string* text() const {
    return kind == FieldKind::Text ? static_cast<std::string*>(ptr) : nullptr;
  }
  // true/false fields that may also start unset.
  struct OptFlag {
    bool value = false;
    bool set = false;
  };
  OptFlag* flag() const { return kind == FieldKind::Flag ? static_cast<OptFlag*>(ptr) : nullptr; }
  ClipRef* clip() const {
    return kind == FieldKind::ClipField ? static_cast<ClipRef*>(ptr) : nullptr;
  }
};
using OptFlag = FieldRef::OptFlag;

// Per-class table of named members: built once (static), looked up per object.
template <class T>
class FieldTable {
 public:
  using Member = std::variant<Num T::*, std::string T::*, OptFlag T::*, ClipRef T::*>;

  FieldTable(std::initializer_list<std::pair<std::string_view, Member>> entries)
      : entries_(entries) {}

  FieldRef find(T& obj, std::string_view name) const {
    for (const auto& [n, m] : entries_) {
      if (n != name) continue;
      return std::visit([&obj](auto mp) { return make(&(obj.*mp)); }, m);
    }
    return {};
  }
  const std::vector<std::pair<std::string_view, Member>>& entries() const { return entries_; }

 private:
  static FieldRef make(Num* p) { return {FieldKind::Number, p}; }
  static FieldRef make(std::string* p) { return {FieldKind::Text, p}; }
  static FieldRef make(OptFlag* p) { return {FieldKind::Flag, p}; }
  static FieldRef make(ClipRef* p) { return {FieldKind::ClipField, p}; }
  std::vector<std::pair<std::string_view, Member>> entries_;
};

}  // namespace qm::rt
