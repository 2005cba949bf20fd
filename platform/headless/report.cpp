#include "platform/headless/report.h"

#include "platform/json.h"

namespace qm::headless {

namespace {

void appendKills(std::string& out, const KillSet& k) {
  out += '[';
  bool first = true;
  for (int n = 1; n <= kKills; ++n) {
    if (!k.test(std::size_t(n))) continue;
    if (!first) out += ',';
    first = false;
    out += std::to_string(n);
  }
  out += ']';
}

void member(std::string& out, std::string_view name, double v) {
  out += ',';
  json::appendString(out, name);
  out += ':';
  json::appendNumber(out, v);
}

}  // namespace

rt::Clip* findClip(rt::Clip& from, std::string_view path) {
  rt::Clip* c = &from;
  while (c && !path.empty()) {
    const std::size_t dot = path.find('.');
    const std::string_view step = path.substr(0, dot);
    path = dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1);
    rt::Clip* next = c->child(step);
    if (!next) {
      const rt::FieldRef f = c->field(step);
      next = f.clip() ? f.clip()->get() : nullptr;
    }
    c = next;
  }
  return c;
}

double rootNumber(rt::Clip& root, std::string_view name) {
  const rt::FieldRef f = root.field(name);
  return f.num() ? f.num()->value() : 0;
}

int runningSceneFrame(rt::Clip& root) {
  const rt::Clip* scene = findClip(root, "cnt.lvl.anims.boxx");
  return scene ? scene->currentFrame() : 0;
}

Reporter::Reporter(rt::StorePort& store) : store_(store) {
  for (int n = 0; n <= kKills; ++n) keys_.push_back("kill_1_" + std::to_string(n));
}

KillSet Reporter::kills() const {
  KillSet k;
  const rt::StoreValue v = store_.get("userVars");
  const rt::RecordRef* rec = std::get_if<rt::RecordRef>(&v);
  if (!rec || !*rec) return k;
  for (int n = 1; n <= kKills; ++n)
    if ((*rec)->num(keys_[std::size_t(n)]) == 2) k.set(std::size_t(n));
  return k;
}

std::string Reporter::reportLine(rt::Clip& root, std::uint64_t tick, int fps) const {
  std::string out = "{\"tick\":" + std::to_string(tick) + ",\"scene\":";
  json::appendString(out, root.currentScene());
  member(out, "frame", root.currentFrame());
  member(out, "fps", fps);
  for (std::string_view f : {"menuOn", "pausedd", "act", "anim"})
    member(out, f, rootNumber(root, f));
  member(out, "sceneFrame", runningSceneFrame(root));
  for (std::string_view f : {"animFinished", "killsTotal"}) member(out, f, rootNumber(root, f));
  out += ",\"kills\":";
  appendKills(out, kills());
  out += '}';
  return out;
}

std::string Reporter::killLine(int kill, std::uint64_t tick) {
  return "{\"kill\":" + std::to_string(kill) + ",\"tick\":" + std::to_string(tick) + "}";
}

std::string Reporter::summaryLine(std::uint64_t ticks, bool quit) const {
  const KillSet k = kills();
  std::string out = "{\"summary\":{\"ticks\":" + std::to_string(ticks) +
                    ",\"killsDone\":" + std::to_string(k.count()) + ",\"kills\":";
  appendKills(out, k);
  out += std::string(",\"quit\":") + (quit ? "true" : "false") + "}}";
  return out;
}

}  // namespace qm::headless
