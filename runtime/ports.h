#pragma once
// Services the platform provides to the game. Each has an in-memory version for tests.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace qm::rt {

// Sound: every play starts a new instance; music loops until stopped.
class SoundPort {
 public:
  virtual ~SoundPort() = default;
  // Plays `sound` of a host clip (a bank: "sfx", "interface", ...) at a host volume.
  virtual void play(std::string_view bank, int sound, double volume) = 0;
  virtual void setBankVolume(std::string_view bank,
                             double volume) = 0;         // applies to playing sounds
  virtual void playMusic(int track, double volume) = 0;  // 0 stops
  virtual void setMusicVolume(double volume) = 0;
  virtual void setGlobalVolume(double volume) = 0;
  virtual void stopAll() = 0;
};

// A stored record: named numbers and texts.
struct StoreRecord {
  std::map<std::string, std::variant<double, std::string>, std::less<>> values;
  double num(std::string_view key, double fallback = 0) const {
    auto it = values.find(key);
    if (it == values.end()) return fallback;
    if (const double* d = std::get_if<double>(&it->second)) return *d;
    return fallback;
  }
  bool has(std::string_view key) const { return values.find(key) != values.end(); }
  // A key already there keeps its node: no allocation.
  void set(std::string_view key, double v) {
    if (auto it = values.find(key); it != values.end())
      it->second = v;
    else
      values.emplace(std::string(key), v);
    ++changes;
  }
  // Counts the changes made through set. Code that changes `values` in place calls set, so
  // that readers keeping what they read (the autoplay's done kills) see it.
  std::uint64_t changes = 0;
};
using RecordRef = std::shared_ptr<StoreRecord>;

// An entry holds nothing (null), a number or a record. Reading a record gives the stored
// object itself, so a change to it is a change to the entry.
using StoreValue = std::variant<std::monostate, double, RecordRef>;

class StorePort {
 public:
  virtual ~StorePort() = default;
  virtual void open(std::string_view name) = 0;
  virtual StoreValue get(std::string_view key) = 0;
  virtual void set(std::string_view key, StoreValue v) = 0;
  virtual void clear() = 0;
  virtual bool flush() = 0;  // writes the live entries; false on failure
  // The game left out a value it read (a dotted key, "userVars.kill_1_3"): what was read is
  // kept aside before the next write replaces it.
  virtual void noteDropped(std::string_view key) = 0;
};

class LinkPort {
 public:
  virtual ~LinkPort() = default;
  virtual void open(std::string_view address) = 0;
};

enum class Quality { Low, Medium, High, Best };

class AppPort {
 public:
  virtual ~AppPort() = default;
  virtual void quit() = 0;
  virtual void keepAwake(bool on) = 0;
  virtual void setFullScreen(bool on) = 0;
  virtual bool fullScreen() const = 0;
  virtual void setQuality(Quality q) = 0;
  virtual void hideSystemPointer(bool hide) = 0;
  virtual void setFrameRate(int fps) = 0;
  // Device's full-screen size in pixels, as reported at start-up.
  virtual double deviceWidth() const = 0;
  virtual double deviceHeight() const = 0;
};

class TracePort {
 public:
  virtual ~TracePort() = default;
  virtual bool enabled() const = 0;
  virtual void write(std::string_view line) = 0;
};

struct Ports {
  SoundPort* sound = nullptr;
  StorePort* store = nullptr;
  LinkPort* links = nullptr;
  AppPort* app = nullptr;
  TracePort* trace = nullptr;
};

}  // namespace qm::rt
