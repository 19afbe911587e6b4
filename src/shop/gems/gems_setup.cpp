/*
 * Registers SheetGems under SheetShop's own path constant, so the registered path and the shop's
 * cannot drift apart.
 */
#include "shop/gems/gems_setup.h"

#include <string>

#include "engine/scene/template.h"
#include "shop/gems/sheet_gems.h"
#include "shop/sheet_shop/sheet_shop.h"

namespace lf {

void RegisterGemTemplates(Templates& templates) {
  templates.RegisterComponent<SheetGems>(std::string(SheetShop::kGemShopPath));
}

}  // namespace lf
