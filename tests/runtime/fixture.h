#pragma once
// A small class library whose clips log their frame scripts, for runtime tests.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "runtime/clip.h"
#include "runtime/memory_ports.h"
#include "runtime/stage.h"

namespace qm::rt::test {

using Script = std::function<void(Clip&)>;

// A clip that logs "name:frame" for each script run and calls the test's script.
class ScriptClip : public Clip {
 public:
  ScriptClip(Stage& s, const ClassDef& d, std::vector<std::string>* log,
             const std::map<int, Script>* scripts)
      : Clip(s, d), log_(log), scripts_(scripts) {}
  void frameScript(int frame) override;
  FieldRef field(std::string_view n) override;
  Num value;

 private:
  std::vector<std::string>* log_;
  const std::map<int, Script>* scripts_;
};

class RuntimeTest : public ::testing::Test {
 protected:
  RuntimeTest();
  // Adds a scripted class. Scripts are looked up by the clip's frame.
  ClassDef& addClass(const std::string& name, int frames, std::map<int, Script> scripts = {},
                     std::vector<Placement> placements = {});
  Clip& makeRoot(const std::string& cls);
  ClipRef make(const std::string& cls) { return stage->make(cls); }
  std::string logText() const;  // log joined by spaces
  void clearLog() { log.clear(); }

  MemoryPorts ports;
  ClassLibrary lib;
  std::unique_ptr<Stage> stage;
  std::vector<std::string> log;
  std::map<std::string, std::map<int, Script>> scripts;
};

}  // namespace qm::rt::test
