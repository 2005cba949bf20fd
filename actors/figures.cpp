#include "actors/figures.h"

#include <string>
#include <utility>

#include "content/art_kit.h"

namespace qm::actors {

namespace c = kit::cast;
using kit::ellipse;
using kit::label;
using kit::rect;

namespace {

rt::ClassDef actorDef(rt::ClassLibrary& lib, ActorClip& a, std::vector<rt::Shape> body,
                      std::vector<rt::Placement> parts) {
  for (rt::Shape& s : a.shapes) body.push_back(s);
  rt::ClassDef d = kit::makeClass(std::string(a.name), a.frames, kit::art(lib, std::move(body)),
                                  std::move(parts));
  for (rt::Placement& p : a.extra) d.placements.push_back(std::move(p));
  d.labels = std::move(a.labels);
  d.cues = a.cues;
  return d;
}

}  // namespace

rt::ClassDef killerClip(rt::ClassLibrary& lib, ActorClip a, std::string_view headClass) {
  std::vector<rt::Shape> art{rect(-22, -112, 44, 72, c::kKiller, c::kDark, 2),
                             rect(-20, -40, 16, 40, c::kDark), rect(4, -40, 16, 40, c::kDark),
                             label(lib, -60, -160, 120, 14, "KILLER", 12, kit::cast::kInk),
                             label(lib, -70, 4, 140, 12, std::string(a.tag), 10, kit::cast::kInk)};
  std::vector<rt::Placement> parts{
      kit::place("head", std::string(headClass), kit::At(0, -126), kit::Frames(1, a.frames)),
      kit::place("tail", "devilMc_2_2_374", kit::At(-20, -50), kit::Frames(1, a.frames))};
  return actorDef(lib, a, std::move(art), std::move(parts));
}

rt::ClassDef lisaClip(rt::ClassLibrary& lib, ActorClip a) {
  std::vector<rt::Shape> art{rect(-16, -100, 32, 56, c::kLisa, c::kDark, 2),
                             rect(-18, -44, 36, 14, c::kLisa),
                             rect(-12, -30, 9, 30, c::kLisaSkin),
                             rect(3, -30, 9, 30, c::kLisaSkin),
                             label(lib, -60, -150, 120, 14, "LISA", 12, kit::cast::kInk),
                             label(lib, -70, 4, 140, 12, std::string(a.tag), 10, kit::cast::kInk)};
  std::vector<rt::Placement> parts;
  lisaPartsOn(parts, a.frames);
  return actorDef(lib, a, std::move(art), std::move(parts));
}

rt::ClassDef dogClip(rt::ClassLibrary& lib, ActorClip a) {
  std::vector<rt::Shape> art{ellipse(-34, -36, 60, 26, c::kDog, c::kDogDark, 2),
                             rect(-28, -14, 7, 14, c::kDogDark), rect(12, -14, 7, 14, c::kDogDark),
                             label(lib, -50, -70, 100, 12, "DOG", 11, kit::cast::kInk),
                             label(lib, -60, 4, 120, 12, std::string(a.tag), 9, kit::cast::kInk)};
  std::vector<rt::Placement> parts{
      kit::place("head", "whiskyMc_head", kit::At(28, -38), kit::Frames(1, a.frames))};
  return actorDef(lib, a, std::move(art), std::move(parts));
}

rt::ClassDef patrickClip(rt::ClassLibrary& lib, ActorClip a) {
  std::vector<rt::Shape> art{rect(-18, -116, 36, 60, c::kPatrick, c::kDark, 2),
                             label(lib, -60, -170, 120, 14, "PATRICK", 12, kit::cast::kInk),
                             label(lib, -70, 4, 140, 12, std::string(a.tag), 10, kit::cast::kInk)};
  std::vector<rt::Placement> parts{
      kit::place("basin", "patrick_basin1_1016", kit::At(0, -56), kit::Frames(1, a.frames)),
      kit::place("head", "patrick_tete1_1020", kit::At(0, -132), kit::Frames(1, a.frames))};
  return actorDef(lib, a, std::move(art), std::move(parts));
}

void lisaPartsOn(std::vector<rt::Placement>& out, int frames) {
  out.push_back(
      kit::place("bloodShirt", "bloodShirt11_410", kit::At(0, -84), kit::Frames(1, frames)));
  out.push_back(kit::place("arm", "Lisa_bras1_411", kit::At(14, -96), kit::Frames(1, frames)));
  out.push_back(
      kit::place("hand", "Lisa_main2copy4_398", kit::At(20, -62), kit::Frames(1, frames)));
  out.push_back(kit::place("ob", "Symbol109_387", kit::At(22, -62), kit::Frames(1, frames)));
  out.push_back(kit::place("head", "Lisa_tete_413", kit::At(0, -114), kit::Frames(1, frames)));
  out.push_back(kit::place("mask", "medicalMask_416", kit::At(0, -110), kit::Frames(1, frames)));
  out.push_back(kit::place("", "Symbol107_388", kit::At(0, -60), kit::Frames(1, frames)));
  out.push_back(kit::place("", "Symbol80_418", kit::At(0, -60), kit::Frames(1, frames)));
}

}  // namespace qm::actors
