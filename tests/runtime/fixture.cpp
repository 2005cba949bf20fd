/*
 * Gives runtime tests a stage, in-memory ports with tracing on, and a class library whose clips
 * log each frame script before running the test's own script for that frame. The clips keep
 * pointers to the fixture's log and to their class's script table, so both must stay in place
 * while clips run.
 */
#include "tests/runtime/fixture.h"

namespace qm::rt::test {

void ScriptClip::frameScript(int frame) {
  log_->push_back((name().empty() ? className() : name()) + ":" + std::to_string(frame));
  auto it = scripts_->find(frame);
  if (it != scripts_->end()) it->second(*this);
  Clip::frameScript(frame);
}

FieldRef ScriptClip::field(std::string_view n) {
  static const FieldTable<ScriptClip> table{{"value", &ScriptClip::value}};
  return table.find(*this, n);
}

RuntimeTest::RuntimeTest() {
  ports.trace.on = true;
  stage = std::make_unique<Stage>(lib, ports.ports());
}

ClassDef& RuntimeTest::addClass(const std::string& name, int frames, std::map<int, Script> s,
                                std::vector<Placement> placements) {
  scripts[name] = std::move(s);
  ClassDef d;
  d.name = name;
  d.frames = frames;
  d.placements = std::move(placements);
  // A std::map does not move its elements, so this pointer stays good when more classes are added,
  // and scripts put in the table later are found too.
  const std::map<int, Script>* table = &scripts[name];
  std::vector<std::string>* logp = &log;
  d.make = [logp, table](Stage& st, const ClassDef& def) -> ClipRef {
    return std::make_shared<ScriptClip>(st, def, logp, table);
  };
  return lib.add(std::move(d));
}

Clip& RuntimeTest::makeRoot(const std::string& cls) {
  return stage->setRoot(cls);
}

std::string RuntimeTest::logText() const {
  std::string s;
  for (const auto& l : log) s += (s.empty() ? "" : " ") + l;
  return s;
}

}  // namespace qm::rt::test
