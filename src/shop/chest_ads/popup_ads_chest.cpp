/*
 * Shows the offer of a tapped chest and pays it out once the advertisement is done. Init ties the
 * popup to the chest and sets up the button, and Show fills in the picture and texts for that
 * kind. Closing the popup sends the chest on its way again, while watching removes the chest,
 * closes the popup and then gives the reward.
 */
#include "shop/chest_ads/popup_ads_chest.h"

#include "core/fly_item_manager.h"
#include "core/popup_manager.h"
#include "core/shell/ui_main_menu.h"
#include "core/sprite_manager.h"
#include "data/progress/coin_reward_manager.h"
#include "engine/ui/localization.h"
#include "services/analytics/analytics_manager.h"

namespace lf {
namespace {

constexpr float kSplashSeconds = 0.3f;
constexpr float kFlightDelaySeconds = 0.5f;
const RandomDirectionRange kSplash{{-100, -100}, {100, 100}, 50, 100};

AdLocation PlacementOf(ChestAdsType type) {
  switch (type) {
    case ChestAdsType::Coin:
      return AdLocation::ChestAdGold;
    case ChestAdsType::Gem:
      return AdLocation::ChestAdGem;
    case ChestAdsType::Blessing:
      return AdLocation::ChestAdBlessing;
  }
  // Reached just when the value is none of the named kinds, since every case above returns.
  throw std::out_of_range("no ad chest of that kind");
}

}  // namespace

// The close button is the base's; closing lets the chest fly on (OnClosePopup).
void PopupAdsChest::OnInit() {}

ChestAdsType PopupAdsChest::type() const {
  const ChestAdsItem* chest = chestAdsItem.get();
  // Coin is the fallback once the chest is gone, so the result describes the offer only while the
  // chest exists.
  return chest ? chest->chestAdsType : ChestAdsType::Coin;
}

void PopupAdsChest::Init(ChestAdsItem& chest) {
  chestAdsItem = chest;
  chestAdsManager = chest.chestAdsManager;
  animHelperUi->SetRig(chest.SkeletonData(), "default");
  animHelperUi->State().SetClip(0, "idle open", true);
  ButtonAdsBase& button = *btnWatchAds;
  button.ActionDone = [this] {
    // The kind is read first because OnClickWatchAds drops the chest, after which type() would
    // answer Coin and a gem or blessing chest would pay out as coins.
    const ChestAdsType kind = type();
    OnClickWatchAds();
    switch (kind) {
      case ChestAdsType::Coin:
        AdsChestCoin();
        break;
      case ChestAdsType::Gem:
        AdsChestGem();
        break;
      case ChestAdsType::Blessing:
        AdsChestBlessing();
        break;
    }
  };
  button.SetAdLocation(PlacementOf(chest.chestAdsType));
  if (chest.chestAdsType == ChestAdsType::Coin) {
    const CoinRewardManager* coins = CoinRewardManager::Instance();
    // The amount is fixed once here, so the sum shown and the sum paid are the same even if the
    // level changes in between. Without the coin manager it is zero.
    coinReward =
        coins ? coins->GetWelcombackCoinThisLevel() * LargeNumber(kCoinMinutes) : LargeNumber::Zero();
  }
}

Task PopupAdsChest::Show() {
  node().SetLocalScale({1, 1, 1});
  // Picture and texts are set before the base popup is shown, so it never appears with the
  // previous offer's contents.
  icon->SetPicture(GetRewardSprite());
  txtAmount->SetText(GetRewardText());
  txtDes->SetText(ui::Localization::Get().Localize(GetDesText(type())));
  co_await Popup::Show();
}

void PopupAdsChest::OnClosePopup() {
  Popup::OnClosePopup();
  if (ChestAdsItem* chest = chestAdsItem.get()) chest->OnMoveContinue();
}

void PopupAdsChest::OnClickWatchAds() {
  if (ChestAdsManager* manager = chestAdsManager.get()) manager->ResetChestPass();
  if (ChestAdsItem* chest = chestAdsItem.get()) chest->ClearChest();
  chestAdsItem = {};
  // The base version is called directly, because this class's own override exists to resume the
  // chest, which has just been cleared.
  Popup::OnClosePopup();
}

std::string_view PopupAdsChest::GetRewardSprite() const {
  const SpriteManager& sprites = *SpriteManager::Instance();
  switch (type()) {
    case ChestAdsType::Coin:
      return sprites.GetSpriteReward(RewardType::Coin);
    case ChestAdsType::Gem:
      return sprites.GetSpriteReward(RewardType::Gem);
    case ChestAdsType::Blessing:
      return sprites.GetSpriteIconBlessing(BlessingType::Cooldown);
  }
  return {};
}

std::string PopupAdsChest::GetRewardText() const {
  switch (type()) {
    case ChestAdsType::Coin:
      return coinReward.ToString();
    case ChestAdsType::Gem:
      return LargeNumber(kGemAmount).ToString();
    case ChestAdsType::Blessing:
      // This text is fixed, so it has to be changed along with kCooldownBlessingMinutes in the
      // manager.
      return "10Min";
  }
  return {};
}

std::string_view PopupAdsChest::GetDesText(ChestAdsType type) {
  return type == ChestAdsType::Blessing ? "text_FlyChest_CD" : "text_DesViewAd";
}

void PopupAdsChest::FlyTo(ItemType item, const LargeNumber& amount, int icons) {
  FlyItemManager* fly = FlyItemManager::Instance();
  UiMainMenu* menu = UiMainMenu::Find();
  if (!fly || !menu) return;
  Node& target = menu->GetPosSpamFly(item);
  // The icons start from the reward picture and fly to the spot the menu gives for that item. The
  // number of icons is passed separately from the amount, so 1000 coins do not mean 1000 icons.
  fly->ClaimFlyItem(ItemValueLargeNumber{item, amount}, target, icon->node().position(), Ref<Node>(target),
                    kSplash, kSplashSeconds, kFlightDelaySeconds, icons, nullptr, nullptr);
}

void PopupAdsChest::AdsChestCoin() { FlyTo(ItemType::Coin, coinReward, kCoinIcons); }

void PopupAdsChest::AdsChestGem() {
  FlyTo(ItemType::Gem, LargeNumber(kGemAmount), kGemIcons);
  if (AnalyticsManager* analytics = AnalyticsManager::instance())
    analytics->Gem_earn_virtual_currency(std::to_string(kGemAmount), "fly_chest", ItemType::Gem,
                                         RewardType::None);
}

void PopupAdsChest::AdsChestBlessing() { OnReward(); }

void PopupAdsChest::OnReward() {
  // The manager reference was taken from the chest in Init, so it still works here although the
  // chest has already been cleared.
  if (ChestAdsManager* manager = chestAdsManager.get()) manager->OnReceiveCoolDown();
}

}  // namespace lf
