#pragma once

namespace lf {

struct GameTables;
class Templates;
class UiMainMenu;

// Registers the daily quest popup over the daily quest table.
void RegisterDailyQuestPopup(Templates& templates, const GameTables& tables);
// The main screen's daily button opens the daily quests and carries their badge.
void WireDailyQuests(UiMainMenu& menu);

}  // namespace lf
