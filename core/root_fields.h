#pragma once
// The shared fields of the game root: one flat set that every clip reads and writes, also by
// name. Numbers that start unset are rt::Num; true/false fields that start unset are
// rt::OptFlag. Start, main-menu and set-up values are given where the flow sets them.
#include <string>
#include <string_view>

#include "runtime/fields.h"

namespace qm::core {

inline constexpr double kFalse = 1;  // _FALSE
inline constexpr double kTrue = 2;   // _TRUE

struct RootFields {
  // Settings and device state.
  std::string version;
  rt::Num st_qual, mobile, noMuz, noSfx, muzVolum, sfxVolum, music, langue, txType, pressed;
  rt::Num menuOn;
  std::string loadCSV;
  std::string languageWhat_1, languageWhat_2, languageWhat_3, languageWhat_4, languageWhat_5,
      languageWhat_6, languageWhat_7, languageWhat_8, languageWhat_9, languageWhat_10;
  rt::OptFlag fullScreenOn;

  // Flow.
  rt::Num gotoPlace, pausedd, chapter, lvl, cutscene, fromFailCombo, fromFinishChapter;
  rt::Num loadingGameplay_timer, killsTotal, killsTotalMax;

  // Scene control.
  rt::Num act, anim, animMem, animGo, animAfter, animGoTimer, animGoTimerSt, animFinished;
  std::string tracePt;

  // Picking and combos.
  rt::Num obOver, obOverMem, canClick, comboNb, combo_1, combo_2, combo_3, comboMem, p1x, p1y;

  // Camera and shake.
  rt::Num zoomed, camSpeed, sX, sY, lastMousePosiX, lastMousePosiY, pressedTimer;
  rt::Num shake, shakeConstant, slowmotion;
  std::string camWhat;

  // End-of-kill walk-off.
  rt::Num lisaEndGo, dogEndGo, lisaEndDepth, distX, distY, distTot;

  // Recording and rewind.
  rt::Num recTimer, recNb, recTot, rewindTimer, rewindLenght, rewindSndOff;

  // Looks.
  rt::Num faceLisa, faceKiller, facePatrick, clothesLisa, clothesPatrick, bloodShirtLisa;
  rt::Num obHand, obHandRotation, medicalMaskType, goBeard, flameBig, devilTailDead;
  rt::Num heartStopped, bloodOnVice, ironMaidenBlood;
  rt::OptFlag medicalMaskOn;

  // One-shot triggers.
  rt::Num chainSawGo, bodyRatGo, eyePopedOut, fireElectricHeadGo, fireBlastHotGo;

  // Counters and captions.
  rt::Num shots, bombTimerSaw, timePass;

  // Scratch.
  rt::Num aa, bb, cc, dd, ii, iii;
  rt::OptFlag aaBoolean;
  std::string ee;

  // Clips the root holds.
  rt::ClipRef muzsfx, cutsceneBoxx, TestToolMc;

  rt::FieldRef findField(std::string_view name);
  static const rt::FieldTable<RootFields>& table();
};

}  // namespace qm::core
