/*
 * Runs a timeline's cue sheet through the stage and checks the order of its rows, their effect on
 * child clips and root fields, and the traces left for a missing child and an unknown op. A
 * game-defined op and a hook write to a test-owned string list through a file-level pointer, which
 * the fixture sets when it is built and clears when it is destroyed. A test that runs either of
 * them therefore has to use that fixture. The plain record test only builds and copies cues, so it
 * needs no stage.
 */
#include "runtime/cue.h"

#include "tests/runtime/fixture.h"

namespace qm::rt::test {
namespace {

constexpr std::uint16_t kSay = kFirstGameOp;
std::vector<std::string>* gSaid = nullptr;  // test-local sink for the game op below

struct SayArgs {
  std::string_view word;
  int n = 0;
};

// Reads the record back out of the cue and logs clip name, colon, word and number: {"a", 1} run on
// the clip "scene" becomes "scene:a1".
void say(Clip& self, const Cue& c) {
  const SayArgs a = c.as<SayArgs>();
  gSaid->push_back(self.name() + ":" + std::string(a.word) + std::to_string(a.n));
}
Cue sayCue(std::string_view w, int n) {
  return Cue::of(kSay, SayArgs{.word = w, .n = n});
}
void hookFn(Clip& self) {
  gSaid->push_back("hook@" + std::to_string(self.currentFrame()));
}

const std::vector<CueRow> kSheet = {
    {2, {sayCue("a", 1), sayCue("b", 2)}},
    {3, {cue::hook("irregular", &hookFn), cue::childGotoStop("kid", "part_2")}},
    {4, {cue::stopChild("kid"), cue::hideChild("kid"), cue::setRoot("value", 7)}},
    {5, {cue::playChild("missing.kid"), sayCue("after", 5), cue::stop()}},
};

class Cues : public RuntimeTest {
 protected:
  Cues() { gSaid = &said; }
  ~Cues() override { gSaid = nullptr; }
  std::vector<std::string> said;
};

TEST_F(Cues, RowsRunInOrderThroughOneInterpreter) {
  stage->setCueOp(kSay, &say);
  ClassDef& kid = addClass("Kid", 20);
  kid.labels = {{"part_2", 12}};
  ClassDef& scene = addClass("Scene", 10, {}, {{"kid", "Kid", 1, 10, {Keyframe{}}, true}});
  scene.cues = kSheet;
  addClass("Root", 1, {}, {{"scene", "Scene", 1, 1, {Keyframe{}}, true}});
  Clip& root = makeRoot("Root");
  // The scene starts on frame 1, so four ticks bring it to frame 5, where the last row stops it;
  // the other two ticks show that it stays there.
  for (int i = 0; i < 6; ++i) stage->tick();
  Clip* s = root.child("scene");
  EXPECT_EQ(said, (std::vector<std::string>{"scene:a1", "scene:b2", "hook@3", "scene:after5"}));
  EXPECT_EQ(s->currentFrame(), 5);
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(s->child("kid")->currentFrame(), 12);
  EXPECT_FALSE(s->child("kid")->visible());
  EXPECT_EQ(root.num("value"), 7);
  // A cue that names a missing child is skipped with a trace; the row goes on.
  EXPECT_TRUE(ports.trace.contains("no child \"missing.kid\""));
  EXPECT_TRUE(ports.trace.contains("cue Scene f2"));
}

// A cue holds its arguments by value: the record read back is the one the builder stored, and
// another op's record is told apart.
TEST(CueRecords, HoldTheirArgumentsAndTheirKind) {
  const std::string word = "label";
  // Characters 1 to 3 of "label" are "abe", with more text and no terminator after them, so the
  // length has to survive the copy as well as the pointer.
  const Cue c = sayCue(std::string_view(word).substr(1, 3), -7);
  const Cue copy = c;
  EXPECT_EQ(copy.op, kSay);
  EXPECT_TRUE(copy.holds<SayArgs>());
  EXPECT_FALSE(copy.holds<GotoArgs>());
  EXPECT_EQ(copy.as<SayArgs>().word, "abe");
  EXPECT_EQ(copy.as<SayArgs>().n, -7);
  const Cue go = cue::childGotoStop("a.b", 12);
  ASSERT_TRUE(go.holds<ChildGotoArgs>());
  EXPECT_EQ(go.as<ChildGotoArgs>().child, "a.b");
  EXPECT_TRUE(go.as<ChildGotoArgs>().to.label.empty());
  EXPECT_EQ(go.as<ChildGotoArgs>().to.frame, 12);
  EXPECT_FALSE(cue::stop().holds<GotoArgs>());
  EXPECT_DEBUG_DEATH((void)copy.as<GotoArgs>(), "another op");  // checked in debug builds
}

TEST_F(Cues, UnknownOpIsTracedAndChildPathsResolve) {
  ClassDef& scene = addClass("Scene", 3);
  // Nothing in this test registers op 200, so the row for frame 2 takes the unknown-op path.
  static const std::vector<CueRow> sheet = {{2, {Cue{.op = 200}}}};
  scene.cues = sheet;
  addClass("Root", 1, {}, {{"scene", "Scene", 1, 1, {Keyframe{}}, true}});
  Clip& root = makeRoot("Root");
  stage->tick();
  EXPECT_TRUE(ports.trace.contains("unknown op 200"));
  EXPECT_EQ(childPath(root, "scene"), root.child("scene"));
  EXPECT_EQ(childPath(root, "scene.nothing"), nullptr);
}

}  // namespace
}  // namespace qm::rt::test
