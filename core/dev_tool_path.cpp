#include "core/dev_tool_path.h"

#include <cmath>
#include <cstdio>

#include "core/game_root.h"

namespace qm::core {

namespace {

std::string number(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.10g", v);
  return buf;
}

}  // namespace

std::string PathEnd::text() const {
  if (record) return record->has(key) ? number(record->num(key)) : std::string();
  if (clip) return clip->className();
  if (rt::Num* n = field.num()) return n->isSet() ? number(n->value()) : "unset";
  if (std::string* t = field.text()) return *t;
  if (rt::OptFlag* f = field.flag()) return f->set ? (f->value ? "true" : "false") : "unset";
  if (rt::ClipRef* c = field.clip()) return *c ? (*c)->className() : "null";
  return {};
}

bool PathEnd::write(double v) const {
  if (!std::isfinite(v)) return false;
  if (record) {  // only a number already saved: the tool adds no key to the progress
    const auto it = record->values.find(key);
    if (it == record->values.end() || !std::holds_alternative<double>(it->second)) return false;
    it->second = v;
    return true;
  }
  if (rt::Num* n = field.num()) {
    *n = v;
    return true;
  }
  return false;
}

PathEnd followPath(GameRoot& root, std::span<const std::string> names) {
  rt::Clip* clip = &root;
  for (std::size_t i = 0; i < names.size(); ++i) {
    const bool last = i + 1 == names.size();
    if (clip == &root && names[i] == "userVars" && root.userVars) {
      if (i + 2 != names.size()) return {};  // the record holds numbers only
      return {.record = root.userVars.get(), .key = names[i + 1]};
    }
    rt::FieldRef f = clip->field(names[i]);
    if (last && f) return {.field = f};
    if (rt::ClipRef* c = f.clip(); c && *c) {
      clip = c->get();
      continue;
    }
    rt::Clip* child = clip->child(names[i]);
    if (!child) return {};
    if (last) return {.clip = child};
    clip = child;
  }
  return {};
}

}  // namespace qm::core
