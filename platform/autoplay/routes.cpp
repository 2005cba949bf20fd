/*
 * Works out from the pick tables which object or pair brings on each kill, and checks against the
 * class library whether its scenes can run to their end. missingScenes looks only at the scene
 * classes of a route, while unplayable also follows what they place, down the whole tree. The
 * store functions write and read the done marks in the progress record kept under "userVars".
 */
#include "platform/autoplay/routes.h"

#include <algorithm>

#include "core/cue_bindings.h"
#include "core/gameplay/pick_table.h"
#include "core/progress.h"

namespace qm::autoplay {

namespace {

constexpr int kLastKill = 21, kLosingScene = 12;

bool leadsTo(const core::Pick& p, int kill) {
  // A lead-in counts for the kill it hands over to, not for itself: animGo 30 with animAfter 7
  // leads to 7 and not to 30.
  return p.animAfter == kill || (p.animGo == kill && p.animAfter == 0);
}

bool singleRoute(int kill, Route& out) {
  for (int n = 1; n <= core::kObjectCount; ++n) {
    // An object that works in combination has no route alone; pairRoute looks for its partner.
    if (core::isComboObject(n)) continue;
    const core::Pick p = core::pickSingle(n);
    if (!leadsTo(p, kill)) continue;
    out = {kill, {n, 0}, 1, p.animGo, p.animAfter};
    return true;
  }
  return false;
}

bool pairRoute(int kill, Route& out) {
  for (int a = 1; a <= core::kObjectCount; ++a) {
    if (!core::isComboObject(a)) continue;
    // Starting at a + 1 asks for each pair once, lower number first, and never pairs an object
    // with itself.
    for (int b = a + 1; b <= core::kObjectCount; ++b) {
      const core::Pick p = core::pickPair(a, b);
      // Scene 0 stands for none, so a pair without a first scene is passed over even if animAfter
      // names the kill.
      if (p.animGo == 0 || !leadsTo(p, kill)) continue;
      out = {kill, {a, b}, 2, p.animGo, p.animAfter};
      return true;
    }
  }
  return false;
}

}  // namespace

std::vector<int> chapterKills() {
  std::vector<int> kills;
  for (int kill = 1; kill <= kLastKill; ++kill)
    if (kill != kLosingScene) kills.push_back(kill);
  return kills;
}

namespace {

rt::RecordRef storedProgress(rt::StorePort& store) {
  const rt::StoreValue v = store.get("userVars");
  const rt::RecordRef* stored = std::get_if<rt::RecordRef>(&v);
  return stored ? *stored : nullptr;
}

}  // namespace

void saveKillsDone(rt::StorePort& store, int n) {
  rt::RecordRef record = storedProgress(store);
  if (!record) record = core::freshProgress();
  const std::vector<int> kills = chapterKills();
  // Counts places in the list, not kill numbers: n = 12 marks 1 to 11 and 13, as 12 is not in the
  // list. An n above 20 marks all 20, and 0 or less marks none.
  for (int i = 0; i < n && i < int(kills.size()); ++i)
    record->set(core::killKey(1, kills[std::size_t(i)]), 2);
  store.set("userVars", record);
}

bool savedDone(rt::StorePort* store, int kill) {
  const rt::RecordRef record = store ? storedProgress(*store) : nullptr;
  return record && record->num(core::killKey(1, kill)) == 2;
}

std::vector<Route> killRoutes() {
  std::vector<Route> routes;
  for (int kill : chapterKills()) {
    Route r;
    // A single object wins over a pair, and a kill with neither gets no entry, so the result can
    // be shorter than chapterKills.
    if (singleRoute(kill, r) || pairRoute(kill, r)) routes.push_back(r);
  }
  return routes;
}

Route losingRoute() {
  Route r;
  // If no single object leads to the losing scene, the route keeps its defaults, with kill 0 and
  // count 0.
  singleRoute(kLosingScene, r);
  return r;
}

std::string missingScenes(const Route& route, const rt::ClassLibrary& library) {
  std::string missing;
  for (int scene : {route.scene, route.after}) {
    if (scene == 0) continue;
    const std::string cls = "anim_" + std::to_string(scene);
    if (library.find(cls)) continue;
    if (!missing.empty()) missing += ", ";
    missing += cls;
  }
  return missing;
}

namespace {

// Every class that a route's scenes place, at any depth (the scenes first); `missing` gets the
// ones the library lacks.
std::vector<const rt::ClassDef*> placedTree(const Route& route, const rt::ClassLibrary& library,
                                            std::vector<std::string>& missing) {
  std::vector<std::string> seen, todo;
  std::vector<const rt::ClassDef*> found;
  // The list is taken from its back, so the scene the pick chooses, pushed last, is visited first.
  for (int scene : {route.after, route.scene})
    if (scene != 0) todo.push_back("anim_" + std::to_string(scene));
  while (!todo.empty()) {
    const std::string cls = std::move(todo.back());
    todo.pop_back();
    // Expanding each name once ends the walk even if clips place each other in a ring, and keeps
    // repeats out of `missing`.
    if (std::find(seen.begin(), seen.end(), cls) != seen.end()) continue;
    seen.push_back(cls);
    const rt::ClassDef* def = library.find(cls);
    if (!def) {
      missing.push_back(cls);
      continue;
    }
    found.push_back(def);
    for (const rt::Placement& p : def->placements) todo.push_back(p.className);
  }
  return found;
}

}  // namespace

std::string unplayable(const Route& route, const rt::ClassLibrary& library, std::uint16_t endOp) {
  std::vector<std::string> missing;
  const std::vector<const rt::ClassDef*> tree = placedTree(route, library, missing);
  if (!missing.empty()) {
    std::string out = "its scene places clips not in the game yet:";
    for (const std::string& m : missing) {
      out += ' ';
      out += m;
    }
    return out;
  }
  // One end cue anywhere in the tree is enough, whichever of the route's scenes holds it.
  for (const rt::ClassDef* def : tree)
    for (const rt::CueRow& row : def->cues)
      for (const rt::Cue& c : row.cues)
        if (c.op == endOp) return {};
  return endOp == cues::kAnimDone ? "nothing in its scene ends the kill yet"
                                  : "nothing in its scene opens the failure panel yet";
}

}  // namespace qm::autoplay
