/*
 * Turns an ActorClip into a class definition: a shared builder makes the role's figure and parts,
 * then adds the clip's props, labels, cues and ease-in. The four public builders differ only in
 * role and head. The helpers that change heads and held objects edit a finished definition,
 * finding parts by placement name, so they run after the builder.
 */
#include "actors/figures.h"

#include <string>
#include <utility>

#include "content/art_kit.h"
#include "content/roles.h"

namespace qm::actors {

namespace fig = kit::figure;

namespace {

rt::ClassDef actorDef(rt::ClassLibrary& lib, ActorClip& a, fig::Role role,
                      std::string_view head = {}) {
  rt::ClassDef d =
      kit::makeClass(std::string(a.name), a.frames,
                     fig::roleFigure(lib, role, a.tag, a.poses, std::move(a.under), a.turned),
                     fig::roleParts(role, a.frames, head));
  for (rt::Placement& p : a.extra) {
    // An end of 0 stands for the clip's last frame and is resolved here, where the clip's length
    // is known.
    if (p.to == 0) p.to = a.frames;
    d.placements.push_back(std::move(p));
  }
  d.labels = std::move(a.labels);
  d.cues = a.cues;
  d.easeIn = a.easeIn;
  return d;
}

}  // namespace

rt::ClassDef killerClip(rt::ClassLibrary& lib, ActorClip a, std::string_view headClass) {
  return actorDef(lib, a, fig::Role::Killer, headClass);
}

rt::ClassDef lisaClip(rt::ClassLibrary& lib, ActorClip a, std::string_view headClass) {
  return actorDef(lib, a, fig::Role::Lisa, headClass);
}

rt::ClassDef dogClip(rt::ClassLibrary& lib, ActorClip a) {
  return actorDef(lib, a, fig::Role::Dog);
}

rt::ClassDef patrickClip(rt::ClassLibrary& lib, ActorClip a) {
  return actorDef(lib, a, fig::Role::Patrick);
}

void deadHeadFrom(rt::ClassDef& d, int from) {
  headFrom(d, from, kDeadHead);
}

void headFrom(rt::ClassDef& d, int from, std::string_view headClass) {
  for (rt::Placement& p : d.placements)
    if (p.name == "head" && p.from < from && (p.to == 0 || p.to >= from)) {
      // With from 2, a head on frames 1 to 83 becomes 1 to 1 and 2 to 83. The old part is
      // shortened before the push, which may reallocate the list and leave p dangling; hence also
      // the return straight after.
      rt::Placement dead = p;
      dead.className = std::string(headClass);
      dead.from = from;
      p.to = from - 1;
      d.placements.push_back(std::move(dead));
      return;
    }
}

void heldOnly(rt::ClassDef& d, int from, int to) {
  for (rt::Placement& p : d.placements)
    if (p.name == "ob") {
      p.from = from;
      p.to = to ? to : d.frames;
    }
}

rt::Placement onHand(std::string name, std::string className, int from, int to, double rotation) {
  rt::Placement p =
      kit::place(std::move(name), std::move(className), kit::At(0, 3), kit::Frames(from, to));
  p.keys.front().rotation = rotation;
  return fig::onBone(std::move(p), fig::kNearHand);
}

}  // namespace qm::actors
