/*
 * Reads the state of a running game through clip paths, root fields and the stored progress
 * record, and formats it as JSON text. Reporter's methods return lines and print nothing; the
 * runner writes them out and also calls kills() after a tick to find new ones. findClip serves the
 * scene lookup here as well as the runner's tap-clip events.
 */
#include "platform/headless/report.h"

#include "platform/json_values.h"

namespace qm::headless {

namespace {

// Bit n stands for kill n, so the list starts at 1.
Json killList(const KillSet& k) {
  Json out = Json::array();
  for (int n = 1; n <= kKills; ++n)
    if (k.test(std::size_t(n))) out.push_back(n);
  return out;
}

}  // namespace

rt::Clip* findClip(rt::Clip& from, std::string_view path) {
  rt::Clip* c = &from;
  while (c && !path.empty()) {
    // For "cnt.lvl" the first pass takes "cnt" and leaves "lvl"; the second finds no dot, takes
    // the rest and empties the path. An empty path gives `from` itself.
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

Reporter::Reporter(rt::StorePort& store) : store_(store) {}

KillSet Reporter::kills() const {
  const rt::StoreValue v = store_.get("userVars");
  // rec points into v, so v must live until read returns.
  const rt::RecordRef* rec = std::get_if<rt::RecordRef>(&v);
  return done_.read(rec ? *rec : nullptr);
}

std::string Reporter::reportLine(rt::Clip& root, std::uint64_t tick, int fps) const {
  Json out = {{"tick", tick}, {"scene", jsonText(root.currentScene())}};
  out["frame"] = jsonNumber(root.currentFrame());
  out["fps"] = fps;
  for (const char* f : {"menuOn", "pausedd", "act", "anim"})
    out[f] = jsonNumber(rootNumber(root, f));
  out["sceneFrame"] = runningSceneFrame(root);
  for (const char* f : {"animFinished", "killsTotal"}) out[f] = jsonNumber(rootNumber(root, f));
  out["kills"] = killList(kills());
  return jsonDump(out);
}

std::string Reporter::killLine(int kill, std::uint64_t tick) {
  return jsonDump(Json{{"kill", kill}, {"tick", tick}});
}

std::string Reporter::summaryLine(std::uint64_t ticks, bool quit) const {
  const KillSet k = kills();
  Json summary = {{"ticks", ticks}, {"killsDone", k.count()}};
  summary["kills"] = killList(k);
  summary["quit"] = quit;
  return jsonDump(Json{{"summary", std::move(summary)}});
}

}  // namespace qm::headless
