/*
 * Connects the shop to the rest of the game at start-up: templates are registered by path, the
 * package manager gets its tables and a loader, and the main menu's shop tab gets its sheet. The
 * tab looks its template up by path, so registration has to come before wiring.
 */
#include "shop/sheet_shop/shop_setup.h"

#include "core/shell/sheet_button_tabs.h"
#include "core/shell/startup.h"
#include "core/shell/ui_main_menu.h"
#include "data/tables/game_tables.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/template.h"
#include "quests/tutorial/main_screen_tutorial.h"
#include "shop/packages/shop_package_manager.h"
#include "shop/rewards/reward_popup.h"
#include "shop/rewards/reward_summary_popup.h"
#include "shop/sheet_shop/sheet_shop.h"
#include "shop/summon/sheet_summon.h"

namespace lf {

void RegisterShopTemplates(Templates& templates) {
  templates.RegisterComponent<SheetShop>("UI/Sheets/SheetShop");
  templates.RegisterComponent<SheetSummon>(std::string(SheetShop::kSummonPath));
  templates.RegisterComponent<RewardSummaryPopup>("UI/Popups/RewardSummaryPopup");
  templates.RegisterComponent<RewardPopup>("UI/Popups/RewardPopup");
}

void AddShopManagers(Node& managers, const GameTables& tables) {
  auto& packages = managers.AddChild("ShopPackageManager").Add<ShopPackageManager>();
  // The manager holds pointers into `tables`, not copies.
  packages.packageDataSO = &tables.packages;
  packages.shopGemDataSO = &tables.shopGems;
}

void WireShopTab(UiMainMenu& menu) {
  menu.tabShop->sheet = &Runtime::Current().templates().Get("UI/Sheets/SheetShop");
  Node* found = menu.node().Find("MainScreenTutorial");
  auto* tutorial = found ? found->Get<MainScreenTutorial>() : nullptr;
  if (!tutorial) return;
  // Holds a Ref and resolves it on each call, so a hand-over after the screen has gone does
  // nothing. The second argument is not used.
  SheetSummon::SetTutorialHandOver([hand = Ref<MainScreenTutorial>(*tutorial)](int tab, int) {
    if (MainScreenTutorial* screen = hand.get()) screen->StartShowTutButtonMain(tab);
  });
}

void RegisterShopLoader() {
  // The instance is looked up when the loader runs, not when it is registered.
  Startup::Get().AddLoader("ShopPackageManager", [] { ShopPackageManager::Instance()->LoadData(); });
}

}  // namespace lf
