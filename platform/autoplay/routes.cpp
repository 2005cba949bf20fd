#include "platform/autoplay/routes.h"

#include <algorithm>

#include "core/gameplay/pick_table.h"

namespace qm::autoplay {

namespace {

constexpr int kLastKill = 21, kLosingScene = 12;

bool leadsTo(const core::Pick& p, int kill) {
  return p.animAfter == kill || (p.animGo == kill && p.animAfter == 0);
}

bool singleRoute(int kill, Route& out) {
  for (int n = 1; n <= core::kObjectCount; ++n) {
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
    for (int b = a + 1; b <= core::kObjectCount; ++b) {
      const core::Pick p = core::pickPair(a, b);
      if (p.animGo == 0 || !leadsTo(p, kill)) continue;
      out = {kill, {a, b}, 2, p.animGo, p.animAfter};
      return true;
    }
  }
  return false;
}

}  // namespace

std::vector<Route> killRoutes() {
  std::vector<Route> routes;
  for (int kill = 1; kill <= kLastKill; ++kill) {
    if (kill == kLosingScene) continue;
    Route r;
    if (singleRoute(kill, r) || pairRoute(kill, r)) routes.push_back(r);
  }
  return routes;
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

std::string missingPlaced(const Route& route, const rt::ClassLibrary& library) {
  std::vector<std::string> seen, missing;
  std::vector<std::string> todo;
  for (int scene : {route.scene, route.after})
    if (scene != 0) todo.push_back("anim_" + std::to_string(scene));
  while (!todo.empty()) {
    const std::string cls = std::move(todo.back());
    todo.pop_back();
    if (std::find(seen.begin(), seen.end(), cls) != seen.end()) continue;
    seen.push_back(cls);
    const rt::ClassDef* def = library.find(cls);
    if (!def) {
      missing.push_back(cls);
      continue;
    }
    for (const rt::Placement& p : def->placements) todo.push_back(p.className);
  }
  std::string out;
  for (const std::string& m : missing) {
    if (!out.empty()) out += ", ";
    out += m;
  }
  return out;
}

}  // namespace qm::autoplay
