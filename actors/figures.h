#pragma once
// The figures of the action clips: each role's placeholder body with the clip's tag, and the
// body parts every clip of a role carries.
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include "runtime/art.h"
#include "runtime/class_def.h"
#include "runtime/class_library.h"
#include "runtime/cue.h"

namespace qm::actors {

struct ActorClip {
  std::string_view name;
  int frames;
  std::string_view tag;  // short text drawn on the figure
  std::span<const rt::CueRow> cues;
  std::vector<rt::Label> labels;
  std::vector<rt::Placement> extra;  // the clip's own props and emitters
  std::vector<rt::Shape> shapes;     // more art on the figure (poses by frame)
};

// Standard killer head, unless the clip names another.
inline constexpr std::string_view kKillerHead = "killer_tete_448";

rt::ClassDef killerClip(rt::ClassLibrary& lib, ActorClip c,
                        std::string_view headClass = kKillerHead);
rt::ClassDef lisaClip(rt::ClassLibrary& lib, ActorClip c);
rt::ClassDef dogClip(rt::ClassLibrary& lib, ActorClip c);
rt::ClassDef patrickClip(rt::ClassLibrary& lib, ActorClip c);

// Lisa's body parts over frames 1..frames, at their places on her figure.
void lisaPartsOn(std::vector<rt::Placement>& out, int frames);

}  // namespace qm::actors
