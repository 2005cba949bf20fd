#pragma once
// The faces of the heads: the killer's, Lisa's and Patrick's expressions by face number, drawn
// with eyes, brows and a mouth, and the blinking eyes of the open-eyed faces.
#include <span>
#include <vector>

#include "content/face.h"
#include "runtime/art.h"
#include "runtime/class_library.h"

namespace qm::actors {

// Frame n of a head shows that character's face n.
std::span<const kit::face::Expression> killerFaces();
// The face-only head of the tar and the iron maiden: he is alive under it, so its calm and
// smug faces are pain and its dead face is aghast.
std::span<const kit::face::Expression> sufferingKillerFaces();
std::span<const kit::face::Expression> lisaFaces();
// Lisa's head while a killer's weapon comes at her: her cold smile is terror.
std::span<const kit::face::Expression> corneredLisaFaces();
std::span<const kit::face::Expression> patrickFaces();

extern const kit::face::HeadLook kKillerHeadLook, kLisaHeadLook, kPatrickHeadLook;

// Eyes: frame 1 open; frames 2 to 4 one blink, which wraps to the open frame 1 and holds.
inline constexpr int kEyeFrames = kit::face::kEyeFrames;

}  // namespace qm::actors
