#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/button_base.h"
#include "core/popup.h"
#include "core/qb_event_manager.h"
#include "core/ui_game_event.h"
#include "data/tables/quest_tables.h"
#include "engine/scene/ref.h"
#include "engine/time/behaviour.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace lf {

class ButtonBaseScreenMain;
class DailyQuestDataManager;
class PopupDailyDay;

// A daily row's two claim buttons: the plain claim and the claim for an advertisement.
struct ButtonClaimItemQuest {
  Ref<ButtonBase> buttonCollectClaim;
  Ref<ButtonBase> btnClaimAds;
};

// One daily quest in the popup: what to do with its count so far, a bar, the reward and the claim
// button, or the collected mark. It refreshes itself when its kind is counted. Main thread.
class ItemPopupDailyDay : public Behaviour, public QBEventListener<UiGameEvent> {
 public:
  // Set by the template.
  Ref<ButtonBase> btnCollect;
  Ref<ui::Image> bg;
  std::string spBgOn = "ui/panel";
  std::string spBgOff = "ui/panel-dim";
  Ref<ui::Image> imageProgressBar;
  Ref<ui::Label> txtComplete;
  Ref<ui::Label> txtQuestDescription;
  Ref<ui::Image> imageIcon;
  Ref<ui::Image> imgBackIcon;
  Ref<ui::Label> textAmount;
  Ref<Node> goComplete;
  QuestDailyDayItemData questData;
  // The definition's id; `id()` names the object itself.
  int32_t questId = 0;
  Ref<PopupDailyDay> popupDailyDay;
  // The row's own memory of reaching its target while the popup lives.
  StatsMission statsMission = StatsMission::None;

  void SetUpItem();
  void Collected();
  void DoneStatsMission();
  void NotDone(int32_t currentCount);
  void OnCollectQuest();
  void OnRewardQuest();
  void OpenPopupNoti();
  StatsMission GetStatsMission() const;
  const QuestDailyDayItemData& GetQuestData() const { return questData; }
  bool IsAd() const { return questData.isAds; }
  void ChangeState() {}

  void OnCreate() override;
  void OnRemoved() override;
  void OnQBEvent(UiGameEvent record) override;

 private:
  std::string Text(int32_t count) const;
};

// The daily quests: one row per offered definition, claimable rows first, claimed one by one or all at
// once, and a countdown to the local midnight reset. The main screen's daily button carries its badge.
class PopupDailyDay : public Popup {
 public:
  // Set by the template.
  const std::vector<QuestDailyDayItemData>* dailyDayData = nullptr;
  std::vector<Ref<ItemPopupDailyDay>> listItemDailyDays;
  Ref<Node> contentTransform;
  Ref<ButtonBase> btnReceiveAll;
  Ref<ui::Label> textRefreshQuest;
  // Set where the popup is wired to the main screen.
  Ref<ButtonBaseScreenMain> screenMainMenu;

  int64_t timerRefreshQuest = 0;  // seconds
  std::vector<Ref<ItemPopupDailyDay>> listItemDailyDaysCanReward;

  void OnInit() override;
  Task Show() override;
  void SortListItemQuests();
  void SetIndexItemQuests();
  void AddListItemDailyDayCanReward(ItemPopupDailyDay& row, bool isAdd);
  void OnClickReceiveAll();
  void SetTimerRefreshQuest();
  void ShowTime(float seconds);
  Routine IE_StartTime();
  // What the daily conditions are judged on now.
  static DailyQuestContext Context();

  void Build(Node& root);

 private:
  bool AnyPlainClaimable() const;
  void SetReceiveAll(bool on);
  RoutineHandle timer_;
};

}  // namespace lf
