#include "runtime/cue.h"

#include "tests/runtime/fixture.h"

namespace qm::rt::test {
namespace {

constexpr std::uint16_t kSay = kFirstGameOp;
std::vector<std::string>* gSaid = nullptr;  // test-local sink for the game op below

void say(Clip& self, const Cue& c) {
  gSaid->push_back(self.name() + ":" + std::string(c.s) + std::to_string(int(c.a)));
}
Cue sayCue(std::string_view w, int n) {
  return {.op = kSay, .a = double(n), .s = w};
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

TEST_F(Cues, UnknownOpIsTracedAndChildPathsResolve) {
  ClassDef& scene = addClass("Scene", 3);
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
