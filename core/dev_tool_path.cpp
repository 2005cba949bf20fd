/*
 * Turns a path of names into a PathEnd, a handle on one live value that can be read as text or
 * overwritten with a number. followPath walks from the game root through clip fields and children,
 * and hands the root's plain records to a lookup of their own. A PathEnd points into the objects
 * themselves, so it should be used at once and looked up afresh next time.
 */
#include "core/dev_tool_path.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "core/game_root.h"

namespace qm::core {

namespace {

// Ten significant digits, without trailing zeros: 0.5 prints as "0.5" and 3 as "3".
std::string number(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.10g", v);
  return buf;
}

// "name_12" with `prefix` "name": 12; 0 for anything else.
int numbered(std::string_view key, std::string_view prefix) {
  if (!key.starts_with(prefix) || key.size() <= prefix.size() + 1 || key[prefix.size()] != '_')
    return 0;
  const std::string_view digits = key.substr(prefix.size() + 1);
  int n = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  // The digits must fill the rest of the key, so "name_12x" gives 0, as does a number too large
  // for int. A minus sign is accepted, so callers check the lower bound themselves.
  return ec == std::errc() && end == digits.data() + digits.size() ? n : 0;
}

PathEnd screenFitKey(rt::ScreenFit& rd, std::string_view key) {
  struct Key {
    std::string_view name;
    double rt::ScreenFit::*member;
  };
  static constexpr Key kKeys[] = {
      {"projectW", &rt::ScreenFit::projectW}, {"projectH", &rt::ScreenFit::projectH},
      {"devW", &rt::ScreenFit::devW},         {"devH", &rt::ScreenFit::devH},
      {"realW", &rt::ScreenFit::realW},       {"realH", &rt::ScreenFit::realH},
      {"adjustX", &rt::ScreenFit::adjustX},   {"adjustY", &rt::ScreenFit::adjustY},
      {"bgWidth", &rt::ScreenFit::bgWidth},   {"bgHeight", &rt::ScreenFit::bgHeight},
      {"bgX", &rt::ScreenFit::bgX},           {"bgY", &rt::ScreenFit::bgY},
      {"bgScale", &rt::ScreenFit::bgScale}};
  // The table holds member pointers, so the result points into the caller's record and a write
  // changes the live screen fit.
  for (const Key& k : kKeys)
    if (k.name == key) return {.real = &(rd.*k.member)};
  return {};
}

// name_<n> and activate_<n>; 0 is a key the record does not hold.
PathEnd objectKey(ObjectRecord& ob, std::string_view key) {
  for (auto* list : {&ob.name, &ob.activate}) {
    const int n = numbered(key, list == &ob.name ? "name" : "activate");
    // A slot holding 0 counts as absent, so the tool can neither show nor fill it.
    if (ObjectRecord::valid(n) && (*list)[std::size_t(n)] != 0)
      return {.whole = &(*list)[std::size_t(n)]};
  }
  return {};
}

// frame_<n>, camX_<n>, camY_<n>, camS_<n> of the samples taken; role_<i> once recorded.
PathEnd recordingKey(Recording& rec, std::string_view key) {
  const auto sample = [&](std::string_view prefix) -> Recording::Sample* {
    const int n = numbered(key, prefix);
    // Keys count from 1 and samples from 0: "frame_1" is samples[0].
    return n >= 1 && std::size_t(n) <= rec.samples.size() ? &rec.samples[std::size_t(n - 1)]
                                                          : nullptr;
  };
  if (Recording::Sample* s = sample("frame")) return {.whole = &s->frame};
  if (Recording::Sample* s = sample("camX")) return {.real = &s->camX};
  if (Recording::Sample* s = sample("camY")) return {.real = &s->camY};
  if (Recording::Sample* s = sample("camS")) return {.real = &s->camS};
  for (std::size_t r = 0; r < Recording::kRoleNames.size(); ++r) {
    const int i = numbered(key, Recording::kRoleNames[r]);
    // Role slots are indexed by the key's number directly, unlike the samples, so slot 0 cannot be
    // reached.
    if (i >= 1 && i < Recording::kPerRole && rec.roleFrame[r][std::size_t(i)] != 0)
      return {.whole = &rec.roleFrame[r][std::size_t(i)]};
  }
  return {};
}

PathEnd scratchKey(AllVars& allVars, std::string_view key) {
  static const rt::FieldTable<AllVars> table{{"ii", &AllVars::ii},
                                             {"iii", &AllVars::iii},
                                             {"firstTimeLoad", &AllVars::firstTimeLoad},
                                             {"screamAce", &AllVars::screamAce}};
  return {.field = table.find(allVars, key)};
}

// A key of one of the root's records; `found` is false when `name` names no record.
PathEnd rootRecordKey(GameRoot& root, std::string_view name, std::string_view key, bool& found) {
  found = true;
  // Without loaded progress the name is not treated as a record, and followPath goes on to try it
  // as a field or child.
  if (name == "userVars" && root.userVars) {
    if (!root.userVars->has(key)) return {};
    return {.record = root.userVars.get(), .key = std::string(key)};
  }
  if (name == "rd") return screenFitKey(root.rd, key);
  if (name == "ob") return objectKey(root.ob, key);
  if (name == "rec") return recordingKey(root.rec, key);
  if (name == "allVars") return scratchKey(root.allVars, key);
  found = false;
  return {};
}

}  // namespace

// The first member that is filled decides the text. For a clip, held directly or in a field, the
// text is its class name.
std::string PathEnd::text() const {
  if (record) return number(record->num(key));
  if (real) return number(*real);
  if (whole) return number(*whole);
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
    // Saved values of another type are left alone, so a write cannot change the type of an entry.
    if (it == record->values.end() || !std::holds_alternative<double>(it->second)) return false;
    record->set(key, v);
    return true;
  }
  if (real) {
    *real = v;
    return true;
  }
  if (whole) {
    // Fractions are refused, not rounded: 2.5 fails. The limit of 1e9 keeps the conversion within
    // a 32-bit int.
    if (v != std::floor(v) || std::abs(v) > 1e9) return false;
    *whole = int(v);
    return true;
  }
  // Of the field kinds only numbers can be written; text, flags and clips fall through to false.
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
    // Records are tried before fields and children, but only when another name follows. "rd" then
    // "devW" ends in the screen fit, while "rd" alone is looked up on the root clip.
    if (clip == &root && !last) {  // the records hold numbers only: one key and the path ends
      bool isRecord = false;
      PathEnd end = rootRecordKey(root, names[i], names[i + 1], isRecord);
      // A record path is exactly two names long; a third name makes the whole path fail.
      if (isRecord) return i + 2 == names.size() ? end : PathEnd{};
    }
    rt::FieldRef f = clip->field(names[i]);
    if (last && f) return {.field = f};
    // A clip field that is set is followed before a child of the same name; an empty one falls
    // back to the child.
    if (rt::ClipRef* c = f.clip(); c && *c) {
      clip = c->get();
      continue;
    }
    rt::Clip* child = clip->child(names[i]);
    if (!child) return {};
    if (last) return {.clip = child};
    clip = child;
  }
  // Reached only for an empty path, since the last name returns above whether or not it is found.
  return {};
}

}  // namespace qm::core
