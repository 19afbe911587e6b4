#include "shop/calendar/calendar_setup.h"

#include "core/popup_manager.h"
#include "core/shell/button_base_screen_main.h"
#include "core/shell/ui_main_menu.h"
#include "data/tables/game_tables.h"
#include "engine/scene/template.h"
#include "quests/daily/daily_quest_data_manager.h"
#include "shop/calendar/popup_daily_month.h"

namespace lf {

void RegisterCalendar(Templates& templates, const GameTables& tables) {
  templates.Register("UI/Popups/PopupDailyMonth", [&tables](Node& root) {
    auto& popup = root.Add<PopupDailyMonth>();
    popup.dailyRewardDataSoWeek = &tables.dailyRewardWeeks;
    popup.consecutiveLogin = &tables.consecutiveLogin;
    popup.Build(root);
  });
}

void WireCalendar(UiMainMenu& menu) {
  // A day that opens queues the calendar, in whichever battle scene is up.
  // At start-up the day opens as the main screen wakes, before the popup layer does: the queueing then
  // waits a frame for it.
  if (DailyQuestDataManager* daily = DailyQuestDataManager::Find())
    daily->queueDailyMonthPopup = [daily] {
      const auto queue = [] {
        if (PopupManager* popups = MonoSingleton<PopupManager>::Find())
          popups->AddPopupInQueue<PopupDailyMonth>();
      };
      if (MonoSingleton<PopupManager>::Find()) {
        queue();
        return;
      }
      daily->StartTask(daily->DelayFrame(1, queue));
    };
  for (const Ref<ButtonBaseScreenMain>& feature : menu.featureButtons) {
    ButtonBaseScreenMain* button = feature.get();
    if (!button || button->popupType != PopupType::PopupDailyMonth) continue;
    button->openPopup = [] {
      if (PopupManager* popups = PopupManager::Instance()) popups->OpenPopup<PopupDailyMonth>();
    };
    button->onUnlock = [] {
      if (DailyQuestDataManager* daily = DailyQuestDataManager::Instance()) daily->CheckRewardDailyMonth();
    };
    button->isNoti = [] {
      const DailyQuestDataManager* daily = DailyQuestDataManager::Find();
      return daily && daily->CheckNotReceiveDailyMonth();
    };
  }
}

}  // namespace lf
