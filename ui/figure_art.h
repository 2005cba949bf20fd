#pragma once
// The cast drawn on the interface's screens: a role's jointed figure posed by a table of
// poses, with a face of the screen's own instead of the head clip that follows the game.
#include <span>
#include <string>
#include <string_view>

#include "content/face.h"
#include "content/figure.h"
#include "content/roles.h"
#include "runtime/class_def.h"
#include "runtime/class_library.h"

namespace qm::ui {

// A one-frame head of the role (killer or Lisa) showing `face`.
void addFace(rt::ClassLibrary& lib, std::string name, kit::figure::Role role,
             kit::face::Expression face);

// The role's figure over `frames` frames, posed by `poses`, with the parts of its body (head,
// sleeve, hand, tail) but nothing that a kill puts on it; `head` replaces the role's head clip
// when given.
rt::ClassDef posedFigure(rt::ClassLibrary& lib, std::string name, kit::figure::Role role,
                         int frames, std::span<const kit::figure::Key> poses,
                         std::string_view head = {});

}  // namespace qm::ui
