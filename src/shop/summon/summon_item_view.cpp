/*
 * Runs a summon panel, from the press of a button to the result popup and the level gauge. A gem
 * button calls its action, which ends in TryGacha: it pays, pulls, redraws the gauge and shows the
 * results. The advertisement button first plays a video and does the pulls in its callback, after
 * which GachaBtnAds lowers the count of views left. Results go to the result popup if it is
 * already open, and otherwise a popup is opened and given the same two gem actions, so that it can
 * pull again through this panel.
 */
#include "shop/summon/summon_item_view.h"

#include <string>

#include "core/kit/kit.h"
#include "core/notification_event.h"
#include "core/popup_manager.h"
#include "core/wallet/button_base_item_value.h"
#include "data/player/player_data.h"
#include "data/progress/summon_data_manager.h"
#include "engine/ui/localization.h"
#include "services/analytics/analytics_manager.h"
#include "shop/summon/popup_rate_shop.h"
#include "shop/summon/sheet_summon.h"
#include "shop/summon/summon_panel_rules.h"

namespace lf {

namespace {
const render::Color kAffordable{1, 1, 1, 1};
const render::Color kUnaffordable{1, 0, 0, 1};
constexpr int32_t kX11Pulls = 11;
constexpr int32_t kX35Pulls = 35;
}  // namespace

// --- GachaButton

void GachaButton::Init(SummonAction action, const LargeNumber& price) {
  summon_ = std::move(action);
  _gemCost = price;
  if (_text) _text->SetText(price.ToString());
  UpdateCost();
  // Init and OnEnable can both register the button, in either order; the flag keeps it to one
  // registration.
  if (!listening_) {
    QBEventManager::AddListener<InGameEvent>(this);
    listening_ = true;
  }
  _button->onClick.Connect(this, &GachaButton::OnPress);
}

void GachaButton::Init(std::function<void()> action) {
  // No price, balance listener or OnPress here: the press goes straight to the action, which has
  // no result to report.
  _button->onClick.Connect(this, [action = std::move(action)] { action(); });
}

void GachaButton::OnPress() {
  // False means that no summon took place, and the player is led to where gems are had. After a
  // summon the price is coloured again for the smaller balance.
  if (summon_()) {
    UpdateCost();
  } else {
    ButtonBaseItemValue::OpenNavigation(ItemType::Gem);
  }
}

bool GachaButton::HaveEnoughGem() const {
  const PlayerData* profile = PlayerData::Find();
  // Without a player profile the price counts as too high. The lf:: is needed, since the member of
  // the same name hides the free function.
  return profile && lf::HaveEnoughGem(profile->GetGem(), _gemCost);
}

void GachaButton::UpdateCost() {
  if (_text) _text->color = HaveEnoughGem() ? kAffordable : kUnaffordable;
}

void GachaButton::OnEnable() {
  // Only a button with a price follows the balance. The colour is renewed at once, because changes
  // made while the button was disabled were not heard.
  if (_gemCost > LargeNumber::Zero()) {
    UpdateCost();
    if (!listening_) {
      QBEventManager::AddListener<InGameEvent>(this);
      listening_ = true;
    }
  }
}

void GachaButton::OnDisable() {
  if (listening_) QBEventManager::RemoveListener<InGameEvent>(this);
  listening_ = false;
}

// Removal may follow a disable; the cleared flag then makes the second call do nothing.
void GachaButton::OnRemoved() { OnDisable(); }

void GachaButton::OnQBEvent(InGameEvent record) {
  // A change of an item other than gems also lands here and just sets the same colour again.
  if (record.EventType == InGameEventType::ChangeItemType) UpdateCost();
}

// --- GachaBtnAds

void GachaBtnAds::Init(SummonType type) {
  summonType_ = type;
  const AdsManager* ads = AdsManager::Instance();
  // Without the advertisement service both counts are 0, so UpdateUI disables the button and shows
  // "0/0".
  remainCount_ = ads ? ads->GetCountAds(adsLocation) : 0;
  quota_ = ads ? ads->GetCountAdsDefault(adsLocation) : 0;
  amountSummon_ = PlayerData::Instance()->GetAmountSummonAd(type);
  UpdateUI();
}

void GachaBtnAds::UpdateUI() {
  const bool left = remainCount_ > 0;
  btnAds->interactable = left;
  SetNoti(left);
  // The quota comes from the advertisement service's table, so the count is shown against it.
  txtProcess->SetText(std::to_string(remainCount_) + "/" + std::to_string(quota_));
  txtProcess->color = left ? kAffordable : kUnaffordable;
  txtAmountSummon->SetText("x" + std::to_string(amountSummon_));
}

void GachaBtnAds::OnClickAds() {
  --remainCount_;
  // The larger number is saved for the next view; at the most it stays as it is.
  if (amountSummon_ < kMostAdSummonPulls) {
    amountSummon_ = NextAdSummonPulls(amountSummon_);
    PlayerData::Instance()->SetAmountSummonAd(summonType_, amountSummon_);
  }
  UpdateUI();
  if (AdsManager* ads = AdsManager::Instance()) ads->SetAdsCount(adsLocation, remainCount_);
  // Sent after the new count is handed to the service, so a listener that reads it there gets the
  // current one.
  NotificationEvent::Trigger(NotificationType::SummonAds);
}

void GachaBtnAds::SetNoti(bool on) {
  if (Node* badge = noti.get()) badge->SetActive(on);
}

// --- SummonItemView

void SummonItemView::OnBegin() {
  _gachaX11->Init([this] { return TryGachaX11(); }, _gachaX11Price);
  _gachaX35->Init([this] { return TryGachaX35(); }, _gachaX35Price);
  _gachaX20->Init([this] { TryGachaX20(); });
  // Has to come before GachaBtnAds::Init, which looks up the count and the quota by this location.
  _gachaAds->adsLocation = GetAdLocation(_summonType);
  // A locked advertisement summon reads its views only once its lock lifts.
  if (UnlockFeatureButton* lock = unlockFeatureButton.get(); lock && !lock->IsUnlocked()) {
    lock->_onUnlock.Connect(this, [this] { _gachaAds->Init(_summonType); });
  } else {
    _gachaAds->Init(_summonType);
  }
  moreInfo->onClick.Connect(this, &SummonItemView::OnClickMoreInfo);
  txtTitle->SetText(ui::Localization::Get().Localize("summon_" + std::string(ToString(_summonType))));
  UpdateSlider();
}

bool SummonItemView::TryGachaX11() { return TryGacha(kX11Pulls, _gachaX11Price); }
bool SummonItemView::TryGachaX35() { return TryGacha(kX35Pulls, _gachaX35Price); }

bool SummonItemView::TryGacha(int32_t count, const LargeNumber& price) {
  const auto results = TryGemSummon(count, _summonType, price);
  // No results means that the summon was refused; the caller gets false and neither gauge nor
  // popup is touched.
  if (!results) return false;
  UpdateSlider();
  ShowPopupReward(*results);
  // The amounts reported are fixed texts chosen by the pull count, so they do not follow a change
  // of the price fields.
  if (AnalyticsManager* analytics = AnalyticsManager::instance())
    analytics->Gem_spend_virtual_currency(count == kX11Pulls ? "500" : "1500",
                                          ToString(GetLocationMessageType(_summonType, count)));
  return true;
}

void SummonItemView::TryGachaX20() {
  // Stops a press with no views left before a video is asked for.
  if (_gachaAds->RemainCount() <= 0) return;
  AdsManager::Instance()->ShowVideoReward(GetAdLocation(_summonType), [this] {
    // Read when the reward callback runs and before OnClickAds raises it, so a button showing x20
    // gives 20 pulls and the larger number counts from the next video.
    const int32_t pulls = PlayerData::Instance()->GetAmountSummonAd(_summonType);
    const auto results = PerformGacha(pulls, _summonType, true);
    UpdateSlider();
    ShowPopupReward(results);
    _gachaAds->OnClickAds();
  });
}

void SummonItemView::ShowPopupReward(const std::vector<SummonResult>& results) {
  SheetSummon* sheet = _sheetSummon.get();
  // A pull made from the result popup's own buttons arrives here with that popup still showing, so
  // it is refilled in place. A remembered popup that is hidden goes through the manager again.
  if (SummonRewardPopup* open = sheet ? sheet->RewardPopup.get() : nullptr;
      open && open->node().activeInHierarchy()) {
    open->ShowRewards(results);
    return;
  }
  PopupManager::Instance()->OpenPopup<SummonRewardPopup>(
      [this](SummonRewardPopup& popup) {
        // Remembered on the sheet and not on the panel, so the other panels find the same popup.
        if (SheetSummon* owner = _sheetSummon.get()) owner->RewardPopup = popup;
        popup.Init([this] { return TryGachaX11(); }, [this] { return TryGachaX35(); }, _gachaX11Price,
                   _gachaX35Price);
      },
      [results](SummonRewardPopup& popup) { popup.ShowRewards(results); });
}

void SummonItemView::UpdateSlider() {
  const auto& summons = *SummonDataManager::Instance();
  const SummonPlayerData& progress = summons.GetSummonLevel(_summonType);
  const auto& texts = ui::Localization::Get();
  // The top level has no next one to read a requirement from, so 0 stands for none; a gauge
  // without a text shows the localized word for the maximum.
  const int32_t next =
      progress.level < SummonDataManager::kMaxSummonLevel ? summons.GetSummonRate(progress.level + 1).exp : 0;
  const SummonGauge gauge = GetSummonGauge(progress.level, progress.exp, next);
  _levelSlider->SetFillAmount(gauge.fill);
  _expText->SetText(gauge.expText ? *gauge.expText : texts.Localize("btn_Max"));
  _levelText->SetText(texts.Localize("text_Level") + ": " + std::to_string(progress.level));
}

void SummonItemView::OnClickMoreInfo() {
  // Level and kind are copied into the callback, so it does not depend on this panel; the popup
  // opens at the player's present level.
  const int32_t level = SummonDataManager::Instance()->GetSummonLevel(_summonType).level;
  PopupManager::Instance()->OpenPopup<PopupRateShop>(
      [level, type = _summonType](PopupRateShop& rates) { rates.SetUp(level, type); });
}

}  // namespace lf
