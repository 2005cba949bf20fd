#pragma once
// A field of another clip that code reads by name every tick (the root's, mostly), found once:
// the link keeps the field's place while it reads the same clip, which must outlive the
// reader (the root outlives every clip under it). A missing field is looked up, and traced,
// on every read, as `Clip::num` does.
#include <string_view>

#include "runtime/clip.h"

namespace qm::rt {

class FieldLink {
 public:
  constexpr explicit FieldLink(std::string_view name) : name_(name) {}

  std::string_view name() const { return name_; }
  FieldRef in(Clip& owner) const {
    if (&owner != owner_) {
      ref_ = owner.field(name_);
      owner_ = &owner;
    }
    return ref_;
  }
  // owner.num(name): 0 when unset or missing.
  double num(Clip& owner) const {
    const FieldRef f = in(owner);
    if (const Num* v = f.num()) return v->value();
    if (const OptFlag* b = f.flag()) return b->value ? 1 : 0;
    return owner.num(name_);
  }

 private:
  std::string_view name_;
  mutable const Clip* owner_ = nullptr;
  mutable FieldRef ref_;
};

}  // namespace qm::rt
