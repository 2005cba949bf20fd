// Drawing the draw list with the software renderer: letterbox, transforms, alpha, text.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/sdl/draw_renderer.h"
#include "platform/sdl/software_canvas.h"
#include "runtime/clip.h"
#include "runtime/draw_list.h"
#include "runtime/memory_ports.h"
#include "runtime/stage.h"

namespace qm::test {
namespace {

using rt::Shape;
using rt::ShapeKind;

// Draws small clip trees in software and checks single pixels, whole pictures and the bookkeeping
// of the text cache. The fixture's add() wraps shapes in a class of their own and hangs a clip of
// it under an empty root; at() rebuilds the shared draw list from that tree, draws it and reads
// one pixel. Many tests call at() just to draw a frame and then take the whole surface with
// picture(). The last draw list stays in the fixture, so the window renderer can be given the very
// list the canvas drew.
constexpr Shape kRed[] = {
    {.kind = ShapeKind::Rect, .box = {0, 0, 100, 100}, .fill = {255, 0, 0, 255}}};
constexpr Shape kDisc[] = {
    {.kind = ShapeKind::Ellipse, .box = {0, 0, 100, 100}, .fill = {0, 255, 0, 255}}};

class RenderTest : public ::testing::Test {
 protected:
  RenderTest() {
    // The root has no art, so whatever a test sees was put there by add(). It has to be in the
    // library before the stage is asked for it by name.
    rt::ClassDef root;
    root.name = "root";
    lib.add(root);
    stage.setRoot("root");
  }
  rt::Clip& add(std::span<const Shape> art, double x, double y) {
    rt::ClassDef d;
    // The class name is c and the number of classes so far: c1 for the first clip after the root,
    // then c2. The library only grows here, so no name comes twice.
    d.name = std::to_string(lib.all().size());
    d.name.insert(d.name.begin(), 'c');
    d.art.shapes = art;
    // Copied before the move below, after which d.name can no longer be relied on.
    const std::string name = d.name;
    lib.add(std::move(d));
    rt::ClipRef c = stage.make(name);
    c->setX(x);
    c->setY(y);
    stage.root()->addChild(c);
    // The root keeps the clip as its child, so the reference outlives the local c.
    return *c;
  }
  // ARGB of a pixel after drawing the tree into a w x h canvas.
  Uint32 at(sdl::SoftwareCanvas& canvas, int x, int y) {
    // The list is rebuilt on every call, so a test can change a clip and simply call again. Each
    // call is also one more frame for the text cache.
    rt::buildDrawList(*stage.root(), list);
    canvas.draw(list);
    const SDL_Surface* s = canvas.surface();
    return static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
  }

