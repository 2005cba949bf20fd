// The one UTF-8 rule: shortest forms up to U+10FFFF, no surrogates.
#include "runtime/utf8.h"

#include <gtest/gtest.h>

#include <random>

namespace qm::test {
namespace {

namespace u = rt::utf8;

TEST(Utf8, OneRuleForEverySequence) {
  struct Case {
    const char* bytes;
    std::size_t length;  // of the valid sequence at the start; 0 refused
    char32_t cp;
  };
  const Case cases[] = {
      {"a", 1, U'a'},
      {"\xc3\xa9", 2, U'é'},
      {"\xe2\x82\xac", 3, U'€'},
      {"\xf0\x9f\x98\x80", 4, U'😀'},
      {"\xf4\x8f\xbf\xbf", 4, 0x10FFFF},
      {"\xef\xbf\xbf", 3, 0xFFFF},
      {"\xc0\x80", 0, 0},          // overlong NUL
      {"\xc1\xbf", 0, 0},          // overlong
      {"\xe0\x9f\xbf", 0, 0},      // overlong three bytes
      {"\xf0\x8f\xbf\xbf", 0, 0},  // overlong four bytes
      {"\xed\xa0\x80", 0, 0},      // high surrogate
      {"\xed\xbf\xbf", 0, 0},      // low surrogate
      {"\xf4\x90\x80\x80", 0, 0},  // above U+10FFFF
      {"\xf5\x80\x80\x80", 0, 0},  // lead byte above F4
      {"\xff", 0, 0},
      {"\x80", 0, 0},          // stray continuation
      {"\xe2\x82", 0, 0},      // cut short
      {"\xe2\x28\xa1", 0, 0},  // broken continuation
  };
  for (const Case& c : cases) {
    const std::string_view s(c.bytes);
    SCOPED_TRACE(testing::PrintToString(std::string(s)));
    char32_t cp = 0;
    EXPECT_EQ(u::sequence(s, cp), c.length);
    if (c.length) {
      EXPECT_EQ(cp, c.cp);
    }
    EXPECT_EQ(u::valid(s), c.length == s.size());
    std::size_t i = 0;
    EXPECT_EQ(u::next(s, i), c.length ? c.cp : u::kReplacement);
    EXPECT_EQ(i, c.length ? c.length : 1u) << "an invalid byte is read once";
  }
}

TEST(Utf8, LengthRepairAndAppendAgree) {
  EXPECT_EQ(u::length("aé€😀"), 4u);
  EXPECT_EQ(u::length("a\xff\xc0\x80z"), 5u) << "each invalid byte counts one";
  EXPECT_EQ(u::repaired("a\xffz"), "a\xef\xbf\xbdz");
  std::string out;
  for (char32_t cp : {U'a', U'é', U'€', U'😀', char32_t(0xD800), char32_t(0x110000)})
    u::append(out, cp);
  EXPECT_EQ(out, "aé€😀\xef\xbf\xbd\xef\xbf\xbd");

  std::mt19937 rng(3);  // whatever the bytes, the repaired text is valid and keeps valid text
  for (int round = 0; round < 2000; ++round) {
    std::string s(1 + rng() % 12, '\0');
    for (char& c : s) c = static_cast<char>(rng() % 256);
    const std::string r = u::repaired(s);
    ASSERT_TRUE(u::valid(r));
    EXPECT_EQ(u::length(r), u::length(s));
    if (u::valid(s)) {
      EXPECT_EQ(r, s);
    }
  }
}

}  // namespace
}  // namespace qm::test
