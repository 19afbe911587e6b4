/*
 * Registers the package tab as a component under the shop's own path constant and hands the lose
 * popup the function that builds its offers.
 */
#include "shop/package_views/package_setup.h"

#include <string>

#include "battle/stage/popup_lose.h"
#include "engine/scene/template.h"
#include "shop/package_views/lose_offers.h"
#include "shop/package_views/sheet_package.h"
#include "shop/sheet_shop/sheet_shop.h"

namespace lf {

void RegisterPackageTemplates(Templates& templates) {
  templates.RegisterComponent<SheetPackage>(std::string(SheetShop::kPackagePath));
  PopupLose::SetExtraContent(&LosePackageOffers::AddTo);
}

}  // namespace lf
