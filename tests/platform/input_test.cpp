// SDL events to the stage: one pointer for mouse and touch, the device keys, typed text.
#include "platform/sdl/input.h"

#include <gtest/gtest.h>

#include "runtime/clip.h"
#include "runtime/memory_ports.h"

namespace qm::test {
namespace {

// Feeds hand-built SDL events and text to the input code and checks what arrives at a stage on
// in-memory ports. PointerInput gets the window size with every event and maps window pixels or
// finger fractions to the 800 x 450 design area, which the tests read back from stage.pointer().
// Presses count at once, while a release is looked for after a tick. Typed text is caught by a
// listener that keeps the key events in order.
class Keys : public rt::InputListener {
 public:
  void key(const rt::KeyEvent& e) override { got.push_back(e); }
  std::vector<rt::KeyEvent> got;
};

// Motion and button events use different members of SDL's union, so the one that matches the type
// must be filled. A which of SDL_TOUCH_MOUSEID marks an event SDL made from a touch.
SDL_Event mouse(Uint32 type, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
  } else {
    e.button.which = which;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
  }
  return e;
}

// SDL gives finger positions as fractions of the window: 0.5 in a window 800 wide is pixel 400.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

class InputTest : public ::testing::Test {
 protected:
  // lib and mem stand before stage because members are built in this order and the stage is built
  // from both.
  rt::ClassLibrary lib;
  rt::MemoryPorts mem;
  rt::Stage stage{lib, mem.ports()};
  sdl::PointerInput input;
};

TEST_F(InputTest, MouseMapsThroughTheLetterbox) {
  // 1600 x 720: the design area is 1280 wide (scale 1.6), starting at x = 160.
  input.handle(mouse(SDL_MOUSEBUTTONDOWN, 160 + 640, 360), stage, 1600, 720);
  // Pixel 800 maps to (800 - 160) / 1.6 = 400, and 360 / 1.6 = 225.
  EXPECT_DOUBLE_EQ(stage.pointer().pos.x, 400);
  EXPECT_DOUBLE_EQ(stage.pointer().pos.y, 225);
  EXPECT_TRUE(stage.pointer().down);
  input.handle(mouse(SDL_MOUSEMOTION, 0, 0), stage, 1600, 720);
  // The window's left edge lies 160 pixels before the area: (0 - 160) / 1.6 = -100. The value is
  // not clamped.
  EXPECT_DOUBLE_EQ(stage.pointer().pos.x, -100) << "positions may lie in the margins";
}

TEST_F(InputTest, ATouchCountsOnceThroughItsSynthesisedMouseEvents) {
  input.handle(finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f), stage, 800, 450);
  input.handle(mouse(SDL_MOUSEBUTTONDOWN, 400, 225, SDL_TOUCH_MOUSEID), stage, 800, 450);
  input.handle(finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f), stage, 800, 450);  // a second finger
  // Three downs came in, but only finger 7, the first, counts.
  EXPECT_EQ(stage.pointer().pressCount, 1u);
  input.handle(finger(SDL_FINGERMOTION, 8, 0.9f, 0.9f), stage, 800, 450);
  input.handle(finger(SDL_FINGERMOTION, 7, 0.25f, 0.5f), stage, 800, 450);
  // 0.25 * 800 = 200 is finger 7's place; finger 8's move to 0.9 left no trace.
  EXPECT_DOUBLE_EQ(stage.pointer().pos.x, 200);
  input.handle(finger(SDL_FINGERUP, 8, 0.9f, 0.9f), stage, 800, 450);
  input.handle(mouse(SDL_MOUSEBUTTONUP, 200, 225, SDL_TOUCH_MOUSEID), stage, 800, 450);
  stage.tick();  // a press and release between two ticks are both seen
  EXPECT_TRUE(stage.pointer().down) << "only the leading finger releases";
  input.handle(finger(SDL_FINGERUP, 7, 0.25f, 0.5f), stage, 800, 450);
  stage.tick();
  EXPECT_FALSE(stage.pointer().down);
  input.handle(mouse(SDL_MOUSEBUTTONDOWN, 10, 10), stage, 800, 450);  // a real mouse again
  // Once the leading finger is up, a mouse press counts again.
  EXPECT_EQ(stage.pointer().pressCount, 2u);
}

TEST(DeviceKeys, BackMenuSearchAndEditingKeys) {
  struct Case {
    SDL_Keycode sym;
    bool repeat;
    std::optional<rt::Key> key;
  };
  const Case cases[] = {
      {SDLK_ESCAPE, false, rt::Key::Back},    {SDLK_AC_BACK, false, rt::Key::Back},
      {SDLK_F1, false, rt::Key::Menu},        {SDLK_MENU, false, rt::Key::Menu},
      {SDLK_F3, false, rt::Key::Search},      {SDLK_AC_SEARCH, false, rt::Key::Search},
      {SDLK_BACKSPACE, false, rt::Key::Text}, {SDLK_ESCAPE, true, std::nullopt},
      {SDLK_a, false, std::nullopt},  // letters come as typed text
  };
  for (const Case& c : cases) {
    SDL_KeyboardEvent e{};
    e.keysym.sym = c.sym;
    e.repeat = c.repeat;
    const auto k = sdl::deviceKey(e);
    // Presence is settled first, so that *c.key below is read only when both sides hold a key.
    ASSERT_EQ(k.has_value(), c.key.has_value()) << c.sym;
    if (k) {
      EXPECT_EQ(k->key, *c.key) << c.sym;
    }
  }
}

TEST_F(InputTest, TypedTextArrivesCharacterByCharacter) {
  Keys keys;
  stage.setInputListener(&keys);
  sdl::typeText("aé€\x80z", stage);
  // The stray byte before z yields no event and does not swallow the z.
  ASSERT_EQ(keys.got.size(), 4u);
  EXPECT_EQ(keys.got[0].ch, U'a');
  EXPECT_EQ(keys.got[1].ch, U'é');
  EXPECT_EQ(keys.got[2].ch, U'€');
  EXPECT_EQ(keys.got[3].ch, U'z');

  keys.got.clear();  // overlong, surrogate and out-of-range forms are dropped
  sdl::typeText("\xc0\xaf\xed\xa0\x80\xf5\x80\x80\x80\xf4\x90\x80\x80\xf0\x9f\x98\x80", stage);
  // The one valid character stands last, so a single event shows both that the bad forms were
  // dropped and that decoding found its place again after them.
  ASSERT_EQ(keys.got.size(), 1u);
  EXPECT_EQ(keys.got[0].ch, U'😀');
}

}  // namespace
}  // namespace qm::test
