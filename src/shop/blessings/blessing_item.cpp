/*
 * Drives one blessing's cell in the popup: its texts, its look, its countdown and the two buttons
 * that light it. Both buttons end in OnReward, which switches the blessing on in
 * BlessingDataManager, restarts the cell's countdown and passes the new time to the main-screen
 * button. The countdown here is display only. When it reaches zero it waits for the manager's
 * state to change, which is the main-screen button's work.
 */
#include "shop/blessings/blessing_item.h"

#include <fmt/format.h>

#include "core/in_game_event.h"
#include "data/player/player_data.h"
#include "quests/tutorial/tut_data_manager.h"
#include "shop/blessings/button_blessing_screen_main.h"

namespace lf {
namespace {

// 20 minutes, so 1200 seconds.
constexpr int64_t kActiveSeconds =
    std::chrono::duration_cast<std::chrono::seconds>(BlessingDataManager::kActiveTime).count();

BlessingDataManager& Blessings() { return *BlessingDataManager::Instance(); }

bool FreeActivationTaken(BlessingType type) {
  const TutDataManager* tutorials = TutDataManager::Find();
  // With no tutorial manager the free activation counts as taken, and the advertisement button is
  // shown.
  return !tutorials || tutorials->IsShowAdsItemBlessing(static_cast<int>(type));
}

}  // namespace

void BlessingItem::OnCreate() {
  if (ButtonAdsBase* ads = btnReceive.get()) ads->ActionDone = [this] { OnReward(); };
  if (ButtonBase* free = btnReceiveNotAds.get()) free->AddListener(this, &BlessingItem::OnClickNoAds);
}

// One of the two buttons is visible at a time, and both references must be set.
void BlessingItem::RefreshButtons() {
  const bool free = !FreeActivationTaken(blessingType);
  btnReceiveNotAds->node().SetActive(free);
  btnReceive->node().SetActive(!free);
}

void BlessingItem::SetText() {
  const BlessingDataManager& blessings = Blessings();
  // Level and progress both come from the one count: 5 activations give "Lv.2" and "1/2", and a
  // sixth gives "Lv.3" and "0/2".
  const int32_t count = blessings.GetCountAds(blessingType);
  txtLevelBlessing->SetText(fmt::format("Lv.{}", count / BlessingDataManager::kActivationsPerLevel));
  txtProgress->SetText(fmt::format("{}/2", count % BlessingDataManager::kActivationsPerLevel));
  imgFillProgress->SetFillAmount(count % 2 == 1 ? 1.0f : 0.0f);
  std::string text = blessings.GetNameBlessing(blessingType);
  // Only the first "X%" is filled in; a translation without it is shown unchanged.
  if (const auto at = text.find("X%"); at != std::string::npos)
    text.replace(at, 2, blessings.GetStatsBlessing(blessingType).ToString() + "%");
  txtDes->SetText(text);
}

void BlessingItem::SetActiveTimerObj(bool on) {
  // Stopping the old countdown first keeps two of them from writing to the same label. The new one
  // reads its time from the manager, so the blessing must be switched on before this call.
  StopRoutine(ieTimer_);
  if (on) ieTimer_ = StartRoutine(StartCountdown(Blessings().GetTimeActive(blessingType)));
  ShowLook(on);
}

void BlessingItem::ShowLook(bool on) {
  imgBox->SetPicture(on ? spriteBoxActive : spriteBoxNormal);
  imgGlow->SetPicture(on ? spriteGlowActive : spriteGlowNormal);
  imgGlow->node().SetActive(on);
  timerObj->SetActive(on);
}

Routine BlessingItem::StartCountdown(int64_t seconds) {
  while (true) {
    while (seconds > 0) {
      // Counts down before showing, so 1200 seconds starts at "19m 59s" and "0m 0s" stays up for
      // the last second.
      --seconds;
      txtTimeActive->SetText(FormatTime(seconds));
      co_await WaitSeconds{1};
    }
    // The main-screen button ends the blessing, and with the auto-blessing renews it, once; the cell
    // only shows what came of it.
    co_await NextFrame{};
    // A renewal raises the count, so level, progress and bonus may have changed.
    SetText();
    if (!Blessings().IsUseBlessing(blessingType)) {
      ShowLook(false);
      co_return;
    }
    seconds = Blessings().GetTimeActive(blessingType);
  }
}

void BlessingItem::OnReward() {
  // Must come first, since the countdown and the texts below read the new end time and count from
  // the manager.
  Blessings().SetActiveBlessing(blessingType, true);
  SetActiveTimerObj(true);
  SetText();
  if (ButtonBlessingScreenMain* button = ButtonBlessingScreenMain::Find())
    button->SetActiveButton(blessingType, kActiveSeconds);
  InGameEvent::Trigger(InGameEventType::ReceiveBlessing);
}

void BlessingItem::OnClickNoAds() {
  if (TutDataManager* tutorials = TutDataManager::Instance())
    tutorials->SetShowAdsItemBlessing(static_cast<int>(blessingType), true);
  PlayerData& profile = *PlayerData::Instance();
  // The free activation also adds one to the player's count of watched advertisements.
  profile.SetWatchAdsCount(profile.GetWatchAdsCount() + 1);
  OnReward();
  // The swap waits a frame, so the free button is not hidden while its own click is still being
  // handled.
  StartTask(ShowAdsButtonNextFrame());
}

Task BlessingItem::ShowAdsButtonNextFrame() {
  co_await NextFrame{};
  RefreshButtons();
}

std::string BlessingItem::FormatTime(int64_t seconds) {
  // Minutes are not carried into hours: 1199 gives "19m 59s" and 3600 gives "60m 0s".
  return fmt::format("{}m {}s", seconds / 60, seconds % 60);
}

bool BlessingItem::IsEnableButton() const { return Blessings().IsUseBlessing(blessingType); }

}  // namespace lf
