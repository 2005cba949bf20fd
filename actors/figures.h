#pragma once
// The actor clips: each role's jointed figure posed by the clip's table of poses, with the body
// parts every clip of a role carries on its bones; the role's name and the clip's tag are
// drawn only when tracing.
#include <span>
#include <string_view>
#include <vector>

#include "content/figure.h"
#include "runtime/art.h"
#include "runtime/class_def.h"
#include "runtime/class_library.h"
#include "runtime/cue.h"

namespace qm::actors {

using Poses = std::vector<kit::figure::Key>;

struct ActorClip {
  std::string_view name;
  int frames;
  std::string_view tag;  // what the clip does, drawn only when tracing
  std::span<const rt::CueRow> cues;
  std::vector<rt::Label> labels;
  std::vector<rt::Placement> extra;  // the clip's own props and emitters
  Poses poses;                       // the figure's poses at frames, eased between
  std::vector<rt::Shape> under;      // drawn beneath the figure (the chair it sits on)
  bool turned = false;               // faces the other way from its role's side
  int easeIn = 0;  // ticks it eases from the pose of the same-named figure it takes over from
};

// Standard killer head, unless the clip names another.
inline constexpr std::string_view kKillerHead = "killer_tete_448";
// Heads of one face for clips that set none: screaming in agony, and dead.
inline constexpr std::string_view kAgonyHead = "killer_head_agony", kDeadHead = "killer_head_dead";
// Dead, his face burnt, the fire still on his head.
inline constexpr std::string_view kBurntDeadHead = "killer_head_burnt_dead";
// Dead, his face charred by the torch.
inline constexpr std::string_view kCharredDeadHead = "killer_head_charred_dead";
// Lisa's head with no smile for a weapon coming at her.
inline constexpr std::string_view kCorneredLisaHead = "Lisa_tete_cornered";
// Wide-eyed, screaming: the terror of one who sees what is coming.
inline constexpr std::string_view kTerrorHead = "killer_head_terror";
// Knocked out: eyes shut, jaw slack.
inline constexpr std::string_view kOutColdHead = "killer_head_out_cold";
// Eyes open, sneering: on the prowl.
inline constexpr std::string_view kProwlHead = "killer_head_prowl";

// From `from` on, a killer clip shows the dead man's head in place of the one its faces drive.
void deadHeadFrom(rt::ClassDef& d, int from);
// From `from` on, a killer clip shows the head `headClass`.
void headFrom(rt::ClassDef& d, int from, std::string_view headClass);

// A Lisa clip shows what her hand holds only over frames from..to (0: the clip's last).
void heldOnly(rt::ClassDef& d, int from, int to);

// The killer faces left, Lisa, Patrick and the dog right, unless a clip is turned.
rt::ClassDef killerClip(rt::ClassLibrary& lib, ActorClip c,
                        std::string_view headClass = kKillerHead);
rt::ClassDef lisaClip(rt::ClassLibrary& lib, ActorClip c, std::string_view headClass = {});
rt::ClassDef dogClip(rt::ClassLibrary& lib, ActorClip c);
rt::ClassDef patrickClip(rt::ClassLibrary& lib, ActorClip c);

// A placement on a bone of the clip's figure, over frames from..to (0: the clip's last).
rt::Placement onHand(std::string name, std::string className, int from = 1, int to = 0,
                     double rotation = 0);

}  // namespace qm::actors
