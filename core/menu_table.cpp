/*
 * Finds the screen class for a menu number and a kind of holder in a small fixed table.
 */
#include "core/menu_table.h"

#include <array>

namespace qm::core {

namespace {
struct Row {
  int n;
  std::string_view mainMenu, chapter, panel;
};
constexpr std::array<Row, 7> kScreens{{
    {1, "", "", "panell_1"},
    {2, "menuu_2", "submenuu_2", "panell_2"},
    {3, "menuu_3", "menuu_3", "menuu_3"},
    {5, "menuu_5", "submenuu_5", "panell_5"},
    {6, "menuu_6", "submenuu_6", "panell_6"},
    {7, "", "", "panell_7"},
    {8, "menuu_8", "menuu_8", "menuu_8"},
}};
}  // namespace

std::string_view screenClass(Holder holder, int n) {
  for (const Row& r : kScreens) {
    if (r.n != n) continue;
    switch (holder) {
      case Holder::MainMenu:
        return r.mainMenu;
      case Holder::Chapter:
        return r.chapter;
      case Holder::Panel:
        return r.panel;
    }
  }
  // Reached when no row has the number, such as 4. An empty cell, such as number 1 in the main
  // menu, gives callers the same empty result.
  return {};
}

}  // namespace qm::core
