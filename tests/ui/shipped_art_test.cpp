// The interface's art as shipped: no screen, panel, button or icon draws a word of its own
// (a screen's name, a caption, a tag or a number) unless the game traces; the words a player
// reads come from the text table through text fields. Only the makers' and games' names are
// drawn as art.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "runtime/class_library.h"
#include "tests/ui/shipped_words.h"
#include "ui/register.h"

namespace qm::test {
namespace {

TEST(ShippedArt, TheInterfaceDrawsNoWordOfItsOwn) {
  rt::ClassLibrary lib;
  ui::registerClasses(lib);
  std::string found;
  int traced = 0;
  for (const auto& [name, def] : lib.all())
    for (const rt::Shape& s : def.art.shapes) {
      if (!isOwnWord(s, s.text)) continue;
      if (s.traceOnly)
        ++traced;
      else
        found += "\n  " + name + ": " + std::string(s.text);
    }
  EXPECT_TRUE(found.empty()) << "drawn without tracing:" << found;
  EXPECT_GE(traced, 8) << "the screens' names still show when tracing";
}

// Frames 11 to 45 of the slot icon show objects 1 to 35, each drawn in more than its box.
TEST(ShippedArt, EverySlotIconDrawsItsObject) {
  rt::ClassLibrary lib;
  ui::registerClasses(lib);
  const rt::ClassDef* icon = lib.find("comboIcon");
  ASSERT_NE(icon, nullptr);
  for (int object = 1; object <= 35; ++object) {
    const int frame = object + 10;
    const auto shapes = std::count_if(icon->art.shapes.begin(), icon->art.shapes.end(),
                                      [&](const rt::Shape& s) { return s.onFrame(frame); });
    EXPECT_GE(shapes, 3) << "object " << object;
  }
}

}  // namespace
}  // namespace qm::test
