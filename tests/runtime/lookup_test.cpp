// Lookups by name: children (hashed over many children), kept child links, field tables.
#include <algorithm>
#include <string>
#include <vector>

#include "runtime/child_link.h"
#include "runtime/field_link.h"
#include "runtime/random.h"
#include "tests/runtime/fixture.h"

namespace qm::rt::test {
namespace {

// The plain scan is the reference here. Both by-name calls, child and childRef, must agree with
// it, also for a name that no child has, where both sides are null.
class Lookup : public RuntimeTest {
 protected:
  // What child(name) must give: the lowest child of that name.
  static Clip* byScan(const Clip& parent, std::string_view name) {
    for (const ClipRef& c : parent.children())
      if (c->name() == name) return c.get();
    return nullptr;
  }
  // A failed ASSERT leaves only this helper, not the calling test, so later steps still run and
  // the step number in the message tells where the first mismatch arose.
  void expectAllFound(const Clip& parent, const std::vector<std::string>& names, int step) {
    for (const std::string& n : names) {
      ASSERT_EQ(parent.child(n), byScan(parent, n)) << n << " after step " << step;
      ASSERT_EQ(parent.childRef(n).get(), byScan(parent, n)) << n << " after step " << step;
    }
  }
};

// Random adds, removals, renames, moves and moves to another parent, checked after each step
// against a plain scan, across the few-children and the many-children lookups.
TEST_F(Lookup, ChildByNameMatchesAScanThroughEveryChangeOfTheChildren) {
  addClass("Leaf", 1);
  addClass("Root", 1);
  Clip& root = makeRoot("Root");
  // Held in a local reference because a step that works on root may remove this clip from it,
  // while later steps go on using it as a parent.
  ClipRef other = make("Leaf");
  root.addChild(other);
  std::vector<std::string> names;
  for (int i = 0; i < 30; ++i) names.push_back("n_" + std::to_string(i));
  names.push_back("");
  Random rnd(7);
  // r() stays below 1, so the result lies in 0..n-1: with n = 6 and r = 0.99 it is 5.
  auto pick = [&rnd](std::size_t n) { return std::size_t(rnd.r() * double(n)); };
  for (int step = 0; step < 3000; ++step) {
    Clip& parent = step % 500 < 400 ? *other : root;  // grows past the linear lookup, shrinks
    const int op = int(pick(6));
    const int count = parent.numChildren();
    // A parent with no children must take this branch, whatever op says, since the branches below
    // pick an existing child.
    if (op <= 1 || count == 0) {
      ClipRef c = make("Leaf");
      c->setName(names[pick(names.size())]);  // names repeat
      // The range is count + 1 so that the index can equal count, which appends.
      parent.addChildAt(c, int(pick(std::size_t(count) + 1)));
    } else if (op == 2 && (step % 500 >= 400 || count > 20)) {
      parent.removeChild(parent.childAt(int(pick(std::size_t(count)))));
    } else if (op == 3) {
      parent.childAt(int(pick(std::size_t(count))))->setName(names[pick(names.size())]);
    } else if (op == 4) {
      parent.setChildIndex(parent.childAt(int(pick(std::size_t(count)))),
                           int(pick(std::size_t(count))));
    } else {
      // Op 5 comes here, and so does an op 2 whose guard failed. From root the picked child can be
      // the other parent itself, which is then asked to add itself.
      Clip& to = &parent == &root ? *other : root;
      to.addChild(parent.children()[pick(std::size_t(count))]);
    }
    // Both parents are checked, as a move changes the children of two clips at once.
    expectAllFound(*other, names, step);
    expectAllFound(root, names, step);
  }
}

TEST_F(Lookup, AChildLinkFindsAgainOnceTheTreeChanges) {
  addClass("Leaf", 1);
  addClass("Root", 1);
  Clip& root = makeRoot("Root");
  // One link is asked again after each change, so an answer kept from an earlier call would show
  // up as stale.
  const ChildLink link("door");
  EXPECT_EQ(link.in(root), nullptr);
  ClipRef a = make("Leaf");
  a->setName("door");
  root.addChild(a);
  EXPECT_EQ(link.in(root), a.get());
  ClipRef b = make("Leaf");
  b->setName("door");
  root.addChildAt(b, 0);  // now the lower of two
  EXPECT_EQ(link.in(root), b.get());
  // b keeps index 0 but no longer matches, so the link must pass over it and return to a.
  b->setName("wall");
  EXPECT_EQ(link.in(root), a.get());
  root.removeChild(a.get());
  EXPECT_EQ(link.in(root), nullptr);
  EXPECT_EQ(link.in(*b), nullptr);  // another parent
  const ChildLinkAs<ScriptClip> typed("wall");
  EXPECT_EQ(typed.in(root), b.get());
}

struct Many {
  Num a, b;
  std::string t;
};

TEST(FieldTableLookup, EveryNameFindsItsFirstEntryAndOthersAreMissing) {
  // Static, because the entries hold string views into these strings, which have to outlive them.
  static const std::vector<std::string> names = [] {
    std::vector<std::string> v;
    for (int i = 0; i < 120; ++i) v.push_back("field" + std::to_string(i));
    return v;
  }();
  std::vector<std::pair<std::string_view, FieldTable<Many>::Member>> entries;
  // Even names point at a and odd ones at b, so the address found tells which entry matched:
  // field3 must give b, not the string t of its second listing.
  for (std::size_t i = 0; i < names.size(); ++i)
    entries.emplace_back(names[i], i % 2 ? FieldTable<Many>::Member(&Many::b) : &Many::a);
  // A name listed twice: the first entry wins.
  entries.emplace_back("field3", &Many::t);
  FieldTable<Many> table(entries.begin(), entries.end());
  Many m;
  for (std::size_t i = 0; i < names.size(); ++i)
    EXPECT_EQ(table.find(m, names[i]).ptr, i % 2 ? &m.b : &m.a) << names[i];
  EXPECT_EQ(table.find(m, "field3").kind, FieldKind::Number);
  // Near misses: a bare prefix, the number after the last name (field119), another case and a
  // trailing space.
  for (std::string_view missing : {"", "field", "field120", "Field1", "field1 "})
    EXPECT_FALSE(table.find(m, missing)) << missing;
}

TEST_F(Lookup, AFieldLinkReadsTheFieldAndTracesAMissingOneOnEveryRead) {
  addClass("Root", 1);
  Clip& root = makeRoot("Root");
  auto& sc = static_cast<ScriptClip&>(root);
  const FieldLink value("value"), none("none");
  EXPECT_EQ(value.num(root), 0);
  sc.value = 4;
  EXPECT_EQ(value.num(root), 4);
  EXPECT_EQ(value.in(root).num(), &sc.value);
  EXPECT_EQ(none.num(root), 0);
  EXPECT_EQ(none.num(root), 0);
  // Two reads of the missing field must leave two trace lines. A link that remembered the miss and
  // kept quiet would leave one.
  EXPECT_EQ(std::count_if(ports.trace.lines.begin(), ports.trace.lines.end(),
                          [](const std::string& l) { return l.find("\"none\"") != l.npos; }),
            2);
}

}  // namespace
}  // namespace qm::rt::test
