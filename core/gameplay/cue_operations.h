#pragma once
// The game root's cue operations: what scenes, actors, props and the kill banner call to
// change the current level load.
#include <string_view>

namespace qm::core {

class GameRoot;

// Drives the first present actor of `role` (role_1 .. role_10) of the running scene:
// part 0 stops it, 99 plays it, any other n sends it to "part_<n>" and plays.
void animPerso(GameRoot& g, std::string_view role, int part);
// Plays the running scene on; a scene that plays already, or stands on its last frame,
// is not changed.
void animPlay(GameRoot& g);
// Mode 1 flips a level child's visibility; a negative mode also puts object |mode| in
// Lisa's hand at `rotation`.
void animOb(GameRoot& g, std::string_view name, int mode = 1, double rotation = 0);
// Moves level child a to b's index (taken before the move) plus `offset`.
void animDepth(GameRoot& g, std::string_view a, std::string_view b, int offset = 1);
// Mode 1: steps floor decal group n (0 = the running scene); mode 2: n screen splats.
void animBlood(GameRoot& g, int n = 0, int mode = 1, int amount = 0);
// 1: only object 21 can be picked; 2: the chair turns.
void customFx(GameRoot& g, int kind);
void clearCombo(GameRoot& g);
void animDone(GameRoot& g);
// The props the walk-off passes behind (the counter, its tray, the vice...): over the scene
// holder `anims`, or just under it.
void propsOverScene(GameRoot& g, bool over);
void animCompleted(GameRoot& g);
void animFlush(GameRoot& g);

}  // namespace qm::core
