// The text table: splitting, the line and field arithmetic of tx, and upper case.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>

#include "core/text_table.h"
#include "tests/core/game_fixture.h"

namespace qm::test {
namespace {

TEST(TextTable, SplitsOnEveryLineBreakAndSemicolon) {
  const std::string text = "a;b\r\nc;d\re;f\n\ng;;h\n";
  core::TextTable t;
  t.split(text);
  ASSERT_EQ(t.lineCount(), 6);  // the empty line and the one after the last break count
  EXPECT_EQ(*t.field(0, 1), "b");
  EXPECT_EQ(*t.field(1, 0), "c");
  EXPECT_EQ(*t.field(2, 1), "f");
  EXPECT_EQ(*t.field(3, 0), "");
  EXPECT_EQ(*t.field(4, 1), "");
  EXPECT_EQ(*t.field(4, 2), "h");
  EXPECT_EQ(t.field(4, 3), nullptr);
  EXPECT_EQ(t.field(6, 0), nullptr);
  EXPECT_EQ(t.field(-1, 0), nullptr);
}

TEST(TextTable, UpperCase) {
  const std::pair<std::string, std::string> cases[] = {
      {"Play", "PLAY"},
      {"Français, Español, Ünter, æøå ÿ", "FRANÇAIS, ESPAÑOL, ÜNTER, ÆØÅ Ÿ"},
      {"Pусский привет ёж", "PУССКИЙ ПРИВЕТ ЁЖ"},
      {"łódź ąę", "ŁÓDŹ ĄĘ"},
      {"日本の 한국의 العربية", "日本の 한국의 العربية"},
      {"ß 1/20 ...", "ß 1/20 ..."},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(core::upperCase(in), out) << in;
}

// A table whose line i holds "L<i>" in the language-1 field and "G<i>" in language 4's.
std::string numberedTable(int lines) {
  std::string t;
  for (int i = 0; i < lines; ++i)
    t += std::to_string(i) + ";k;u;d;L" + std::to_string(i) + ";x;x;G" + std::to_string(i) + "\n";
  return t;
}

TEST_F(GameTest, TxLinesSectionsAndLanguages) {
  start();
  const std::string table = numberedTable(1000);
  root().loadedData.split(table);
  struct Case {
    int id, textCase, section;
    const char* text;
  };
  const Case cases[] = {
      {1, 1, 1, "L2"},   {45, 1, 1, "L46"}, {45, 2, 1, "L46"}, {1, 1, 2, "L308"},
      {1, 1, 3, "L812"}, {1, 1, 4, "L843"}, {1, 1, 5, "L873"}, {1, 1, 6, "L897"},
      {10, 1, 0, "L8"},  {10, 1, 7, "L8"},  {0, 1, 1, "L1"},   {999, 1, 1, "undefined"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(root().tx(c.id, c.textCase, c.section), c.text) << c.id << " " << c.section;
  root().langue = 4;
  EXPECT_EQ(root().tx(1), "G2");
  root().langue = 10;  // its field is missing on every line
  EXPECT_EQ(root().tx(1), "undefined");
}

TEST_F(GameTest, TxSpreadFavoursTheMiddleLines) {
  start();
  const std::string table = numberedTable(40);
  root().loadedData.split(table);
  std::map<std::string, int> seen;
  for (int i = 0; i < 6000; ++i) ++seen[root().tx(10, 1, 1, 4)];
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_NEAR(seen["L11"], 1000, 150);
  EXPECT_NEAR(seen["L12"], 2000, 200);
  EXPECT_NEAR(seen["L13"], 2000, 200);
  EXPECT_NEAR(seen["L14"], 1000, 150);
}

TEST_F(GameTest, TheShippedTable) {
  start();
  EXPECT_EQ(root().tx(1), "Options");
  EXPECT_EQ(root().tx(45, 2), "COMBO");
  EXPECT_EQ(root().tx(22, 2), "PLAY");
  EXPECT_EQ(root().tx(70), "Trap door");
  EXPECT_EQ(root().tx(51), "Axe");
  EXPECT_EQ(root().tx(99), "Keys");
  EXPECT_EQ(root().tx(225), "Quit");
  for (int language = 1; language <= 10; ++language) {
    root().langue = language;
    EXPECT_EQ(root().tx(98), "Skip") << "every column holds the English text";
  }
  EXPECT_EQ(root().languageWhat_10, "Pусский");
  EXPECT_EQ(root().txType, 1);
}

// A language's own name, as the language menu shows it, is written in the script the language
// needs: the second text style is for those written outside the Latin letters.
bool leavesTheLatinScript(std::string_view utf8) {
  // Every code point above Latin Extended-B (U+024F) starts with a byte of 0xC9 or more.
  for (unsigned char b : utf8)
    if (b >= 0xC9) return true;
  return false;
}

TEST_F(GameTest, EachLanguageNeedsTheTextStyleOfTheScriptItsNameIsWrittenIn) {
  start();
  const std::string* names[] = {&root().languageWhat_1, &root().languageWhat_2,
                                &root().languageWhat_3, &root().languageWhat_4,
                                &root().languageWhat_5, &root().languageWhat_6,
                                &root().languageWhat_7, &root().languageWhat_8,
                                &root().languageWhat_9, &root().languageWhat_10};
  int seconds = 0;
  for (int l = 1; l <= 10; ++l) {
    const std::string& name = *names[l - 1];
    ASSERT_FALSE(name.empty()) << l;
    const int style = core::GameRoot::checkTxType(l);
    EXPECT_EQ(style, leavesTheLatinScript(name) ? 2 : 1) << l << " " << name;
    seconds += style == 2;
  }
  EXPECT_EQ(seconds, 5);
  EXPECT_EQ(core::GameRoot::checkTxType(0), 1) << "no language: the Latin style";
  EXPECT_EQ(core::GameRoot::checkTxType(11), 1);
}

}  // namespace
}  // namespace qm::test
