#pragma once
// Drawn faces: eyes, brows and a mouth on a head, one expression a frame, and the blinking
// eyes that the open-eyed faces leave to their eyes clip.
#include <span>
#include <vector>

#include "runtime/art.h"
#include "runtime/class_library.h"

namespace qm::kit::face {

enum class Eyes { Blinking, Open, Wide, Shut, Squint, Dead, Rolled };
enum class Brows { None, Calm, Angry, Worried, Raised };
enum class Mouth { Flat, Smile, Grin, Frown, Open, Scream, Teeth, Tongue };
enum class Mark { None, Tears, Blood, Burnt, Charred };

struct Expression {
  Eyes eyes = Eyes::Blinking;
  Brows brows = Brows::Calm;
  Mouth mouth = Mouth::Flat;
  Mark mark = Mark::None;
};

enum class Hair { Bob, Short, Horned };

struct HeadLook {
  rt::Colour skin, hair;
  Hair style = Hair::Short;
  rt::Colour outline{30, 26, 28, 255};
};

// The head's frames: frame n shows expression n (the head centred on the clip's origin).
// Without an eyes clip, blinking faces draw their eyes open.
std::vector<rt::Shape> headFrames(rt::ClassLibrary& lib, const HeadLook& look,
                                  std::span<const Expression> faces, bool eyesClip = true);
// The eyes clip of the blinking faces: frame 1 open, frames 2 to 4 one blink.
inline constexpr int kEyeFrames = 4;
std::vector<rt::Shape> blinkingEyes(rt::ClassLibrary& lib);
// Where the eyes clip sits on a head.
inline constexpr double kEyesY = -3;

}  // namespace qm::kit::face
