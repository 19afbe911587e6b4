/*
 * Buys a gem offer and takes the free claim as a player would, then checks the gems on the
 * profile, the reward popup and the texts on the cells. The helpers build each cell from its parts
 * over a shared popup layer. The first purchase also brings a hero bonus that arrives once the
 * reward popup is closed, so that test has to close the popup and let time run before it looks.
 */
#include "shop/gems/sheet_gems.h"

#include <gtest/gtest.h>

#include "core/kit/kit.h"
#include "core/popup_manager.h"
#include "data/profile_fixture.h"
#include "shop/rewards/reward_popup_shop.h"
#include "support/popup_layer.h"

namespace lf {
namespace {

using namespace std::chrono_literals;

// A gem offer and a free claim of 50 gems as the gem tab lays them out, over the real reward popup.
class GemShopTest : public testing::ProfileTest {
 protected:
  GemShopTest() {
    StartGame();
    runtime->templates().RegisterComponent<RewardPopupShop>("UI/Popups/RewardPopupShop");
    popups = &testing::MakePopupLayer(*scene);
    Frames(2);
  }

  // The row is kept in the fixture so that it is still there when the offer is bought later; a
  // second call overwrites it.
  ItemShopGems& Offer(int64_t amount, int64_t bonus) {
    Node& node = scene->AddRoot("offer");
    auto& offer = node.Add<ItemShopGems>();
    offer.Build(node);
    row = {PackageIdType::gem2, "shopGem_gem2", amount, bonus, "shop/gem2", "btn_Claim"};
    offer.Init(row);
    return offer;
  }

  ItemFreeGem& FreeClaim() {
    Node& node = scene->AddRoot("free");
    // The node stays off until the package, button and price are assigned, so the item finds them
    // when it first becomes active.
    node.SetActive(false);
    auto& gems = node.AddChild("content").Add<ItemPackageNormal>();
    gems.item = PreviewItemType::Gem;
    gems.amountItem = 50;
    ui::Button& face = kit::Button(node, "btnReceive", kit::Tone::Free, "");
    auto& item = node.Add<ItemFreeGem>();
    item.itemPackage = gems;
    item.btnReceive = face.node().Add<ButtonBase>();
    item.txtPrice = kit::ButtonLabel(face);
    node.SetActive(true);
    Frames(1);
    return item;
  }
  void Seconds(float seconds) { runner->Run(seconds, false); }

  ItemGemData row;
  PopupManager* popups = nullptr;
};

TEST_F(GemShopTest, AnOfferGrantsItsGemsAndBonusInOneCell) {
  ItemShopGems& offer = Offer(500, 50);
  EXPECT_EQ(offer.txtBonus->text(), "+50");
  offer.OnClickBuy();
  Seconds(1);
  // The 500 and the bonus of 50 are paid as one sum, which is why the popup shows one cell of 550
  // and not two.
  EXPECT_EQ(profile->GetGem(), LargeNumber(550));
  const auto& shown = popups->Find<RewardPopupShop>()->Shown();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].amount, LargeNumber(550));
}

TEST_F(GemShopTest, AnOfferWithoutBonusShowsNoneAndGrantsItsAmount) {
  ItemShopGems& offer = Offer(80, 0);
  EXPECT_EQ(offer.txtBonus->text(), "");
  offer.OnClickBuy();
  // No time is run after the click, so the gems must be on the profile before any popup is closed.
  EXPECT_EQ(profile->GetGem(), LargeNumber(80));
}

TEST_F(GemShopTest, TheFirstOfferLeavesASelectedTorvikSelectedAndGrantsHisPieces) {
  // A hero already in use must keep that state; setting him to merely unlocked would take him out
  // of the player's selection.
  roster->SetStatsMissionHero("Torvik", StatsMission::Selected);
  Offer(80, 0).OnClickBuy();
  Seconds(1);
  // The hero's ten pieces are checked after the gem popup has closed.
  popups->Find<RewardPopupShop>()->OnClosePopup();
  Seconds(1);
  EXPECT_EQ(roster->GetStatsMissionHero("Torvik"), StatsMission::Selected);
  EXPECT_EQ(profile->GetValue(ItemType::PiecesTorvik), LargeNumber(10));
  EXPECT_FALSE(profile->IsFirstPurchase());
}

TEST_F(GemShopTest, AFreeClaimWaitsTwoHoursAndComesBackReady) {
  ItemFreeGem& item = FreeClaim();
  EXPECT_TRUE(item.btnReceive->Interactable());
  item.OnClick();
  EXPECT_EQ(profile->GetGem(), LargeNumber(50));
  EXPECT_FALSE(item.btnReceive->Interactable());
  // The label leaves out the seconds, so a wait that has just begun reads one minute under two
  // hours.
  EXPECT_EQ(item.txtPrice->text(), "01h:59m");
  // A second claim while it waits grants nothing.
  item.OnClick();
  EXPECT_EQ(profile->GetGem(), LargeNumber(50));
  // The wait runs on with the game shut.
  Clock().Advance(2h);
  // Switching the node off and on makes the item look at its saved time again, as coming back to
  // the tab does.
  item.node().SetActive(false);
  item.node().SetActive(true);
  EXPECT_TRUE(item.btnReceive->Interactable());
}

}  // namespace
}  // namespace lf
