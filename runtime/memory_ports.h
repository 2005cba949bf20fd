/*
 * Stands in for the platform's services with objects that keep what they are told in public
 * members, so a test can preset answers and read back results. MemoryPorts owns one object of each
 * kind and lends them out as a Ports of plain pointers: the game calls the interfaces while the
 * test looks at the same objects directly.
 */
#pragma once
// In-memory and recording ports, for tests and headless runs.
#include <string>
#include <vector>

#include "runtime/ports.h"

namespace qm::rt {

class RecordingSound : public SoundPort {
 public:
  struct Played {
    std::string bank;
    int sound;
    double volume;
  };
  void play(std::string_view bank, int sound, double volume) override;
  void setBankVolume(std::string_view bank, double volume) override;
  void playMusic(int track, double volume) override;
  void setMusicVolume(double volume) override { musicVolume = volume; }
  void setGlobalVolume(double volume) override { globalVolume = volume; }
  // A stop is only counted: musicTrack and the played list keep what they held.
  void stopAll() override { ++stops; }

  std::vector<Played> played;
  std::map<std::string, double, std::less<>> bankVolumes;
  int musicTrack = 0;
  double musicVolume = 1;
  double globalVolume = 1;
  int stops = 0;
};

class MemoryStore : public StorePort {
 public:
  // Entries stay as they are, so values put in beforehand are still there after opening, whatever
  // the name.
  void open(std::string_view storeName) override { name = storeName; }
  StoreValue get(std::string_view key) override;
  void set(std::string_view key, StoreValue v) override;
  void clear() override { entries.clear(); }
  // A failed flush is counted too, and the entries are untouched either way.
  bool flush() override {
    ++flushes;
    return !failFlush;
  }
  void noteDropped(std::string_view key) override { dropped.emplace_back(key); }

  std::string name;
  std::map<std::string, StoreValue, std::less<>> entries;
  std::vector<std::string> dropped;
  int flushes = 0;
  bool failFlush = false;
};

class RecordingLinks : public LinkPort {
 public:
  void open(std::string_view address) override { opened.emplace_back(address); }
  std::vector<std::string> opened;
};

class MemoryApp : public AppPort {
 public:
  void quit() override { quitRequested = true; }
  void keepAwake(bool on) override { awake = on; }
  void setFullScreen(bool on) override { full = on; }
  bool fullScreen() const override { return full; }
  void setQuality(Quality q) override { quality = q; }
  void hideSystemPointer(bool hide) override { pointerHidden = hide; }
  void setFrameRate(int fps) override { frameRate = fps; }
  double deviceWidth() const override { return devW; }
  double deviceHeight() const override { return devH; }

  bool quitRequested = false, awake = false, full = false, pointerHidden = false;
  Quality quality = Quality::High;
  int frameRate = 0;
  // The same as the design area, so computeScreenFit gives adjustX and adjustY of 0 by default.
  double devW = 800, devH = 450;
};

class MemoryTrace : public TracePort {
 public:
  explicit MemoryTrace(bool enabledAtStart = true) : on(enabledAtStart) {}
  bool enabled() const override { return on; }
  // Keeps the line even while `on` is false; callers must ask enabled() themselves.
  void write(std::string_view line) override { lines.emplace_back(line); }
  bool contains(std::string_view part) const;
  bool on;
  std::vector<std::string> lines;
};

// A full set of in-memory ports.
struct MemoryPorts {
  RecordingSound sound;
  MemoryStore store;
  RecordingLinks links;
  MemoryApp app;
  MemoryTrace trace{false};
  // The pointers lead into this object: it must outlive their users, and a copy needs its own
  // ports() call.
  Ports ports() { return {&sound, &store, &links, &app, &trace}; }
};

}  // namespace qm::rt
