// Text lookup in the embedded table.
#include "content/texts.h"

#include <array>

#include "core/game_root.h"

namespace qm::core {

namespace {
constexpr std::array<int, 6> kSectionOffsets{3, 309, 813, 844, 874, 898};
constexpr std::string_view kMissing = "undefined";
}  // namespace

std::string GameRoot::tx(int id, int textCase, int section, int spread) {
  int line = id - 2;
  if (section >= 1 && section <= 6) line += kSectionOffsets[std::size_t(section - 1)];
  // A spread picks one of several neighbouring lines at random, starting at the id's own line.
  if (spread != 0) line += rt::nearest(stage().random().r() * (spread - 1));
  const std::string_view* text = loadedData.field(line, rt::toInt(langue) + 3);
  // A missing line or field yields the word itself, so callers get visible text and no error.
  const std::string_view found = text ? *text : kMissing;
  return textCase == 2 ? upperCase(found) : std::string(found);
}

int GameRoot::checkTxType(int language) {
  // Type 2 covers the languages that startUp lists as Arabic, Chinese, Japanese, Korean and
  // Russian.
  switch (language) {
    case 2:
    case 3:
    case 7:
    case 8:
    case 10:
      return 2;
    default:
      return 1;
  }
}

void GameRoot::loadCSVResult() {
  loadedData.split(content::textTable());
}

}  // namespace qm::core
