// The killer's heads, tail, twitch and face-number read-out.
#include <tuple>
#include <vector>

#include "actors/faces.h"
#include "actors/figures.h"
#include "actors/follower.h"
#include "actors/frame_readout.h"
#include "actors/groups.h"
#include "actors/hooks.h"
#include "actors/upright.h"
#include "content/art_kit.h"
#include "content/cue_vocabulary.h"
#include "content/face.h"
#include "core/trigger_listener.h"

namespace qm::actors {

namespace c = kit::cast;
using namespace qm::cues;

namespace {

constexpr int kFaces = 38;
constexpr int kTailFrames = 90;
constexpr rt::Colour kSoot{48, 40, 36, 230};

const FollowSetup kStandardHead{
    .frameField = "faceKiller", .blinks = true, .beard = "beard", .beardField = "goBeard"};
const FollowSetup kHeadWithoutBeard{.frameField = "faceKiller", .blinks = true};
const FollowSetup kFaceOnlyHead{.frameField = "faceKiller"};
const core::TriggerData kEyePop{
    .field = "eyePopedOut", .takenValue = 1, .frame = 8, .plays = false, .waitsStopped = false};
const core::TriggerData kBurning{.field = "fireElectricHeadGo",
                                 .takenValue = 3,
                                 .frame = 2,
                                 .plays = false,
                                 .waitsStopped = false};

std::span<const rt::CueRow> eyePopSheet() {
  static const std::vector<rt::CueRow> sheet{{7, {toFrame(1)}}};
  return sheet;
}

std::span<const rt::CueRow> screwSheet() {
  static const std::vector<rt::CueRow> sheet{
      {60, {sound(438)}},
      {61, {parentTo("part_5"), shake(15), floorBlood(), screenBlood(2, 2), sound(536), sound(60)}},
      {73, {resume()}},
      {74, {hold()}},
  };
  return sheet;
}

std::span<const rt::CueRow> tailSheet() {
  static const std::vector<rt::CueRow> sheet{
      {1, {hook("tail check", &hooks::tailCheck)}},
      {30, {hook("tail check", &hooks::tailCheck)}},
      {63, {hook("tail check", &hooks::tailCheck)}},
  };
  return sheet;
}

std::span<const rt::CueRow> twitchSheet() {
  static const std::vector<rt::CueRow> sheet{{5, {chanceToFrame(30, 1)}}};
  return sheet;
}

void addFaceHead(rt::ClassLibrary& lib, const char* name, const FollowSetup& setup, bool beard,
                 std::span<const kit::face::Expression> faces = killerFaces()) {
  std::vector<rt::Placement> parts;
  if (setup.blinks)
    parts.push_back(
        kit::place("eyes_1", "killer_eyes", kit::At(0, kit::face::kEyesY), kit::Frames(1, 8)));
  if (beard)
    parts.push_back(kit::place("beard", "killer_beard", kit::At(0, 12), kit::Frames(1, kFaces)));
  rt::ClassDef d = kit::makeClass(
      name, kFaces, kit::art(lib, kit::face::headFrames(lib, kKillerHeadLook, faces, setup.blinks)),
      std::move(parts));
  d.make = follower(setup);
  lib.add(std::move(d));
}

void addParts(rt::ClassLibrary& lib) {
  rt::ClassDef eyes =
      kit::makeClass("killer_eyes", kEyeFrames, kit::art(lib, kit::face::blinkingEyes(lib)));
  eyes.cues = kit::stopOnFirstFrame();
  lib.add(std::move(eyes));
  lib.add(
      kit::makeClass("killer_beard", 1,
                     kit::art(lib, {kit::polygon(lib, {{-12, 0}, {12, 0}, {0, 16}}, c::kDark)})));
}

// Soot and scorch on a burning head, on his scalp and the edges of his cheeks and jaw, clear of
// his eyes and mouth.
std::vector<rt::Shape> scorched() {
  return {kit::ellipse(-12, -16, 24, 6, kSoot), kit::ellipse(-15, 2, 5, 7, kSoot),
          kit::ellipse(11, 3, 4, 6, kSoot), kit::ellipse(-7, 13, 5, 3, kSoot)};
}

void addSpecialHeads(rt::ClassLibrary& lib) {
  // Faces of the struggle in the vice, then the popped eye hanging on his cheek.
  using kit::face::Brows, kit::face::Eyes, kit::face::Mark, kit::face::Mouth;
  const kit::face::Expression squeezed[] = {
      {Eyes::Squint, Brows::Angry, Mouth::Teeth},
      {Eyes::Shut, Brows::Worried, Mouth::Teeth},
      {Eyes::Squint, Brows::Worried, Mouth::Scream},
      {Eyes::Shut, Brows::Angry, Mouth::Scream},
      {Eyes::Squint, Brows::Angry, Mouth::Teeth},
      {Eyes::Shut, Brows::Worried, Mouth::Teeth},
      {Eyes::Squint, Brows::Worried, Mouth::Scream},
      {Eyes::Shut, Brows::Worried, Mouth::Scream, Mark::Blood}};
  std::vector<rt::Shape> pop = kit::face::headFrames(lib, kKillerHeadLook, squeezed, false);
  pop.push_back(kit::onFrame(kit::ellipse(3, -3, 7, 7, {245, 242, 235, 255}, c::kDark, 1), 8));
  pop.push_back(kit::onFrame(kit::line(lib, {{6.5, -3}, {8, -8}}, c::kBlood, 1.5f), 8));
  rt::ClassDef eyePop = kit::makeClass("killer_tetecopy13_716", 8, kit::art(lib, pop));
  eyePop.cues = eyePopSheet();
  eyePop.make = core::triggerListener(kEyePop);
  lib.add(std::move(eyePop));

  // On fire: flames that rise upright from his head however it tilts, and the smoke that keeps
  // rising from them; from his death on the same fire on his dead face, burnt.
  rt::ClassDef crown = kit::makeClass(
      "killer_fire_crown", 1, {},
      {kit::place("flames", "Symbol262_504", kit::At(0, 0), kit::Frames(1, 1), 1.05, 1.35),
       kit::place("smoke", "smokeWisp", kit::At(0, -32), kit::Frames(1, 1))});
  crown.make = upright();
  lib.add(std::move(crown));
  const auto onFire = [&](const char* name, int frames, std::vector<rt::Shape> face) {
    return kit::makeClass(
        name, frames, kit::art(lib, std::move(face)),
        {kit::place("fire", "killer_fire_crown", kit::At(-1, -21), kit::Frames(frames, frames))});
  };
  const kit::face::Expression burningFaces[] = {{Eyes::Squint, Brows::Angry, Mouth::Teeth},
                                                {Eyes::Rolled, Brows::None, Mouth::Scream}};
  std::vector<rt::Shape> burningArt =
      kit::face::headFrames(lib, kKillerHeadLook, burningFaces, false);
  for (const rt::Shape& soot : scorched()) burningArt.push_back(kit::onFrame(soot, 2));
  rt::ClassDef burning = onFire("killer_tetecopy16_910", 2, std::move(burningArt));
  burning.cues = kit::stopOnFirstFrame();
  burning.make = core::triggerListener(kBurning);
  lib.add(std::move(burning));
  const kit::face::Expression burntDead{Eyes::Dead, Brows::None, Mouth::Open};
  std::vector<rt::Shape> dead = kit::face::headFrames(lib, kKillerHeadLook, {&burntDead, 1}, false);
  for (const rt::Shape& soot : scorched()) dead.push_back(soot);
  lib.add(onFire(kBurntDeadHead.data(), 1, std::move(dead)));

  // Screaming as the screw turns in (1 to 60), dead and bleeding once it is home (61 on).
  const kit::face::Expression screwed[] = {{Eyes::Wide, Brows::Worried, Mouth::Scream},
                                           {Eyes::Dead, Brows::None, Mouth::Open, Mark::Blood}};
  std::vector<rt::Shape> screw = kit::face::headFrames(lib, kKillerHeadLook, screwed, false);
  for (rt::Shape& x : screw) {
    if (x.fromFrame == 1 && x.toFrame == 1) x.toFrame = 60;
    if (x.fromFrame == 2 && x.toFrame == 2) {
      x.fromFrame = 61;
      x.toFrame = 74;
    }
  }
  // A broad screw in the crown of his head, in a bleeding wound that runs down his brow; home,
  // its head sits on the wound and the blood runs further.
  constexpr rt::Colour wet{225, 40, 40};
  screw.push_back(kit::ellipse(-8, -19, 16, 6, wet));
  screw.push_back(kit::onFrames(kit::rect(-12, -16, 3, 9, c::kBlood), 1, 60));
  screw.push_back(kit::onFrames(kit::rect(8, -16, 3, 7, c::kBlood), 1, 60));
  screw.push_back(kit::onFrames(kit::rect(-12, -16, 3, 18, c::kBlood), 61, 74));
  screw.push_back(kit::onFrames(kit::rect(8, -16, 3, 15, c::kBlood), 61, 74));
  // Its head a steel dome with a slot, the shank under it while it still turns in.
  screw.push_back(kit::onFrames(kit::rect(-3, -18, 6, 4, c::kSteel, c::kDark, 1), 1, 60));
  for (const auto& [top, from, to] : {std::tuple{-24.0, 1, 60}, std::tuple{-22.0, 61, 74}}) {
    screw.push_back(kit::onFrames(kit::ellipse(-8, top, 16, 7, c::kSteel, c::kDark, 1), from, to));
    screw.push_back(kit::onFrames(kit::rect(-1, top + 1, 2, 4, c::kDark), from, to));
  }
  rt::ClassDef screwHead = kit::makeClass("killer_tetecopy30_screw__806", 74, kit::art(lib, screw));
  screwHead.cues = screwSheet();
  lib.add(std::move(screwHead));
}

void addTailAndTwitch(rt::ClassLibrary& lib) {
  std::vector<rt::Shape> tip{kit::rect(-2, 0, 4, 34, c::kHorn)};
  for (int f = 1; f <= 8; ++f) {
    const double dx = (f <= 4 ? f : 8 - f) * 2 - 4;  // the tip flicks to and fro
    tip.push_back(
        kit::onFrames(kit::polygon(lib, {{dx - 7, 34}, {dx + 7, 34}, {dx, 46}}, c::kHorn), f, f));
  }
  lib.add(kit::makeClass("devilMc_tip", 8, kit::art(lib, std::move(tip))));
  rt::ClassDef tail = kit::makeClass("devilMc_2_2_374", kTailFrames, {},
                                     {kit::keyed("boxx", "devilMc_tip", kit::Frames(1, kTailFrames),
                                                 {{.frame = 1, .rotation = 30},
                                                  {.frame = 45, .rotation = 70},
                                                  {.frame = kTailFrames, .rotation = 30}})});
  tail.cues = tailSheet();
  tail.make = hanging();  // it never stands up off a body that lies
  lib.add(std::move(tail));

  // A hand's fingers, on the hand of a body clip: they clench and jerk open on frames 2 to 4
  // and lie still after; the loop back from frame 5 makes the twitches come in fits.
  std::vector<rt::Shape> jitter;
  for (int f = 1; f <= 20; ++f) {
    const bool clenched = f == 2 || f == 4;
    const double jerk = f == 3 ? 2 : 0, length = clenched ? 3 : 8;
    for (int k = 0; k < 3; ++k)
      jitter.push_back(kit::onFrames(
          kit::rect(-4 + 3 * k + jerk, 7, 2.5, length, c::kKillerSkin, c::kDark, 0.8f), f, f));
  }
  rt::ClassDef twitch = kit::makeClass("devilMc_2_4_451", 20, kit::art(lib, std::move(jitter)));
  twitch.cues = twitchSheet();
  lib.add(std::move(twitch));

  rt::Shape number = kit::textField(lib, -15, -6, 30, 12, "txx", 9, kit::cast::kInk);
  number.traceOnly = true;  // a face number, for tracing
  rt::ClassDef readout = kit::makeClass("headnumber_453", 1, kit::art(lib, {number}));
  readout.make = frameReadout();
  lib.add(std::move(readout));
}

// A head of one face, for clips whose cues set none.
void addFixedHead(rt::ClassLibrary& lib, std::string_view name, kit::face::Expression face) {
  lib.add(kit::makeClass(
      std::string(name), 1,
      kit::art(lib, kit::face::headFrames(lib, kKillerHeadLook, {&face, 1}, false))));
}

}  // namespace

void addKillerHeads(rt::ClassLibrary& lib) {
  addParts(lib);
  using kit::face::Brows, kit::face::Eyes, kit::face::Mark, kit::face::Mouth;
  addFixedHead(lib, kAgonyHead, {Eyes::Shut, Brows::Worried, Mouth::Scream});
  addFixedHead(lib, kDeadHead, {Eyes::Dead, Brows::None, Mouth::Tongue, Mark::Blood});
  addFixedHead(lib, kCharredDeadHead, {Eyes::Dead, Brows::None, Mouth::Open, Mark::Charred});
  addFixedHead(lib, kTerrorHead, {Eyes::Wide, Brows::Worried, Mouth::Scream});
  addFixedHead(lib, kProwlHead, {Eyes::Open, Brows::Angry, Mouth::Grin});
  addFixedHead(lib, kOutColdHead, {Eyes::Shut, Brows::None, Mouth::Open});
  addFaceHead(lib, "killer_tete_448", kStandardHead, true);
  addFaceHead(lib, "killer_tetecopy5_967", kHeadWithoutBeard, false);
  addFaceHead(lib, "killer_tetecopy19_658", kFaceOnlyHead, false, sufferingKillerFaces());
  addSpecialHeads(lib);
  addTailAndTwitch(lib);
}

}  // namespace qm::actors
