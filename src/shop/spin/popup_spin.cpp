/*
 * Runs the lucky wheel. A free or advertisement spin draws its segment first, records the reward
 * in SpinLedger as owed, turns the wheel to that segment, and opens RewardPopup to pay once it
 * stops. The popup reports what is still owed, and the ledger follows. spinning_ guards the turn
 * and SpinLedger::Pending() the time until payment; both buttons check the two before a new spin,
 * because a second record must not replace an unpaid one.
 */
#include "shop/spin/popup_spin.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "core/popup_manager.h"
#include "core/popup_noti.h"
#include "core/shell/button_base_screen_main.h"
#include "core/shell/ui_main_menu.h"
#include "core/sprite_manager.h"
#include "core/ui_game_event.h"
#include "data/player/player_data.h"
#include "engine/time/random.h"
#include "engine/time/time.h"
#include "engine/ui/localization.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/analytics_manager.h"
#include "shop/rewards/reward_popup.h"
#include "shop/spin/spin_ledger.h"

namespace lf {

namespace {
constexpr float kFullTurnDegrees = 360;
constexpr float kAllRatesPercent = 100;
constexpr int kShortestTurnSeconds = 4, kLongestTurnSeconds = 5;
constexpr int kFewestTurns = 5, kMostTurns = 6;
constexpr float kCountdownStepSeconds = 60;
constexpr AdLocation kSpinAd = AdLocation::LuckySpin;

// Views left today; none without the advertisement service.
int32_t AdsLeft() {
  const auto* ads = AdsManager::Instance();
  return ads ? ads->GetCountAds(kSpinAd) : 0;
}
}  // namespace

// Pays a reward left in the ledger straight into the player's data, without wheel or popup.
void PopupSpin::SettleUnpaidSpin() {
  SpinLedger::Settle([](const Reward& reward) { PlayerData::Instance()->ClaimListReward({reward}); });
}

// Fast at first, slow at the end: halfway through the time the wheel has done 1 - 0.5^3 = 0.875 of
// its way. The clamp makes a last frame that runs past the end give exactly 1, so the wheel stops
// on its angle.
float PopupSpin::TurnCurve(float t) {
  const float left = 1 - std::clamp(t, 0.0f, 1.0f);
  return 1 - left * left * left;
}

void PopupSpin::OnInit() {
  btnSpinNormal->AddListener(this, &PopupSpin::OnClickSpin);
  // A spin that is not ready says so.
  const auto wait = [] { PopupNoti::OpenPopupNoti(NotiType::WaitTime); };
  btnSpinNormal->AddListenerDisable(wait);
  btnSpinAds->AddListenerDisable(wait);
  btnSpinAds->AddListener([this] {
    // AdsLeft() is 0 without the advertisement service, so passing this check also means the
    // instance used below exists.
    if (spinning_ || AdsLeft() <= 0 || SpinLedger::Pending()) return;
    AdsManager::Instance()->ShowVideoReward(kSpinAd, [this] { OnClickSpinAd(); });
  });
}

void PopupSpin::OnBeforeShow() {
  txtTitle->SetText(ui::Localization::Get().Localize("text_LuckySpin"));
  ShowSegments();
  CheckSpinFree();
  RefreshAdButton();
}

void PopupSpin::ShowSegments() {
  if (!rewardSpinDataSo) return;
  // Stops at the shorter of cells and segments. cellAmounts shares the index, so it needs at least
  // as many entries as cellIcons.
  for (size_t index = 0; index < cellIcons.size() && index < rewardSpinDataSo->size(); ++index) {
    const auto& segment = (*rewardSpinDataSo)[index];
    cellIcons[index]->SetPicture(SpriteManager::Instance()->GetSpriteReward(segment.itemType));
    cellAmounts[index]->SetText("x" + std::to_string(segment.amount));
  }
}

void PopupSpin::CheckSpinFree() {
  auto& profile = *PlayerData::Instance();
  // Comes before the count is read, so that a reset made here is seen below.
  profile.CheckResetFreeSpin();
  if (profile.GetCountSpin() == 1) {
    txtFree->SetText(ui::Localization::Get().Localize("btn_Spin"));
    btnSpinNormal->SetState(!spinning_, true);
    return;
  }
  // The old countdown is stopped first, or two routines would write the same label.
  StopRoutine(countdown_);
  countdown_ = StartRoutine(IE_StartTime());
}

Routine PopupSpin::IE_StartTime() {
  auto& profile = *PlayerData::Instance();
  btnSpinNormal->SetState(false, true);
  // Whole seconds until the reset. Zero or less skips the loop and frees the spin at once.
  auto remaining = std::chrono::duration_cast<std::chrono::seconds>(profile.GetTimeResetFreeSpin() -
                                                                    CalendarClock::Get().UtcNow())
                       .count();
  while (remaining > 0) {
    remaining -= static_cast<int64_t>(kCountdownStepSeconds);
    // The last step can go below zero, as 30 - 60 = -30, so the text is held at 0.
    txtFree->SetText(SpinCountdownText(std::max<int64_t>(remaining, 0)));
    co_await WaitSeconds{kCountdownStepSeconds};
  }
  profile.SetCountSpin(1);
  profile.SetTimeSpin();
  txtFree->SetText(ui::Localization::Get().Localize("btn_Spin"));
  // The countdown can end while the wheel is turning; the button then stays off until
  // SetActiveButton(true) reads the new count.
  btnSpinNormal->SetState(!spinning_, true);
}

void PopupSpin::OnClickSpin() {
  // One spin is owed at a time: the last one's icons are still landing.
  if (spinning_ || SpinLedger::Pending()) return;
  auto& profile = *PlayerData::Instance();
  // Time and count are stored before the countdown starts, since it reads the reset time from the
  // same profile.
  profile.SetTimeSpin();
  profile.SetCountSpin(0);
  UiGameEvent::Trigger(UiGameEventType::SpinFree);
  StopRoutine(countdown_);
  countdown_ = StartRoutine(IE_StartTime());
  StartSpin();
}

void PopupSpin::OnClickSpinAd() {
  StartSpin();
  auto& ads = *AdsManager::Instance();
  ads.SetAdsCount(kSpinAd, ads.GetCountAds(kSpinAd) - 1);
  // Comes last: the label shows the lowered count, and spinning_, set by StartSpin, keeps the
  // button off during the turn.
  RefreshAdButton();
}

void PopupSpin::StartSpin() {
  RandomReward();
  if (reward_ < 0) return;
  const auto& segment = (*rewardSpinDataSo)[reward_];
  // Spent now, paid when the wheel has stopped: saved as owed in between, so it is paid exactly once.
  SpinLedger::Record({segment.itemType, LargeNumber(static_cast<float>(segment.amount))});
  SetActiveButton(false);
  Random& random = Random::Shared();
  timeRotate_ = static_cast<float>(random.Range(kShortestTurnSeconds, kLongestTurnSeconds + 1));
  numberRotate_ = random.Range(kFewestTurns, kMostTurns + 1);
  spinning_ = true;
  StartRoutine(IE_Spin());
}

void PopupSpin::RandomReward() {
  if (!rewardSpinDataSo || rewardSpinDataSo->empty()) return;
  const auto drawn = DrawSpinSegment(*rewardSpinDataSo, Random::Shared().Range(0.0f, kAllRatesPercent));
  if (!drawn) return;
  reward_ = *drawn;
  // Set together with reward_, so the wheel stops on the segment whose reward is recorded.
  angleReWard_ = SpinStopAngle(static_cast<int32_t>(rewardSpinDataSo->size()), reward_);
}

Routine PopupSpin::IE_Spin() {
  const float start = bg->localEuler().z;
  // Taking off the start angle makes the wheel end at angleReWard_ wherever the last spin left it.
  // From 30 with 5 turns and a stop at 90, the sweep is 1800 + 90 - 30 = 1860, and 30 + 1860 =
  // 1890 is 90 after full turns.
  const float sweep = static_cast<float>(numberRotate_) * kFullTurnDegrees + angleReWard_ - start;
  float t = 0;
  while (t < timeRotate_) {
    co_await EndOfFrame{};
    t += Time::Get().deltaTime;
    const float turned = sweep * TurnCurve(t / timeRotate_);
    bg->SetLocalEuler({0, 0, std::fmod(start + turned, kFullTurnDegrees)});
    bg_1->SetLocalEuler({0, 0, std::fmod(start - turned, kFullTurnDegrees)});
  }
  spinning_ = false;
  SetActiveButton(true);
  // Has to follow SetActiveButton(true), which frees the close button that OnReward locks again
  // for the payment.
  OnReward();
}

void PopupSpin::OnReward() {
  // The reward is read from the ledger, not from reward_, so what is paid is what was recorded.
  const auto owed = SpinLedger::Pending();
  if (!owed) return;
  btnClose->interactable = false;
  PopupManager::Instance()->OpenPopup<RewardPopup>(
      [reward = *owed](RewardPopup& popup) {
        // The ledger follows the claim until the popup reports it paid, in that same frame.
        popup.onOwedChanged = [](std::optional<Reward> still) {
          if (still) {
            SpinLedger::Record(*still);
          } else {
            SpinLedger::Forget();
          }
        };
        popup.ClaimReward(reward);
        if (AnalyticsManager* analytics = AnalyticsManager::instance())
          analytics->Gem_earn_virtual_currency(reward.Amount.ToString(),
                                               ToString(LocationMessageType::lucky_spin), ItemType::None,
                                               reward.Type);
      },
      [this](RewardPopup&) { btnClose->interactable = true; });
}

void PopupSpin::SetActiveButton(bool active) {
  btnClose->interactable = active;
  // The free button also needs a spin in the count, so the end of a turn does not bring back one
  // just spent.
  btnSpinNormal->SetState(active && PlayerData::Instance()->GetCountSpin() == 1, true);
  btnSpinAds->SetState(active && AdsLeft() > 0);
}

void PopupSpin::RefreshAdButton() {
  const int32_t left = AdsLeft();
  btnSpinAds->SetState(!spinning_ && left > 0);
  const auto* ads = AdsManager::Instance();
  const int32_t quota = ads ? ads->GetCountAdsDefault(kSpinAd) : 0;
  txtAdsCount->SetText(ui::Localization::Get().Localize("btn_Spin") + " " + std::to_string(left) + "/" +
                       std::to_string(quota));
}

void PopupSpin::OnClosePopup() {
  // A close during the turn is ignored, as the routine still has to open the reward.
  if (spinning_) return;
  Popup::OnClosePopup();
  // The main screen's spin button keeps its badge while advertisement spins are left.
  if (const UiMainMenu* menu = UiMainMenu::Find())
    for (const Ref<ButtonBaseScreenMain>& button : menu->featureButtons)
      if (button && button->popupType == PopupType::PopupLuckySpin) button->SetNoti(AdsLeft() > 0);
}

}  // namespace lf
