/*
 * Answers the rating popup both ways and checks where each answer leads. The fixture registers the
 * two popups, sets up a popup manager with a ReviewManager on the same node, and opens the rating
 * before the test body starts. Five stars end in a recorded store address, fewer stars in the
 * thanks popup.
 */
#include "core/shell/popup_rating.h"

#include <gtest/gtest.h>

#include "core/popup_manager.h"
#include "engine/ui/canvas.h"
#include "services/review/review_manager.h"
#include "services_fixture.h"

namespace lf {
namespace {

// The rating popup over a popup manager with the review steps beside it, opening the store page into a
// list.
class Rating : public testing::ServicesTest {
 protected:
  Rating() {
    runtime->templates().RegisterComponent<PopupRating>("UI/Popups/PopupRating");
    runtime->templates().RegisterComponent<PopupThanks>("UI/Popups/PopupThanks");
    Node& canvas = scene->AddRoot("Canvas");
    canvas.Add<ui::RectTransform>();
    auto& c = canvas.Add<ui::Canvas>();
    Node& arena = canvas.AddChild("safeArena");
    arena.Add<ui::RectTransform>().Stretch();
    Node& holder = canvas.AddChild("PopupManager");
    popups = &holder.Add<PopupManager>();
    popups->canvas = c;
    popups->safeArena = arena;
    auto& review = holder.Add<ReviewManager>();
    // The application id is appended to this address, which gives the single link ending in
    // id=lanternfall that the test expects.
    review.storePageAddress = "https://store.example/details?id=";
    review.applicationId = "lanternfall";
    // Stands in for the system's browser: it records the address and reports success, so no page
    // is opened.
    review.openUrl = [this](const std::string& url) {
      opened.push_back(url);
      return true;
    };
    popups->OpenPopup<PopupRating>();
    Frames(30);
  }
  bool IsOpen(const Popup& popup) const { return popup.node().activeInHierarchy(); }

  PopupManager* popups = nullptr;
  std::vector<std::string> opened;
};

TEST_F(Rating, FiveStarsLeadToTheStoreAndFewerToTheThanks) {
  PopupRating& rating = popups->GetPopup<PopupRating>();
  rating.btn5s->InvokeOnClick();
  Frames(60);
  EXPECT_EQ(opened, std::vector<std::string>{"https://store.example/details?id=lanternfall"});
  // One answer locks both buttons, so a second tap during closing cannot answer again.
  EXPECT_FALSE(rating.btn1_4s->Interactable());
  EXPECT_FALSE(rating.btn5s->Interactable());
  EXPECT_FALSE(IsOpen(rating));

  popups->OpenPopup<PopupRating>();
  Frames(30);
  // The reference from the first opening is used again, so reopening has to bring back the same
  // popup object.
  rating.btn1_4s->InvokeOnClick();
  Frames(60);
  // Still the one address from the five-star answer.
  EXPECT_EQ(opened.size(), 1u);
  EXPECT_FALSE(IsOpen(rating));
  EXPECT_TRUE(IsOpen(popups->GetPopup<PopupThanks>()));
}

}  // namespace
}  // namespace lf
