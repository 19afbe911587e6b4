/*
 * Ties the daily quest popup to the game: one function registers a template that builds it over
 * the quest table, the other gives the matching main-screen buttons their open action and badge
 * test.
 */
#include "quests/daily/daily_setup.h"

#include "core/popup_manager.h"
#include "core/shell/button_base_screen_main.h"
#include "core/shell/ui_main_menu.h"
#include "data/tables/game_tables.h"
#include "engine/scene/template.h"
#include "quests/daily/daily_quest_data_manager.h"
#include "quests/daily/popup_daily_day.h"

namespace lf {

void RegisterDailyQuestPopup(Templates& templates, const GameTables& tables) {
  templates.Register("UI/Popups/PopupDailyDay", [&tables](Node& root) {
    auto& popup = root.Add<PopupDailyDay>();
    // Set before Build, which makes one row per table entry and no rows for a null table.
    popup.dailyDayData = &tables.dailyQuests;
    popup.Build(root);
  });
}

void WireDailyQuests(UiMainMenu& menu) {
  for (const Ref<ButtonBaseScreenMain>& feature : menu.featureButtons) {
    ButtonBaseScreenMain* button = feature.get();
    if (!button || button->popupType != PopupType::PopupDailyQuest) continue;
    // The popup gets the button so that it can refresh its badge after claims.
    button->openPopup = [button = Ref<ButtonBaseScreenMain>(*button)] {
      if (PopupManager* popups = PopupManager::Instance())
        popups->OpenPopup<PopupDailyDay>([button](PopupDailyDay& popup) { popup.screenMainMenu = button; });
    };
    button->isNoti = [] {
      const DailyQuestDataManager* daily = DailyQuestDataManager::Find();
      return daily && daily->IsNotiButton();
    };
  }
}

}  // namespace lf
