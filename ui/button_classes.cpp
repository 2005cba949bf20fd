// The button family, its parts and the 31 icons.
#include <string>

#include "content/art_kit.h"
#include "runtime/behaviour.h"
#include "ui/button.h"
#include "ui/chapter_art.h"
#include "ui/hit_area.h"
#include "ui/ui_classes.h"

namespace qm::ui {

namespace {

using namespace kit;
using namespace kit::palette;

// Plate of a button on its frames: normal (1-2), hover (3), disabled (4).
std::vector<rt::Shape> plates(bool round, double w, double h) {
  auto plate = [&](rt::Colour fill, rt::Colour edge, int from, int to) {
    rt::Shape s = round ? ellipse(-w / 2, -h / 2, w, h, fill, edge, 2)
                        : rect(-w / 2, -h / 2, w, h, fill, edge, 2);
    return onFrames(s, from, to);
  };
  // The frame numbers follow the button's build, normal, hover and disabled frames; the build
  // frame shares the normal plate, so a button looks the same before its first stop.
  return {plate(kBloodDark, kBone, 1, 2), plate(kBlood, kGold, 3, 3), plate(kSmoke, kAsh, 4, 4)};
}

rt::Placement hit(double w, double h) {
  // The hitArea art is a 1 by 1 box centred on the origin, so w and h act as its size: 240 by 44
  // spans -120 to 120 and -22 to 22, the same as the plate. Button::listen looks the child up as
  // bt.
  return place("bt", "hitArea", At(0, 0), Frames(1, 0), w, h);
}

void addParts(rt::ClassLibrary& lib) {
  lib.add(makeClass("hitArea", 1, art(lib, {hitBox(-0.5, -0.5, 1, 1)}))).make =
      rt::behaviour<HitArea>();
  rt::ClassDef casee = makeClass("buttonCase", 2,
                                 art(lib, {onFrames(rect(-4, -4, 8, 8, kNone), 1, 1),
                                           onFrames(rect(-4, -4, 8, 8, kGold), 2, 2)}));
  // Without the stop a clip of several frames would play on through its looks before a frame is
  // picked for it.
  casee.cues = stopOnFirstFrame();
  lib.add(std::move(casee));
  // Label styles: 1 for language 1, 2 for every other language.
  rt::ClassDef txx =
      makeClass("buttonLabel", 2,
                art(lib, {onFrames(textField(lib, -94, -13, 188, 26, "txx_1", 16, kBone), 1, 1),
                          onFrames(textField(lib, -94, -14, 188, 28, "txx_2", 18, kBone), 2, 2)}));
  // The field is txx_1 on frame 1 and txx_2 on frame 2, and showLabel writes to the name that goes
  // with the frame it picked, so both have to change together.
  txx.cues = stopOnFirstFrame();
  lib.add(std::move(txx));
  // An icon button's chosen setting: a gold ring round its plate, lit within.
  lib.add(makeClass(
      "chosenRing", 1,
      art(lib, {ellipse(-27, -27, 54, 54, kBlood), ellipse(-33, -33, 66, 66, kNone, kGold, 3),
                polygon(lib, {{-6, -40}, {6, -40}, {0, -33}}, kGold)})));
  lib.add(makeClass("checkDot", 1,
                    art(lib, {polygon(lib, {{-9, 0}, {-3, 8}, {10, -9}, {-3, 3}}, kGold)})));
  rt::ClassDef chapterArt =
      makeClass("chapterArt", kChapterPictures, art(lib, chapterPictures(lib, 180, 90)));
  chapterArt.cues = stopOnFirstFrame();
  lib.add(std::move(chapterArt));
  lib.add(
      makeClass("killCount", 1, art(lib, {textField(lib, -40, -10, 80, 20, "txx", 14, kGold)})));
}

void addFamily(rt::ClassLibrary& lib) {
  // Button finds its parts by the child names casee, iconn, checkDot, txx and bt and silently
  // passes over one that is absent, so renaming a child here means renaming it in ui/button.cpp
  // too.
  lib.add(makeClass("ButtonMc_1_170", 4, art(lib, plates(false, 240, 44)),
                    {place("casee", "buttonCase", At(-112, -14)),
                     place("iconn", "iconHolder", At(-92, 0)),
                     place("txx", "buttonLabel", At(20, 0)), hit(240, 44)}))
      .make = rt::behaviour<Button>(ButtonKind::LabelIcon);
  // The ring starts hidden because an icon button's `checked` starts unset, and it stands before
  // the icon so that its filled disc lies underneath.
  lib.add(makeClass("ButtonMc_2_99", 4, art(lib, plates(true, 54, 54)),
                    {place("casee", "buttonCase", At(-20, -20)),
                     hidden(place("checkDot", "chosenRing", At(0, 0))),
                     place("iconn", "iconHolder", At(0, 0)), hit(54, 54)}))
      .make = rt::behaviour<Button>(ButtonKind::Icon);
  std::vector<rt::Shape> check = plates(false, 240, 40);
  // The box runs from -112 to -88 and from -12 to 12, so its centre is (-100, 0), where checkDot
  // is placed; move one and the other has to follow.
  check.push_back(rect(-112, -12, 24, 24, kNight, kBone, 2));
  lib.add(makeClass("ButtonMc_4_1302", 4, art(lib, std::move(check)),
                    {place("casee", "buttonCase", At(-114, -14)),
                     place("checkDot", "checkDot", At(-100, 0)),
                     place("txx", "buttonLabel", At(20, 0)), hit(240, 40)}))
      .make = rt::behaviour<Button>(ButtonKind::CheckBox);
  // There is no iconHolder here, and Button refuses the iconn field for this kind. Button leaves
  // boxx and eyes alone too, so what they show has to be set from outside it.
  lib.add(makeClass(
              "Symbol17_1364", 4, art(lib, plates(false, 220, 170)),
              {place("casee", "buttonCase", At(-100, -75)), place("boxx", "chapterArt", At(0, -10)),
               place("eyes", "killCount", At(70, -70)), place("txx", "buttonLabel", At(0, 62)),
               hit(220, 170)}))
      .make = rt::behaviour<Button>(ButtonKind::ChapterCard);
}

// Icon art: a few shapes each, drawn within 36 x 36 around the origin.
std::vector<rt::Shape> iconShapes(rt::ClassLibrary& lib, int n) {
  const rt::Colour c = kBone;
  auto tag = [&](std::string_view t) { return label(lib, -18, -10, 36, 20, t, 12, c); };
  switch (n) {
    case 1:  // options: a cog
      return {ellipse(-14, -14, 28, 28, kNone, c, 4), ellipse(-5, -5, 10, 10, c)};
    case 3:  // music on
    case 4:  // music off
    {
      std::vector<rt::Shape> s{ellipse(-12, 4, 10, 8, c), rect(-4, -14, 3, 22, c),
                               polygon(lib, {{-1, -14}, {12, -10}, {12, -6}, {-1, -10}}, c)};
      if (n == 4) s.push_back(line(lib, {{-15, -15}, {15, 15}}, kBlood, 4));
      return s;
    }
    case 5:  // sound effects on
    case 6:  // sound effects off
    {
      std::vector<rt::Shape> s{
          polygon(lib, {{-14, -5}, {-6, -5}, {4, -14}, {4, 14}, {-6, 5}, {-14, 5}}, c),
          line(lib, {{9, -8}, {13, 0}, {9, 8}}, c, 2)};
      if (n == 6) s.push_back(line(lib, {{-15, -15}, {15, 15}}, kBlood, 4));
      return s;
    }
    case 7:  // back
      return {polygon(lib, {{-14, 0}, {0, -13}, {0, -5}, {14, -5}, {14, 5}, {0, 5}, {0, 13}}, c)};
    case 8:  // play
      return {polygon(lib, {{-9, -14}, {14, 0}, {-9, 14}}, c)};
    case 9:  // credits, catalogue: an "i" in a ring
      return {ellipse(-14, -14, 28, 28, kNone, c, 2), ellipse(-2, -9, 4, 4, c),
              rect(-2, -3, 4, 12, c)};
    case 20:  // close, quit, skip, cancel
      return {line(lib, {{-11, -11}, {11, 11}}, c, 4), line(lib, {{-11, 11}, {11, -11}}, c, 4)};
    case 21:  // confirm, start, clear
      return {line(lib, {{-12, 0}, {-3, 10}, {13, -10}}, c, 4)};
    case 23:  // pause
      return {rect(-10, -12, 7, 24, c), rect(3, -12, 7, 24, c)};
    case 24:  // quality low, medium, high: one, two or three bars lit
    case 25:
    case 26: {
      std::vector<rt::Shape> s;
      // Every bar ends at y 14: the tops are 4, -4 and -12 and the heights 10, 18 and 26. For n =
      // 25 bars 0 and 1 pass the test and are lit, and bar 2 stays dim.
      for (int bar = 0; bar < 3; ++bar)
        s.push_back(rect(-14 + bar * 10, 4 - bar * 8, 8, 10 + bar * 8,
                         bar <= n - 24 ? c : rt::Colour{120, 60, 60}));
      return s;
    }
    case 31:  // walkthrough
      // A question mark is neither a letter nor a digit, so it does not count as a word and may be
      // drawn without tracing, unlike the number below.
      return {ellipse(-14, -14, 28, 28, kNone, c, 2), label(lib, -14, -9, 28, 18, "?", 16, c)};
    default:  // a number no owner uses: a blank disc
      // The number's string is a temporary, so keepText stores it for the shape; it is marked as
      // traced because the interface draws no word of its own.
      return {ellipse(-12, -12, 24, 24, kSmoke), traced(tag(lib.keepText(std::to_string(n))))};
  }
}

void addIcons(rt::ClassLibrary& lib) {
  rt::ClassDef holder = makeClass("iconHolder", 41);  // frame 10 + icon number; no art of its own
  holder.cues = stopOnFirstFrame();
  holder.make = rt::behaviour<IconHolder>();
  lib.add(std::move(holder));
  // Covers 1 to 31 without gaps, since showIcon makes a clip by name for any of them; 0 has no
  // class because it leaves the holder empty.
  for (int n = 1; n <= 31; ++n)
    lib.add(makeClass("iconn_" + std::to_string(n), 1, art(lib, iconShapes(lib, n))));
}

}  // namespace

void addButtons(rt::ClassLibrary& lib) {
  addParts(lib);
  addFamily(lib);
  addIcons(lib);
}

}  // namespace qm::ui
