#pragma once

#include <cstdint>
#include <functional>

#include "core/button_base.h"
#include "core/numbers/named_enum.h"
#include "core/qb_event_manager.h"
#include "core/ui_game_event.h"
#include "engine/scene/ref.h"
#include "engine/ui/label.h"

namespace lf {

// The welcome-back reward's timing, from the whole seconds since it was last opened: it opens by itself
// on unlock after five whole minutes, and its badge shows after ten.
inline constexpr int64_t kWelcomeBackQueueMinutes = 5;
bool ShouldQueueWelcomeBack(int64_t secondsSinceOpened);
// Seconds until the badge is due; 0 when it is due now.
float WelcomeBackBadgeDelay(int64_t secondsSinceOpened);

// The popup a main-screen feature button opens.
LF_NAMED_ENUM(PopupType, int32_t, (PopupCollection, 0), (PopupDailyQuest, 1), (PopupDailyMonth, 2),
              (PopupLuckySpin, 3), (PopupWelcomeBack, 4), (PopupBlessing, 5), (PopupPowerSurge, 6))

// A feature button down the sides of the main screen. Hidden until its feature's lock opens it; then it
// shows, keeps its badge from its feature's notices and opens its popup when pressed. The welcome-back
// badge comes back ten minutes (game time) after it was seen. Main thread.
class ButtonBaseScreenMain : public ButtonBase, public QBEventListener<UiGameEvent> {
 public:
  static constexpr float kWelcomeBackBadgeSeconds = 600;

  // Set by the scene.
  PopupType popupType = PopupType::PopupCollection;
  Ref<Node> total;
  Ref<ui::Label> txtTimer;
  // Opens the feature's popup.
  std::function<void()> openPopup;
  // The feature's own step when its button unlocks (the calendar's daily step).
  std::function<void()> onUnlock;
  // Whether the feature has something waiting, asked on unlock and on its notices.
  std::function<bool()> isNoti;
  // The welcome-back button: whole seconds since the reward was last opened, and its queued opening.
  std::function<int64_t()> secondsSinceWelcomeBack;
  std::function<void()> queueWelcomeBack;

  bool IsUnlocked() const { return unlocked_; }
  virtual void Unlock();
  // Runs `action` after that many seconds of game time, unless the button stops its delays first.
  void HandleDelayAction(float seconds, std::function<void()> action);

  void OnEnable() override;
  void OnRemoved() override;
  void OnQBEvent(UiGameEvent record) override;

 private:
  void RefreshBadge();
  void ShowWelcomeBackBadge();
  void StopDelays();
  std::vector<RoutineHandle> delays_;
  bool unlocked_ = false;
};

}  // namespace lf
