/*
 * Holds clip classes in a map by name and the data their art refers to in deques, whose growth at
 * the end leaves earlier elements in place, so spans and pointers handed out stay valid.
 */
#include "runtime/class_library.h"

namespace qm::rt {

ClassLibrary::ClassLibrary() {
  plain_.name = "Clip";
}

ClassDef& ClassLibrary::add(ClassDef def) {
  std::string key = def.name;
  // Replacing a class assigns over the stored definition, so pointers from find() stay valid and
  // see the new contents.
  auto [it, inserted] = classes_.insert_or_assign(std::move(key), std::move(def));
  return it->second;
}

const ClassDef* ClassLibrary::find(std::string_view name) const {
  auto it = classes_.find(name);
  return it == classes_.end() ? nullptr : &it->second;
}

std::span<const Shape> ClassLibrary::keep(std::vector<Shape> shapes) {
  return shapes_.emplace_back(std::move(shapes));
}

std::span<const Vec2> ClassLibrary::keepPoints(std::vector<Vec2> points) {
  return points_.emplace_back(std::move(points));
}

std::string_view ClassLibrary::keepText(std::string text) {
  return texts_.emplace_back(std::move(text));
}

const Rig* ClassLibrary::keepRig(std::vector<Bone> bones, std::vector<PoseKey> keys, float scale,
                                 bool mirrored) {
  // Bones and keys are stored first, so the rig refers to the library's vectors, not the
  // parameters.
  const std::vector<Bone>& b = bones_.emplace_back(std::move(bones));
  const std::vector<PoseKey>& k = keys_.emplace_back(std::move(keys));
  return &rigs_.emplace_back(Rig{b, k, scale, mirrored});
}

}  // namespace qm::rt
