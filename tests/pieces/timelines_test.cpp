// The timeline pieces: the hole's, the brick's and the pine head's segments, the hole's spike,
// the doll's shake, the face driver's spans, the case player, the props' timelines and the
// one-shots, one table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scenes/pieces/groups.h"
#include "tests/pieces/pieces_game.h"

namespace qm::test {
namespace {

// Plays a clip from a label (or frame) until it stops; the sounds it played and where it stopped.
struct Played {
  int stoppedAt = 0;
  std::vector<int> sounds;
};

Played playFrom(PiecesGame& g, rt::Clip& c, std::string_view label, int frame = 0) {
  const std::size_t before = g.sounds().size();
  if (!label.empty())
    c.gotoAndPlay(label);
  else
    c.gotoAndPlay(frame);
  for (int t = 0; t < 700 && c.isPlaying(); ++t) g.tick();
  Played r{c.currentFrame(), {}};
  const std::vector<int> heard = g.sounds();
  r.sounds.assign(heard.begin() + long(before), heard.end());
  return r;
}

// Each sound is one of the variants (n, n + 2, ...) of the sound expected in its place.
bool sameFamilies(const std::vector<int>& played, const std::vector<int>& expected) {
  if (played.size() != expected.size()) return false;
  for (std::size_t i = 0; i < played.size(); ++i)
    if (played[i] < expected[i] || played[i] > expected[i] + 6 || (played[i] - expected[i]) % 2)
      return false;
  return true;
}

TEST(Segments, EachLabelPlaysToItsStopWithItsSounds) {
  struct Case {
    const char* cls;
    const char* label;
    int stop;
    std::vector<int> sounds;  // the first of each variant family
  };
  const Case cases[] = {
      {"Symbol172_730", "part_1", 20, {220, 226, 424}},
      {"Symbol172_730", "part_11", 29, {22}},
      {"Symbol172_730", "part_13", 47, {26}},
      {"Symbol172_730", "part_16", 74, {22}},
      {"Symbol172_730", "part_21", 83, {}},
      {"Symbol172_730", "part_26", 128, {}},
      {"Symbol251_751", "part_2", 77, {}},
      {"Symbol251_751", "part_3", 105, {}},
      {"Symbol251_751", "part_4", 128, {216, 219}},
      {"basement_latchcopy_1009", "part_1", 21, {360}},
      {"basement_latchcopy_1009", "part_2", 53, {424}},
      {"basement_latchcopy_1009", "part_3", 80, {}},
      {"ob_iron_maiden_578", "part_3", 52, {142, 14, 58}},
      {"ob_toys_262", "part_3", 69, {18, 248}},
  };
  for (const Case& c : cases) {
    PiecesGame g;
    rt::Clip* clip = g.place(c.cls);
    g.tick();
    const Played r = playFrom(g, *clip, c.label);
    EXPECT_EQ(r.stoppedAt, c.stop) << c.cls << " " << c.label;
    EXPECT_TRUE(sameFamilies(r.sounds, c.sounds)) << c.cls << " " << c.label;
  }
}

TEST(Segments, TheHoleOpensHiddenAndThePineHeadIdlesInItsLoop) {
  PiecesGame g;
  rt::Clip* hole = g.place("Symbol172_730");
  EXPECT_FALSE(hole->visible());
  EXPECT_FALSE(hole->isPlaying());
  hole->gotoAndPlay("part_1");
  EXPECT_TRUE(hole->visible());
  rt::Clip* head = g.place("Symbol251_751");
  g.tick(200);
  EXPECT_GE(head->currentFrame(), 2);
  EXPECT_LE(head->currentFrame(), 67) << "loops in part_1 until sent on";
  EXPECT_GE(g.soundCount(234), 3);
}

// How far the hole's art reaches along its x axis on a frame: its spike.
double reach(const rt::ClassDef& hole, int frame) {
  rt::Rect r{};
  return rt::artBounds(hole.art, frame, r) ? r.x + r.w : 0;
}

TEST(Segments, TheSpikeWaitsInTheOpenHoleAndStaysInHimFromItsBlow) {
  PiecesGame g;
  const rt::ClassDef& hole = *g.library().find("Symbol172_730");
  const double open = reach(hole, 20);
  EXPECT_GT(open, reach(hole, 2)) << "the point shows as the hole opens";
  for (int blow = 0; blow < 6; ++blow) {
    const int held = 29 + 9 * blow;  // the segment's stop
    EXPECT_GT(reach(hole, held), open + 30) << "blow " << blow + 1;
  }
  for (int f = 75; f <= 128; ++f) EXPECT_GT(reach(hole, f), open + 20) << "frame " << f;
}

TEST(Props, TheBrickTheOvenTheDoorAndThePaintCanRunTheirFrames) {
  PiecesGame g;
  rt::Clip* oven = g.place("ob_oven_214");
  g.tick(10);
  EXPECT_EQ(oven->currentFrame(), 5);
  EXPECT_EQ(g.soundCount(86), 1);
  rt::Clip* door = oven->child("boxx");
  EXPECT_EQ(door->currentFrame(), 1);
  EXPECT_EQ(playFrom(g, *door, {}, 2).stoppedAt, 25);
  EXPECT_EQ(g.soundCount(360), 1);
  rt::Clip* brick = g.place("Symbol249_729");
  g.tick(3);
  EXPECT_EQ(brick->currentFrame(), 1);
  EXPECT_EQ(playFrom(g, *brick, {}, 2).stoppedAt, 55);
  EXPECT_EQ(g.rootNum("shake"), 7);
  EXPECT_EQ(g.soundCount(206) + g.soundCount(208), 2);
  rt::Clip* can = g.place("canPaintHited_845");
  g.tick(80);
  EXPECT_EQ(can->currentFrame(), 72);
  EXPECT_EQ(g.soundCount(172) + g.soundCount(42), 2);
}

TEST(Heart, FinishesTheBeatItIsInThenStopsOnFrame1) {
  PiecesGame g;
  rt::Clip* heart = g.place("Symbol142_985");
  g.tick(30);
  while (heart->currentFrame() != 10) g.tick();
  const int beats = g.soundCount(346);
  EXPECT_EQ(beats, 2) << "one sound a beat";
  g.setRoot("heartStopped", 2);
  g.tick(14);
  EXPECT_EQ(heart->currentFrame(), 24) << "the beat plays to its end";
  g.tick();
  EXPECT_EQ(heart->currentFrame(), 1);
  g.tick(50);
  EXPECT_EQ(heart->currentFrame(), 1);
  EXPECT_FALSE(heart->isPlaying());
  EXPECT_EQ(g.soundCount(346), beats) << "no beat after";
}

TEST(Dolls, TheChuckyClipRaisesTheShakeTo7OnlyWhenLower) {
  for (double shake : {3.0, 20.0}) {
    PiecesGame g;
    rt::Clip* doll = g.place("DollsMc_1copy_798");
    doll->gotoAndStop(434);
    g.setRoot("shake", shake);
    doll->play();
    g.tick();
    EXPECT_EQ(doll->currentFrame(), 435);
    EXPECT_EQ(g.rootNum("shake"), std::max(shake, 7.0));
  }
}

TEST(FaceDriver, AlternatesFaces9And10ForRandomSpans) {
  PiecesGame g(3);
  rt::Clip* driver = g.place("Symbol20_474");
  EXPECT_FALSE(driver->visible());
  std::vector<int> faces;
  for (int t = 0; t < 600; ++t) {
    g.tick();
    const int f = int(g.rootNum("faceKiller"));
    if (faces.empty() || faces.back() != f) faces.push_back(f);
    if (f == 9) {
      EXPECT_LT(driver->currentFrame(), 30);
    } else {
      EXPECT_GE(driver->currentFrame(), 30);
    }
  }
  EXPECT_GT(faces.size(), 10u);
}

TEST(CasePlayer, PlaysTheCaseThreeLevelsUp) {
  PiecesGame g;
  g.library().add({.name = "caseTest", .frames = 10, .cues = {}});
  rt::Clip* top = g.place("testHolder");
  rt::Clip* casee = g.add("caseTest", top, "casee");
  casee->stop();
  rt::Clip* mid = g.add("testHolder", g.add("testHolder", top));
  rt::Clip* player = g.add("Symbol328_278", mid);
  player->play();
  g.tick(6);
  EXPECT_EQ(player->currentFrame(), 7);
  EXPECT_TRUE(casee->isPlaying());

  // As the finale places it: in its holder, in the spot the scene places; the case the scene's.
  rt::Clip* scene = g.place("testHolder");
  rt::Clip* sceneCase = g.add("caseTest", scene, "casee");
  sceneCase->stop();
  g.add("spot_" + pieces::heldPiece("Symbol328_278"), scene);
  g.tick(8);
  EXPECT_TRUE(sceneCase->isPlaying());
}

// Each one-shot played from frame 2 (or left to play from its placement) ends where its row
// says, with its sounds; the hidden ones show only when played, except the two that never do.
TEST(OneShots, EachPlaysOnceToItsLastFrame) {
  struct Case {
    const char* cls;
    bool played;  // started by its holder from frame 2
    int end;      // where it stands at the end; 1 for the ones that end hidden on frame 1
    bool shown;   // visible once it ran
    std::vector<int> sounds;
  };
  const Case cases[] = {
      {"Symbol136_215", true, 25, true, {360}},
      {"Symbol139copy_968", false, 103, true, {334}},
      {"Symbol212_491", false, 5, true, {}},
      {"Symbol277_938", true, 20, true, {58, 144, 150}},
      {"Symbol278_576", true, 56, true, {}},
      {"Symbol278copy_926", true, 48, false, {}},
      {"Symbol287_571", false, 50, false, {}},
      {"Symbol305_639", true, 25, true, {}},
      {"Symbol308_643", false, 1, false, {}},
      {"Symbol320_641", true, 80, true, {}},
      {"Symbol337_1023", true, 43, true, {}},
      {"Symbol343_1028", true, 58, true, {}},
      {"Symbol345_1095", false, 90, true, {60}},
      {"Symbol348_1025", true, 125, true, {}},
      {"Symbol349_1086", true, 30, true, {}},
      {"Symbol350_1093", false, 60, true, {148, 14, 16, 16, 152}},
      {"Symbol357_1087", true, 1, false, {}},
      {"Symbol362copy_1007", false, 141, true, {464, 464, 464, 464, 464, 464, 464, 464, 464, 466}},
      {"Symbol99_460", false, 80, true, {152}},
  };
  for (const Case& c : cases) {
    PiecesGame g;
    rt::Clip* clip = g.place(c.cls);
    if (c.played) clip->gotoAndPlay(2);
    g.tick(600);
    EXPECT_EQ(clip->currentFrame(), c.end) << c.cls;
    EXPECT_FALSE(clip->isPlaying()) << c.cls;
    EXPECT_EQ(clip->visible(), c.shown) << c.cls;
    EXPECT_TRUE(sameFamilies(g.sounds(), c.sounds)) << c.cls;
  }
}

// The holders the scenes start the waiting pieces with: played and shown or faded in on the
// holder's frame 2; the late one counts down only once its starter's 45 frames are up, once.
TEST(OneShots, HoldersStartTheirPiecesAndTheLateOneOnlyAfterItsStarter) {
  PiecesGame g;
  rt::Clip* shown = g.place(pieces::heldPiece("Symbol278copy_926").c_str());
  rt::Clip* veil = g.place(pieces::heldPiece("Symbol348_1025").c_str());
  rt::Clip* late = g.place(pieces::heldPiece("Symbol362copy_1007").c_str());
  g.tick(3);
  for (rt::Clip* h : {shown, veil}) {
    EXPECT_GT(h->child("boxx")->currentFrame(), 1) << h->className();
    EXPECT_TRUE(h->child("boxx")->visible()) << h->className();
  }
  EXPECT_DOUBLE_EQ(veil->child("boxx")->alpha(), 0.7);
  EXPECT_EQ(late->child("boxx"), nullptr) << "not yet on";
  g.tick(45);
  ASSERT_NE(late->child("boxx"), nullptr);
  EXPECT_EQ(g.soundCount(464), 0);
  g.tick(400);
  EXPECT_EQ(late->child("boxx")->currentFrame(), 141);
  EXPECT_EQ(g.soundCount(466), 1) << "one count-down";
  EXPECT_EQ(g.soundCount(464), 9);
}

TEST(OneShots, ThePiecesThatLoopTickOnAndTheTransparentOneStaysClear) {
  PiecesGame g;
  rt::Clip* tick = g.place("Symbol362_998");
  g.tick(95);
  EXPECT_EQ(g.soundCount(464), 3) << "one tick a pass";
  EXPECT_TRUE(tick->isPlaying());
  rt::Clip* clear = g.place("Symbol348_1025");
  clear->gotoAndPlay(2);
  EXPECT_TRUE(clear->visible());
  EXPECT_EQ(clear->alpha(), 0);
  rt::Clip* twice = g.place("Symbol295_1180");
  for (int pass = 0; pass < 2; ++pass) {
    twice->gotoAndPlay(2);
    g.tick(80);
    EXPECT_FALSE(twice->visible()) << "ends hidden each time";
  }
  EXPECT_EQ(g.soundCount(386), 4);
}

}  // namespace
}  // namespace qm::test
