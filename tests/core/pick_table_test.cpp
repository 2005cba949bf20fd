/*
 * Checks the table that maps an object, or a pair of combo objects, to the scenes it plays. One
 * test walks the whole table for coverage, the other pins sample rows and shows that a pair gives
 * the same result in either order. A Pick carries a first scene and an optional second one, where
 * 0 means none.
 */
#include "core/gameplay/pick_table.h"

#include <gtest/gtest.h>

#include <set>

namespace qm::core {
namespace {

// Between them the two tables start each of the 20 kills from exactly one choice.
TEST(PickTable, EveryKillHasExactlyOneChoice) {
  std::multiset<int> kills;
  auto note = [&kills](Pick p) {
    if (p.animGo == 0) return;
    // The kill is the last scene of the pick: object 8 gives 34 then 20 and counts as kill 20,
    // while object 14 gives only 1.
    const int kill = p.animAfter ? p.animAfter : p.animGo;
    if (kill != 12) kills.insert(kill);  // 12 is the losing scene
  };
  for (int o = 1; o <= kObjectCount; ++o) {
    if (!isComboObject(o)) note(pickSingle(o));
    // Starting at o + 1 visits each unordered pair once; visiting both orders would count a pair's
    // kill twice.
    for (int o2 = o + 1; o2 <= kObjectCount; ++o2)
      if (isComboObject(o) && isComboObject(o2)) note(pickPair(o, o2));
  }
  std::multiset<int> expected;
  for (int k = 1; k <= 21; ++k)
    if (k != 12) expected.insert(k);
  EXPECT_EQ(kills, expected);
}

TEST(PickTable, Rows) {
  struct Case {
    int a, b;  // b = 0: a single object
    int animGo, animAfter;
  };
  const Case cases[] = {
      {14, 0, 1, 0},   {8, 0, 34, 20}, {34, 0, 12, 0},  {4, 0, 0, 0},
      {21, 0, 0, 0},   {12, 1, 17, 0}, {30, 3, 33, 18}, {13, 11, 34, 16},
      {24, 27, 21, 0}, {10, 35, 0, 0}, {1, 2, 0, 0},
  };
  for (const Case& c : cases) {
    const Pick p = c.b ? pickPair(c.a, c.b) : pickSingle(c.a);
    EXPECT_EQ(p.animGo, c.animGo) << c.a << "+" << c.b;
    EXPECT_EQ(p.animAfter, c.animAfter) << c.a << "+" << c.b;
  }
  for (int a = 1; a <= kObjectCount; ++a)
    for (int b = 1; b <= kObjectCount; ++b) {
      const Pick ab = pickPair(a, b), ba = pickPair(b, a);
      ASSERT_EQ(ab.animGo, ba.animGo) << a << "+" << b << ": either order";
      ASSERT_EQ(ab.animAfter, ba.animAfter) << a << "+" << b;
    }
  EXPECT_TRUE(pairsWith(0, 10));
  EXPECT_FALSE(pairsWith(10, 35));
  EXPECT_TRUE(pairsWith(27, 24));
  EXPECT_FALSE(isComboObject(21));
}

}  // namespace
}  // namespace qm::core
