#pragma once
// A small game for the platform's tests: a root with art of every shape kind, a spinner
// moved by the random source, a text field and a button that marks kills in the store.
#include <span>
#include <string>

#include "platform/game.h"
#include "runtime/clip.h"

namespace qm::test {

// Registers "gameRoot", "testSpinner" and "testButton".
void registerTestClasses(rt::ClassLibrary& lib);
std::span<const ClassRegistration> testRegistrations();

class TestRoot : public rt::Clip, public rt::InputListener {
 public:
  using Clip::Clip;
  void frameScript(int frame) override;
  rt::FieldRef field(std::string_view name) override;
  void key(const rt::KeyEvent& e) override;  // 'q' quits the game
  void appActive(bool active) override;
  void markKill();  // the next kill done in "userVars"

  rt::Num menuOn, pausedd, act, anim, animFinished, killsTotal, clicks, active, activations;
  rt::ClipRef boxx;  // a clip field, as a holder keeps its screen
  std::string lastKeys;

 private:
  bool started_ = false;
};

// Unique temporary folder, removed with everything in it.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

bool fileExists(const std::string& path);
// The record a store entry holds, or null.
rt::RecordRef recordOf(rt::StorePort& store, std::string_view key);
std::string readText(const std::string& path);
void writeText(const std::string& path, const std::string& text);

}  // namespace qm::test
