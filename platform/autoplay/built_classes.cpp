/*
 * Collects each class definition that the stage's build observer reports, then lists the library's
 * classes that are absent from that set.
 */
#include "platform/autoplay/built_classes.h"

namespace qm::autoplay {

void BuiltClasses::watch(rt::Stage& stage) {
  built_.reserve(1024);
  // The observer holds `this`, so this object must outlive the stage's calls to it.
  stage.setBuildObserver([this](const rt::ClassDef& def) { built_.insert(&def); });
}

std::string BuiltClasses::neverBuiltLine(const rt::ClassLibrary& library) const {
  std::string line = "never built:";
  bool any = false;
  for (const auto& [name, def] : library.all())
    if (!built_.contains(&def)) {
      line += ' ';
      line += name;
      any = true;
    }
  return any ? line : line + " none";
}

}  // namespace qm::autoplay
