// The tutorial hints and the time caption.
#include <string>

#include "content/art_kit.h"
#include "content/class_groups.h"

namespace qm::content {

namespace {

using namespace palette;

// A plate with a heading and a line; `closeButton` adds the close button `mc_1`.
rt::ClassDef hintClass(rt::ClassLibrary& lib, const std::string& name, bool closeButton) {
  // The box is found by its class name, so this `_box` suffix must match the one addHints gives
  // the class it adds.
  std::vector<rt::Placement> parts{place("boxx", name + "_box", 0, 0)};
  if (closeButton) parts.push_back(place("mc_1", "ButtonMc_2_99", 212, -46, 1, 0, 0.6, 0.6));
  // The plate is centred on the origin: from -230, -52 its 460 by 104 reaches 230, 52, which puts
  // the close button at 212, -46 by the top right corner.
  return makeClass(name, 2, art(lib, {rect(-230, -52, 460, 104, kShade, kGold, 2)}),
                   std::move(parts));
}

void addHints(rt::ClassLibrary& lib) {
  struct Row {
    const char* name;
    bool close;
  };
  for (const Row r : {Row{"tuto_1_112", false}, Row{"tuto_2_113", true}, Row{"tuto_4_115", true}}) {
    // The title goes 22 above the plate's centre and the text 22 below it; together they form a
    // class of their own, which hintClass places as one part.
    lib.add(makeClass(std::string(r.name) + "_box", 1, {},
                      {place("txxBoxx_1", "titleBox", 0, -22, 1, 0, 0.6, 0.6),
                       place("txxBoxx_2", "textBox", 0, 22, 1, 0, 0.8, 0.8)}));
    lib.add(hintClass(lib, r.name, r.close));
  }
}

void addTimeCaption(rt::ClassLibrary& lib) {
  lib.add(makeClass("timeCaptionBox", 1, {},
                    {place("txxBoxx_1", "titleBox", 0, 0), place("txxBoxx_2", "textBox", 0, 46)}));
  lib.add(makeClass("Symbol110_40", 7, {}, {place("boxx", "timeCaptionBox", 0, 0)}));
}

}  // namespace

void addHintArt(rt::ClassLibrary& lib) {
  addHints(lib);
  addTimeCaption(lib);
}

}  // namespace qm::content
