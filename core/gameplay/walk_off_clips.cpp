#include "core/gameplay/walk_off_clips.h"

#include "content/art_kit.h"
#include "content/roles.h"

namespace qm::core {

namespace {

using namespace kit;
using namespace kit::palette;

using figure::Key;
using figure::Role;

constexpr Carried kCarried[] = {
    {"shotgun", "lisa_shotgun_art", 0},
    {"torch", "ob_welding_gun_511", 90},  // its flame along her arm
    {"machete", "killer_held_machete", 0},
    {"saw", "held_chainsaw", 0},
    {"scissors", "lisa_held_scissors", 0},
};

// A figure of Lisa or the dog, with the body parts on its bones, posed by `poses`; Lisa's with
// what she may carry on her hand.
rt::ClassDef walker(rt::ClassLibrary& lib, std::string name, Role role, int frames,
                    std::span<const Key> poses) {
  std::vector<rt::Placement> parts = figure::roleParts(role, frames);
  if (role == Role::Lisa)
    for (const Carried& c : kCarried) {
      rt::Placement p =
          place(std::string(c.name), std::string(c.className), At(0, 3), Frames(1, frames));
      p.keys.front().rotation = c.rotation;
      p.visible = false;  // shown by the walk-off while she carries it
      parts.push_back(figure::onBone(std::move(p), figure::kNearHand));
    }
  return makeClass(std::move(name), frames, figure::roleFigure(lib, role, "walk-off", poses),
                   std::move(parts));
}

rt::ClassDef stopsAt(rt::ClassDef d, int frame) {
  static const std::vector<rt::CueRow> at60 = {{60, {rt::cue::stop()}}};
  static const std::vector<rt::CueRow> at90 = {{90, {rt::cue::stop()}}};
  static const std::vector<rt::CueRow> at12 = {{12, {rt::cue::stop()}}};
  d.cues = frame == 60 ? at60 : frame == 90 ? at90 : at12;
  return d;
}

}  // namespace

std::span<const Carried> carriedObjects() {
  return kCarried;
}

void addWalkOffClips(rt::ClassLibrary& lib) {
  // Lisa's walker: 1 drop pose (the object leaves her hand at 35), 2 and 3 walking, 4 resting;
  // each carries her face, shirt blood, mask and held object.
  const Key putDown[] = {{1, "stand"}, {25, "reachLow"}, {40, "reachLow"}, {60, "stand"}};
  rt::ClassDef drop = walker(lib, "lisaEndDrop", Role::Lisa, 60, putDown);
  for (rt::Placement& p : drop.placements)
    if (p.name == "ob") p.to = kLetGo - 1;  // the falling one takes its place
  lib.add(stopsAt(std::move(drop), 60));
  const Key steps[] = {{1, "walkA"}, {8, "walkB"}, {16, "walkA"}};
  lib.add(walker(lib, "lisaEndWalk", Role::Lisa, 16, steps));
  const Key rest[] = {{1, "stand"}, {45, "standTall"}, {90, "stand"}};
  lib.add(stopsAt(walker(lib, "lisaEndRest", Role::Lisa, 90, rest), 90));
  rt::ClassDef lisa = makeClass("lisaEnd", 4, {},
                                {place("boxx_1", "lisaEndDrop", At(0, 0), Frames(1, 1)),
                                 place("boxx_2", "lisaEndWalk", At(0, 0), Frames(2, 2)),
                                 place("boxx_3", "lisaEndWalk", At(0, 0), Frames(3, 3)),
                                 place("boxx_4", "lisaEndRest", At(0, 0), Frames(4, 4))});
  lisa.cues = stopOnFirstFrame();
  lib.add(std::move(lisa));

  // The dog's walker: 1 seated, 2 trotting, 3 lying down. It is put 150 of its units below the
  // scene's dog, so it stands 150 above its origin: on the scene dog's spot as it sets off, and
  // at rest beside her, not in front of her feet.
  const Key sitting[] = {{1, "sit"}}, trotting[] = {{1, "walkA"}, {6, "walkB"}, {12, "walkA"}},
            lying[] = {{1, "lie"}};
  lib.add(walker(lib, "dogEndSit", Role::Dog, 1, sitting));
  lib.add(walker(lib, "dogEndTrot", Role::Dog, 12, trotting));
  lib.add(walker(lib, "dogEndLie", Role::Dog, 1, lying));
  rt::ClassDef dogEnd = makeClass("dogEnd", 3, {},
                                  {place("", "dogEndSit", At(0, -kDogLift), Frames(1, 1)),
                                   place("", "dogEndTrot", At(0, -kDogLift), Frames(2, 2)),
                                   place("", "dogEndLie", At(0, -kDogLift), Frames(3, 3))});
  dogEnd.cues = stopOnFirstFrame();
  lib.add(std::move(dogEnd));

  // The object she held falls from her hand and lies on the floor; the walk-off shows it at
  // her held object's frame. It is put 75 ahead of her and 25 in front: it leaves her hand 50
  // ahead and 23 up as she reaches low, hanging from her grip, and comes down flat before her.
  rt::ClassDef fallen = makeClass("obDrop", 12);
  rt::Placement fall = place("held", "lisa_dropped_held", At(-25, -48), Frames(1, 12));
  fall.keys = {{.frame = 1, .x = -25, .y = -48},
               {.frame = 12, .x = -40, .y = -14, .rotation = -90}};
  fallen.placements = {fall};
  lib.add(stopsAt(std::move(fallen), 12));
}

}  // namespace qm::core
