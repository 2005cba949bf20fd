#pragma once
// The screen class that each menu number opens in each holder.
#include <string_view>

namespace qm::core {

enum class Holder { MainMenu, Chapter, Panel };

// "" when the holder has no screen of that number.
std::string_view screenClass(Holder holder, int n);

}  // namespace qm::core
