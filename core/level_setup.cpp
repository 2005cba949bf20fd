// "Scene 2" frame 1: the level is built from scratch and the gameplay loop starts.
#include <cstdio>

#include "core/game_root.h"
#include "core/gameplay/cue_operations.h"
#include "core/gameplay/level_access.h"

namespace qm::core {

namespace {

constexpr int kLevelMusic = 3;
constexpr int kChapterKills = 20;
constexpr int kIntroScene = 31, kHubScene = 32, kFinaleScene = 21;
// The product is 5,616,000, and the leading 52.0 makes the whole of it a double.
constexpr double kBombTimer = 52.0 * 60 * 60 * 30;
constexpr int kFinaleObjects[] = {24, 27, 35};

// Text id of object n's label.
int objectNameId(int n) {
  // Objects 1 to 30 have consecutive text ids, so object 1 gives 51 and object 30 gives 80; the
  // later ones are listed singly.
  if (n <= 30) return n + 50;
  switch (n) {
    case 31:
      return 91;
    case 32:
      return 96;
    case 33:
      return 97;
    case 34:
      return 99;
    default:
      return 70;  // 35 shares object 20's text
  }
}

}  // namespace

// setUpLevel calls this before it writes its own values, because killsTotalMax is zeroed here and
// becomes 20 only afterwards. The animGoTimer of 60 stands unless chooseStartingScene sets it to
// 0.
void GameRoot::resetLevelFields() {
  act = 1, anim = 0, animMem = 0, animGo = 0, animAfter = 0, animGoTimerSt = 60;
  animGoTimer = 60, animFinished = 1, tracePt = "Start";
  ob.reset();
  rec.reset();
  obOver = 0, obOverMem = 0, canClick = 1, comboMem = -1, comboNb = 0;
  combo_1 = 0, combo_2 = 0, combo_3 = 0, p1x = 1, p1y = 1;
  killsTotal = 0, killsTotalMax = 0;
  lisaEndGo = 1, dogEndGo = 1, lisaEndDepth = 0, distX = 0, distY = 0, distTot = 0;
  recTimer = 0, recNb = 0, recTot = 0, rewindSndOff = 1, rewindTimer = 0, rewindLenght = 0;
  shake = 0, shakeConstant = 0, slowmotion = 1, sX = 1, sY = 1, zoomed = 1, camSpeed = 1;
  camWhat = "", lastMousePosiX = 0, lastMousePosiY = 0, pressedTimer = -100000;
  obHand = 1, obHandRotation = 0, bloodShirtLisa = 1, medicalMaskOn = {false, true};
  medicalMaskType = 1, goBeard = 1, flameBig = 1, devilTailDead = 1, heartStopped = 1;
  bloodOnVice = 1, ironMaidenBlood = 1;
  chainSawGo = 1, bodyRatGo = 1, eyePopedOut = 1, fireElectricHeadGo = 1, fireBlastHotGo = 1;
  shots = 0, bombTimerSaw = kBombTimer, timePass = 1;
  aa = 0, aaBoolean = {true, true}, bb = 0, cc = 0, dd = 0, ee = "", ii = 0, iii = 0;
}

void GameRoot::setUpLevel() {
  gotoPlace = 4;
  if (muzsfx)
    if (rt::Clip* muz = muzsfx->child("muz")) muz->gotoAndStop(1);
  // This stores lvl as it was on entry, since lvl is set to 1 only further down.
  if (userVars) userVars->set("lastStage", lvl);
  pausedd = 1;
  resetLevelFields();
  music = kLevelMusic, lvl = 1, killsTotalMax = kChapterKills, clothesLisa = 2;
  faceKiller = 1, faceLisa = 2;
  for (int n = 1; n <= 35; ++n) ob.name[std::size_t(n)] = objectNameId(n);
  buildLevel();
  // Needs the level clip already built, because it moves some of its children, and killsTotalMax
  // already set, because it compares the kill count with it.
  chooseStartingScene();
  clearCombo(*this);
  // The branding and the gameplay layer move by the same amounts in opposite directions: with
  // positive adjustments the branding goes left and up, the gameplay layer right and down.
  if (rt::Clip* b = child("btBranding")) {
    b->setX(b->x() - rd.adjustX);
    b->setY(b->y() - rd.adjustY);
  }
  if (rt::Clip* gp = interrChild(*this, "gameplay")) {
    gp->setX(gp->x() + rd.adjustX);
    gp->setY(gp->y() + rd.adjustY);
  }
  saveGo();
  checkFPS();
  if (rt::Clip* word = interrChild(*this, "gameplay.combo.comboBoxx.txxBoxx_1"))
    word->gotoAndStop(rt::toInt(txType));
  stop();
  loop.attach(*this);
  stage().addHandler(
      *this, kGameplayHandler, [this] { loop.run(*this); }, true);
}

// Returns early when the layer or the level clip is absent, and setUpLevel carries on regardless.
// If only camBoxx cannot be made, the level still stands without it.
void GameRoot::buildLevel() {
  rt::Clip* cnt = levelLayer(*this);
  if (!cnt) return;
  rt::ClipRef lvlClip = stage().make("lvl_1");
  if (!lvlClip) return;
  lvlClip->setName("lvl");
  cnt->addChild(lvlClip);
  if (rt::ClipRef cam = stage().make("camBoxx")) {
    cam->setName("camBoxx");
    lvlClip->addChild(cam);
  }
}

void GameRoot::chooseStartingScene() {
  killsTotal = getKillsTotal();
  if (killsTotal == 0) {
    // With no kills the intro starts at act 2 with its timer at 0; otherwise the hub starts at act
    // 1 and keeps the timer from the reset.
    act = 2, animGoTimer = 0, anim = kIntroScene;
  } else {
    act = 1, anim = kHubScene;
  }
  // The finale objects come within reach once a single kill is left: with a maximum of 20, they
  // are moved away at 18 kills and stay in place at 19.
  if (killsTotal < killsTotalMax - 1)
    for (int n : kFinaleObjects) {
      char name[16];
      std::snprintf(name, sizeof name, "obOver_%d", n);
      // Shifted 2000 to the left rather than removed, so the clip still exists under its name.
      if (rt::Clip* h = levelChild(*this, name)) h->setX(h->x() - 2000);
    }
  // Comes last so that it overrides either choice above, whatever the kill count.
  if (fromFailCombo == 2) act = 2, animGoTimer = 0, anim = kFinaleScene;
}

}  // namespace qm::core
