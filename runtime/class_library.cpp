#include "runtime/class_library.h"

namespace rt {

ClassLibrary::ClassLibrary() {
  plain_.name = "Clip";
}

ClassDef& ClassLibrary::add(ClassDef def) {
  std::string key = def.name;
  auto [it, inserted] = classes_.insert_or_assign(std::move(key), std::move(def));
  return it->second;
}

const ClassDef* ClassLibrary::find(std::string_view name) const {
  auto it = classes_.find(name);
  return it == classes_.end() ? nullptr : &it->second;
}

}  // namespace rt
