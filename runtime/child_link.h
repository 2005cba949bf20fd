#pragma once
// A named child that code reads every tick, found once and kept while the stage's tree keeps
// its shape: the first lookup after any change of the tree (a child added, removed, moved or
// renamed anywhere) looks again. `ChildLinkAs<T>` keeps the child as its behaviour class T
// (null when it is another class). A link holds no clip alive.
#include <cstdint>
#include <string_view>
#include <type_traits>

#include "runtime/clip.h"

namespace qm::rt {

template <class T>
class ChildLinkAs {
 public:
  constexpr explicit ChildLinkAs(std::string_view name) : name_(name) {}

  // parent.child(name) as a T, or null.
  T* in(const Clip& parent) const {
    if (&parent != parent_ || version_ != parent.stage().treeVersion()) {
      Clip* c = parent.child(name_);
      if constexpr (std::is_same_v<T, Clip>)
        found_ = c;
      else
        found_ = dynamic_cast<T*>(c);
      parent_ = &parent;
      version_ = parent.stage().treeVersion();
    }
    return found_;
  }

 private:
  std::string_view name_;
  mutable const Clip* parent_ = nullptr;
  mutable T* found_ = nullptr;
  mutable std::uint64_t version_ = 0;
};

using ChildLink = ChildLinkAs<Clip>;

}  // namespace qm::rt
