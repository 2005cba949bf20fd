/*
 * Keeps sound calls, stored values and trace lines in memory, where they can be read back.
 */
#include "runtime/memory_ports.h"

namespace qm::rt {

void RecordingSound::play(std::string_view bank, int sound, double volume) {
  played.push_back({std::string(bank), sound, volume});
}

void RecordingSound::setBankVolume(std::string_view bank, double volume) {
  bankVolumes[std::string(bank)] = volume;
}

void RecordingSound::playMusic(int track, double volume) {
  // Only the latest track and volume are kept, unlike `played`, which grows with each call.
  musicTrack = track;
  musicVolume = volume;
}

StoreValue MemoryStore::get(std::string_view key) {
  auto it = entries.find(key);
  // An unknown key gives a default StoreValue and adds no entry.
  return it == entries.end() ? StoreValue{} : it->second;
}

void MemoryStore::set(std::string_view key, StoreValue v) {
  entries[std::string(key)] = std::move(v);
}

bool MemoryTrace::contains(std::string_view part) const {
  // Matches within a single line, never across two.
  for (const auto& l : lines)
    if (l.find(part) != std::string::npos) return true;
  return false;
}

}  // namespace qm::rt
