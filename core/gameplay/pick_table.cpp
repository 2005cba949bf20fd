/*
 * Turns tapped object numbers into a scene to play by linear search through small constant tables.
 * No row has a scene of 0, so a default Pick doubles as the answer for no match, and pairsWith
 * relies on that.
 */
#include "core/gameplay/pick_table.h"

#include <array>

namespace qm::core {

namespace {

struct SingleRow {
  int object, animGo, animAfter;
};
constexpr std::array<SingleRow, 15> kSingles{{
    {5, 4, 0},
    {7, 14, 0},
    {8, 34, 20},
    {9, 15, 0},
    {14, 1, 0},
    {15, 11, 0},
    {17, 5, 0},
    {18, 10, 0},
    {19, 34, 8},
    {23, 33, 3},
    {25, 34, 6},
    {26, 34, 9},
    {29, 33, 2},
    {33, 13, 0},
    {34, 12, 0},
}};

struct PairRow {
  int a, b, animGo, animAfter;
};
constexpr std::array<PairRow, 6> kPairs{{
    {1, 12, 17, 0},
    {2, 31, 19, 0},
    {3, 30, 33, 18},
    {6, 16, 7, 0},
    {11, 13, 34, 16},
    {24, 27, 21, 0},
}};

constexpr std::array<int, 14> kComboObjects{1, 2, 3, 6, 10, 11, 12, 13, 16, 24, 27, 30, 31, 35};

}  // namespace

bool isComboObject(int object) {
  for (int o : kComboObjects)
    if (o == object) return true;
  return false;
}

Pick pickSingle(int object) {
  for (const SingleRow& r : kSingles)
    if (r.object == object) return {r.animGo, r.animAfter};
  return {};
}

Pick pickPair(int a, int b) {
  for (const PairRow& r : kPairs)
    if ((r.a == a && r.b == b) || (r.a == b && r.b == a)) return {r.animGo, r.animAfter};
  return {};
}

// Only the last member is compared, not the whole combo. With last 1, object 12 finds the row {1,
// 12, 17, 0} and may join; object 31 finds none with 1 and may not.
bool pairsWith(int last, int object) {
  if (last == 0) return true;
  return pickPair(last, object).animGo != 0;
}

}  // namespace qm::core
