/*
 * Runs the gem tab: paid offers, two timed free claims and the first-purchase banner. SheetGems
 * makes one ItemShopGems per gem row, and a press credits the profile before the reward popup
 * opens. A free claim circles through CheckCondition, which either ends the wait or starts a
 * countdown, and OnClick, which saves the next free moment, checks again and then pays.
 * ItemFreeGemAd keeps that cycle and replaces only its hooks, so the saved moment, the button and
 * the trigger are its own.
 */
#include "shop/gems/sheet_gems.h"

#include <fmt/format.h>

#include <limits>

#include "core/kit/kit.h"
#include "core/popup_manager.h"
#include "core/sprite_manager.h"
#include "engine/scene/node.h"
#include "engine/time/time.h"
#include "engine/ui/localization.h"
#include "services/analytics/analytics_manager.h"
#include "shop/package_views/package_controller.h"
#include "shop/package_views/package_rules.h"
#include "shop/packages/shop_package_manager.h"
#include "shop/rewards/reward_popup_shop.h"

namespace lf {

namespace {
constexpr std::string_view kFreeGemLocation = "pack_free_gem";

PlayerData::TimePoint Now() { return CalendarClock::Get().UtcNow(); }

std::string GemIcon() { return std::string(SpriteManager::Instance()->GetSpriteItemData(ItemType::Gem)); }

// Only displays gems: callers credit the profile themselves. The lambda is mutable because it
// moves the cells and the callback on into the popup, so it is good for a single run.
void ShowGems(const LargeNumber& amount, std::function<void()> claimDone) {
  std::vector<ItemRewardData> cells{
      {.amount = amount, .icon = GemIcon(), .back = {}, .isNoBG = false, .name = {}}};
  PopupManager::Instance()->OpenPopup<RewardPopupShop>(
      [cells = std::move(cells), claimDone = std::move(claimDone)](RewardPopupShop& popup) mutable {
        popup.ShowReward(std::move(cells), std::move(claimDone));
      });
}
}  // namespace

void ItemShopGems::OnBegin() {
  // A language change may arrive before Init has given a row; UpdateUI then returns without
  // touching the labels.
  ui::Localization::Get().onLanguageChanged.Connect(this, &ItemShopGems::UpdateUI);
}

void ItemShopGems::Init(const ItemGemData& data) {
  // Only the address is kept, so the row must outlive this item.
  itemGemData_ = &data;
  if (ButtonBase* buy = btnBuy.get()) buy->AddListener(this, &ItemShopGems::OnClickBuy, true);
  UpdateUI();
}

void ItemShopGems::UpdateUI() {
  if (!itemGemData_) return;
  const auto& texts = ui::Localization::Get();
  if (txtName) txtName->SetText(texts.Localize(itemGemData_->name));
  if (txtAmount) txtAmount->SetText(fmt::format("x{}", itemGemData_->amount));
  if (txtPrice) txtPrice->SetText(texts.Localize(itemGemData_->price));
  // A zero or negative bonus empties the text and hides its holder; OnClickBuy likewise counts a
  // negative bonus as zero.
  const bool hasBonus = itemGemData_->bonus > 0;
  if (txtBonus) txtBonus->SetText(hasBonus ? fmt::format("+{}", itemGemData_->bonus) : std::string());
  if (Node* holder = rectBonusHolder.get()) holder->SetActive(hasBonus);
  if (imgGem) imgGem->SetPicture("icons/" + itemGemData_->spriteGem);
}

void ItemShopGems::OnClickBuy() {
  if (!itemGemData_) return;
  // Starts from an empty chain, so follow-ups left from an earlier press cannot run with this one.
  claimDone_ = {};
  // The same bonus as the first package, so a selected Torvik is never put back to merely unlocked.
  ApplyFirstPurchaseBonus(claimDone_);
  const int64_t bonus = itemGemData_->bonus > 0 ? itemGemData_->bonus : 0;
  // The gems and the bonus go out as one sum: a row of 500 with a bonus of 100 grants 600, and the
  // popup shows that same figure.
  const LargeNumber granted(static_cast<double>(itemGemData_->amount + bonus));
  PlayerData& profile = *PlayerData::Instance();
  profile.SetValue(ItemType::Gem, profile.GetGem() + granted);
  // The chain travels with the popup's callback and runs from there. The member is moved from
  // here, so the next line gives it a definite empty state again.
  ShowGems(granted, [chain = std::move(claimDone_)]() mutable { chain.Run(); });
  claimDone_ = {};
}

void ItemFreeGem::OnBegin() {
  if (ButtonBase* receive = btnReceive.get()) receive->AddListener(this, &ItemFreeGem::OnClick);
}

PlayerData::TimePoint ItemFreeGem::NextFree() const {
  return PlayerData::Instance()->GetTimeNextFreeGemReset();
}

void ItemFreeGem::ResetTime() { PlayerData::Instance()->SetTimeNextGemReset(Now(), kWaitHours); }

void ItemFreeGem::SetReady(bool ready) {
  ButtonBase* receive = btnReceive.get();
  if (!receive) return;
  receive->SetState(ready, true);
  // A waiting claim turns slate and keeps its countdown in sight.
  if (ui::Button* face = receive->Button()) kit::SetTone(*face, ready ? kit::Tone::Free : kit::Tone::Neutral);
}

// Safe to call repeatedly, on enable, on resume and after a claim: the old countdown is stopped
// first, so two routines never write the same label. With no time left the item becomes ready at
// once and no routine starts.
void ItemFreeGem::CheckCondition() {
  const int64_t remaining = SecondsLeft(Now(), NextFree());
  StopRoutine(countDown_);
  if (remaining <= 0) {
    OnEndTime();
    return;
  }
  SetReady(false);
  StartCountDown(remaining);
}

void ItemFreeGem::OnPause(bool paused) {
  // Back from the background: the calendar went on while the game's clock stood still.
  if (!paused) CheckCondition();
}

void ItemFreeGem::StartCountDown(int64_t remaining) { countDown_ = StartRoutine(CountDown(remaining)); }

// Each minute the time left is read again from the saved moment, so neither a pause nor a slow frame
// holds the claim back.
Routine ItemFreeGem::CountDown(int64_t remaining) {
  // The first text appears before the first wait, so the label is right immediately. With 7200
  // seconds left, the next reading after a 60-second tick is 7140, or less if the tick ran late.
  while (remaining > 0) {
    if (txtPrice) txtPrice->SetText(ShowTime(remaining));
    co_await WaitRealSeconds{kTickSeconds};
    remaining = SecondsLeft(Now(), NextFree());
  }
  OnEndTime();
}

void ItemFreeGem::OnEndTime() {
  SetReady(true);
  if (txtPrice) txtPrice->SetText(ui::Localization::Get().Localize("btn_Free"));
}

void ItemFreeGem::OnClick() {
  ItemPackage* content = itemPackage.get();
  // Without a content item nothing is claimed and the wait is not used up.
  if (!content) return;
  // A claim that arrives while the item waits (a second tap, a late advertisement) grants nothing.
  if (SecondsLeft(Now(), NextFree()) > 0) return;
  if (AnalyticsManager* analytics = AnalyticsManager::instance())
    analytics->Gem_earn_virtual_currency(content->GetAmount().ToString(), kFreeGemLocation, ItemType::Gem,
                                         RewardType::None);
  // The new moment must be saved before CheckCondition reads it; in the other order the button
  // would stay ready. The wait is thus already running when the gems are paid and the popup opens.
  ResetTime();
  CheckCondition();
  content->ClaimItem();
  ShowGems(content->GetAmount(), nullptr);
}

void ItemFreeGemAd::OnBegin() {
  // The finished advertisement enters the inherited OnClick, so the same wait test guards it. The
  // base OnBegin is not called, as this claim is triggered by btnAd and not by btnReceive.
  if (ButtonAdsBase* ad = btnAd.get()) ad->ActionDone = [this] { OnClick(); };
}

PlayerData::TimePoint ItemFreeGemAd::NextFree() const {
  return PlayerData::Instance()->GetTimeNextFreeGemAdReset();
}

void ItemFreeGemAd::ResetTime() { PlayerData::Instance()->SetTimeNextGemAdReset(Now(), kWaitHours); }

void ItemFreeGemAd::SetReady(bool ready) {
  if (ButtonAdsBase* ad = btnAd.get()) ad->SetState(ready, true);
}

void ItemFreeGemAd::CheckCondition() {
  // The icon goes by this claim's own saved moment. The base then does the rest and comes back to
  // this class through the overridden NextFree and SetReady.
  if (Node* icon = iconAd.get()) icon->SetActive(SecondsLeft(Now(), NextFree()) <= 0);
  ItemFreeGem::CheckCondition();
}

void SheetGems::OnBegin() {
  QBEventManager::AddListener<InGameEvent>(this);
  // Set before the container test, so OnRemoved still unregisters the listener when the early
  // return below is taken.
  listening_ = true;
  Node* container = itemGemContainer.get();
  if (!container) return;
  int index = 0;
  for (const ItemGemData& row : ShopPackageManager::Instance()->GetItemGemDatas()) {
    Node& node = container->AddChild(fmt::format("itemGem{}", index++));
    auto& offer = node.Add<ItemShopGems>();
    // Build comes first: Init attaches the press to the button and fills the labels that Build
    // creates.
    offer.Build(node);
    offer.Init(row);
    offers.emplace_back(offer);
  }
}

void SheetGems::OnRemoved() {
  if (listening_) QBEventManager::RemoveListener<InGameEvent>(this);
  listening_ = false;
}

void SheetGems::Open() {
  // Read from the profile at each opening; while the tab stays open, the FirstPurchase event hides
  // the banner instead.
  if (Node* banner = firstPurchaseReward.get()) banner->SetActive(PlayerData::Instance()->IsFirstPurchase());
  Sheet::Open();
}

void SheetGems::OnQBEvent(InGameEvent record) {
  if (record.EventType != InGameEventType::FirstPurchase) return;
  if (Node* banner = firstPurchaseReward.get()) banner->SetActive(false);
}

}  // namespace lf
