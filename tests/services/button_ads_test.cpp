/*
 * Tests the buttons that trade an advertisement for a reward, together with the manager that holds
 * the daily counts. A press asks the manager for a show, the local network puts up a card, and a
 * view watched to its end pays, lowers the manager's count and refreshes the button's label. The
 * fixture supplies callbacks that count payouts, refusals and missed ads, and it waits for a
 * loaded advertisement before each press that should show one.
 */
#include "services/ads/button_ads_base.h"

#include <gtest/gtest.h>

#include "core/kit/kit.h"
#include "data/player/player_data.h"
#include "services/ads/ad_card.h"
#include "services/ads/local_ad_network.h"
#include "services_fixture.h"

namespace lf {
namespace {

// Quota buttons over the game's own advertisement cards, with a daily count of three for the gem
// dungeon's placement.
class AdButtons : public testing::ServicesTest {
 protected:
  static constexpr std::int32_t kDailyViews = 3;

  void SetUp() override {
    StartAnalytics();
    profile = &managers->AddChild("PlayerData").Add<PlayerData>();
    network = &managers->AddChild("AdNetwork").Add<LocalAdNetwork>();
    ads = &managers->AddChild("AdsManager").Add<AdsManager>();
    ads->network = *network;
    // Set before OnInit, which prepares the day's counts from it.
    ads->adsCount = {{AdLocation::DungeonGem, kDailyViews}};
    ads->onNoAd = [this] { ++noAd; };
    ads->StartTask(ads->OnInit());
    screen = &scene->AddRoot("Screen");
    Loaded();
  }

  ButtonAdsBase& MakeButton(AdLocation location) {
    const kit::AdButton parts = kit::MakeAdButton(*screen, "btnAds", "btn_Watch");
    // Added to a live node, the button wakes at once: its placement is set last, as a screen would.
    auto& button = parts.button->node().Add<ButtonAdsBase>();
    // The label and badge must be attached before SetAdLocation, which fills them in: a test reads
    // "3/3" straight after this method, with no frame in between.
    button.txtValue = *parts.count;
    button.adsObj = kit::Badge(parts.button->node());
    button.ActionDone = [this] { ++paid; };
    button.ActionDisable = [this] { ++refused; };
    button.SetAdLocation(location);
    return button;
  }

  // Waits until a rewarded advertisement has loaded, so that the next show puts up a card.
  void Loaded() {
    // Bounded at 600 frames so that a load that does not arrive fails the test and cannot hang it.
    // The assertion below leaves only this helper; the caller carries on.
    for (int i = 0; i < 600 && !ads->IsVideoReady(); ++i) Frames(1);
    ASSERT_TRUE(ads->IsVideoReady());
  }
  void Watch(ButtonAdsBase& button) {
    Loaded();
    button.GetButton()->onClick.Emit();
    Seconds(AdCard::kCountdownSeconds + 0.5);
  }
  void CloseEarly(ButtonAdsBase& button) {
    Loaded();
    button.GetButton()->onClick.Emit();
    // Far enough in for the card to be up, yet before its countdown ends, so closing it earns
    // nothing.
    Seconds(1);
    ASSERT_NE(network->card(), nullptr);
    network->card()->btnCloseAd->onClick.Emit();
    Seconds(0.5);
  }
  static std::string Label(const ButtonAdsBase& button) { return std::string(button.txtValue->text()); }

  PlayerData* profile = nullptr;
  LocalAdNetwork* network = nullptr;
  AdsManager* ads = nullptr;
  Node* screen = nullptr;
  int paid = 0;
  int refused = 0;
  int noAd = 0;
};

TEST_F(AdButtons, AWatchedViewPaysAndSpendsOneUntilNoneAreLeft) {
  ButtonAdsBase& button = MakeButton(AdLocation::DungeonGem);
  EXPECT_EQ(Label(button), "3/3");
  EXPECT_TRUE(button.adsObj->activeSelf());

  CloseEarly(button);
  EXPECT_EQ(paid, 0);
  EXPECT_EQ(noAd, 1);
  EXPECT_EQ(ads->GetCountAds(AdLocation::DungeonGem), 3);
  EXPECT_EQ(Label(button), "3/3");

  for (int view = 0; view < kDailyViews; ++view) Watch(button);
  EXPECT_EQ(paid, 3);
  EXPECT_EQ(ads->GetCountAds(AdLocation::DungeonGem), 0);
  EXPECT_EQ(Label(button), "0/3");
  EXPECT_EQ(button.txtValue->color, ButtonAdsBase::kNoneLeftColor);
  EXPECT_FALSE(button.Interactable());
  EXPECT_FALSE(button.adsObj->activeSelf());

  // Emitting the signal directly gets past the disabled state, so this reaches the button's own
  // quota check: it must call ActionDisable and put up no card.
  button.GetButton()->onClick.Emit();
  Seconds(AdCard::kCountdownSeconds + 0.5);
  EXPECT_EQ(refused, 1);
  EXPECT_EQ(paid, 3);
}

TEST_F(AdButtons, APlacementWithoutAQuotaCannotBePressed) {
  ButtonAdsBase& button = MakeButton(AdLocation::Spin);
  // A placement missing from adsCount counts as zero of zero.
  EXPECT_EQ(Label(button), "0/0");
  EXPECT_FALSE(button.Interactable());
}

TEST_F(AdButtons, AButtonSpendsFromTheServicesCountNotItsOwn) {
  ButtonAdsBase& first = MakeButton(AdLocation::DungeonGem);
  ButtonAdsBase& second = MakeButton(AdLocation::DungeonGem);
  Watch(first);
  Watch(second);
  // Both buttons were made at 3/3. Spending from its own cached 3, the second would write back 2;
  // taken from the service, the two views leave 1.
  EXPECT_EQ(ads->GetCountAds(AdLocation::DungeonGem), 1);

  // Midnight gives the placement its full count back; the open button still shows its old cache.
  ads->SetAdsCount(AdLocation::DungeonGem, kDailyViews);
  Watch(first);
  // The first button last showed 2, so spending from that would leave 1. The service's refilled 3
  // leaves 2.
  EXPECT_EQ(ads->GetCountAds(AdLocation::DungeonGem), 2);
  EXPECT_EQ(Label(first), "2/3");

  // Setting the placement again reads the service.
  second.SetAdLocation(AdLocation::DungeonGem);
  EXPECT_EQ(Label(second), "2/3");
}

TEST_F(AdButtons, InterstitialsWaitForTheSixthBossLevel) {
  auto& button = kit::Button(*screen, "btnInter", kit::Tone::Neutral, "btn_Ok");
  auto& inter = button.node().Add<ButtonShowAdsInter>();
  inter.adsInterType = AdsInterType::ad_inter_exitsleepmode;
  Frames(1);
  // Removes the configured cooldown, so that after the initial wait below only the boss level
  // decides.
  ads->timeShowInter = 0;
  for (const auto [level, shown] : {std::pair{5, false}, std::pair{6, true}}) {
    SCOPED_TRACE(level);
    profile->SetLevelBossHp(level);
    // The stored total rises with each interstitial shown, so a change across the press tells
    // whether one appeared.
    const int before = PrefStore::Current().GetInt(AdsManager::kTotalInterKey);
    // Waited out in both rounds, so the refusal at level 5 cannot be put down to the cooldown.
    Seconds(AdsManager::kInitialCooldownSeconds + 1);
    Loaded();
    button.onClick.Emit();
    Seconds(0.5);
    EXPECT_EQ(PrefStore::Current().GetInt(AdsManager::kTotalInterKey) > before, shown);
  }
}

}  // namespace
}  // namespace lf
