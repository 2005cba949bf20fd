#pragma once
// The cast's figures: each role's jointed body (its look, size and the side it faces), posed by
// a clip's table of poses, with the role's name and the clip's tag drawn only when tracing,
// and the body-part clips that sit on its bones.
#include <span>
#include <string_view>
#include <vector>

#include "content/face.h"
#include "content/figure.h"
#include "runtime/art.h"
#include "runtime/class_def.h"
#include "runtime/class_library.h"

namespace qm::kit::figure {

enum class Role { Killer, Lisa, Patrick, Dog };

// The role's figure as a clip's art: `under` is drawn beneath the body (a chair it sits on);
// a turned figure faces the other way from its role's side (the killer faces left, the others
// right). No poses: it stands.
rt::Art roleFigure(rt::ClassLibrary& lib, Role r, std::string_view tag, std::span<const Key> poses,
                   std::vector<rt::Shape> under = {}, bool turned = false);

// The role's body-part clips on their bones over frames 1..frames: the killer's head (of
// `head`, or the standard one) and tail, Lisa's head (of `head`, or her own), sleeve, hand, held
// object, shirt blood, mask and two invisible pieces, Patrick's head and lower body, the dog's
// head.
std::vector<rt::Placement> roleParts(Role r, int frames, std::string_view head = {});

// The look of the role's head (the dog has none of the person's kind: the killer's is given).
const face::HeadLook& headLook(Role r);

// A placement on a bone of its parent's figure.
rt::Placement onBone(rt::Placement p, int bone);

}  // namespace qm::kit::figure
