// Links open only the game's own fixed https addresses.
#include "content/links.h"

#include <gtest/gtest.h>

#include "platform/guarded_links.h"

namespace qm::test {
namespace {

// Sends the game's own links and then a list of near misses through GuardedLinks, whose opener
// here only records the address and reports success, so nothing is really opened.
TEST(Links, OnlyTheFixedAddressesReachTheOpener) {
  std::vector<std::string> reached;
  GuardedLinks links([&reached](const std::string& a) {
    reached.push_back(a);
    return true;
  });
  ASSERT_EQ(content::gameLinks().size(), 3u);  // catalogue, walkthrough, sibling store
  for (std::string_view a : content::gameLinks()) {
    EXPECT_EQ(a.substr(0, 8), "https://");
    links.open(a);
  }
  // Most entries differ from a real link by little: the scheme, its case, a leading space, a
  // longer path or host, a query. Only a comparison of the whole string refuses them all; a prefix
  // test would let several through.
  const std::string_view refused[] = {
      "",
      "http://quillmoor.example/walkthrough",
      "HTTPS://quillmoor.example/walkthrough",
      "https://quillmoor.example/walkthrough/../../etc",
      "https://quillmoor.example/walkthroughx",
      "https://quillmoor.example/walkthrough?next=https://elsewhere.example",
      " https://quillmoor.example/walkthrough",
      "https://quillmoor.example.evil.example/walkthrough",
      "https://elsewhere.example/",
      "file:///etc/passwd",
      "javascript:alert(1)",
      "https://quillmoor.example/walkthrough; rm -rf ~",
  };
  for (std::string_view a : refused) links.open(a);
  // Comparing the whole list checks the order too, and that no refused address was added after the
  // good ones.
  EXPECT_EQ(reached,
            std::vector<std::string>(content::gameLinks().begin(), content::gameLinks().end()));
  EXPECT_EQ(links.opened, reached);
  EXPECT_EQ(links.refused.size(), std::size(refused));
}

}  // namespace
}  // namespace qm::test
