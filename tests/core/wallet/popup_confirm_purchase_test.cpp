/*
 * Buys through the confirm popup as a player would, by opening it from the popup manager and
 * tapping its button. Ask opens and fills the popup with a gem price, and TapBuy presses the
 * button where it is laid out. The tests then compare the gem balance with two counters, one for
 * the purchase action and one for the navigation opener.
 */
#include "core/wallet/popup_confirm_purchase.h"

#include <gtest/gtest.h>

#include "core/popup_manager.h"
#include "data/player/player_data.h"
#include "data/save_fixture.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer.h"
#include "support/popup_layer.h"

namespace lf {
namespace {

class Purchases : public testing::SaveTest {
 protected:
  Purchases() {
    runtime->templates().RegisterComponent<PopupConfirmPurchase>("UI/Popups/PopupConfirmPurchase");
    profile = &scene->AddRoot("PlayerData").Add<PlayerData>();
    profile->LoadData();
    manager = &testing::MakePopupLayer(*scene);
    ButtonBaseItemValue::SetNavigationOpener([this](ItemType) { ++navigations; });
    Frames(1);
  }
  void Ask(float price) {
    manager->OpenPopup<PopupConfirmPurchase>([this, price](PopupConfirmPurchase& p) {
      p.Init("Unlock", "Unlock the trait slot?", ItemType::Gem, LargeNumber(price), [this] { ++done; });
    });
    Frames(30);
  }
  void TapBuy() {
    // The position is read from the laid-out button at the time of the tap, so the popup must have
    // been opened first; Find is dereferenced without a check.
    const glm::vec2 at = manager->Find<PopupConfirmPurchase>()
                             ->btnPurchase->node()
                             .Get<ui::RectTransform>()
                             ->CanvasRect()
                             .Centre();
    ui::EventSystem::Get().PointerDown(0, at);
    ui::EventSystem::Get().PointerUp(0, at);
  }
  bool IsOpen() const { return manager->Find<PopupConfirmPurchase>()->node().activeSelf(); }
  PlayerData* profile;
  PopupManager* manager;
  int done = 0;
  int navigations = 0;
};

TEST_F(Purchases, ExactlyThePriceBuysRunsTheActionAndCloses) {
  profile->SetValue(ItemType::Gem, LargeNumber(300));
  Ask(300);
  TapBuy();
  EXPECT_EQ(profile->GetValue(ItemType::Gem), LargeNumber::Zero());
  EXPECT_EQ(done, 1);
  Frames(30);
  EXPECT_FALSE(IsOpen());

  Ask(300);  // opened again: still one price step and one action
  // The balance was 0 when the popup opened, so the tap has to judge the balance as it is now. One
  // charge leaves 1000 - 300 = 700, while a listener left over from the first opening would charge
  // again.
  profile->SetValue(ItemType::Gem, LargeNumber(1000));
  TapBuy();
  EXPECT_EQ(profile->GetValue(ItemType::Gem), LargeNumber(700));
  EXPECT_EQ(done, 2);
}

TEST_F(Purchases, ShortOfThePriceItStaysOpenAndShowsWhereToGetMore) {
  // One gem below the price, the closest balance that must still be refused.
  profile->SetValue(ItemType::Gem, LargeNumber(299));
  Ask(300);
  TapBuy();
  Frames(30);
  EXPECT_EQ(done, 0);
  EXPECT_EQ(navigations, 1);
  EXPECT_TRUE(IsOpen());
  EXPECT_EQ(profile->GetValue(ItemType::Gem), LargeNumber(299));
}

}  // namespace
}  // namespace lf
