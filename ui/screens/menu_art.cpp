// The main menu's characters: the dog, Lisa and the killer as jointed figures, the killer
// raising his axe while Lisa shrinks back.
#include <utility>

#include "content/art_kit.h"
#include "content/prop_art.h"
#include "ui/figure_art.h"
#include "ui/screens/screens.h"

namespace qm::ui {

namespace {

namespace fig = kit::figure;
using kit::At;
using kit::Frames;
using kit::place;

constexpr int kLoop = 160;  // frames of one rise and fall of the axe

// The three figures share the key frames 1, 50, 120 and kLoop, so they move in step; change them
// together. The middle pose is named twice, which holds it from 50 to 120, and the last key
// repeats the first so the loop closes without a jump.
constexpr fig::Key kDog[] = {{1, "stand"}, {50, "wag"}, {120, "wag"}, {kLoop, "stand"}};
constexpr fig::Key kLisa[] = {
    {1, "scared"}, {50, "surprised"}, {120, "surprised"}, {kLoop, "scared"}};
constexpr fig::Key kKiller[] = {
    {1, "stand"}, {50, "swingBack"}, {120, "swingBack"}, {kLoop, "stand"}};

}  // namespace

void addMenuFigures(rt::ClassLibrary& lib) {
  using namespace kit::face;
  // The heads and the axe are added under the names that the figures below refer to.
  addFace(lib, "menuLisaHead", fig::Role::Lisa,
          {Eyes::Wide, Brows::Worried, Mouth::Scream, Mark::Tears});
  addFace(lib, "menuKillerHead", fig::Role::Killer, {Eyes::Squint, Brows::Angry, Mouth::Grin});
  lib.add(kit::makeClass("menuAxe", 1,
                         kit::art(lib, kit::props::held(lib, kit::props::Object::Axe, 18, 64))));
  lib.add(posedFigure(lib, "menuDog", fig::Role::Dog, kLoop, kDog));
  lib.add(posedFigure(lib, "menuLisa", fig::Role::Lisa, kLoop, kLisa, "menuLisaHead"));
  rt::ClassDef killer =
      posedFigure(lib, "menuKiller", fig::Role::Killer, kLoop, kKiller, "menuKillerHead");
  // The axe is on stage for the whole loop, turned by 90 degrees on its first key. Tying it to the
  // near hand's bone makes it follow the swing without keys of its own.
  rt::Placement axe = place("axe", "menuAxe", At(0, 3), Frames(1, kLoop));
  axe.keys.front().rotation = 90;
  killer.placements.push_back(fig::onBone(std::move(axe), fig::kNearHand));
  // The def is moved away here, so the axe has to be in its placements before this.
  lib.add(std::move(killer));
  // All three stand at y 110, on one ground line; only x and scale differ.
  lib.add(kit::makeClass("menuChars", 1, {},
                         {place("dog", "menuDog", At(-170, 110), Frames::all(), 1.3, 1.3),
                          place("lisa", "menuLisa", At(-50, 110), Frames::all(), 1.1, 1.1),
                          place("killer", "menuKiller", At(60, 110), Frames::all(), 1.1, 1.1)}));
}

}  // namespace qm::ui
