/*
 * Carries out the cues that scenes and the kill banner send to the running level: moving actors
 * and props, stacking level children, drawing blood, and closing a kill. The functions keep no
 * state of their own; they work on the root's fields and look clips up by name on each call, so a
 * missing clip makes that step do nothing. A kill ends through animDone, which settles the stage
 * and starts the walk-off, animCompleted, which records it, and animFlush, which saves and opens
 * the rewind.
 */
#include "core/gameplay/cue_operations.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include "core/game_root.h"
#include "core/gameplay/level_access.h"
#include "core/gameplay/pick_table.h"

namespace qm::core {

namespace {

constexpr int kRewindMenu = 7;
constexpr int kDoneSound = 328;
constexpr int kFlushSound = 444;
constexpr int kRewindTicks = 43;

// Kills after which Lisa and the dog walk off.
bool walksOff(int scene) {
  // Scenes left out, such as 6, 10 to 12 and 18, leave lisaEndGo and dogEndGo untouched in
  // animDone.
  constexpr std::array<int, 14> kScenes{1, 2, 3, 4, 5, 7, 8, 9, 13, 14, 15, 16, 17, 19};
  for (int s : kScenes)
    if (s == scene) return true;
  return false;
}

void setSlotsHidden(GameRoot& g) {
  rt::Clip* combo = interrChild(g, "gameplay.combo");
  if (!combo) return;
  static constexpr std::array<std::string_view, 7> kSlots{"ob_1",   "ob_2",    "ob_3",   "plus_1",
                                                          "plus_2", "qMark_1", "qMark_2"};
  for (std::string_view n : kSlots)
    if (rt::Clip* c = combo->child(n)) c->setVisible(false);
}

}  // namespace

void animPerso(GameRoot& g, std::string_view role, int part) {
  rt::Clip* scene = runningScene(g);
  if (!scene) return;
  rt::Clip* actor = firstOfRole(*scene, role);
  if (!actor) return;
  // 0 and 99 are commands, so labels part_0 and part_99 cannot be reached through here.
  if (part == 0) return actor->stop();
  if (part == 99) return actor->play();
  // Room for "part_", ten digits and the terminator.
  char name[16];
  std::snprintf(name, sizeof name, "part_%d", part);
  actor->gotoAndPlay(std::string_view(name));
  g.stage().tracef("animPerso %.*s part %d at frame %d", int(role.size()), role.data(), part,
                   actor->currentFrame());
}

void animPlay(GameRoot& g) {
  rt::Clip* scene = runningScene(g);
  if (!scene || scene->isPlaying()) return;
  if (scene->currentFrame() >= scene->totalFrames()) return;  // a finished scene stays
  scene->play();
}

void animOb(GameRoot& g, std::string_view name, int mode, double rotation) {
  // Accepts 1 and the negative modes; 0 and anything above 1 are ignored.
  if (mode != 1 && mode >= 0) return;
  rt::Clip* c = levelChild(g, name);
  if (!c) {
    g.stage().tracef("animOb: no level child %.*s", int(name.size()), name.data());
    return;
  }
  // This is a toggle, so a second call undoes the first. With mode -3 it also sets obHand to 3,
  // but only when the named child exists.
  c->setVisible(!c->visible());
  if (mode < 0) {
    g.obHand = std::abs(mode);
    g.obHandRotation = rotation;
  }
}

void animDepth(GameRoot& g, std::string_view a, std::string_view b, int offset) {
  rt::Clip* lvl = levelClip(g);
  rt::Clip* ca = lvl ? lvl->child(a) : nullptr;
  rt::Clip* cb = lvl ? lvl->child(b) : nullptr;
  if (!ca || !cb) {
    g.stage().tracef("animDepth: missing %.*s or %.*s", int(a.size()), a.data(), int(b.size()),
                     b.data());
    return;
  }
  // lvl cannot be null here, since both children were found through it. With b at index 5 and
  // offset 1, a is sent to index 6.
  lvl->setChildIndex(ca, lvl->childIndex(cb) + offset);
}

void animBlood(GameRoot& g, int n, int mode, int /*amount*/) {
  if (mode == 1) {
    const int k = n != 0 ? n : rt::toInt(g.anim);
    rt::Clip* blood = levelChild(g, "blood");
    if (!blood) return;
    // In scene 3 with n 0, the decal clip goes to frame 13 and its child boxx_3 moves on one
    // frame, so repeated calls for the same kill show successive decal frames.
    blood->gotoAndStop(k + 10);
    char name[16];
    std::snprintf(name, sizeof name, "boxx_%d", k);
    if (rt::Clip* group = blood->child(name)) group->gotoAndStop(group->currentFrame() + 1);
  } else if (mode == 2) {
    rt::Clip* overlay = interrChild(g, "blood");
    if (!overlay) return;
    overlay->gotoAndStop(1);
    rt::Clip* screen = overlay->child("screen");
    rt::Random& r = g.stage().random();
    for (int i = 0; i < n && screen; ++i) {
      rt::ClipRef splat = g.stage().make("BloodType_Screen");
      if (!splat) return;
      // Spreads the splats over the design area plus the margin on both sides: with adjustX 50, a
      // random 0 gives -50 and 0.5 gives 400.
      splat->setX(r.r() * (800 + 2 * g.rd.adjustX) - g.rd.adjustX);
      splat->setY(r.r() * (450 + 2 * g.rd.adjustY) - g.rd.adjustY);
      const double s = 1 + 2 * r.r();
      splat->setScaleX(s);
      splat->setScaleY(s);
      splat->setAlpha(0.8 + 0.2 * r.r());
      screen->addChild(splat);
    }
  }
}

void customFx(GameRoot& g, int kind) {
  if (kind == 1) {
    // State 2 blocks picking and 1 allows it. The loop blocks every object first, so the intro
    // object must be set after it; clearCombo applies the reverse pattern.
    for (int i = 1; i < ObjectRecord::kSize; ++i) g.ob.setActivate(i, 2);
    g.ob.setActivate(kIntroObject, 1);
  } else if (kind == 2) {
    rt::Clip* chair = levelChild(g, "chair");
    if (!chair) return;
    // The growth comes before the mirroring: a chair at scale 1 ends at -1.1 across and 1.1 down.
    chair->setScaleX(chair->scaleX() + 0.1);
    chair->setScaleY(chair->scaleY() + 0.1);
    chair->setScaleX(-chair->scaleX());
    chair->setY(chair->y() + 25);
  }
}

void clearCombo(GameRoot& g) {
  for (int i = 1; i < ObjectRecord::kSize; ++i) g.ob.setActivate(i, 1);
  g.ob.setActivate(kIntroObject, 2);
  g.comboNb = 0;
  g.combo_1 = 0;
  g.combo_2 = 0;
  g.combo_3 = 0;
  setSlotsHidden(g);
}

void animDone(GameRoot& g) {
  if (g.animFinished == 2) return;  // once per level load
  g.animFinished = 2;
  g.sfxGo(kDoneSound, 1, 2);
  if (rt::Clip* panel = interrChild(g, "panell")) {
    rt::FieldRef open = panel->field("boxx");
    // The panel's boxx field may be absent, not a clip, or an empty reference; stade is set only
    // when a screen is really there.
    if (rt::ClipRef* screen = open.clip(); screen && *screen) (*screen)->setNum("stade", 2);
  }
  propsOverScene(g, true);
  // These scenes have props of their own to lift above the scene holder, besides the common ones
  // moved by propsOverScene. animDepth traces and skips a name the level lacks.
  const int scene = rt::toInt(g.anim);
  if (scene == 7)
    for (std::string_view n :
         {"axe", "lug", "log_1", "stake", "log_3", "log_5", "log_2", "log_4", "log_6"})
      animDepth(g, n, "anims", 1);
  if (scene == 16) animDepth(g, "axe", "anims", 1);
  if (walksOff(scene)) {
    g.lisaEndGo = 2;
    g.dogEndGo = 2;
  }
}

void propsOverScene(GameRoot& g, bool over) {
  // The tray on the counter comes over the scene with it, so she walks behind both.
  for (std::string_view n : {"vice", "chainSaw", "shells", "surgeryTools", "counter"})
    animDepth(g, n, "anims", over ? 1 : 0);
}

void animCompleted(GameRoot& g) {
  // A nonzero animAfter takes the place of the scene number: on level 1 with anim 7, animAfter 0
  // marks kill_1_7 and animAfter 12 marks kill_1_12.
  const int k = rt::toInt(g.animAfter != 0 ? g.animAfter : g.anim);
  if (!g.userVars) return;
  char key[32];
  std::snprintf(key, sizeof key, "kill_%d_%d", rt::toInt(g.lvl), k);
  g.markKillDone(key);
}

void animFlush(GameRoot& g) {
  g.rewindSndOff = 2;
  g.saveGo();
  g.changeMenu(kRewindMenu);
  g.sfxGo(kFlushSound, 1, 2);
  g.rewindTimer = kRewindTicks;
}

}  // namespace qm::core