  // lib and mem must come before stage, which is built from both.
  rt::ClassLibrary lib;
  rt::MemoryPorts mem;
  rt::Stage stage{lib, mem.ports()};
  rt::DrawList list;
};

TEST_F(RenderTest, DesignAreaIsLetterboxedAndMarginsKeepTheirContent) {
  add(kRed, 0, 0);                                 // top-left corner of the design area
  add(kRed, -100, 0);                              // wholly in the left margin
  sdl::SoftwareCanvas canvas(1600, 450, nullptr);  // 2:1: design area 800 wide, centred at 400
  ASSERT_TRUE(canvas.ok());
  // The scale is 450 / 450 = 1 and the area starts at (1600 - 800) / 2 = 400. The first square
  // therefore covers x 400 to 500 and the second 300 to 400.
  EXPECT_EQ(at(canvas, 450, 50), 0xFFFF0000u);
  EXPECT_EQ(at(canvas, 350, 50), 0xFFFF0000u) << "content in the margin is drawn";
  EXPECT_EQ(at(canvas, 100, 50), 0xFF08080Bu) << "the rest of the margin is dark";
  sdl::SoftwareCanvas big(1600, 900, nullptr);  // scale 2
  // 900 / 450 = 2 and there are no margins, so the square covers 0 to 200: 190 is inside it and
  // 210 outside.
  EXPECT_EQ(at(big, 190, 190), 0xFFFF0000u);
  EXPECT_EQ(at(big, 210, 210), 0xFF08080Bu);
}

TEST_F(RenderTest, MirroringRotationAndAlphaFollowTheClip) {
  rt::Clip& c = add(kRed, 400, 200);
  sdl::SoftwareCanvas canvas(800, 450, nullptr);
  c.setScaleX(-1);  // now spans x 300..400
  EXPECT_EQ(at(canvas, 350, 250), 0xFFFF0000u);
  EXPECT_EQ(at(canvas, 450, 250), 0xFF08080Bu);
  c.setScaleX(1);
  // A quarter turn takes the point (x, y) of the art to (-y, x), so the square swings to the left
  // of the clip's origin.
  c.setRotation(90);  // now spans x 300..400, y 200..300
  EXPECT_EQ(at(canvas, 350, 250), 0xFFFF0000u);
  c.setAlpha(0.5);
  const Uint32 p = at(canvas, 350, 250);
  // Half red over the clear colour's red of 8 gives about 131; the margin of 2 allows for
  // rounding.
  EXPECT_NEAR(int((p >> 16) & 0xFF), (255 + 8) / 2, 2);
}

TEST_F(RenderTest, AlphaAboveOneMultipliesTheArtsOpacityUpToWhole) {
  static constexpr Shape kFaint[] = {
      {.kind = ShapeKind::Rect, .box = {0, 0, 100, 100}, .fill = {255, 0, 0, 100}}};
  rt::Clip& c = add(kFaint, 0, 0);
  sdl::SoftwareCanvas canvas(800, 450, nullptr);
  const auto red = [&] { return int((at(canvas, 50, 50) >> 16) & 0xFF); };
  const int faint = red();
  c.setAlpha(2);
  // The art's opacity of 100 doubles to 200, so red is 8 + 247 * 200 / 255, about 201.
  EXPECT_NEAR(red(), 8 + (255 - 8) * 200 / 255, 2);
  EXPECT_GT(red(), faint);
  c.setAlpha(5);
  // Five times 100 would be 500. It stops at 255, which leaves nothing of the background.
  EXPECT_EQ(red(), 255);
}

TEST_F(RenderTest, EllipsesAreRound) {
  add(kDisc, 100, 100);
  sdl::SoftwareCanvas canvas(800, 450, nullptr);
  EXPECT_EQ(at(canvas, 150, 150), 0xFF00FF00u);
  // The disc has its centre at (150, 150) and a radius of 50. This pixel is about 66 away from the
  // centre, the one at (150, 102) only 48.
  EXPECT_EQ(at(canvas, 103, 103), 0xFF08080Bu) << "the corner of its box stays empty";
  EXPECT_EQ(at(canvas, 150, 102), 0xFF00FF00u);
}

TEST_F(RenderTest, TextIsDrawnAndItsTexturesAreCachedWithinABound) {
  static constexpr Shape kText[] = {{.kind = ShapeKind::Text,
                                     .box = {0, 0, 300, 40},
                                     .fill = {255, 255, 255, 255},
                                     .textField = "txx",
                                     .fontSize = 30}};
  rt::Clip& c = add(kText, 100, 100);
  c.setText("txx", "HHHH");
  sdl::SoftwareCanvas canvas(800, 450, nullptr);
  rt::buildDrawList(*stage.root(), list);
  canvas.draw(list);
  // The second draw of the same text must find the first one's entry, so the size below stays 1.
  canvas.draw(list);
  const sdl::TextCache& cache = canvas.textCache();
  // Without a font the counts below would say nothing about the cache, so the test stops here.
  ASSERT_TRUE(cache.hasFont());
  EXPECT_EQ(cache.size(), 1u);
  int lit = 0;
  const SDL_Surface* s = canvas.surface();
  // Only fully white pixels count, which leaves out the smoothed edges of the letters.
  for (int y = 100; y < 140; ++y)
    for (int x = 100; x < 200; ++x)
      lit += static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x] == 0xFFFFFFFFu;
  EXPECT_GT(lit, 100);
  // Each round has a new string, 0t, 1t and so on, 40 more than fit. The cache must drop entries
  // to end exactly at its capacity.
  for (std::size_t i = 0; i < cache.capacity() + 40; ++i) {
    c.setText("txx", std::to_string(i) + "t");
    rt::buildDrawList(*stage.root(), list);
    canvas.draw(list);
  }
  EXPECT_EQ(cache.size(), cache.capacity());
}

// Copies the surface row by row without its padding, so pixel (x, y) is at y * w + x and two
// pictures compare with ==.
std::vector<Uint32> picture(const sdl::SoftwareCanvas& canvas) {
  const SDL_Surface* s = canvas.surface();
  std::vector<Uint32> out;
  for (int y = 0; y < s->h; ++y) {
    const auto* row = static_cast<const Uint32*>(s->pixels) + y * (s->pitch / 4);
    out.insert(out.end(), row, row + s->w);
  }
  return out;
}

// The box lies evenly around the clip's origin, so mirroring maps it onto itself and a turn leaves
// its centre in place.
constexpr Shape kLabel[] = {{.kind = ShapeKind::Text,
                             .box = {-100, -20, 200, 40},
                             .fill = {255, 255, 255, 255},
                             .text = "Fig 7",
                             .fontSize = 30,
                             .align = rt::Align::Centre}};

TEST_F(RenderTest, EachQualityLevelDrawsItsOwnPicture) {
  static constexpr Shape kArt[] = {
      {.kind = ShapeKind::Ellipse, .box = {0, 0, 160, 90}, .fill = {0, 255, 0, 255}},
      {.kind = ShapeKind::Text,
       .box = {0, 100, 300, 40},
       .fill = {255, 255, 255, 255},
       .text = "Quality",
       .fontSize = 30}};
  rt::Clip& c = add(kArt, 100, 100);
  // The slant gives the letters and the ellipse uneven edges, where smoothing shows.
  c.setRotation(10);
  sdl::SoftwareCanvas canvas(800, 450, nullptr);
  std::vector<std::vector<Uint32>> pictures;
  for (const rt::Quality q : {rt::Quality::Low, rt::Quality::Medium, rt::Quality::High}) {
    canvas.setQuality(q);
    at(canvas, 0, 0);
    pictures.push_back(picture(canvas));
  }
  EXPECT_NE(pictures[0], pictures[1]) << "low draws its text without smoothing";
  EXPECT_NE(pictures[1], pictures[2]) << "high smooths the edges";
  EXPECT_NE(pictures[0], pictures[2]);
  // This is pixel (170, 190). The turned ellipse has its centre near (171, 158) and a half height
  // of 45, so the pixel lies well inside and all it should hold is the plain fill.
  const std::size_t centre = 190 * 800 + 170;  // inside the ellipse, away from its edge
  EXPECT_EQ(pictures[2][centre], 0xFF00FF00u);
  EXPECT_EQ(pictures[1][centre], pictures[2][centre]);
}

TEST_F(RenderTest, TextIsNeverMirrored) {
  rt::Clip& c = add(kLabel, 400, 225);
  sdl::SoftwareCanvas canvas(800, 450, nullptr);
  at(canvas, 0, 0);
  const std::vector<Uint32> upright = picture(canvas);
  c.setScaleX(-1);
  at(canvas, 0, 0);
  // The whole pictures are compared, so the text must keep its place as well as its direction.
  EXPECT_EQ(picture(canvas), upright) << "a mirrored clip's text reads as it is written";
  c.setScaleX(1);
  c.setScaleY(-1);
  at(canvas, 0, 0);
  EXPECT_NE(picture(canvas), upright) << "turned upside down, though, it is turned";
}

TEST_F(RenderTest, TurnedTextIsDrawnTurned) {
  rt::Clip& c = add(kLabel, 400, 225);
  sdl::SoftwareCanvas canvas(800, 450, nullptr);
  const auto litBox = [&] {
    at(canvas, 0, 0);
    const std::vector<Uint32> p = picture(canvas);
    // The limits start crossed over, so the first lit pixel sets all four. Lit means a green value
    // above 128, which tells white text from the dark ground.
    int x0 = 800, x1 = 0, y0 = 450, y1 = 0;
    for (int y = 0; y < 450; ++y)
      for (int x = 0; x < 800; ++x)
        if (((p[std::size_t(y * 800 + x)] >> 8) & 0xFF) > 128)
          x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    return std::pair{x1 - x0, y1 - y0};
  };
  const auto [w, h] = litBox();
  EXPECT_GT(w, 2 * h);
  c.setRotation(90);
  const auto [tw, th] = litBox();
  // A quarter turn swaps width and height; the 3 pixels allow for differences at the letters'
  // edges.
  EXPECT_NEAR(tw, h, 3);
  EXPECT_NEAR(th, w, 3);
  c.setRotation(30);
  const auto [sw, sh] = litBox();
  EXPECT_GT(sh, h + 10) << "turned by 30 degrees, it rises";
  EXPECT_GT(sw, w / 2);
}

// A turn drawn for the first time is turned while drawing; drawn again on the next frame it is
// kept. Both give the same pixels, smoothed or not, and a text keeps one turn at a time.
TEST_F(RenderTest, TurnedTextIsTheSameTurnedWhileDrawingOrKeptAndKeepsOneTurn) {
  rt::Clip& c = add(kLabel, 400, 225);
  for (const rt::Quality q : {rt::Quality::Low, rt::Quality::High}) {
    // A new canvas for each quality brings an empty text cache, so the byte counts of one level do
    // not reach the next.
    sdl::SoftwareCanvas canvas(800, 450, nullptr);
    canvas.setQuality(q);
    const sdl::TextCache& cache = canvas.textCache();
    c.setRotation(0);
    // The upright text is drawn first, to fix the byte count that the turned frames are measured
    // against.
    at(canvas, 0, 0);
    ASSERT_TRUE(cache.hasFont());
    const std::size_t uprightBytes = cache.bytes();
    for (const double turn : {33.0, -71.5}) {
      c.setRotation(turn);
      at(canvas, 0, 0);
      const std::vector<Uint32> whileDrawing = picture(canvas);
      // For the second turn this shows more: the copy kept for 33 degrees is gone as soon as the
      // text is drawn at another angle.
      EXPECT_EQ(cache.bytes(), uprightBytes) << "not kept on its first frame";
      at(canvas, 0, 0);
      EXPECT_GT(cache.bytes(), uprightBytes) << "kept on the second";
      EXPECT_EQ(picture(canvas), whileDrawing) << turn;
      at(canvas, 0, 0);
      // The third frame draws from the copy kept on the second and must still match.
      EXPECT_EQ(picture(canvas), whileDrawing) << turn;
    }
    // No angle comes twice in a row, so no turn reaches the second frame on which it would be
    // kept.
    for (int f = 0; f < 50; ++f) {  // a turn that changes every frame
      c.setRotation(f * 3.7);
      at(canvas, 0, 0);
    }
    EXPECT_EQ(cache.bytes(), uprightBytes) << "only the upright text stays";
    EXPECT_LE(cache.size(), 3u);
  }
}

// Outside a row's span every sampled alpha is 0, at any turn, smoothed or not.
TEST(TurnSampler, NothingOutsideARowsSpanIsLit) {
  SDL_Surface* up = SDL_CreateRGBSurfaceWithFormat(0, 37, 11, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(up, nullptr);
  // Every source pixel is opaque, so a sample that falls within the image has alpha and would show
  // up outside a span that is too narrow.
  SDL_FillRect(up, nullptr, 0xFFFFFFFFu);
  constexpr int k = sdl::TextCache::kTurnSteps;
  int lit = 0;
  for (const double deg : {0.3, 17.0, 45.0, 90.0, 133.0, 180.0, -61.0, -89.9})
    for (const double scale : {0.6, 1.0, 2.3})
      for (const bool smooth : {false, true}) {
        const double r = deg * 3.14159265358979 / 180;
        // Turns are given in whole steps, k of them to 1, so sine and cosine are scaled and
        // rounded here.
        const auto step = [](double v) { return int(std::lround(v * k)); };
        const sdl::TextCache::Turn turn{step(scale * std::cos(r)), step(scale * std::sin(r)),
                                        step(-scale * std::sin(r)), step(scale * std::cos(r))};
        const sdl::TurnSampler t(up, turn, smooth);
        ASSERT_TRUE(t.ok());
        for (int j = 0; j < t.h(); ++j) {
          int from = 0, to = 0;
          // The span is half open: from belongs to it and to does not.
          t.span(j, from, to);
          for (int i = 0; i < t.w(); ++i) {
            const unsigned a = t.alpha(i, j);
            lit += a > 0;
            if (i < from || i >= to) {
              ASSERT_EQ(a, 0u) << deg << " " << scale << " " << i << "," << j;
            }
          }
        }
      }
  // Guards the test itself: a sampler that gave 0 everywhere would pass each check above.
  EXPECT_GT(lit, 1000);
  SDL_FreeSurface(up);
}

TEST_F(RenderTest, TheTextCacheKeepsWithinItsBoundOfBytes) {
  static constexpr Shape kBig[] = {{.kind = ShapeKind::Text,
                                    .box = {0, 0, 800, 400},
                                    .fill = {255, 255, 255, 255},
                                    .textField = "txx",
                                    .fontSize = 200}};
  rt::Clip& c = add(kBig, 0, 0);
  sdl::SoftwareCanvas canvas(800, 450, nullptr);
  const sdl::TextCache& cache = canvas.textCache();
  std::size_t most = 0;
  // Each round has a new string in large type, so old entries never match and the cache keeps
  // having to make room.
  for (int i = 0; i < 80; ++i) {
    std::string text = std::to_string(i);
    text += "WWWW";
    c.setText("txx", text);
    at(canvas, 0, 0);
    // The largest size over all frames is kept, so the bound is checked after each draw and not
    // just at the end.
    most = std::max(most, cache.bytes());
  }
  ASSERT_TRUE(cache.hasFont());
  EXPECT_GT(most, cache.maxBytes() / 2) << "the texts are big enough to reach the bound";
  EXPECT_LE(most, cache.maxBytes());
  // Fewer entries than the 80 texts drawn shows that some were dropped.
  EXPECT_LT(cache.size(), 80u);
}

// The window's renderer uploads the same triangles through SDL: a concave outline and text
// come out as the canvas draws them, but for the odd edge pixel. On SDL's software renderer
// it shows the canvas's own picture.
TEST_F(RenderTest, TheWindowsRendererDrawsTheSameTriangles) {
  // The third point, (64, 16), cuts a deep notch between two drips, so the outline is concave and
  // a plain fan of triangles would fill too much.
  static constexpr rt::Vec2 kDrips[] = {{0, 0}, {40, 120}, {64, 16}, {88, 168}, {112, 0}};
  static constexpr Shape kArt[] = {
      {.kind = ShapeKind::Polygon, .fill = {255, 0, 0, 255}, .points = kDrips},
      {.kind = ShapeKind::Text,
       .box = {0, 180, 300, 40},
       .fill = {255, 255, 255, 255},
       .text = "drips",
       .fontSize = 30}};
  add(kArt, 100, 50).setRotation(5);
  sdl::SoftwareCanvas canvas(800, 450, nullptr);
  canvas.setQuality(rt::Quality::Medium);
  // Besides drawing the canvas, this fills list, which both window renderers below draw again.
  at(canvas, 0, 0);
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 800, 450, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  ASSERT_NE(renderer, nullptr) << SDL_GetError();
  {
    // The triangles path is asked for by name, because on SDL's software renderer the default
    // takes the canvas's picture, as the second block checks. The block ends this object's life
    // before the renderer is destroyed.
    sdl::DrawRenderer window(renderer, nullptr, sdl::DrawRenderer::Path::Triangles);
    window.setQuality(rt::Quality::Medium);
    window.draw(list);
    SDL_RenderPresent(renderer);
  }
  int red = 0, differ = 0;
  const std::vector<Uint32> mine = picture(canvas);
  for (int y = 0; y < 450; ++y)
    for (int x = 0; x < 800; ++x) {
      const Uint32 theirs = static_cast<const Uint32*>(target->pixels)[y * (target->pitch / 4) + x];
      red += mine[std::size_t(y * 800 + x)] == 0xFFFF0000u;
      const Uint32 ours = mine[std::size_t(y * 800 + x)];
      // The three colour channels are compared and alpha is left out. The break counts a pixel
      // once however many channels differ.
      for (int shift : {0, 8, 16})  // blending may round a step apart
        if (std::abs(int((theirs >> shift) & 0xFF) - int((ours >> shift) & 0xFF)) > 3) {
          ++differ;
          break;
        }
    }
  // Shows that the polygon was drawn at all, and keeps the limit below, a twentieth of the red
  // pixels, at no less than 250.
  EXPECT_GT(red, 5000);
  EXPECT_LT(differ, red / 20) << "edge pixels only";
  {
    sdl::DrawRenderer window(renderer, nullptr);
    EXPECT_TRUE(window.drawsOnCanvas());
    window.setQuality(rt::Quality::Medium);
    window.draw(list);
    SDL_RenderPresent(renderer);
  }
  int same = 0;
  for (int y = 0; y < 450; ++y)
    for (int x = 0; x < 800; ++x)
      same += (static_cast<const Uint32*>(target->pixels)[y * (target->pitch / 4) + x] |
               0xFF000000u) == mine[std::size_t(y * 800 + x)];
  // Here no pixel may differ in colour; the alpha of the target was set to full before comparing.
  EXPECT_EQ(same, 800 * 450);
  // The renderer goes first, since it draws into the target surface.
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
}

}  // namespace
}  // namespace qm::test
