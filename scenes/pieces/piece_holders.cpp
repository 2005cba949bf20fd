// The holders that start the pieces which wait on their frame 1 for a play: each holds one
// piece as `boxx` and plays it (showing it, or fading it in, where the piece keeps itself
// hidden or clear) on its frame 2. A late holder waits for its starter `Symbol238_554`, which
// plays the holder 45 frames after it is placed. The brawl's clouds share the holder that
// keeps their words' counter.
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "content/cue_vocabulary.h"
#include "runtime/clip.h"
#include "runtime/number_fields_clip.h"
#include "scenes/pieces/groups.h"
#include "scenes/pieces/piece_art.h"

namespace qm::pieces {

namespace {

using namespace qm::cues;

struct Held {
  std::string_view piece;
  bool show = false;  // the piece never shows itself
  bool fade = false;  // the piece stays clear unless its holder fades it in
  bool late = false;  // started 45 frames after the holder is placed
};

constexpr Held kHeld[] = {
    {"Symbol277_938"},           {"Symbol278_576"},
    {"Symbol278copy_926", true}, {"Symbol287_571", true},
    {"Symbol305_639"},           {"Symbol308_643", true},
    {"Symbol320_641"},           {"Symbol337_1023"},
    {"Symbol343_1028"},          {"Symbol348_1025", false, true},
    {"Symbol349_1086"},          {"Symbol357_1087"},
    {"Symbol328_278"},           {"Symbol362copy_1007", false, false, true},
};

// A clear piece shown as a veil of smoke.
void fadeIn(rt::Clip& self) {
  if (rt::Clip* piece = self.child("boxx")) piece->setAlpha(0.7);
}

std::vector<rt::CueRow> startSheet(const Held& h) {
  std::vector<Cue> start{playChild("boxx")};
  if (h.show) start.push_back(showChild("boxx"));
  if (h.fade) start.push_back(hook("fade in", &fadeIn));
  start.push_back(hold());
  std::vector<rt::CueRow> rows;
  if (h.late) rows.push_back({1, {hold()}});
  rows.push_back({2, std::move(start)});
  return rows;
}

std::span<const rt::CueRow> startSheet(std::size_t i) {
  static const std::vector<std::vector<rt::CueRow>> sheets = [] {
    std::vector<std::vector<rt::CueRow>> out;
    for (const Held& h : kHeld) out.push_back(startSheet(h));
    return out;
  }();
  return sheets[i];
}

// A late holder's piece comes on with its frame 2, and the starter lives only on its frame 1,
// so the piece starts once, when the starter says.
void addHolder(rt::ClassLibrary& lib, std::size_t i) {
  const Held& h = kHeld[i];
  std::vector<rt::Placement> kids{kit::place("boxx", std::string(h.piece), kit::At(0, 0),
                                             h.late ? kit::Frames(2, 2) : kit::Frames::all())};
  if (h.late)
    kids.push_back(kit::place("starter", "Symbol238_554", kit::At(0, 0), kit::Frames(1, 1)));
  rt::ClassDef d = kit::makeClass(heldPiece(h.piece), 2, {}, std::move(kids));
  d.cues = startSheet(i);
  lib.add(std::move(d));
}

// A dust cloud over a brawl, blows flying out of it: four clouds, two of them calling out the
// blows' words in turn, one word out at a time, and the punches heard.
const rt::NumberFieldNames kWordCounter{{"bangOnomato"}};

void addBrawlClouds(rt::ClassLibrary& lib) {
  rt::ClassDef d = kit::makeClass(
      "brawlClouds", 1, {},
      {kit::place("", "fightCloud_4_814", kit::At(0, 0)),
       kit::place("", "fightCloud_7_818", kit::At(-40, 20)),
       kit::place("", "fightCloud_7_818", kit::At(40, -10)),
       kit::place("", "fightCloud_7copy_820", kit::At(-50, -50), kit::Frames::all(), 0.5, 0.5),
       kit::place("", "fightCloud_7copy_820", kit::At(50, -40), kit::Frames::all(), 0.5, 0.5),
       kit::place("", "Symbol215_811", kit::At(0, 0))});
  d.make = rt::numberFields(kWordCounter);
  lib.add(std::move(d));
}

}  // namespace

std::string heldPiece(std::string_view piece) {
  return "held_" + std::string(piece);
}

void addPieceHolders(rt::ClassLibrary& lib) {
  for (std::size_t i = 0; i < std::size(kHeld); ++i) addHolder(lib, i);
  addBrawlClouds(lib);
}

}  // namespace qm::pieces
