// The hidden developer tool: unlock and toggle by keys, reading and writing by a path.
#include "core/dev_tool.h"

#include <gtest/gtest.h>

#include "tests/core/game_fixture.h"

namespace qm::test {
namespace {

class DevToolTest : public GameTest {
 protected:
  core::DevTool& make(bool toLevel = false) {
    start();
    if (toLevel) storeProgress({10});
    runToMainMenu();
    call([&] { root().addTestTool(); });
    call([&] { root().addTestTool(); });  // a second call makes no second tool
    tick();
    if (toLevel) runToGameplay();
    return *dynamic_cast<core::DevTool*>(root().TestToolMc.get());
  }
  void type(std::string_view text) {
    for (char c : text) stage().keyDown({rt::Key::Text, static_cast<char32_t>(c)});
  }
  void click(const char* child) {
    rt::Clip* c = root().TestToolMc->child(child);
    ASSERT_NE(c, nullptr) << child;
    const rt::Rect b = c->boundsInParent();
    const rt::Vec2 p = root().TestToolMc->localToGlobal({b.x + b.w / 2, b.y + b.h / 2});
    stage().pointerDown(p);
    stage().pointerUp(p);
  }
  // Types a path, one name a box, and a value.
  void fill(std::initializer_list<const char*> names, const char* value) {
    int n = 1;
    for (const char* name : names) {
      click(("txx_" + std::to_string(n++)).c_str());
      type(name);
    }
    click("txx_var");
    type(value);
  }
};

TEST_F(DevToolTest, HiddenUntilTheSequenceIsTypedInTurnThenToggled) {
  core::DevTool& tool = make();
  int tools = 0;
  for (const rt::ClipRef& c : root().children()) tools += c->className() == "TestToolMc";
  EXPECT_EQ(tools, 1);
  EXPECT_FALSE(tool.visible());
  type("crpt");  // a letter of the sequence out of its turn starts again
  EXPECT_FALSE(tool.visible());
  type("cryxpt");  // a key outside the sequence changes nothing
  EXPECT_TRUE(tool.visible());
  type("`");
  EXPECT_FALSE(tool.visible());
  type("`");
  EXPECT_TRUE(tool.visible());
  type("`");
  type("crypt");
  EXPECT_TRUE(tool.visible()) << "the sequence shows a hidden tool again";
  tick();
  EXPECT_EQ(root().childAt(root().numChildren() - 1), &tool) << "on top of everything";
}

TEST_F(DevToolTest, ReadsAndWritesARootFieldAndTheProgressRecord) {
  core::DevTool& tool = make();
  type("crypt");
  fill({"shake"}, "12.5");
  tick();
  EXPECT_EQ(tool.readOut(), "unset") << "the level sets it";
  click("bt_2");
  EXPECT_EQ(root().shake, 12.5);
  tick();
  EXPECT_EQ(tool.readOut(), "12.5");

  click("bt_1");
  fill({"userVars", "kill_1_3"}, "2");
  click("bt_2");
  EXPECT_EQ(root().userVars->num("kill_1_3"), 2);

  click("bt_1");
  const std::size_t keys = root().userVars->values.size();
  fill({"userVars", "kill_1_99"}, "2");  // no such key in the progress
  click("bt_2");
  EXPECT_FALSE(root().userVars->has("kill_1_99"));
  EXPECT_EQ(root().userVars->values.size(), keys) << "the saved progress takes no new key";

  click("bt_1");
  fill({"shake"}, "");
  click("bt_2");
  EXPECT_EQ(root().shake, 0) << "an empty value writes 0";

  click("bt_1");
  fill({"shake"}, "lots");
  root().shake = 3;
  click("bt_2");
  EXPECT_EQ(root().shake, 3) << "text that is not a number is refused";
  fill({"version"}, "4");  // a text field is read, never written
  click("bt_2");
  EXPECT_EQ(root().version, "v 1.0.22");
}

// The root's plain records: the screen fit, the objects, the recording and the scratch record,
// one key after the record's name.
TEST_F(DevToolTest, ReadsAndWritesTheRootsRecords) {
  setDevice(1800, 900);  // 2:1
  core::DevTool& tool = make(true);
  type("crypt");
  tick(40);
  ASSERT_FALSE(root().rec.samples.empty());
  struct Read {
    std::initializer_list<const char*> path;
    std::string shown;
  };
  const Read reads[] = {
      {{"rd", "realW"}, "900"},
      {{"rd", "adjustX"}, "50"},
      {{"rd", "bgScale"}, "1.125"},
      {{"ob", "name_21"}, std::to_string(root().ob.name[21])},
      {{"ob", "activate_21"}, std::to_string(root().ob.activate[21])},
      {{"rec", "frame_1"}, std::to_string(root().rec.samples[0].frame)},
      {{"allVars", "firstTimeLoad"}, "2"},
  };
  for (const Read& r : reads) {
    click("bt_1");
    fill(r.path, "");
    tick();
    EXPECT_EQ(tool.readOut(), r.shown) << *r.path.begin() << " " << *(r.path.begin() + 1);
  }
  click("bt_1");
  fill({"ob", "activate_5"}, "2");
  click("bt_2");
  EXPECT_EQ(root().ob.activate[5], 2);
  click("txx_var");
  type(".5");  // 2.5: a whole-number key takes no fraction
  click("bt_2");
  EXPECT_EQ(root().ob.activate[5], 2);
  click("bt_1");
  fill({"allVars", "ii"}, "7");
  click("bt_2");
  EXPECT_EQ(root().allVars.ii, 7);
  tick();
  EXPECT_EQ(tool.readOut(), "7");
  click("txx_3");
  type("x");  // a record's key ends the path
  tick();
  EXPECT_EQ(tool.readOut(), "7");
}

TEST_F(DevToolTest, AMissingPathKeepsTheLastReadOutAndALockedToolTakesNoText) {
  core::DevTool& tool = make();
  type("shake");  // locked: nothing is typed into the tool
  EXPECT_EQ(*tool.child("txx_1")->text("txx"), "");
  type("crypt");
  fill({"menuOn"}, "");
  tick();
  EXPECT_EQ(tool.readOut(), "2");
  click("txx_2");
  type("nothing");
  tick();
  EXPECT_EQ(tool.readOut(), "2");
  click("bt_1");
  fill({"menuu", "boxx"}, "");  // through a child to the clip it holds
  tick();
  EXPECT_EQ(tool.readOut(), "menuu_2");
  click("bt_1");
  fill({"userVars", "kill_1_3"}, "");
  tick();
  EXPECT_EQ(tool.readOut(), "1");
  click("txx_2");
  type("\b99");  // kill_1_99: no such key in the progress
  tick();
  EXPECT_EQ(tool.readOut(), "1");
}

}  // namespace
}  // namespace qm::test
