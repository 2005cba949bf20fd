#pragma once
#include <deque>
#include <map>
#include <string>
#include <string_view>

#include "runtime/class_def.h"

namespace qm::rt {

// Clip classes by name.
class ClassLibrary {
 public:
  ClassLibrary();
  ClassLibrary(const ClassLibrary&) = delete;  // art spans point into the library
  ClassLibrary& operator=(const ClassLibrary&) = delete;
  // Adds or replaces a class; returns the stored definition.
  ClassDef& add(ClassDef def);
  const ClassDef* find(std::string_view name) const;
  const ClassDef& plain() const { return plain_; }  // an empty one-frame clip
  const std::map<std::string, ClassDef, std::less<>>& all() const { return classes_; }

  // Storage for art built at registration: the returned spans live as long as the library.
  std::span<const Shape> keep(std::vector<Shape> shapes);
  std::span<const Vec2> keepPoints(std::vector<Vec2> points);
  std::string_view keepText(std::string text);
  // A rig whose bones and keys live as long as the library.
  const Rig* keepRig(std::vector<Bone> bones, std::vector<PoseKey> keys, float scale = 1,
                     bool mirrored = false);

 private:
  std::deque<std::vector<Shape>> shapes_;
  std::deque<std::vector<Vec2>> points_;
  std::deque<std::string> texts_;
  std::deque<std::vector<Bone>> bones_;
  std::deque<std::vector<PoseKey>> keys_;
  std::deque<Rig> rigs_;
  std::map<std::string, ClassDef, std::less<>> classes_;
  ClassDef plain_;
};

}  // namespace qm::rt
