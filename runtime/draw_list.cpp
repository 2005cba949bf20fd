/*
 * Flattens the clip tree into draw items, depth first: a clip's own shapes come before those of
 * its children, so children land later in the list. Transform and alpha are multiplied down the
 * tree.
 */
#include "runtime/draw_list.h"

#include <algorithm>

#include "runtime/clip.h"
#include "runtime/stage.h"

namespace qm::rt {

namespace {

void walk(const Clip& c, const Affine& parent, float parentAlpha, bool traceText, DrawList& out) {
  // Returning here drops the children too.
  if (!c.visible()) return;
  // Alphas 0.5 and 0.5 give 0.25; a negative one counts as 0 and ends the branch.
  const float a = parentAlpha * static_cast<float>(std::max(c.alpha(), 0.0));
  if (a <= 0) return;
  const Affine m = parent * c.localMatrix();
  const int frame = c.currentFrame();
  Pose scratch;
  const ArtPose pose(c.art(), frame, c.easedPose(scratch));
  for (const Shape& s : c.art().shapes) {
    if (s.hitArea || !s.onFrame(frame) || (s.traceOnly && !traceText)) continue;
    std::string_view text = s.text;
    if (!s.textField.empty()) {
      const std::string* t = c.text(s.textField);
      // A missing field gives empty text, not the shape's own.
      text = t ? std::string_view(*t) : std::string_view();
    }
    out.items.push_back({&s, s.bone >= 0 ? m * pose.of(s) : m, a, text, &c});
  }
  for (const ClipRef& ch : c.children()) walk(*ch, m, a, traceText, out);
}

}  // namespace

void buildDrawList(const Clip& root, DrawList& out) {
  out.items.clear();
  walk(root, Affine{}, 1.0f, root.stage().tracing(), out);
}

}  // namespace qm::rt
