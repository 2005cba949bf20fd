/*
 * Builds the class definitions of the killer, Lisa, the dog and Patrick. The caller's ActorClip
 * brings what differs between clips of one figure: name, length, tag, labels, cues, and extra
 * shapes and placements. Each builder draws its figure with the ground at y 0, lists the body
 * parts it places, and passes both to actorDef, which joins them with the caller's extras. Parts
 * are referred to by class name.
 */
#include "content/actors/figures.h"

#include <string>
#include <utility>

#include "content/actors/sketch.h"

namespace qm::actors::content {

namespace c = sketch::colour;
using sketch::box;
using sketch::oval;
using sketch::text;

namespace {

// Empties `a` as it goes: the extra placements and the labels are moved out, so a builder must
// read what it needs from `a` before this call and not use those fields after it. The caller's
// shapes come after the body's, and the extra placements after the figure's own parts.
rt::ClassDef actorDef(rt::ClassLibrary& lib, ActorClip& a, std::vector<rt::Shape> body,
                      std::vector<rt::Placement> parts) {
  for (rt::Shape& s : a.shapes) body.push_back(s);
  // `body` ends with this call, so its shapes are moved into keep() along with the library, and
  // the definition uses what that returns.
  rt::ClassDef d = sketch::clip(std::string(a.name), a.frames, sketch::keep(lib, std::move(body)),
                                std::move(parts));
  for (rt::Placement& p : a.extra) d.placements.push_back(std::move(p));
  d.labels = std::move(a.labels);
  d.cues = a.cues;
  return d;
}

}  // namespace

// The head's class is the caller's choice, while the tail is fixed. Both are placed from frame 1
// to a.frames, so they last the whole timeline.
rt::ClassDef killerClip(rt::ClassLibrary& lib, ActorClip a, std::string_view headClass) {
  std::vector<rt::Shape> art{box(-22, -112, 44, 72, c::kKiller, c::kDark, 2),
                             box(-20, -40, 16, 40, c::kDark), box(4, -40, 16, 40, c::kDark),
                             text(lib, -60, -160, 120, 14, "KILLER", 12),
                             text(lib, -70, 4, 140, 12, std::string(a.tag), 10)};
  std::vector<rt::Placement> parts{
      sketch::place("head", std::string(headClass), 1, a.frames, 0, -126),
      sketch::place("tail", "devilMc_2_2_374", 1, a.frames, -20, -50)};
  return actorDef(lib, a, std::move(art), std::move(parts));
}

rt::ClassDef lisaClip(rt::ClassLibrary& lib, ActorClip a) {
  std::vector<rt::Shape> art{box(-16, -100, 32, 56, c::kLisa, c::kDark, 2),
                             box(-18, -44, 36, 14, c::kLisa),
                             box(-12, -30, 9, 30, c::kLisaSkin),
                             box(3, -30, 9, 30, c::kLisaSkin),
                             text(lib, -60, -150, 120, 14, "LISA", 12),
                             text(lib, -70, 4, 140, 12, std::string(a.tag), 10)};
  std::vector<rt::Placement> parts;
  lisaPartsOn(parts, a.frames);
  return actorDef(lib, a, std::move(art), std::move(parts));
}

// The dog faces right: its body ends at x 26 and the head is placed at 28.
rt::ClassDef dogClip(rt::ClassLibrary& lib, ActorClip a) {
  std::vector<rt::Shape> art{oval(-34, -36, 60, 26, c::kDog, c::kDogDark, 2),
                             box(-28, -14, 7, 14, c::kDogDark), box(12, -14, 7, 14, c::kDogDark),
                             text(lib, -50, -70, 100, 12, "DOG", 11),
                             text(lib, -60, 4, 120, 12, std::string(a.tag), 9)};
  std::vector<rt::Placement> parts{sketch::place("head", "whiskyMc_head", 1, a.frames, 28, -38)};
  return actorDef(lib, a, std::move(art), std::move(parts));
}

rt::ClassDef patrickClip(rt::ClassLibrary& lib, ActorClip a) {
  std::vector<rt::Shape> art{box(-18, -116, 36, 60, c::kPatrick, c::kDark, 2),
                             text(lib, -60, -170, 120, 14, "PATRICK", 12),
                             text(lib, -70, 4, 140, 12, std::string(a.tag), 10)};
  // The basin sits at -56, where the body box ends (-116 + 60).
  std::vector<rt::Placement> parts{
      sketch::place("basin", "patrick_basin1_1016", 1, a.frames, 0, -56),
      sketch::place("head", "patrick_tete1_1020", 1, a.frames, 0, -132)};
  return actorDef(lib, a, std::move(art), std::move(parts));
}

// Appends to `out` without clearing it. `frames` should be the length of the clip that takes the
// parts, or they end early. The last two have no name to be found by.
void lisaPartsOn(std::vector<rt::Placement>& out, int frames) {
  out.push_back(sketch::place("bloodShirt", "bloodShirt11_410", 1, frames, 0, -84));
  out.push_back(sketch::place("arm", "Lisa_bras1_411", 1, frames, 14, -96));
  out.push_back(sketch::place("hand", "Lisa_main2copy4_398", 1, frames, 20, -62));
  out.push_back(sketch::place("ob", "Symbol109_387", 1, frames, 22, -62));
  out.push_back(sketch::place("head", "Lisa_tete_413", 1, frames, 0, -114));
  out.push_back(sketch::place("mask", "medicalMask_416", 1, frames, 0, -110));
  out.push_back(sketch::place("", "Symbol107_388", 1, frames, 0, -60));
  out.push_back(sketch::place("", "Symbol80_418", 1, frames, 0, -60));
}

}  // namespace qm::actors::content
