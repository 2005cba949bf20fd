// Every control a player presses, and every piece of the interface, lies whole inside the
// visible area on every screen shape: the menus, the chapter screens, the heads-up display, the
// in-game panels, the hints, the branding button, the hover label and the combo bar.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "content/root_places.h"
#include "runtime/geometry.h"
#include "tests/core/level_fixture.h"

namespace qm::test {
namespace {

struct Device {
  double w, h;
};
void PrintTo(const Device& d, std::ostream* os) {
  *os << d.w << " x " << d.h;
}

std::string pathOf(const rt::Clip& c) {
  std::string path = c.name().empty() ? c.className() : c.name();
  for (const rt::Clip* p = c.parent(); p && p->parent(); p = p->parent())
    path = (p->name().empty() ? p->className() : p->name()) + "." + path;
  return path;
}

bool shown(const rt::Clip& c) {
  for (const rt::Clip* p = &c; p; p = p->parent())
    if (!p->visible()) return false;
  return c.inTree();
}

rt::Rect unite(const rt::Rect& a, const rt::Rect& b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  const double x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  return {x0, y0, std::max(a.x + a.w, b.x + b.w) - x0, std::max(a.y + a.h, b.y + b.h) - y0};
}

// What the clip and its visible children draw, in design units.
rt::Rect inDesign(const rt::Clip& c) {
  rt::Rect out, art;
  if (rt::artBounds(c.art(), c.currentFrame(), art)) out = rt::transformRect(c.worldMatrix(), art);
  for (const rt::ClipRef& ch : c.children())
    if (ch->visible()) out = unite(out, inDesign(*ch));
  return out;
}

// The same in the parent's space.
rt::Rect inParent(const rt::Clip& c) {
  rt::Affine toParent;
  const rt::Rect r = inDesign(c);
  if (!c.parent() || !c.parent()->worldMatrix().invert(toParent)) return r;
  return rt::transformRect(toParent, r);
}

bool within(const rt::Rect& r, const rt::Rect& area) {
  constexpr double kEps = 1e-6;
  return r.x >= area.x - kEps && r.y >= area.y - kEps && r.x + r.w <= area.x + area.w + kEps &&
         r.y + r.h <= area.y + area.h + kEps;
}

bool overlap(const rt::Rect& a, const rt::Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

class VisibleArea : public ::testing::TestWithParam<Device>, public LevelGame {
 protected:
  void SetUp() override { setDevice(GetParam().w, GetParam().h); }

  rt::Rect area() const {
    const rt::ScreenFit& rd = root().rd;
    return {-rd.adjustX, -rd.adjustY, rd.realW, rd.realH};
  }

  // The visible press areas (the buttons' hit areas) outside the level that reach out of the
  // visible area; the level's objects are brought into view by the camera instead.
  void pressAreasOutside(const rt::Clip& c, std::vector<std::string>& out) const {
    if (!c.visible()) return;
    if (c.isButton() && !within(inDesign(c), area())) out.push_back(pathOf(c));
    for (const rt::ClipRef& ch : c.children())
      if (&c != &root() || ch->name() != "cnt") pressAreasOutside(*ch, out);
  }
  void expectEveryPressAreaInside(const std::string& where) {
    SCOPED_TRACE(where);
    std::vector<std::string> out;
    pressAreasOutside(root(), out);
    EXPECT_TRUE(out.empty()) << testing::PrintToString(out);
  }
  void expectShownInside(std::string_view path) {
    const rt::Clip* c = find(path);
    ASSERT_NE(c, nullptr) << path;
    EXPECT_TRUE(shown(*c)) << path;
    const rt::Rect r = inDesign(*c);
    EXPECT_TRUE(within(r, area()))
        << path << " at " << r.x << ", " << r.y << ", " << r.w << " x " << r.h;
  }
  void open(int menu) {
    call([&] { root().changeMenu(menu); });
    tick(2);
  }
  // `check` on each screen outside the level: the main menu, the screens of its holder, the
  // chapter start and the chapter complete.
  void walkTheScreens(const std::function<void(const std::string&)>& check) {
    storeProgress({1});
    runToMainMenu();
    for (int menu : {2, 3, 5, 8}) {
      open(menu);
      check("main-menu holder, screen " + std::to_string(menu));
    }
    open(2);
    pressPlay();
    ASSERT_TRUE(tickUntil([&] { return screenClass() == "submenuu_6" && screen()->visible(); }, 5));
    check("chapter start");
    call([&] { root().gotoMainMenu(); });
    tick(3);
    root().fromFinishChapter = 2;
    call([&] { root().gotoSubMenu(); });
    ASSERT_TRUE(tickUntil([&] { return screenClass() == "submenuu_5" && screen()->visible(); }, 5));
    check("chapter complete");
  }
};

TEST_P(VisibleArea, TheMenusAndChapterScreens) {
  walkTheScreens([&](const std::string& where) { expectEveryPressAreaInside(where); });
}

TEST_P(VisibleArea, TheHudPanelsHintsAndHoverLabel) {
  core::GameRoot& g = enter({1});
  tick();
  expectEveryPressAreaInside("heads-up display");
  for (const char* piece : {"interr.panell.boxx.bt_1", "interr.panell.boxx.eyes", "btBranding"})
    expectShownInside(piece);

  stage().pointerMove(centre(6));
  tick(10);
  ASSERT_EQ(g.obOver, 6);
  expectShownInside("interr.gameplay.obOver");
  const rt::Rect label = inDesign(*find("interr.gameplay.obOver"));
  EXPECT_NEAR(label.x + label.w / 2, area().x + area().w / 2, 0.5) << "the label stands centred";

  tap(centre(6));  // a combo object: the bar shows it, and the combo hint opens
  tick(40);
  ASSERT_EQ(g.comboNb, 1);
  ASSERT_EQ(find("interr.tuto")->currentFrame(), 14);
  expectEveryPressAreaInside("combo bar and combo hint");
  expectShownInside("interr.tuto.hint_4");

  for (int menu : {5, 2, 3, 8, 6}) {
    open(menu);
    expectEveryPressAreaInside("panel holder, screen " + std::to_string(menu));
  }
}

// The bar is opaque, holds its slots, question marks and plus signs on its plate, keeps them
// clear of each other, and stays whole on screen at both places it eases to.
TEST_P(VisibleArea, TheComboBarIsWholeAndItsPartsClear) {
  core::GameRoot& g = enter({1});
  tick();
  stage().pointerMove(centre(6));
  tick(2);
  tap(centre(6));
  tick(2);
  ASSERT_EQ(g.comboNb, 1);
  rt::Clip* bar = find("interr.gameplay.combo");
  ASSERT_NE(bar, nullptr);
  for (const rt::Shape& s : bar->art().shapes)
    EXPECT_EQ(int(s.fill.a), 255) << "the plate is opaque";
  rt::Rect plate;
  ASSERT_TRUE(rt::artBounds(bar->art(), bar->currentFrame(), plate));
  const rt::Clip* question = bar->child("qMark_1");
  ASSERT_TRUE(shown(*question));
  for (const rt::ClipRef& part : bar->children()) {
    if (!part->visible() || part->name() == "comboBoxx") continue;
    const rt::Rect r = inParent(*part);
    if (part->name() != "mc_1") {
      EXPECT_TRUE(within(r, plate)) << part->name() << " on the plate";
    }
    if (part.get() != question) {
      EXPECT_FALSE(overlap(r, inParent(*question))) << part->name() << " over the ?";
    }
  }
  for (double y : {390.0, 420.0}) {
    bar->setY(y);
    expectShownInside("interr.gameplay.combo");
  }
}

// Each screen's full-screen background covers the whole visible area, the margins included.
TEST_P(VisibleArea, TheScreensBackgroundsCoverIt) {
  auto expectCovered = [&](const std::string& where) {
    SCOPED_TRACE(where + ", " + std::string(screenClass()));
    int backgrounds = 0;
    for (const char* name : {"bg", "bg_1"})
      if (const rt::Clip* bg = screenButton(name); bg && bg->visible()) {
        ++backgrounds;
        EXPECT_TRUE(within(area(), inDesign(*bg))) << name;
      }
    EXPECT_EQ(backgrounds, 1);
  };
  walkTheScreens(expectCovered);
}

// The screen effects (the flash, the fades, the closing red) cover the whole visible area.
TEST_P(VisibleArea, TheScreenEffectsCoverIt) {
  enter({1});
  rt::Clip* fx = find("interr.fx");
  ASSERT_NE(fx, nullptr);
  for (int frame : {content::fx::kFlash, content::fx::kFadeToDark, content::fx::kFadeIn,
                    content::fx::kClosing}) {
    fx->gotoAndStop(frame);
    int sheets = 0;
    for (const rt::ClipRef& sheet : fx->children()) {
      if (!sheet->visible() || sheet->name() == "caption") continue;
      ++sheets;
      EXPECT_TRUE(within(area(), inDesign(*sheet))) << "frame " << frame;
    }
    EXPECT_EQ(sheets, 1) << "frame " << frame;
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, VisibleArea,
                         testing::Values(Device{1280, 720}, Device{2400, 1080}, Device{1024, 768},
                                         Device{1080, 2400}),
                         [](const testing::TestParamInfo<Device>& i) {
                           return std::to_string(int(i.param.w)) + "x" +
                                  std::to_string(int(i.param.h));
                         });

}  // namespace
}  // namespace qm::test
