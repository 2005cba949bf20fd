#pragma once
// The game root's shared fields by name, as the game root's tables list them: the names a
// cue sheet may read or write. The true/false ones are listed apart.
#include <array>
#include <string_view>

namespace qm::test {

inline constexpr std::array<std::string_view, 3> kRootFlags{"medicalMaskOn", "fullScreenOn",
                                                            "aaBoolean"};

inline constexpr std::string_view kRootNumbers[] = {
    // Settings and device state.
    "st_qual", "mobile", "noMuz", "noSfx", "muzVolum", "sfxVolum", "music", "langue", "txType",
    "pressed", "menuOn",
    // Flow.
    "gotoPlace", "pausedd", "chapter", "lvl", "cutscene", "fromFailCombo", "fromFinishChapter",
    "loadingGameplay_timer", "killsTotal", "killsTotalMax",
    // Scene control.
    "act", "anim", "animMem", "animGo", "animAfter", "animGoTimer", "animGoTimerSt", "animFinished",
    // Picking and combos.
    "obOver", "obOverMem", "canClick", "comboNb", "combo_1", "combo_2", "combo_3", "comboMem",
    "p1x", "p1y",
    // Camera and shake.
    "zoomed", "camSpeed", "sX", "sY", "lastMousePosiX", "lastMousePosiY", "pressedTimer", "shake",
    "shakeConstant", "slowmotion",
    // Walk-off, recording and rewind.
    "lisaEndGo", "dogEndGo", "lisaEndDepth", "distX", "distY", "distTot", "recTimer", "recNb",
    "recTot", "rewindTimer", "rewindLenght", "rewindSndOff",
    // Looks.
    "faceLisa", "faceKiller", "facePatrick", "clothesLisa", "clothesPatrick", "bloodShirtLisa",
    "obHand", "obHandRotation", "medicalMaskType", "goBeard", "flameBig", "devilTailDead",
    "heartStopped", "bloodOnVice", "ironMaidenBlood",
    // One-shot triggers.
    "chainSawGo", "bodyRatGo", "eyePopedOut", "fireElectricHeadGo", "fireBlastHotGo",
    // Counters, captions and scratch.
    "shots", "bombTimerSaw", "timePass", "aa", "bb", "cc", "dd", "ii", "iii"};

}  // namespace qm::test
