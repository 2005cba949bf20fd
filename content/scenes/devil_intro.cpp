// The devil's appearance that opens the story cutscene: the devil clip with its controller,
// the talking heads, a one-shot head and the puff.
#include <vector>

#include "content/actors/sketch.h"
#include "content/scenes/groups.h"
#include "content/cue_vocabulary.h"
#include "scenes/hooks.h"

namespace qm::scenes::content {

namespace c = sketch::colour;
using namespace qm::cues;
using sketch::box;
using sketch::oval;
using sketch::text;

namespace {

// The drawing loop in addDevilIntro covers this length in blocks of ten frames, so it should stay
// a multiple of ten.
constexpr int kDevilFrames = 460;
constexpr int kDevilPart2 = 328;  // where the controller holds it from its 327 to its 399
constexpr int kHeadFrames = 3;

// It plays the cutscene on at 449.
std::span<const rt::CueRow> devilSheet() {
  // These cues all lie after part_2, so they wait until the controller lets the devil go on from
  // there. The cutscene resumes at 449, while this clip still has eleven frames to run.
  static const std::vector<rt::CueRow> sheet{
      {331, {sound(752)}}, {355, {sound(762), sound(762)}}, {362, {childGotoPlay("cloud", 2)}},
      {372, {music(25)}},  {449, {playParent()}},
  };
  return sheet;
}

// Its three plays of the talking heads start their three speech segments.
std::span<const rt::CueRow> controllerSheet() {
  // The controller is a child of the devil clip and keeps running while its parent is stopped: at
  // 327 it parks the devil on part_2, and 72 frames later, at 399, it releases it and stops
  // itself. The path cnt_1.guys goes through the holder placed beside it.
  static const std::vector<rt::CueRow> sheet{
      {150, {playSibling("cnt_1.guys")}}, {233, {playSibling("cnt_1.guys")}},
      {313, {playSibling("cnt_1.guys")}}, {327, {parentToAndStop("part_2")}},
      {399, {playParent(), hold()}},
  };
  return sheet;
}

// The holds at 1, 25, 76 and 90 cut the clip into three segments, and each play from the
// controller runs one of them. Started at 150, the first takes 24 frames and is over by about 174,
// well before the play at 233; the second takes 51 and ends near 284, before 313. A play that came
// before the hold was reached would be lost, and the heads would fall one segment behind. In
// between, the cues switch the head between its faces.
std::span<const rt::CueRow> guysSheet() {
  static const std::vector<rt::CueRow> sheet{
      {1, {hold()}},
      {4, {sound(750), sound(756)}},
      {7, {childGotoStop("head", 2)}},
      {19, {childGotoStop("head", 1)}},
      {25, {hold()}},
      {29, {sound(752), sound(758)}},
      {43, {childGotoStop("head", 1)}},
      {47, {childGotoStop("head", 2)}},
      {67, {childGotoStop("head", 1)}},
      {70, {sound(754), sound(760)}},
      {76, {hold()}},
      {80, {childGotoStop("head", 3)}},
      {90, {hold()}},
  };
  return sheet;
}

// With no hold on frame 1, this one starts by itself as soon as it is placed, changes face at 13
// and 25, and stays on its last frame.
std::span<const rt::CueRow> oneShotHeadSheet() {
  static const std::vector<rt::CueRow> sheet{
      {13, {childGotoStop("head", 2)}}, {25, {childGotoStop("head", 3)}}, {48, {hold()}}};
  return sheet;
}

// Rests on its empty last frame; played from frame 2 it shows one puff.
std::span<const rt::CueRow> puffSheet() {
  // Frame 1 sends the clip straight to 20, where nothing is drawn. The devil's cue at 362 enters
  // at frame 2 instead, which shows the clip and runs it through to the hold at 20.
  static const std::vector<rt::CueRow> sheet{
      {1, {hook("opaque", &hooks::opaque), rt::cue::gotoStop(20)}},
      {2, {showSelf(), rt::cue::play()}},
      {20, {hold()}},
  };
  return sheet;
}

// For a clip whose frames are alternatives picked from outside: without the hold it would run
// through them.
std::span<const rt::CueRow> holdOnFirst() {
  static const std::vector<rt::CueRow> sheet{{1, {hold()}}};
  return sheet;
}

void addHeads(rt::ClassLibrary& lib) {
  std::vector<rt::Shape> faces;
  // One face per frame, so childGotoStop on the head picks a face by its number. The mouth grows
  // downward from a fixed top edge: 2, 6 and 10 high on frames 1, 2 and 3.
  for (int f = 1; f <= kHeadFrames; ++f) {
    faces.push_back(sketch::onFrames(oval(-18, -20, 36, 40, c::kKillerSkin, c::kDark, 1.5f), f, f));
    faces.push_back(sketch::onFrames(box(-8, 6, 16, 2.0 + 4 * (f - 1), c::kDark), f, f));
  }
  rt::ClassDef head =
      sketch::clip("introDevl_head", kHeadFrames, sketch::keep(lib, std::move(faces)));
  head.cues = holdOnFirst();
  lib.add(std::move(head));
  // The clip's 90 frames end on the last hold of guysSheet. The child must keep the name head,
  // which the cues look up.
  rt::ClassDef guys = sketch::clip(
      "introDevlMc_29_1129", 90, sketch::keep(lib, {text(lib, -60, 30, 120, 12, "the guests", 10)}),
      {sketch::place("head", "introDevl_head", 1, 90, 0, 0)});
  guys.cues = guysSheet();
  lib.add(std::move(guys));
  // Uses the same head class as the guests, but as a separate child with a frame of its own.
  rt::ClassDef oneShot = sketch::clip("introDevlMc_31_1162", 48, {},
                                      {sketch::place("head", "introDevl_head", 1, 48, 0, 0)});
  oneShot.cues = oneShotHeadSheet();
  lib.add(std::move(oneShot));
}

void addPuffAndHolders(rt::ClassLibrary& lib) {
  std::vector<rt::Shape> puff;
  // The puff grows around the origin, from 24 by 20 on frame 2 to 228 by 190 on frame 19. Frames 1
  // and 20 stay empty, which is what lets the clip rest unseen on 20.
  for (int f = 2; f < 20; ++f)
    puff.push_back(
        sketch::onFrames(oval(-6.0 * f, -5.0 * f, 12.0 * f, 10.0 * f, {90, 80, 90, 160}), f, f));
  rt::ClassDef cloud = sketch::clip("introDevlMc_24_1147", 20, sketch::keep(lib, std::move(puff)));
  cloud.cues = puffSheet();
  lib.add(std::move(cloud));
  // The inner name guys is the second half of the path the controller plays; renaming either part
  // breaks the speech cues.
  lib.add(sketch::clip("introDevl_cnt_1", 1, {},
                       {sketch::place("guys", "introDevlMc_29_1129", 1, 1, 0, 0)}));
  lib.add(sketch::clip("introDevl_cnt_2", 1, {},
                       {sketch::place("", "introDevlMc_31_1162", 1, 1, 0, 0)}));
  lib.add(sketch::clip("introDevl_light", 1,
                       sketch::keep(lib, {oval(-80, -80, 160, 160, {200, 40, 30, 50})})));
  // Has no art: it is a timer whose 399 frames end on its last cue.
  rt::ClassDef controller = sketch::clip("introDevlMc_40_1154", 399);
  controller.cues = controllerSheet();
  lib.add(std::move(controller));
}

}  // namespace

void addDevilIntro(rt::ClassLibrary& lib) {
  addHeads(lib);
  addPuffAndHolders(lib);
  std::vector<rt::Shape> devil{text(lib, 200, 40, 400, 20, "the devil comes to Quillmoor", 16)};
  // Each pass covers ten frames, the last one 451 to 460. The box keeps its bottom at 380 while
  // its top climbs half a unit per frame counted, from 0.5 high at first to 225.5 at the end.
  // While parked on 328 he stays at the height of the block from 321, 160.5.
  for (int f = 1; f <= kDevilFrames; f += 10)  // he rises out of the floor
    devil.push_back(
        sketch::onFrames(box(360, 380 - f * 0.5, 80, f * 0.5, c::kKiller, c::kHorn, 2), f, f + 9));
  // The names cnt_1 and cloud are looked up by the cue sheets. The controller has no name because
  // it acts on its parent and siblings and nothing here addresses it.
  rt::ClassDef d =
      sketch::clip("introDevlMc_34_1126", kDevilFrames, sketch::keep(lib, std::move(devil)),
                   {sketch::place("lightBoxx1", "introDevl_light", 1, kDevilFrames, 200, 200),
                    sketch::place("lightBoxx2", "introDevl_light", 1, kDevilFrames, 600, 200),
                    sketch::place("cnt_2", "introDevl_cnt_2", 1, kDevilFrames, 620, 300),
                    sketch::place("cnt_1", "introDevl_cnt_1", 1, kDevilFrames, 180, 300),
                    sketch::place("cloud", "introDevlMc_24_1147", 1, kDevilFrames, 400, 300),
                    sketch::place("", "introDevlMc_40_1154", 1, kDevilFrames, 0, 0)});
  // The label that the controller's cue at 327 jumps to.
  d.labels = {{"part_2", kDevilPart2}};
  d.cues = devilSheet();
  lib.add(std::move(d));
}

}  // namespace qm::scenes::content
