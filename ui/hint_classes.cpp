// The tutorial hints and the time caption.
#include <string>

#include "content/art_kit.h"
#include "runtime/behaviour.h"
#include "ui/hints.h"
#include "ui/screen_extras.h"
#include "ui/ui_classes.h"

namespace qm::ui {

namespace {

using namespace kit;
using namespace kit::palette;

// A plate with a heading and a line; `closeButton` adds the close button `mc_1`.
rt::ClassDef hintClass(rt::ClassLibrary& lib, const std::string& name, bool closeButton,
                       HintKind kind) {
  // The text box is found by class name, so addHints must register it as the hint's name plus
  // "_box".
  std::vector<rt::Placement> parts{place("boxx", name + "_box", At(0, 0))};
  if (closeButton)
    parts.push_back(place("mc_1", "ButtonMc_2_99", At(212, -46), Frames(1, 0), 0.6, 0.6));
  // Two frames, because Hint hides itself on frame 1 and fills itself on frame 2. The plate
  // reaches from -230 to 230 and from -52 to 52, which puts the close button at (212, -46) on its
  // top right corner.
  rt::ClassDef d =
      makeClass(name, 2, art(lib, {rect(-230, -52, 460, 104, kShade, kGold, 2)}), std::move(parts));
  d.make = rt::behaviour<Hint>(kind);
  return d;
}

void addHints(rt::ClassLibrary& lib) {
  struct Row {
    const char* name;
    bool close;
    HintKind kind;
  };
  for (const Row r :
       {Row{"tuto_1_112", false, HintKind::Tap}, Row{"tuto_2_113", true, HintKind::Hub},
        Row{"tuto_4_115", true, HintKind::Combo}}) {
    // Hint::build looks up the two text boxes by these instance names and skips one it does not
    // find, so a renamed box would stay unfilled without an error.
    lib.add(makeClass(std::string(r.name) + "_box", 1, {},
                      {place("txxBoxx_1", "titleBox", At(0, -22), Frames(1, 0), 0.6, 0.6),
                       place("txxBoxx_2", "textBox", At(0, 22), Frames(1, 0), 0.8, 0.8)}));
    lib.add(hintClass(lib, r.name, r.close, r.kind));
  }
}

void addTimeCaption(rt::ClassLibrary& lib) {
  lib.add(makeClass(
      "timeCaptionBox", 1, {},
      {place("txxBoxx_1", "titleBox", At(0, 0)), place("txxBoxx_2", "textBox", At(0, 46))}));
  // The behaviour is set on the definition that add returns, since the one built here has been
  // handed over.
  lib.add(makeClass("Symbol110_40", 7, {}, {place("boxx", "timeCaptionBox", At(0, 0))})).make =
      rt::behaviour<TimeCaption>();
}

}  // namespace

void addHintArt(rt::ClassLibrary& lib) {
  addHints(lib);
  addTimeCaption(lib);
}

}  // namespace qm::ui
