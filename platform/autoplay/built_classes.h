#pragma once
// Which classes of the library a run has built at least once, for the trace's closing line.
#include <string>
#include <unordered_set>

#include "runtime/class_library.h"
#include "runtime/stage.h"

namespace qm::autoplay {

class BuiltClasses {
 public:
  // Counts every build on the stage from now on; call before the game starts.
  void watch(rt::Stage& stage);
  // "never built: NAME NAME …" in the library's order, or "never built: none".
  std::string neverBuiltLine(const rt::ClassLibrary& library) const;

 private:
  std::unordered_set<const rt::ClassDef*> built_;
};

}  // namespace qm::autoplay
