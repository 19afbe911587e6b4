/*
 * Checks which addresses may be opened and what the rating does when no review flow is available.
 * The address check is a static function and is tested alone. The fixture's Make() adds a manager
 * whose openUrl records instead of opening, so the other tests read the list of addresses, the log
 * and the error count.
 */
#include "services/review/review_manager.h"

#include <gtest/gtest.h>

#include "services_fixture.h"

namespace lf {
namespace {

TEST(StorePageAddress, OnlyHttpAndHttpsWithAHostMayBeOpened) {
  struct Case {
    const char* address;
    bool allowed;
  };
  // The scheme may be in capitals, but a host must follow the two slashes, and a blank or a line
  // break anywhere refuses the address.
  const Case cases[] = {
      {"https://store.example/app?id=lanternfall", true},
      {"HTTP://store.example/details?id=", true},
      {"https://", false},
      {"https:///path", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"--help", false},
      {"https://store.example/a b", false},
      {"https://store.example/\n", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(ReviewManager::IsAllowedAddress(c.address), c.allowed) << c.address;
}

class Review : public testing::ServicesTest {
 protected:
  // The fields are set before any frame runs, so the start-up request already finds them.
  ReviewManager& Make(std::string address) {
    auto& review = managers->AddChild("ReviewManager").Add<ReviewManager>();
    review.storePageAddress = std::move(address);
    review.applicationId = "lanternfall";
    review.openUrl = [this](const std::string& url) {
      opened.push_back(url);
      return true;
    };
    return review;
  }
  int Lines(std::string_view text) const {
    return static_cast<int>(
        std::count_if(lines.begin(), lines.end(), [&](const auto& l) { return l.find(text) != l.npos; }));
  }
  std::vector<std::string> opened;
};

TEST_F(Review, WithoutAStoreTheRatingOpensTheStorePageOnce) {
  ReviewManager& review = Make("https://store.example/details?id=");
  Frames(1);
  EXPECT_TRUE(opened.empty());  // the start-up request only prepares
  review.RateAndReview();
  Frames(2);
  EXPECT_EQ(opened, std::vector<std::string>{"https://store.example/details?id=lanternfall"});
  // One line comes from the start-up request and one from RateAndReview(). Only the second goes on
  // to open the page, hence a single fallback line below.
  EXPECT_EQ(Lines("Error requesting review flow: ReviewUnavailable"), 2);
  EXPECT_EQ(Lines("Failed to initialize review flow. Opening store directly."), 1);
}

TEST_F(Review, AnUnsetOrUnsafeStorePageIsNotOpened) {
  EXPECT_TRUE(ReviewManager::DefaultStorePageAddress().empty());
  EXPECT_FALSE(Make("").DirectlyOpen());
  // Taken after the call with no address, so the difference of one belongs to the file address
  // alone.
  const int before = errors;
  EXPECT_FALSE(Make("file:///home/?id=").DirectlyOpen());
  EXPECT_EQ(errors, before + 1);
  EXPECT_TRUE(opened.empty());
}

}  // namespace
}  // namespace lf
