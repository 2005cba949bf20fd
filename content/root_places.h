#pragma once
// The places of the root timeline. The frame numbers are fixed; code and data share them.
#include <string_view>

namespace qm::content::root {

inline constexpr std::string_view kScene1 = "Scene 1";
inline constexpr std::string_view kScene2 = "Scene 2";
inline constexpr std::string_view kScene3 = "Scene 3";

// "Scene 1", counted within the scene (it starts the timeline).
inline constexpr int kStartUp = 1;
inline constexpr int kSplashReplay = 15;
inline constexpr int kSplashWait = 19;
inline constexpr int kMainMenu = 20;
inline constexpr int kChapterScreens = 40;
inline constexpr int kLoading = 50;
// "Scene 3", counted within the scene.
inline constexpr int kCutscene = 1;
inline constexpr int kCutsceneFallback = 3;

// Layout of the whole timeline.
inline constexpr int kScene1Frames = 50;
inline constexpr int kScene2First = 51;
inline constexpr int kScene3First = 52;
inline constexpr int kFrames = 54;

}  // namespace qm::content::root

// The frames of the screen-effect clip `interr.fx`: each effect starts on its frame and plays.
namespace qm::content::fx {

inline constexpr int kFlash = 2;        // a white flash that fades out
inline constexpr int kFadeToDark = 21;  // a fade to dark holding the time caption; stays dark
inline constexpr int kFadeIn = 31;      // from dark back to the picture
inline constexpr int kClosing = 101;    // the closing effect of the last scene

}  // namespace qm::content::fx
