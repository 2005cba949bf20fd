/*
 * Builds the class definitions for a role's figure on the interface's screens. addFace registers a
 * head class under a name, and that name can then be given to posedFigure, which returns its
 * definition for the caller to register.
 */
#include "ui/figure_art.h"

#include <utility>
#include <vector>

#include "content/art_kit.h"

namespace qm::ui {

namespace fig = kit::figure;

void addFace(rt::ClassLibrary& lib, std::string name, fig::Role role, kit::face::Expression face) {
  const kit::face::Expression faces[] = {face};
  lib.add(
      kit::makeClass(std::move(name), 1,
                     kit::art(lib, kit::face::headFrames(lib, fig::headLook(role), faces, false))));
}

rt::ClassDef posedFigure(rt::ClassLibrary& lib, std::string name, fig::Role role, int frames,
                         std::span<const fig::Key> poses, std::string_view head) {
  // The body's own parts only: no shirt blood, mask or held object that a kill left on.
  std::vector<rt::Placement> parts;
  for (rt::Placement& p : fig::roleParts(role, frames)) {
    // Only the class name is swapped, so the screen's own head keeps the placement, and the
    // instance name, of the role's head.
    if (p.name == "head" && !head.empty()) p.className = std::string(head);
    if (p.name == "head" || p.name == "arm" || p.name == "hand" || p.name == "tail")
      parts.push_back(std::move(p));
  }
  return kit::makeClass(std::move(name), frames, fig::roleFigure(lib, role, "ui", poses),
                        std::move(parts));
}

}  // namespace qm::ui
