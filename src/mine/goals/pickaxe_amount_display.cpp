/*
 * Shows the pickaxe balance and the countdown to the next one, and offers an advertisement when
 * the balance is 0. FixedStep redraws both labels and, once no time is left, has MineDataManager
 * check the amount. The ad button's ActionDone locks the button and pays through
 * MineRewardController; Update unlocks it when lockLeft_ runs out.
 */
#include "mine/goals/pickaxe_amount_display.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include <fmt/format.h>

#include "data/player/player_data.h"
#include "engine/scene/node.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "mine/ores/mine_reward_controller.h"
#include "mine/state/mine_data_manager.h"
#include "services/ads/button_ads_base.h"

namespace lf {

void PickaxeAmountDisplay::OnBegin() {
  if (ButtonAdsBase* ads = _btnAds.get()) {
    ads->ActionDone = [this] { OnClickAds(); };
    if (ui::Button* button = ads->GetButton()) button->interactable = true;
  }
  FixedStep();
}

// Takes the time since the last gain from the period: 10 minutes with 240 seconds gone leaves 360.
// An overdue gain gives 0, not a negative number.
float PickaxeAmountDisplay::GetTimeUntilNextRegen() {
  const MineDataManager* data = MineDataManager::Instance();
  if (!data || data->IsMaxPickAxeLimit()) return 0;
  const auto since =
      std::chrono::duration<float>(CalendarClock::Get().UtcNow() - data->LastPickaxeGainTime());
  return std::max(0.0f, data->PickaxeRegenTimeMinutes() * 60.0f - since.count());
}

// Rounds up, so zero is not shown while time remains: 125.3 seconds gives 02m06s. There is no hour
// field, so 4000 seconds gives 66m40s.
std::string PickaxeAmountDisplay::FormatTimer(float seconds) {
  const auto whole = static_cast<int64_t>(std::ceil(seconds));
  return fmt::format("{:02}m{:02}s", whole / 60, whole % 60);
}

void PickaxeAmountDisplay::FixedStep() {
  MineDataManager* data = MineDataManager::Instance();
  const PlayerData* profile = PlayerData::Instance();
  if (!data || !profile) return;
  if (ButtonAdsBase* ads = _btnAds.get()) ads->node().SetActive(data->PickaxeCount() == 0);
  if (ui::Label* amount = _amountText.get())
    amount->SetText(fmt::format("{}/{}", data->PickaxeCount(), profile->GetPickaxeLimit()));
  const float left = GetTimeUntilNextRegen();
  ui::Label* timer = _timerText.get();
  if (left > 0) {
    if (timer) timer->SetText(FormatTimer(left));
  } else {
    if (timer) timer->SetText("");
    // Also reached at the limit, where the time left is 0 as well.
    data->CheckPickAxeAmount();
  }
}

void PickaxeAmountDisplay::Update() {
  // Returning early leaves the button's state alone when no lock is running.
  if (lockLeft_ <= 0) return;
  lockLeft_ -= Time::Get().deltaTime;
  if (lockLeft_ <= 0)
    if (ButtonAdsBase* ads = _btnAds.get())
      if (ui::Button* button = ads->GetButton()) button->interactable = true;
}

void PickaxeAmountDisplay::UsePickaxe(int32_t count) {
  if (MineDataManager* data = MineDataManager::Instance()) data->UsePickaxe(count);
}

void PickaxeAmountDisplay::OnClickAds() {
  if (ButtonAdsBase* ads = _btnAds.get())
    if (ui::Button* button = ads->GetButton()) button->interactable = false;
  // Set before the controller is checked, so the button is released after two seconds even if
  // nothing could be paid.
  lockLeft_ = kAdLockSeconds;
  MineRewardController* pay = _mineRewardController.get();
  if (!pay) return;
  pay->ClaimToolFromCanvas(OreType::Pickaxe, kAdPickaxes, node());
}

}  // namespace lf
