#pragma once
// The game's fixed web addresses; nothing else is ever opened.
#include <span>
#include <string_view>

namespace qm::content {

inline constexpr std::string_view kCatalogueLink = "https://quillmoor.example/catalogue";
inline constexpr std::string_view kWalkthroughLink = "https://quillmoor.example/walkthrough";
inline constexpr std::string_view kSiblingStoreLink = "https://quillmoor.example/sibling";

// The addresses above; nothing else is ever opened.
std::span<const std::string_view> gameLinks();
// True only for one of the addresses above (an exact match).
bool isGameLink(std::string_view address);

}  // namespace qm::content
