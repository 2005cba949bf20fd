#pragma once
#include <map>
#include <string>
#include <string_view>

#include "runtime/class_def.h"

namespace rt {

// Clip classes by name.
class ClassLibrary {
 public:
  ClassLibrary();
  // Adds or replaces a class; returns the stored definition.
  ClassDef& add(ClassDef def);
  const ClassDef* find(std::string_view name) const;
  const ClassDef& plain() const { return plain_; }  // an empty one-frame clip
  const std::map<std::string, ClassDef, std::less<>>& all() const { return classes_; }

 private:
  std::map<std::string, ClassDef, std::less<>> classes_;
  ClassDef plain_;
};

}  // namespace rt
