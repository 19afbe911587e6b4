/*
 * Counts pickaxe uses towards a goal of 40 within a 14-day cycle. OnUsePickaxe raises the count,
 * Tick ends expired cycles and arms the button, and ClaimReward pays the stored reward, takes 40
 * off and draws the next one. MineDataManager holds the count, the reward and the cycle's end as
 * text, with resetTime_ as the parsed copy. Change the count and reward through the two setters,
 * which update the stored value and its display together.
 */
#include "mine/goals/pickaxe_use_reward_handler.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/popup_manager.h"
#include "core/sprite_manager.h"
#include "data/store/secure_player_prefs.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/localization.h"
#include "mine/goals/reward_button.h"
#include "mine/state/mine_data_manager.h"
#include "services/ads/ads_manager.h"
#include "shop/rewards/reward_popup_shop.h"

namespace lf {
namespace {

constexpr float kTickSeconds = 1.0f;

// The span only views the table's rows, so use it at once; it is empty when there is no table.
std::span<const RewardRatePair> RewardRows() {
  const MineDataManager* data = MineDataManager::Instance();
  if (!data || !data->mineDataSo) return {};
  return data->mineDataSo->pickaxeReward;
}

}  // namespace

// Cuts down to whole hours: one minute short of 14 days is 335 hours, shown as 13d23h, and the
// last hour shows 00d00h. Negative time is treated as zero.
std::string PickaxeUseRewardHandler::FormatTimeRemaining(std::chrono::seconds remaining) {
  const auto hours =
      std::chrono::duration_cast<std::chrono::hours>(std::max(remaining, std::chrono::seconds(0)));
  return fmt::format("{:02}d{:02}h", hours.count() / 24, hours.count() % 24);
}

int32_t PickaxeUseRewardHandler::PickaxeUsedCount() const {
  const MineDataManager* data = MineDataManager::Instance();
  return data ? data->PickaxeUsedCount() : 0;
}

void PickaxeUseRewardHandler::SetPickaxeUsedCount(int32_t count) {
  if (MineDataManager* data = MineDataManager::Instance()) data->SetPickaxeUsedCount(count);
  if (ui::Image* fill = _barFill.get())
    fill->SetFillAmount(std::min(1.0f, static_cast<float>(count) / _goalAmount));
  if (ui::Label* text = _barText.get()) text->SetText(fmt::format("{}/{}", count, _goalAmount));
}

void PickaxeUseRewardHandler::SetCurrentReward(const Reward& reward) {
  if (MineDataManager* data = MineDataManager::Instance()) data->SetPickaxeUseReward(reward);
  if (RewardButton* button = _rewardButton.get()) {
    const SpriteManager* icons = SpriteManager::Instance();
    button->DisplayReward(icons ? icons->GetSpriteReward(reward.Type) : "", &reward.Amount);
  }
}

// Starts a full cycle from the present moment, not from the old end, so time spent away does not
// shorten it. The count returns to 0, so the claim is withdrawn too.
void PickaxeUseRewardHandler::ResetRewardProcess() {
  resetTime_ = CalendarClock::Get().UtcNow() + kCycle;
  if (MineDataManager* data = MineDataManager::Instance())
    data->SetPickaxeRewardResetTime(SecurePlayerPrefs::DateTimeText(resetTime_));
  SetCurrentReward(MineDataManager::GenerateRandomReward(RewardRows()));
  SetPickaxeUsedCount(0);
  if (RewardButton* button = _rewardButton.get()) button->DisableClaim();
}

void PickaxeUseRewardHandler::OnBegin() {
  MineDataManager* data = MineDataManager::Instance();
  if (!data) return;
  if (!data->IsInitializedPickaxeReward()) {
    ResetRewardProcess();
    data->SetInitializedPickaxeReward(true);
  } else if (data->PickaxeRewardResetTime().empty()) {
    ResetRewardProcess();
  } else {
    // A moment that cannot be read ends the cycle now, rather than stopping the mine.
    resetTime_ = SecurePlayerPrefs::ReadDateTime(data->PickaxeRewardResetTime())
                     .value_or(CalendarClock::Get().UtcNow());
    // Passing the stored values back through the setters leaves them as they were and draws the
    // bar, the text and the icon.
    SetPickaxeUsedCount(data->PickaxeUsedCount());
    SetCurrentReward(data->PickaxeUseReward());
  }
  // Run at once, so an expired cycle or a goal already reached is handled without waiting for the
  // first second.
  Tick();
}

void PickaxeUseRewardHandler::Update() {
  sinceTick_ += Time::Get().unscaledDeltaTime;
  if (sinceTick_ < kTickSeconds) return;
  // Leftover time can be dropped because Tick reads the calendar clock and does not count its own
  // calls.
  sinceTick_ = 0;
  Tick();
}

void PickaxeUseRewardHandler::Tick() {
  const auto remaining =
      std::chrono::duration_cast<std::chrono::seconds>(resetTime_ - CalendarClock::Get().UtcNow());
  // The cast to seconds drops the fraction, so a cycle with less than one second left already
  // counts as over.
  if (remaining.count() <= 0) ResetRewardProcess();
  if (ui::Label* text = _timeRemainingText.get())
    text->SetText(ui::Localization::Get().Localize("text_TimeRemaining") + ": " +
                  FormatTimeRemaining(remaining));
  RewardButton* button = _rewardButton.get();
  // Covers a loaded count that had already reached the goal, which OnUsePickaxe would notice only
  // at the next use.
  if (button && !button->CanClaim() && PickaxeUsedCount() >= _goalAmount)
    button->EnableClaim([this] { ClaimReward(); });
}

void PickaxeUseRewardHandler::OnUsePickaxe() {
  SetPickaxeUsedCount(PickaxeUsedCount() + 1);
  RewardButton* button = _rewardButton.get();
  // Arms the button on the use that reaches 40, without waiting for the next Tick.
  if (button && !button->CanClaim() && PickaxeUsedCount() >= _goalAmount)
    button->EnableClaim([this] { ClaimReward(); });
}

void PickaxeUseRewardHandler::ClaimReward() {
  const MineDataManager* data = MineDataManager::Instance();
  if (!data || PickaxeUsedCount() < _goalAmount) return;
  // Copied before SetCurrentReward replaces the stored reward, so the popup pays the one that was
  // on show.
  const Reward reward = data->PickaxeUseReward();
  SetPickaxeUsedCount(PickaxeUsedCount() - _goalAmount);
  if (PopupManager* popups = PopupManager::Instance())
    popups->OpenPopup<RewardPopupShop>(
        [reward](RewardPopupShop& popup) { popup.ClaimRewardAndShow(reward, AdLocation::PopupReward); });
  SetCurrentReward(MineDataManager::GenerateRandomReward(RewardRows()));
  // Surplus uses can cover another claim: 83 leaves 43 and the button stays armed, then 43 leaves
  // 3 and it goes dark.
  if (PickaxeUsedCount() < _goalAmount)
    if (RewardButton* button = _rewardButton.get()) button->DisableClaim();
}

}  // namespace lf
