#pragma once
// The chapters' pictures, one a frame (frame n shows chapter n), in a w x h box centred on the
// clip's origin: the chapter card and the chapter-complete box both show them.
#include <vector>

#include "runtime/art.h"
#include "runtime/class_library.h"

namespace qm::ui {

inline constexpr int kChapterPictures = 4;

std::vector<rt::Shape> chapterPictures(rt::ClassLibrary& lib, double w, double h);

}  // namespace qm::ui
