/*
 * Lets a library class, found by name, make its clips as type T.
 */
#pragma once
#include <memory>

#include "content/classes.h"

namespace qm::ui {

template <class T>
void setScreen(rt::ClassLibrary& lib, std::string_view name) {
  content::setBehaviour(lib, name, [](rt::Stage& s, const rt::ClassDef& d) -> rt::ClipRef {
    return s.makeClip<T>(d);
  });
}

}  // namespace qm::ui
