// The developer tool's panel: ten path boxes, the value box, the read-out and two buttons.
#include <string>

#include "content/art_kit.h"
#include "core/core_classes.h"
#include "core/dev_tool.h"
#include "runtime/behaviour.h"

namespace qm::core {

namespace {

using namespace kit;
using namespace kit::palette;

// The text field must be called "txx", the name under which DevTool::showBoxes sets the text.
rt::ClassDef box(rt::ClassLibrary& lib, std::string name, double w, rt::Colour edge) {
  return makeClass(std::move(name), 1,
                   art(lib, {rect(0, 0, w, 18, kNight, edge, 1),
                             textField(lib, 4, 2, w - 8, 14, "txx", 11, kBone, rt::Align::Left)}));
}

// Gives a plain class the click behaviour for its role.
rt::ClassDef part(rt::ClassDef d, int role) {
  d.make = devToolPart(role);
  return d;
}

}  // namespace

void addDevTool(rt::ClassLibrary& lib) {
  std::vector<rt::Placement> parts;
  for (int n = 1; n <= DevTool::kPathBoxes; ++n) {
    const std::string cls = "devBox_" + std::to_string(n);
    lib.add(part(box(lib, cls, 150, kAsh), n));
    // Two columns, filled row by row: n = 4 lands at x 190, y 64. The instance names must match
    // those showBoxes looks up.
    parts.push_back(place("txx_" + std::to_string(n), cls,
                          At(30 + (n - 1) % 2 * 160.0, 40 + (n - 1) / 2 * 24.0)));
  }
  lib.add(part(box(lib, "devBox_var", 310, kGold), 0));
  parts.push_back(place("txx_var", "devBox_var", At(30, 170)));
  // Not wrapped in part, so the read-out takes no clicks and cannot get the focus.
  lib.add(box(lib, "devReadout", 310, kNone));
  parts.push_back(place("txx", "devReadout", At(30, 200)));
  // Roles -1 and -2 are the ones DevToolPart::onClick treats as clear and write.
  for (const auto& [cls, text, x, role] : {std::tuple{"devButton_clear", "CLEAR", 30.0, -1},
                                           std::tuple{"devButton_write", "WRITE", 190.0, -2}}) {
    lib.add(part(makeClass(cls, 1,
                           art(lib, {rect(0, 0, 150, 24, kBloodDark, kBlood, 2),
                                     label(lib, 0, 4, 150, 16, text, 12, kBone)})),
                 role));
    // The x position tells the two buttons apart, so moving the first one means changing this test
    // too.
    parts.push_back(place(x == 30.0 ? "bt_1" : "bt_2", cls, At(x, 228)));
  }
  rt::ClassDef tool = makeClass("TestToolMc", 1,
                                art(lib, {rect(20, 10, 330, 250, {10, 10, 14, 235}, kGold, 2),
                                          label(lib, 30, 16, 310, 16, "developer tool: path, value",
                                                11, kGold, rt::Align::Left)}),
                                std::move(parts));
  // The parts look for a DevTool as their parent, so this class must be the one that holds them.
  tool.make = rt::behaviour<DevTool>();
  lib.add(std::move(tool));
}

}  // namespace qm::core
