#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/button_base.h"
#include "core/popup.h"
#include "core/popup_preview_item.h"
#include "data/player/player_data.h"
#include "data/tables/quest_tables.h"
#include "engine/scene/ref.h"
#include "engine/time/behaviour.h"
#include "engine/time/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "progression/heroes/popup_unlock_new_hero.h"

namespace lf {

class PopupDailyMonth;

// One reward icon of a calendar cell, with its preview on a tap.
class ItemDailyValue : public Component {
 public:
  Ref<ui::Image> imgIcon;
  Ref<ui::Label> txtValue;
  Ref<TriggerPreviewItem> triggerPreviewItem;
  Ref<TriggerPreviewHero> triggerPreviewHero;

  void Init(std::string_view icon, std::string_view text, RewardType reward);
  void SetPreviewItem(RewardType reward);
};

// A day of the login calendar's shown week: its rewards, lit while it can be claimed, marked once claimed.
// A claim plays a short pop, then pays through the reward popup. Game time; main thread.
class ItemDailyMonth : public Behaviour {
 public:
  static constexpr float kClaimSeconds = 0.45f;

  // Set by the template.
  int32_t day = 1;  // 1 to 7
  bool isItemWeek = true;
  Ref<ButtonBase> btnReward;
  Ref<Node> glowBoder;
  Ref<Node> complete;
  Ref<ui::Label> txtDay;
  std::vector<Ref<ItemDailyValue>> itemDailyValues;
  Ref<PopupDailyMonth> popupDailyMonth;

  int32_t index = 0;
  StatsMission statsMission = StatsMission::Lock;
  const DailyRewardData* dailyRewardDatas = nullptr;
  bool isReceive = false;

  void SetData(const DailyRewardData& row, int32_t week);
  void UpdateUI();
  void SetStateReward(bool on);
  void Reward();
  void OnAnimationEventComplete();
  StatsMission GetStatsMission() const { return statsMission; }
  void SetDataConsecutiveLogin(const DailyRewardData& row);

  void OnCreate() override;

 private:
  Tween claim_;
};

// A streak reward of the calendar: opens at 3, 8 and 16 claimed days; a press while locked shows what it
// holds.
class ItemConsecutiveMonth : public Behaviour {
 public:
  // Set by the template.
  int32_t day = 21;  // its entry: 21, 22 or 23
  Ref<ui::Image> imgGift;
  std::string spLock = "icons/chest";
  std::string spUnlocked = "ui/chest-open";
  Ref<ButtonBase> btnReward;
  Ref<Node> glowBoder;
  Ref<PreviewGift> previewReward;
  Ref<ui::Label> txtDay;
  std::vector<Ref<ItemDailyValue>> itemDailyValues;

  Ref<PopupDailyMonth> popupDailyMonth;
  StatsMission statsMission = StatsMission::Lock;
  const DailyRewardData* dailyRewardDatas = nullptr;
  std::vector<lf::Reward> rewards;

  void SetDataConsecutiveLogin(PopupDailyMonth& popup, const DailyRewardData& row);
  void UpdateUI();
  void SetStateMission(StatsMission state);
  void UpdateStatsMission();
  void OnActiveBtn();
  void OnDisableBtn();

  void OnCreate() override;
};

// The touch area over the week that claims the first open day of it. Main thread.
class TriggerRecieveDaily : public Behaviour {
 public:
  Ref<ui::Image> imgRaycast;
  Ref<ui::Button> button;
  Ref<PopupDailyMonth> popupDailyMonth;

  void SetState(bool on);
  void OnPress();
  void OnCreate() override;
};

// The login calendar: three weeks of seven days, one claimed per day of play, and three streak rewards.
// The cycle restarts every 30 days; the countdown shows what is left of it. Its progress lives with the
// daily quest manager. Universal time; main thread.
class PopupDailyMonth : public Popup {
 public:
  static constexpr std::array<int32_t, 3> countConsecutiveLogin{3, 8, 16};
  static constexpr int32_t kWeeks = 3;
  static constexpr int32_t kDaysAWeek = 7;
  static constexpr int32_t kFirstStreakEntry = 21;
  static constexpr float kSliderSeconds = 0.5f;

  // Set where the template is registered.
  const std::vector<std::vector<DailyRewardData>>* dailyRewardDataSoWeek = nullptr;
  const std::vector<DailyRewardData>* consecutiveLogin = nullptr;
  // Set by the template.
  std::array<Ref<ItemDailyMonth>, kDaysAWeek> itemWeek;
  std::array<Ref<ItemConsecutiveMonth>, 3> itemConsecutiveLogin;
  Ref<ui::Image> progressConsecutive;
  Ref<ui::Label> txtTitle;
  Ref<ui::Label> txtTimer;
  Ref<ButtonBase> btnLeft;
  Ref<ButtonBase> btnRight;
  Ref<TriggerRecieveDaily> triggerRecieveDaily;

  int32_t indexWeek = 0;
  int64_t timerRefreshQuestMinutes = 0;
  float sliderValue = 0;

  void OnInit() override;
  Task Show() override;
  void OnBeforeShow() override;
  void SetUpDataItem();
  void SetUpDataConsecutive();
  void CheckDailyReward();
  static void CheckNoti();
  void TriggerReceiveDailyReward();
  void SetActiveBtn(bool on);
  void UpdateProgressConsecutive(std::function<void()> action);
  Task AnimateSlider(float from, float to, float seconds, std::function<void()> action);
  Task CheckCosecutiveMonth();
  void SetTimerRefreshQuest();
  void ShowTime();
  Routine IE_StartTime();
  void NewDay();
  void OnClickNextWeek();
  void OnClickPreviousWeek();
  Task Reward(int32_t entry);
  // Pays a claimed entry's rewards through the reward popup, then runs `then` when it closes.
  static void PayOut(std::vector<lf::Reward> rewards, std::function<void()> then);

  void Build(Node& root);

 private:
  void SetSlider(float value);
  bool firstShown_ = false;
  RoutineHandle timer_;
};

}  // namespace lf
