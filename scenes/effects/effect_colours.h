#pragma once
// The blood effects' colours: red drops and splats, yellow sparks, grey dust.
#include "runtime/art.h"

namespace qm::effects::colour {
inline constexpr rt::Colour kDrop{196, 14, 22}, kSplat{140, 6, 12, 225}, kSplatDark{96, 4, 8, 235};
// Blood on the glass: see-through, with the shine of the light on it.
inline constexpr rt::Colour kScreenBlood{170, 10, 18, 125}, kScreenBloodCore{120, 4, 10, 140};
inline constexpr rt::Colour kShine{255, 235, 235, 110};
inline constexpr rt::Colour kSpark{255, 214, 64}, kDust{150, 140, 130, 170};
}  // namespace qm::effects::colour
