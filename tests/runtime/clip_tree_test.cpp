/*
 * Checks how long clips live and when they run. Shared pointers own the clips, a weak one shows
 * when the last owner is gone, and ticks let the stage move on before the results are read.
 */
#include "tests/runtime/fixture.h"

namespace qm::rt::test {
namespace {

class Lifetime : public RuntimeTest {};

TEST_F(Lifetime, ClipLivesWhileTreeHandlerOrFieldHoldsIt) {
  addClass("Leaf", 1);
  addClass("Root", 1);
  Clip& root = makeRoot("Root");
  ClipWeak weak;
  ClipRef field;  // another clip's field
  {
    ClipRef c = make("Leaf");
    weak = c;
    root.addChild(c);
    field = c;
  }
  root.removeChild(weak.lock().get());
  stage->tick();
  EXPECT_FALSE(weak.expired());
  // The local c is gone and the tree has let go, so this field is the last owner.
  field.reset();
  EXPECT_TRUE(weak.expired());
}

TEST_F(Lifetime, DestroyingAParentDetachesItsChildren) {
  addClass("Leaf", 1);
  addClass("Root", 1);
  makeRoot("Root");
  ClipRef child = make("Leaf");
  {
    ClipRef parent = make("Leaf");
    parent->addChild(child);
    EXPECT_EQ(child->parent(), parent.get());
  }
  stage->tick();
  EXPECT_EQ(child->parent(), nullptr);
  EXPECT_FALSE(child->inTree());
}

TEST_F(Lifetime, ClipsOutOfTheTreeNeitherAdvanceNorRunScripts) {
  addClass("Leaf", 5);
  addClass("Root", 5);
  makeRoot("Root");
  ClipRef loose = make("Leaf");
  for (int i = 0; i < 3; ++i) stage->tick();
  EXPECT_EQ(loose->currentFrame(), 1);
  // Making the root logs frame 1 and three ticks add three more; Leaf logs nothing.
  EXPECT_EQ(logText(), "Root:1 Root:2 Root:3 Root:4");
}

}  // namespace
}  // namespace qm::rt::test
