// The three holders and the art and children of every screen and panel.
#include <string>

#include "content/art_kit.h"
#include "content/cue_vocabulary.h"
#include "runtime/behaviour.h"
#include "ui/chapter_art.h"
#include "ui/holders.h"
#include "ui/screens/screens.h"
#include "ui/ui_classes.h"

namespace qm::ui {

namespace {

using namespace kit;
using namespace kit::palette;

// Registers the class data of the menus, chapter screens and panels: what each one draws, which
// children it places and which behaviour drives it. addScreens() runs the groups in turn, and
// everything lands in the one class library under a string name. Placements refer to classes by
// those names, and the behaviours find their children by the instance names given here, so a
// rename has to be made on both sides. Coordinates are in an 800 x 450 design area.
constexpr const char* kB1 = "ButtonMc_1_170";   // label and icon
constexpr const char* kB2 = "ButtonMc_2_99";    // icon only
constexpr const char* kB4 = "ButtonMc_4_1302";  // check box
// The back button of the screens that also open in gameplay sits below the branding button,
// which lies over the top-left corner there.
constexpr double kPanelBackY = 80;

// A full-screen background, with the name of its screen in a corner when the game traces. Tall
// backgrounds are 800 x 600 (laid 75 above the design area), flat ones 800 x 450. A background
// that its screen does not fit to the device is drawn `overscan` units past each edge.
void addBackground(rt::ClassLibrary& lib, const std::string& name, rt::Colour fill,
                   std::string_view caption, bool tall = true, double overscan = 0) {
  // Adding `top` cancels the -75 at which tall backgrounds are placed. The strip of a tall one is
  // drawn at 75 + 440 = 515 and lands at 440 on the screen, the same height as on a flat one
  // placed at 0, so it always ends at the 450 edge.
  const double h = tall ? 600 : 450, top = tall ? 75 : 0, o = overscan;
  lib.add(makeClass(name, 1,
                    art(lib, {rect(-o, -o, 800 + 2 * o, h + 2 * o, fill),
                              rect(-o, top + 440, 800 + 2 * o, 10, kBloodDark),
                              traced(label(lib, 560, top + 418, 230, 20, caption, 13, kAsh,
                                           rt::Align::Right))})));
}
// Past the widest and the tallest visible area of a phone.
constexpr double kUnfitted = 2000;

void addTextBoxes(rt::ClassLibrary& lib) {
  // The two sizes are for language 1 and for the other languages. The width and height are before
  // scaling: a titleBox placed at 0.6 takes up 360 x 26.4.
  addTextBox(lib, "titleBox", 600, 44, 30, 32);
  addTextBox(lib, "textBox", 560, 90, 18, 20);
  addTextBox(lib, "creditsText", 440, 170, 18, 20);  // one credit a line
  lib.add(makeClass("plainText", 1,
                    art(lib, {textField(lib, 0, -10, 200, 20, "txx", 12, kAsh, rt::Align::Left)})));
}

void addHolders(rt::ClassLibrary& lib) {
  // one frame per screen number
  lib.add(makeClass("Menuu_14", 8)).make = rt::behaviour<MainMenuHolder>();
  // All three holders get eight frames, although the chapter screens placed here go up to 6 and
  // the panels to 7. A screen with a higher number needs the count raised too.
  lib.add(makeClass("SubMenuu_15", 8)).make = rt::behaviour<ChapterHolder>();
  lib.add(makeClass("Panell_110", 8)).make = rt::behaviour<PanelHolder>();
}

void addMainMenu(rt::ClassLibrary& lib) {
  addBackground(lib, "menuu_2_bg", kNight, "MAIN MENU");
  // Drawn around its own origin, so placing it at x 400 centres it: the plate then runs from 170
  // to 630. The polygon starts at 30 and reaches down to 72, past the plate's lower edge at 48, so
  // its points hang below the plate.
  lib.add(makeClass(
      "menuLogo", 1,
      art(lib, {rect(-230, -48, 460, 96, kBloodDark, kBlood, 3),
                label(lib, -230, -34, 460, 60, "QUILLMOOR", 52, kBone),
                polygon(lib, {{150, 30}, {160, 60}, {166, 34}, {172, 72}, {178, 30}}, kBlood)})));
  // Supplies menuChars, which the main menu below places as `chars`.
  addMenuFigures(lib);
  lib.add(makeClass(
              "menuu_2", 2, {},
              {place("bg", "menuu_2_bg", At(0, -75)), place("chars", "menuChars", At(630, 280)),
               place("logo", "menuLogo", At(400, 110)), place("mc_1", kB1, At(220, 245)),
               place("mc_2", kB1, At(220, 300)), place("mc_3", kB1, At(220, 355)),
               place("mc_6", kB1, At(220, 410)), place("mc_4", kB2, At(700, 40)),
               place("mc_5", kB2, At(760, 40)), place("txx_1", "plainText", At(8, 438))}))
      .make = mainMenuScreen();
}

void addOptions(rt::ClassLibrary& lib) {
  addBackground(lib, "menuu_3_bg", kCellar, "OPTIONS");
  // Two columns around x 210 and x 590. Their titles are scaled to 0.6 because the 600-wide box
  // would overlap at full size; at 360 wide they run from 30 to 390 and from 410 to 770. The mc_
  // names are the ones the options behaviour polls, with mc_3 to mc_5 standing for quality 1 to 3
  // from left to right.
  lib.add(makeClass(
              "menuu_3", 2, {},
              {place("bg", "menuu_3_bg", At(0, -75)), place("title_1", "titleBox", At(400, 45)),
               place("title_2", "titleBox", At(210, 120), Frames(1, 0), 0.6, 0.6),
               place("mc_1", kB2, At(175, 175)), place("mc_2", kB2, At(245, 175)),
               place("title_3", "titleBox", At(590, 120), Frames(1, 0), 0.6, 0.6),
               place("mc_3", kB2, At(520, 175)), place("mc_4", kB2, At(590, 175)),
               place("mc_5", kB2, At(660, 175)),
               place("title_4", "titleBox", At(590, 260), Frames(1, 0), 0.6, 0.6),
               place("mc_7", kB4, At(590, 315)), place("mc_6", kB1, At(210, 315)),
               place("mc_0", kB2, At(40, kPanelBackY))}))
      .make = optionsScreen();
}

void addSmallMenus(rt::ClassLibrary& lib) {
  addBackground(lib, "menuu_5_bg", kNight, "CREDITS");
  // Narrow enough to float clear of the cross-promotion button at the top right.
  lib.add(makeClass(
      "creditsBox", 1,
      art(lib, {rect(-240, -135, 480, 270, kCellar, kAsh, 1), rect(-200, -76, 400, 2, kBloodDark)}),
      {place("title_1", "titleBox", At(0, -102)), place("title_2", "creditsText", At(0, 30))}));
  lib.add(makeClass("menuu_5", 2, {},
                    {place("bg", "menuu_5_bg", At(0, -75)),
                     place("boxx", "creditsBox", At(400, 230)), place("mc_0", kB2, At(40, 40))}))
      .make = creditsScreen();
  lib.add(makeClass("menuu_6", 2, {}, {place("mc_0", kB2, At(40, 40))})).make =
      playPassThroughScreen();
  // A flat background, so it is placed at y 0 below. With the -75 of the tall ones it would leave
  // the bottom of the screen uncovered.
  addBackground(lib, "menuu_8_bg", kCellar, "CLEAR SAVED GAME", false);
  lib.add(
         makeClass("menuu_8", 2, {},
                   {place("bg", "menuu_8_bg", At(0, 0)), place("title_1", "titleBox", At(400, 120)),
                    place("title_2", "textBox", At(400, 190)), place("mc_1", kB1, At(270, 300)),
                    place("mc_2", kB1, At(530, 300)), place("mc_0", kB2, At(40, kPanelBackY))}))
      .make = clearSaveScreen();
}

void addChapterScreens(rt::ClassLibrary& lib) {
  // The single child sits at 400, 225, the middle of the design area.
  lib.add(makeClass("submenuu_2", 2, {}, {place("mc_1", "Symbol17_1364", At(400, 225))})).make =
      chapterSelectScreen();
  addBackground(lib, "submenuu_6_bg", kCellar, "CHAPTER START");
  lib.add(makeClass(
              "submenuu_6", 2, {},
              {place("bg", "submenuu_6_bg", At(0, -75)), place("title_1", "titleBox", At(400, 90)),
               place("title_2", "titleBox", At(400, 145), Frames(1, 0), 0.7, 0.7),
               place("mc_1", kB1, At(400, 255)), place("mc_2", kB1, At(400, 315)),
               place("mc_0", kB2, At(40, 40))}))
      .make = chapterStartScreen();
  // The fill runs from -2000 to 2800 across, and once placed at -75 from -2075 to 2525 down, so it
  // covers the device without being fitted to it.
  addBackground(lib, "submenuu_5_bg", kNight, "CHAPTER COMPLETE", true, kUnfitted);
  // The floating box: the chapter's picture (its frame) at its origin, which the sting
  // stamps done, and the two lines under it.
  std::vector<rt::Shape> box = chapterPictures(lib, 200, 110);
  // Inserted at the front so that the plate is painted first; appended, it would cover the chapter
  // pictures.
  box.insert(box.begin(), rect(-250, -75, 500, 250, kBloodDark, kGold, 2));
  rt::ClassDef inner =
      makeClass("chapterDoneArt", kChapterPictures, art(lib, std::move(box)),
                {place("sting", "Symbol441_12", At(0, 0)), place("title_1", "titleBox", At(0, 95)),
                 place("title_2", "titleBox", At(0, 145), Frames(1, 0), 0.7, 0.7)});
  // Without the stop the clip would run through the pictures of all the chapters. The cues have to
  // be set before the next line moves `inner` away.
  inner.cues = stopOnFirstFrame();
  lib.add(std::move(inner));
  // The art sits one level down, so from the screen its titles and sting are reached through
  // boxxChap and then boxx.
  lib.add(makeClass("chapterDoneBox", 1, {}, {place("boxx", "chapterDoneArt", At(0, 0))}));
  lib.add(makeClass("submenuu_5", 2, {},
                    {place("bg", "submenuu_5_bg", At(0, -75)),
                     place("boxxChap", "chapterDoneBox", At(400, 130)),
                     place("mc_1", kB2, At(400, 385))}))
      .make = chapterCompleteScreen();
}

// The kill banner's box: hidden on frame 1, comes in from frame 2; from frame 30 its frame
// lights up, which a new kill plays again with its greeting line. Its words come in with it,
// read from the first frame the box shows.
rt::ClassDef bannerBox(rt::ClassLibrary& lib) {
  std::vector<rt::Shape> shapes{rect(-260, -50, 520, 100, kBloodDark, kBlood, 3)};
  // Visible on frames 30 to 71 only, and 8 to 10 units larger than the plate on each side, so it
  // reads as an outline around it.
  shapes.push_back(onFrames(rect(-270, -58, 540, 116, kNone, kGold, 3), 30, 71));
  rt::ClassDef d = makeClass("Symbol104_1339", 71, art(lib, std::move(shapes)),
                             {place("boxx", "bannerText", At(0, 0), Frames(1, 71))});
  // back() is the boxx placement, the only one in this class. The words start 40 units higher at
  // 0.6 size on frame 2 and are at rest by frame 12, where the scale is left at its default.
  d.placements.back().keys = {{.frame = 2, .y = -40, .scaleX = 0.6, .scaleY = 0.6},
                              {.frame = 12, .y = 0}};
  // The clip waits hidden on frame 1 until something sends it to frame 2, then plays on to 71 and
  // holds there. The sound is on frame 65, so a replay from frame 30 passes it again. The table is
  // static and so outlives the definition returned here.
  static const std::vector<rt::CueRow> cues{{1, {cues::hideSelf(), rt::cue::stop()}},
                                            {2, {cues::showSelf(), rt::cue::play()}},
                                            {65, {cues::uiSound(14, 4)}},
                                            {71, {rt::cue::stop()}}};
  d.cues = cues;
  return d;
}

void addPanels(rt::ClassLibrary& lib) {
  // At 690, 32 the plate runs from 580 to 800, flush with the right edge, and lies under the
  // counter and both buttons.
  lib.add(makeClass("hudPlate", 1, art(lib, {rect(-110, -24, 220, 48, kShade, kBloodDark, 2)})));
  // The bone and night shapes form a small skull to the left of the text. The field must keep the
  // name "txx", through which the heads-up panel writes its kill count.
  lib.add(makeClass("hudCounter", 1,
                    art(lib, {ellipse(-44, -10, 18, 16, kBone), rect(-40, 2, 10, 7, kBone),
                              ellipse(-41, -6, 5, 5, kNight), ellipse(-35, -6, 5, 5, kNight),
                              textField(lib, -22, -11, 70, 22, "txx", 18, kBone)})));
  lib.add(makeClass(
              "panell_1", 2, {},
              {place("bt_1", "hudPlate", At(690, 32)), place("eyes", "hudCounter", At(692, 32)),
               place("mc_1", kB2, At(620, 32)), place("mc_2", kB2, At(765, 32))}))
      .make = headsUpScreen();
  // The fourth number is the opacity: 210 of 255 lets the halted game show faintly through.
  addBackground(lib, "panell_2_bg", {10, 6, 8, 210}, "PAUSED");
  lib.add(makeClass("panell_2", 2, {},
                    {place("bg", "panell_2_bg", At(0, -75)),
                     place("title_1", "titleBox", At(400, 110)), place("mc_1", kB1, At(400, 200)),
                     place("mc_2", kB1, At(400, 260)), place("mc_3", kB1, At(400, 320))}))
      .make = pauseScreen();
  // Both lines sit in one class so that the banner's box can move and scale them together as a
  // single child.
  rt::ClassDef bannerText =
      makeClass("bannerText", 1, {},
                {place("txxBoxx_1", "titleBox", At(0, -12)),
                 place("txxBoxx_2", "titleBox", At(0, 30), Frames(1, 0), 0.6, 0.6)});
  lib.add(std::move(bannerText));
  lib.add(bannerBox(lib));
  lib.add(
         makeClass("panell_5", 2, {},
                   {place("boxx", "Symbol104_1339", At(400, 120)), place("mc_1", kB2, At(400, 330)),
                    // Skip stays small in the corner, clear of the kill behind it.
                    place("mc_2", kB1, At(700, 418), Frames::all(), 0.75, 0.75)}))
      .make = killBannerScreen();
  addBackground(lib, "panell_6_bg", {40, 4, 6, 230}, "FAILED");
  lib.add(makeClass("panell_6", 2, {},
                    {place("bg", "panell_6_bg", At(0, -75)),
                     place("skull", "Symbol332_1336", At(400, 65)),
                     place("title_1", "titleBox", At(400, 130)),
                     place("thud", "Symbol368_1368", At(400, 180)),
                     place("mc_1", kB1, At(400, 250)), place("mc_2", kB1, At(400, 310))}))
      .make = failureScreen();
  lib.add(makeClass("rewindShade", 1, art(lib, {rect(0, 0, 800, 450, {0, 0, 0, 120})})));
  // Bands 40 high along the top and bottom edges, with two arrows pointing left. The bars are a
  // class apart from the shade, and the overlay fits each to the device on its own.
  lib.add(makeClass(
      "rewindBars", 1,
      art(lib, {rect(0, 0, 800, 40, kNight), rect(0, 410, 800, 40, kNight),
                polygon(lib, {{30, 80}, {10, 100}, {30, 120}}, kBone),
                polygon(lib, {{55, 80}, {35, 100}, {55, 120}}, kBone),
                traced(label(lib, 70, 86, 200, 28, "REWIND", 22, kBone, rt::Align::Left))})));
  lib.add(makeClass("panell_7", 2, {},
                    {place("cover", "cover", At(0, 0)), place("bg_1", "rewindShade", At(0, 0)),
                     place("bg_2", "rewindBars", At(0, 0))}))
      .make = rewindOverlayScreen();
}

}  // namespace

void addTextBox(rt::ClassLibrary& lib, const char* name, double w, double h, float size,
                float otherSize) {
  // Both fields start at minus half the size, which centres them on the origin: titleBox, 600 x
  // 44, starts at -300, -22. Each exists on one frame only, so the frame decides which text is
  // seen.
  rt::ClassDef d = makeClass(
      name, 2,
      art(lib, {onFrames(textField(lib, -w / 2, -h / 2, w, h, "txx_1", size, kBone), 1, 1),
                onFrames(textField(lib, -w / 2, -h / 2, w, h, "txx_2", otherSize, kBone), 2, 2)}));
  // Without the stop the clip would play on to frame 2 and swap the first field for the second.
  d.cues = stopOnFirstFrame();
  lib.add(std::move(d));
}

void addScreens(rt::ClassLibrary& lib) {
  addTextBoxes(lib);
  addHolders(lib);
  addMainMenu(lib);
  addOptions(lib);
  addSmallMenus(lib);
  addChapterScreens(lib);
  addPanels(lib);
}

}  // namespace qm::ui
