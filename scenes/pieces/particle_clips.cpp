// The particle clips: the debris burst `Symbol177_734` aimed by its emitter, the thrown debris
// `debrisMc2_1117`, the feather burst `Symbol310_645`, the rising flames `fireSerial2_227` and
// the falling fire `newBasementFire8_178`; with their particles' looks.
#include <string>
#include <vector>

#include "content/cue_vocabulary.h"
#include "scenes/pieces/groups.h"
#include "scenes/pieces/particles.h"
#include "scenes/pieces/piece_art.h"

namespace qm::pieces {

namespace {

namespace c = art::colour;
using namespace qm::cues;
using art::key;

// Child names shared by four of the particle systems, which take the first 10, 8, 4 or 5 of them.
// pieces() names its children from the front of the same array, so the count passed there has to
// agree with the count in the matching ParticleData.
constexpr std::string_view kTen[] = {"mc_1", "mc_2", "mc_3", "mc_4", "mc_5",
                                     "mc_6", "mc_7", "mc_8", "mc_9", "mc_10"};
// No children are placed under these names in this file; the feather burst pairs them with a
// madeClass instead.
constexpr std::string_view kFeathers[] = {
    "feather_1",  "feather_2",  "feather_3",  "feather_4",  "feather_5",  "feather_6",
    "feather_7",  "feather_8",  "feather_9",  "feather_10", "feather_11", "feather_12",
    "feather_13", "feather_14", "feather_15", "feather_16", "feather_17", "feather_18"};
// Each constant ties two places together. kFlameFrames is both the number of flames drawn and the
// length of the flame classes, kFireLooks both the number of ember shapes and the frames of their
// class, and kSwingFrames both the swing step's argument and the length of featherSwing.
constexpr int kFlameFrames = 12, kFireLooks = 6, kSwingFrames = 100;

// Each piece moves, slows across, falls by the drop rule and bounces on the floor line.
constexpr StepRule kBurstSteps[] = {
    {Step::kMove, 2}, {Step::kDragX, 0.95}, {Step::kFall, 0.9, 1.1}, {Step::kBounce, 505, -0.25}};
// The steps refer to an array at namespace scope, which lives as long as the program. Designated
// initialisers must follow the declaration order of the struct's members, so a new setting has to
// go in at its proper place.
const ParticleData kBurst{.names = std::span(kTen, 10),
                          .turnsAgainstHolder = true,
                          .kicksCamera = true,
                          .start = {.fromEmitter = true,
                                    .x = {-25, 50},
                                    .y = {-25, 50},
                                    .canBounce = {2, 2},
                                    .limitY = {-35, 70},
                                    .rotation = {0, 360},
                                    .scaleX = {0.5, 1},
                                    .looks = {Look{{}, {1, 2}}}},
                          .steps = kBurstSteps};

// Here kMove stands last, after the drags, the fall and the fade, whereas the burst lists it
// first.
constexpr StepRule kThrownSteps[] = {{Step::kDragX, 0.95},
                                     {Step::kFall, 0.85, 1.15},
                                     {Step::kDragR, 0.95},
                                     {Step::kFade, 5, 0.1},
                                     {Step::kMove}};
// startFrame matches the class's cue sheet, which jumps from frame 1 to frame 2 and holds there.
const ParticleData kThrown{.names = std::span(kTen, 8),
                           .startFrame = 2,
                           .showsEachFrame = true,
                           .start = {.speedX = {10, 20},
                                     .speedY = {-20, 20},
                                     .speedR = {-10, 20},
                                     .rotation = {0, 360},
                                     .scaleX = {0.5, 0.5},
                                     .scaleY = {0.5, 0.5},
                                     .scaleYRule = ScaleYRule::kOwn,
                                     .looks = {Look{{}, {1, 2}}}},
                           .steps = kThrownSteps};

// Always to the left, swinging as they sink, till they lie on their own floor line.
constexpr StepRule kFeatherSteps[] = {{Step::kSwing, kSwingFrames},
                                      {Step::kMove},
                                      {Step::kDragX, 0.85},
                                      {Step::kDragY, 0.92},
                                      {Step::kSettle}};
// Both numbers for speedX are negative, which gives the leftward drift. The class is registered
// without children, and madeClass names what the feathers are.
const ParticleData kFeatherBurst{.names = kFeathers,
                                 .madeClass = "featherSwing",
                                 .start = {.x = {-50, 100},
                                           .y = {-50, 100},
                                           .speedX = {-1.75, -17.5},
                                           .speedY = {-20, 20},
                                           .limitY = {130, 65},
                                           .speedY2 = {2.5, 3},
                                           .speedA = {1, 3},
                                           .framee = {0, 100},
                                           .scaleX = {0.5, 1},
                                           .scaleY = {0.9, 0.2},
                                           .scaleYRule = ScaleYRule::kTimesX},
                                 .steps = kFeatherSteps};

constexpr StepRule kRisingSteps[] = {
    {Step::kMove}, {Step::kDragX, 0.95}, {Step::kRise, 0.9, 1.1}, {Step::kRestartAbove, -43}};
// Also the base for risingFlames(), which swaps in other names and a made class, so a change to
// these ranges or steps reaches both uses.
const ParticleData kRising{.names = std::span(kTen, 4),
                           .restarts = true,
                           .start = {.x = {-40, 80},
                                     .y = {0, 40},
                                     .speedX = {-5, 10},
                                     .speedY = {-5, 10},
                                     .looks = {Look{{}, {1, 10}, true}}},
                           .steps = kRisingSteps};

constexpr StepRule kFallingSteps[] = {{Step::kSink, 8}, {Step::kRestartBelow, 600}};
// Burning bits falling off a body aflame, across its width.
const ParticleData kFalling{
    .names = std::span(kTen, 5),
    .restarts = true,
    .start = {.x = {-300, 600},
              .y = {-200, 950},
              .scaleX = {0.8, 0.8},
              .scaleYRule = ScaleYRule::kSizeOfX,
              .mirrorChance = 0.5,
              .topY = -200,
              .looks = {Look{"boxx", {1, kFireLooks - 1}}, Look{"fireBoxx", {1, 10}, true}}},
    .steps = kFallingSteps};

// A flame flickering over 12 frames: its height, lean and core change every frame.
rt::Art flameArt(rt::ClassLibrary& lib, double size) {
  // Height runs between 0.8 and 1.0 of size, and lean between -0.3 and 0.3 of it. For size 40,
  // frame 1 gives 5 % 7 = 5, so h = 40 * (0.8 + 0.2 * 5 / 6), about 38.7, and lean = 6 * (1 - 2) =
  // -6. The two patterns repeat after 7 and 5 frames, so no pair of height and lean comes twice
  // within the 12. Dividing by 6.0 keeps the fraction that integer division would drop.
  std::vector<rt::Shape> s;
  for (int f = 1; f <= kFlameFrames; ++f) {
    const double h = size * (0.8 + 0.2 * ((f * 5) % 7) / 6.0), lean = size * 0.15 * ((f % 5) - 2);
    // The range f to f limits the flame and its core to a single frame. The core uses the same h
    // and lean, scaled down, so that it follows the outer flame.
    s.push_back(kit::onFrames(art::flame(lib, size * 0.55, h, lean, c::kFlame), f, f));
    s.push_back(
        kit::onFrames(art::flame(lib, size * 0.3, h * 0.55, lean * 0.6, c::kFlameCore), f, f));
  }
  return kit::art(lib, std::move(s));
}

// Takes the definition by value and hands it back with its factory set, so it can wrap a makeClass
// call inside lib.add.
rt::ClassDef withFactory(rt::ClassDef d, rt::ClipFactory make) {
  d.make = std::move(make);
  return d;
}

// Registers the classes that the particle data and pieces() refer to by name. Those that act as
// particles themselves get the particle() factory; plain drawings nested inside them do not.
void addLooks(rt::ClassLibrary& lib) {
  // Three chunks of the basement: splintered wood, stone and plaster.
  lib.add(withFactory(
      kit::makeClass(
          "debrisPiece", 3,
          kit::art(lib, art::oneAFrame({art::chunk(lib, kit::At(0, 0), 9, 1, c::kWood),
                                        art::chunk(lib, kit::At(0, 0), 8, 2, c::kStone),
                                        art::chunk(lib, kit::At(0, 0), 7, 3, c::kPlaster)}))),
      particle()));
  // What a blow knocks off a head: a gout of blood, a tooth, a chip of bone.
  lib.add(withFactory(
      kit::makeClass(
          "blowPiece", 3,
          kit::art(lib, art::oneAFrame(
                            {kit::ellipseAround(kit::At(0, 0), 7, 4, {170, 10, 16, 255}),
                             kit::rect(-3, -4, 6, 8, {245, 240, 225, 255}, {60, 50, 40, 255}, 1),
                             art::chunk(lib, kit::At(0, 0), 5, 2, {225, 215, 190, 255})}))),
      particle()));
  // This flame is a drawing inside fallingFireBit, so it has no particle factory; risingFlame is a
  // particle in its own right and needs one.
  lib.add(kit::makeClass("pieceFlame", kFlameFrames, flameArt(lib, 40)));
  lib.add(withFactory(kit::makeClass("risingFlame", kFlameFrames, flameArt(lib, 34)), particle()));
  std::vector<rt::Shape> embers;
  // Six chunks of size 6 to 11, with ember colour at even i and soot at odd i.
  for (int i = 0; i < kFireLooks; ++i)
    embers.push_back(art::chunk(lib, kit::At(0, 0), 6 + i, i + 1, i % 2 ? c::kSoot : c::kEmber));
  // The shapes are laid out one to a frame, so the frame count must equal the number pushed above.
  rt::ClassDef bits = kit::makeClass("fallingFireBits", kFireLooks,
                                     kit::art(lib, art::oneAFrame(std::move(embers))));
  // Stops the clip on its first frame, so the six looks do not play through as an animation.
  bits.cues = kit::stopOnFirstFrame();
  lib.add(std::move(bits));
  // The child names boxx and fireBoxx are the ones kFalling lists in its looks; renaming one here
  // means renaming it there.
  lib.add(withFactory(kit::makeClass("fallingFireBit", 1, {},
                                     {kit::place("fireBoxx", "pieceFlame", kit::At(0, 4),
                                                 kit::Frames(1, 0), 0.7, 0.7),
                                      kit::place("boxx", "fallingFireBits", kit::At(0, 0))}),
                      particle()));
  // One feather, swinging to and fro over its 100 frames.
  lib.add(kit::makeClass(
      "featherShape", 1,
      kit::art(lib, {art::shape(lib, {{0, -14}, {5, -6}, {4, 8}, {0, 14}, {-4, 8}, {-5, -6}},
                                c::kFeather),
                     kit::line(lib, {{0, -12}, {0, 16}}, c::kPlaster, 1)})));
  // The first and last keys are equal, so the swing closes on itself when the timeline wraps from
  // frame 100 to 1. The middle key is a literal 50 and would not move if kSwingFrames changed.
  lib.add(withFactory(
      kit::makeClass("featherSwing", kSwingFrames, {},
                     {kit::keyed("quill", "featherShape", kit::Frames(1, kSwingFrames),
                                 {key(1, kit::At(-8, 0), 1, -35), key(50, kit::At(8, 2), 1, 35),
                                  key(kSwingFrames, kit::At(-8, 0), 1, -35)})}),
      particle()));
}

// Builds a class whose factory runs the given particle data. Without children, the clip relies on
// the data's madeClass, as the feather burst does.
rt::ClassDef particleClass(std::string name, int frames, const ParticleData& data,
                           std::vector<rt::Placement> children = {}) {
  return withFactory(kit::makeClass(std::move(name), frames, {}, std::move(children)),
                     particleSystem(data));
}

// Places n children in a fixed scatter, the same on each run. x lies within spread and y within
// 0.75 of spread on either side of the origin: with spread 24, i = 0 lands at (-24, -18) and i = 1
// at (0, 18). A spread of 0 puts them all at the origin. n must not exceed 10, the length of kTen.
std::vector<rt::Placement> pieces(std::string cls, int n, double spread) {
  std::vector<rt::Placement> out;
  for (int i = 0; i < n; ++i)
    out.push_back(
        kit::place(std::string(kTen[i]), cls,
                   kit::At(spread * ((i * 7) % 5 - 2) / 2, spread * ((i * 3) % 4 - 1.5) / 2)));
  return out;
}

}  // namespace

// Works on a copy, so kRising stays as it is. The names are passed as a view: the caller's array,
// and the text it points to, must outlive the use of the returned data.
ParticleData risingFlames(std::span<const std::string_view> names) {
  ParticleData d = kRising;
  d.names = names;
  d.madeClass = "risingFlame";
  return d;
}

// Registers the particles' looks, then the five systems built on them. Four place their particles
// as children; the feather burst has none.
void addParticleClips(rt::ClassLibrary& lib) {
  addLooks(lib);
  lib.add(particleClass("Symbol177_734", 1, kBurst, pieces("debrisPiece", 10, 0)));
  rt::ClassDef thrown = particleClass("debrisMc2_1117", 2, kThrown, pieces("blowPiece", 8, 24));
  // Frame 1 hides the clip and goes straight to frame 2, where it holds, in step with kThrown's
  // startFrame of 2. Being static, the sheet remains valid after this function returns.
  static const std::vector<rt::CueRow> thrownSheet{{1, {hideSelf(), rt::cue::gotoStop(2)}},
                                                   {2, {hold()}}};
  thrown.cues = thrownSheet;
  lib.add(std::move(thrown));
  lib.add(particleClass("Symbol310_645", 1, kFeatherBurst));
  lib.add(particleClass("fireSerial2_227", 1, kRising, pieces("risingFlame", 4, 0)));
  // All five bits begin at the origin, and the wide spread comes from the start ranges in
  // kFalling.
  lib.add(particleClass("newBasementFire8_178", 1, kFalling, pieces("fallingFireBit", 5, 0)));
}

}  // namespace qm::pieces
