// The one-shot pieces, one table: each plays its frames once and stops (or loops, where its row
// has no stop). "Hidden until played" clips hide and stop on frame 1 and show on frame 2.
#include <string>
#include <vector>

#include "content/cue_vocabulary.h"
#include "scenes/pieces/groups.h"
#include "scenes/pieces/hooks.h"
#include "scenes/pieces/piece_art.h"

namespace qm::pieces {

namespace {

namespace c = art::colour;
using namespace qm::cues;
using art::key;

// What a one-shot draws while it plays: a child keyed from small to full and out.
enum class Look { kNone, kSpark, kSmoke, kSplash, kGlint, kTar, kTick };

// One row of the table: a timeline length, the cues keyed by frame number, and the look drawn over
// the whole length. An empty child means the drawn clip is called "look". A child name has no
// effect with Look::kNone, because then no clip is placed at all.
struct OneShot {
  std::string_view name;
  int frames;
  std::vector<rt::CueRow> rows;
  Look look = Look::kNone;
  std::string_view child;  // a named child the piece holds
};

// Built on the first call and kept for the rest of the program, so the reference and the string
// views into literals stay valid. Within a row the cues stand in rising frame order and none lies
// past the row's length. The spacing of the cues can carry the effect: Symbol362copy_1007 sounds
// every 30 frames up to 120, every 5 up to 135, then every 2 up to 141, so the ticking speeds up
// before the last sound.
const std::vector<OneShot>& table() {
  static const std::vector<OneShot> t{
      {"Symbol139copy_968", 103, {{90, {sound(334)}}, {103, {resume(), hold()}}}, Look::kSmoke},
      {"Symbol212_491", 5, {{1, {randomTurn(-40, 80)}}, {5, {hold()}}}, Look::kSpark},
      {"Symbol238_554", 45, {{45, {playParent()}}}},
      {"Symbol277_938",
       20,
       {{1, {hold()}}, {2, {sound(58, 4), sound(144, 3), sound(150)}}, {20, {hold()}}},
       Look::kSplash},
      {"Symbol278_576",
       56,
       {{1, {hideSelf(), hold()}}, {2, {showSelf()}}, {56, {hold()}}},
       Look::kSplash},
      {"Symbol278copy_926", 48, {{1, {hideSelf(), hold()}}, {48, {hold()}}}, Look::kSplash},
      {"Symbol287_571", 50, {{1, {hideSelf()}}, {50, {hold()}}}, Look::kSmoke},
      {"Symbol305_639",
       25,
       {{1, {hideSelf(), hold()}}, {2, {showSelf()}}, {25, {hold()}}},
       Look::kTar,
       "hotTar"},
      {"Symbol308_643", 10, {{1, {hideSelf(), hold()}}}, Look::kSmoke},
      {"Symbol320_641",
       80,
       {{1, {hideSelf(), hold()}}, {2, {showSelf()}}, {80, {hold()}}},
       Look::kSmoke},
      {"Symbol337_1023",
       43,
       {{1, {hideSelf(), hold()}}, {2, {showSelf()}}, {43, {hold()}}},
       Look::kSplash},
      {"Symbol343_1028",
       58,
       {{1, {hideSelf(), hold()}}, {2, {showSelf()}}, {58, {hold()}}},
       Look::kSplash},
      {"Symbol345_1095", 90, {{53, {sound(60)}}, {90, {hold()}}}, Look::kSplash},
      {"Symbol348_1025",
       125,
       {{1, {hook("transparent", &hooks::transparent), hideSelf(), hold()}},
        {2, {showSelf()}},
        {125, {hold()}}},
       Look::kSmoke},
      {"Symbol349_1086",
       30,
       {{1, {hideSelf(), hold()}}, {2, {showSelf()}}, {30, {hold()}}},
       Look::kSpark},
      {"Symbol350_1093",
       60,
       {{2, {sound(148)}},
        {12, {sound(14)}},
        {27, {sound(16)}},
        {41, {sound(16), sound(152)}},
        {60, {hold()}}},
       Look::kGlint,
       "sword"},
      {"Symbol357_1087", 30, {{1, {hideSelf(), hold()}}, {2, {showSelf()}}}, Look::kSpark},
      {"Symbol362_998", 30, {{30, {sound(464)}}}, Look::kTick},
      {"Symbol362copy_1007",
       141,
       {{30, {sound(464)}},
        {60, {sound(464)}},
        {90, {sound(464)}},
        {120, {sound(464)}},
        {125, {sound(464)}},
        {130, {sound(464)}},
        {135, {sound(464)}},
        {137, {sound(464)}},
        {139, {sound(464)}},
        {141, {sound(466), hold()}}},
       Look::kTick},
      {"Symbol99_460", 80, {{55, {sound(152)}}, {80, {hold()}}}, Look::kSpark},
  };
  // Callers get the shared table itself, not a copy.
  return t;
}

// Registers the drawings that the one-shots place as children. They are single-frame classes, so
// growth and drift come from the keys set in addOneShots. The class names are repeated as plain
// strings in lookClass, and a name changed in one place must be changed in the other.
void addLooks(rt::ClassLibrary& lib) {
  lib.add(kit::makeClass("oneShotSpark", 1,
                         kit::art(lib, {art::star(lib, kit::At(0, 0), 6, 18, 6, 0, c::kSpark)})));
  lib.add(kit::makeClass("oneShotSmoke", 1, kit::art(lib, art::puff(20, c::kDust))));
  lib.add(kit::makeClass("oneShotSplash", 1,
                         kit::art(lib, {art::star(lib, kit::At(0, 0), 8, 24, 12, 10, c::kBlood),
                                        art::disc(kit::At(-20, 10), 4, c::kBlood),
                                        art::disc(kit::At(22, -6), 3, c::kBlood)})));
  // A sparkle of light on the blade, never a second blade beside it.
  lib.add(kit::makeClass(
      "oneShotGlint", 1,
      kit::art(lib, {art::star(lib, kit::At(0, 0), 4, 14, 2, 0, {255, 255, 255}),
                     art::star(lib, kit::At(0, 0), 4, 7, 1.5, 45, {230, 236, 244})})));
  lib.add(kit::makeClass("oneShotTar", 1, kit::art(lib, art::puff(14, c::kTar))));
  lib.add(kit::makeClass("oneShotTick", 1,
                         kit::art(lib, {art::disc(kit::At(0, 0), 6, {200, 30, 30}),
                                        art::disc(kit::At(0, 0), 3, {255, 120, 120})})));
}

// Maps a look to the class name registered by addLooks. The switch has no default, so a compiler
// that warns about unhandled enum values can point out a look added without a case here.
std::string lookClass(Look l) {
  switch (l) {
    case Look::kSpark:
      return "oneShotSpark";
    case Look::kSmoke:
      return "oneShotSmoke";
    case Look::kSplash:
      return "oneShotSplash";
    case Look::kGlint:
      return "oneShotGlint";
    case Look::kTar:
      return "oneShotTar";
    case Look::kTick:
      return "oneShotTick";
    case Look::kNone:
      break;
  }
  // Look::kNone ends here, and addOneShots reads the empty name as "place no child".
  return {};
}

}  // namespace

// Turns each table row into a class: at most one keyed child for the look, then the row's cues on
// top. The looks are registered first, and the rows refer to them by class name.
void addOneShots(rt::ClassLibrary& lib) {
  addLooks(lib);
  for (const OneShot& o : table()) {
    std::vector<rt::Placement> kids;
    const std::string cls = lookClass(o.look);
    // Rows such as Symbol350_1093 name their child ("sword"), so the drawing is placed under that
    // name in place of the default.
    const std::string name = o.child.empty() ? std::string("look") : std::string(o.child);
    // The tick stays at the origin and grows from 0.8 to 1.1 over the full length. The other looks
    // get three keys: start, middle and end, rising 16 units on the way. The middle key is at
    // frames / 2 + 1 in integer division, so 5 frames give keys at 1, 3 and 5, and 125 frames give
    // 1, 63 and 125. A length of 1 or 2 would make two of the keys share a frame.
    if (o.look == Look::kTick)  // a lamp that blinks with each tick
      kids.push_back(kit::keyed(
          name, cls, kit::Frames(1, o.frames),
          {key(1, kit::At(0, 0), 0.8, 0, 0.3), key(o.frames, kit::At(0, 0), 1.1, 0, 1)}));
    else if (!cls.empty())
      kids.push_back(
          kit::keyed(name, cls, kit::Frames(1, o.frames),
                     {key(1, kit::At(0, 0), 0.2), key(o.frames / 2 + 1, kit::At(0, -8), 1),
                      key(o.frames, kit::At(0, -16), 1.2, 20, 0)}));
    // The list of children is declared inside the loop, so moving it away here leaves nothing
    // behind for the next row.
    rt::ClassDef d = kit::makeClass(std::string(o.name), o.frames, {}, std::move(kids));
    // The rows belong to the static table and remain alive after this function returns.
    d.cues = o.rows;
    lib.add(std::move(d));
  }
}

}  // namespace qm::pieces
