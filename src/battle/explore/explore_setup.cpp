/*
 * Registers the explore sheet and its two tab sheets as templates by path and gives the first to
 * the main menu's explore tab; registration has to come before wiring, which looks that template
 * up by the same path.
 */
#include "battle/explore/explore_setup.h"

#include <string>

#include "battle/explore/sheet_campaign.h"
#include "battle/explore/sheet_dungeon.h"
#include "battle/explore/sheet_explore.h"
#include "core/shell/sheet_button_tabs.h"
#include "core/shell/ui_main_menu.h"
#include "engine/scene/runtime.h"
#include "engine/scene/template.h"

namespace lf {

void RegisterExploreTemplates(Templates& templates) {
  templates.RegisterComponent<SheetExplore>("UI/Sheets/SheetExplore");
  templates.RegisterComponent<SheetDungeon>(std::string(SheetExplore::kDungeonPath));
  templates.RegisterComponent<SheetCampaign>(std::string(SheetExplore::kCampaignPath));
}

void WireExploreTab(UiMainMenu& menu) {
  menu.tabExplore->sheet = &Runtime::Current().templates().Get("UI/Sheets/SheetExplore");
}

}  // namespace lf
