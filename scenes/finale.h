#pragma once
// The finale's timing that its layout is built on, as data: which actor clip ends each wait,
// the resumes that come while the scene plays on, and where its checks come on screen.
#include <array>
#include <string_view>

#include "runtime/cue.h"

namespace qm::scenes::finale {

inline constexpr int kFrames = 1900;
inline constexpr int kScene = 21;
inline constexpr std::string_view kRetryLabel = "skip_2";
inline constexpr int kRetryFrame = 710;  // every actor placement of the retry begins here
inline constexpr int kBeatUpFrom = 1140, kBeatUpExit = 1169;  // "beatup_1", "beatup_2"
inline constexpr int kCheckLead = 39;
// The ending: Patrick's walk to the door after Lisa, over the holder's frames and this distance.
inline constexpr int kWalkOutFrames = 83;
inline constexpr double kWalkOut = 440;
// How much nearer the floor's front edge Patrick goes past the killer's body, his feet clear
// of it.
inline constexpr double kNearer = 40;
// The props the level hides while the finale runs and the scene shows as the level draws them.
inline constexpr std::array<std::string_view, 6> kPropCopies{
    "barrel",  "chair",       "crowbar", "guillotine",
    "propane", "sledgeHammer"};  // a check comes on screen this many frames before it is read

// A wait, the clip whose resume on its frame ends it, and the scene frame where that clip's
// placement begins. The trap clip is built inside the trap door when the scene plays the
// door's "part_1" on 205; the fight clip's resume comes after Patrick's part 7 on the
// beat-up's exit pass.
struct Handover {
  int wait;
  std::string_view resumer;
  int frame;
  int placedAt;
};

inline constexpr std::array<Handover, 15> kHandovers{{
    {86, "lisa_ob_crowbar__1029", 53, 84},
    {148, "lisa_ob_crowbar__1029", 53, 110},
    {214, "patrick_trap_1011", 62, 205},
    {241, "patrick_trap_1011", 202, 205},
    {327, "patrick_ob_katana__1032", 61, 280},
    {409, "patrick_ob_katana_part2_1035", 149, 330},
    {495, "patrick_ob_katana_part3_1037", 133, 420},
    {570, "patrick_ob_katana_part3_1037", 207, 420},
    {605, "patrick_ob_katana_part3_1037", 308, 420},
    {709, "patrick_walk_katana_part4copy_1058", 100, 640},
    {930, "lisa_run_scissors_copy_1083", 44, 900},
    {1192, "patrick_walk_katana_part4_1047", 51, 710},
    {1346, "patrick_uppercut_1089", 67, 1281},
    {1537, "patrick_walk_katana_copy2_1071", 40, 1510},
    {1704, "patrick_walk_katana_part4copy_1058", 100, 1640},
}};

// Resumes that come while the scene plays and change nothing: the strike's second one. (The
// fight clip is sent on from its frame 32 by Patrick's part 2 before it reaches its 51.)
struct LostResume {
  std::string_view clip;
  int frame;
  int sceneFrame;
};

inline constexpr std::array<LostResume, 1> kLostResumes{{
    {"patrick_walk_katana_copy2_1071", 55, 1552},
}};

// The four checks and the frames at which the scene reads them.
struct Check {
  std::string_view name;
  int decision;
};

inline constexpr std::array<Check, 4> kChecks{{
    {"keyEvent_1", 970},
    {"keyEvent_2", 1073},
    {"keyEvent_3", 1120},
    {"keyEvent_4", 1341},
}};

// The scene's reading of each check of kChecks, in order: the rows it runs on its decision
// frame on a hit and on a miss.
struct Decision {
  rt::CueRow hit, miss;
};
const std::array<Decision, 4>& decisions();

}  // namespace qm::scenes::finale
