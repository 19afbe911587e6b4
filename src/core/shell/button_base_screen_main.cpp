/*
 * Takes a feature button from locked to live and keeps its badge. Unlock subscribes to
 * UiGameEvent, shows the button and sets the first badge; after that OnQBEvent and OnEnable keep
 * it current. The welcome-back badge runs on timers held in delays_, while the others ask isNoti
 * or follow a notice.
 */
#include "core/shell/button_base_screen_main.h"

#include "engine/time/routine.h"

namespace lf {
namespace {

Routine DelayedAction(float seconds, std::function<void()> action) {
  co_await WaitSeconds{seconds};
  action();
}

}  // namespace

bool ShouldQueueWelcomeBack(int64_t secondsSinceOpened) {
  // Integer division drops the started minute: 299 seconds give 4 and do not queue, 300 give 5 and
  // do.
  return secondsSinceOpened / 60 >= kWelcomeBackQueueMinutes;
}

float WelcomeBackBadgeDelay(int64_t secondsSinceOpened) {
  const auto badgeSeconds = static_cast<int64_t>(ButtonBaseScreenMain::kWelcomeBackBadgeSeconds);
  // 0 seconds give a wait of 600, 599 give 1, and 600 or more give 0.
  return secondsSinceOpened >= badgeSeconds ? 0.0f : static_cast<float>(badgeSeconds - secondsSinceOpened);
}

void ButtonBaseScreenMain::Unlock() {
  // A second call would register the press handler and run onUnlock again.
  if (unlocked_) return;
  unlocked_ = true;
  QBEventManager::AddListener<UiGameEvent>(this);
  if (Node* body = total.get()) body->SetActive(true);
  SetState(true);
  AddListener([this] {
    if (openPopup) openPopup();
  });
  if (onUnlock) onUnlock();
  if (popupType == PopupType::PopupWelcomeBack) {
    if (secondsSinceWelcomeBack && queueWelcomeBack && ShouldQueueWelcomeBack(secondsSinceWelcomeBack()))
      queueWelcomeBack();
    ShowWelcomeBackBadge();
    // This badge follows the clock, so RefreshBadge, which would clear it when isNoti is unset, is
    // not reached.
    return;
  }
  RefreshBadge();
}

void ButtonBaseScreenMain::ShowWelcomeBackBadge() {
  // Without a source for the elapsed time the count starts at 0, so the badge waits the full 600
  // seconds.
  const float delay = WelcomeBackBadgeDelay(secondsSinceWelcomeBack ? secondsSinceWelcomeBack() : 0);
  SetNoti(delay <= 0);
  if (delay > 0) HandleDelayAction(delay, [this] { SetNoti(true); });
}

void ButtonBaseScreenMain::RefreshBadge() { SetNoti(isNoti && isNoti()); }

void ButtonBaseScreenMain::HandleDelayAction(float seconds, std::function<void()> action) {
  // Handles of finished delays stay in the list too, until StopDelays clears it.
  delays_.push_back(StartRoutine(DelayedAction(seconds, std::move(action))));
}

void ButtonBaseScreenMain::StopDelays() {
  for (RoutineHandle& delay : delays_) StopRoutine(delay);
  delays_.clear();
}

void ButtonBaseScreenMain::OnEnable() {
  if (!unlocked_) return;
  if (popupType == PopupType::PopupWelcomeBack) {
    // Drops the pending timer before a new one is worked out from the elapsed time; otherwise each
    // enabling would add another.
    StopDelays();
    ShowWelcomeBackBadge();
  } else {
    RefreshBadge();
  }
}

void ButtonBaseScreenMain::OnRemoved() {
  // The badge timers capture `this`, so they must not outlive the button.
  StopDelays();
  QBEventManager::RemoveListener<UiGameEvent>(this);
}

void ButtonBaseScreenMain::OnQBEvent(UiGameEvent record) {
  switch (record.EventType) {
    case UiGameEventType::UpdateItemCollection:
      if (popupType == PopupType::PopupCollection) RefreshBadge();
      break;
    case UiGameEventType::DailyQuest:
      if (popupType == PopupType::PopupDailyQuest) RefreshBadge();
      break;
    case UiGameEventType::NotiPowerSurge:
      if (popupType == PopupType::PopupPowerSurge) RefreshBadge();
      break;
    case UiGameEventType::NotiDailyMonth:
      // The calendar's badge follows the flag its notice carries.
      if (popupType == PopupType::PopupDailyMonth) SetNoti(UiGameEvent::shared().isNoti);
      break;
    case UiGameEventType::SpinFree:
      if (popupType == PopupType::PopupLuckySpin) SetNoti(false);
      break;
    case UiGameEventType::NotiWelcomeBack:
      if (popupType != PopupType::PopupWelcomeBack) break;
      SetNoti(false);
      // Seeing the reward starts a fresh 600-second wait; an older timer left running would bring
      // the badge back too early.
      StopDelays();
      HandleDelayAction(kWelcomeBackBadgeSeconds, [this] { SetNoti(true); });
      break;
    default:
      break;
  }
}

}  // namespace lf
