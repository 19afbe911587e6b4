#include "shop/sheet_shop/shop_setup.h"

#include "core/shell/startup.h"
#include "data/tables/game_tables.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "shop/packages/shop_package_manager.h"
#include "shop/rewards/reward_summary_popup.h"
#include "shop/sheet_shop/sheet_shop.h"
#include "shop/summon/sheet_summon.h"

namespace lf {

void RegisterShopTemplates(Templates& templates) {
  templates.RegisterComponent<SheetShop>("UI/Sheets/SheetShop");
  templates.RegisterComponent<SheetSummon>(std::string(SheetShop::kSummonPath));
  templates.RegisterComponent<RewardSummaryPopup>("UI/Popups/RewardSummaryPopup");
}

void AddShopManagers(Node& managers, const GameTables& tables) {
  auto& packages = managers.AddChild("ShopPackageManager").Add<ShopPackageManager>();
  packages.packageDataSO = &tables.packages;
  packages.shopGemDataSO = &tables.shopGems;
}

void RegisterShopLoader() {
  Startup::Get().AddLoader("ShopPackageManager", [] { ShopPackageManager::Instance()->LoadData(); });
}

}  // namespace lf
