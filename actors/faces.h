#pragma once
// Placeholder faces: one drawing per frame, with the face number, for the head clips.
#include <vector>

#include "runtime/art.h"
#include "runtime/class_library.h"

namespace qm::actors {

// Frame n shows face n: a head of `skin` with a mouth that changes with n and its number.
std::vector<rt::Shape> faceFrames(rt::ClassLibrary& lib, int frames, rt::Colour skin,
                                  rt::Colour hair);
// Eyes: frame 1 open; frames 2 to 4 one blink, which wraps to the open frame 1 and holds.
inline constexpr int kEyeFrames = 4;
std::vector<rt::Shape> eyeFrames();

}  // namespace qm::actors
