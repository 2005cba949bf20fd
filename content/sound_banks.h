#pragma once
// The sound host's clips: sound n of a bank is its frame n; track m of the music clip starts
// on frame 2m and holds within frames 2m and 2m + 1.
#include <string_view>

namespace qm::content::sound {

inline constexpr int kLastTrack = 25;
inline constexpr int kMusicFrames = 2 * kLastTrack + 1;
inline constexpr int kBankFrames = 1000;

// Bank names the sound port knows the clips by.
inline constexpr std::string_view kLevelBank = "sfx";
inline constexpr std::string_view kInterfaceBank = "interface";

}  // namespace qm::content::sound
