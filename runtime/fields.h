#pragma once
// Fields that other clips, cue sheets or the developer tool reach by name.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "runtime/name_hash.h"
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

// Per-class table of named members: built once (static), looked up per object through an
// open-addressed index of the names' hashes. A name listed twice finds its first entry.
template <class T>
class FieldTable {
 public:
  using Member = std::variant<Num T::*, std::string T::*, OptFlag T::*, ClipRef T::*>;

  FieldTable(std::initializer_list<std::pair<std::string_view, Member>> entries)
      : FieldTable(entries.begin(), entries.end()) {}
  template <class It>
  FieldTable(It first, It last) : entries_(first, last) {
    std::size_t size = 8;
    while (size < 2 * entries_.size()) size *= 2;
    slots_.assign(size, Slot{});
    for (std::size_t e = 0; e < entries_.size(); ++e) {
      const std::uint32_t h = nameHash(entries_[e].first);
      std::size_t i = h & (size - 1);
      while (slots_[i].entry >= 0) i = (i + 1) & (size - 1);
      slots_[i] = {h, static_cast<int>(e)};
    }
  }

  FieldRef find(T& obj, std::string_view name) const {
    const std::uint32_t h = nameHash(name);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = h & mask; slots_[i].entry >= 0; i = (i + 1) & mask) {
      if (slots_[i].hash != h) continue;
      const auto& [n, m] = entries_[std::size_t(slots_[i].entry)];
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
  struct Slot {
    std::uint32_t hash = 0;
    int entry = -1;  // index into entries_, -1 when free
  };
  std::vector<std::pair<std::string_view, Member>> entries_;
  std::vector<Slot> slots_;
};

}  // namespace qm::rt
