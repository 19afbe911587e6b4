/*
 * Registers the builders that make the trait sheet and its popups when their template paths are
 * asked for. The builders that need the trait table keep a reference to `tables`, so the tables
 * must outlive the templates.
 */
#include "progression/traits/trait_screens.h"

#include "data/tables/game_tables.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "progression/traits/popup_infor_trait.h"
#include "progression/traits/popup_trait_save.h"
#include "progression/traits/sheet_trait.h"

namespace lf {

void RegisterTraitScreens(Templates& templates, const GameTables& tables) {
  templates.Register("UI/Sheets/SheetTrait", [&tables](Node& root) {
    auto& sheet = root.Add<SheetTrait>();
    // Set before Build, so the table is already in place while the tree is made; the two popups
    // below keep the same order.
    sheet.traitDataSo = &tables.traits;
    sheet.Build(root);
  });
  templates.RegisterComponent<PopupInforTrait>("UI/Popups/PopupInforTrait");
  templates.Register("UI/Popups/PopupInforTraitSetEffect", [&tables](Node& root) {
    auto& popup = root.Add<PopupInforTraitSetEffect>();
    popup.traitDataSo = &tables.traits;
    popup.Build(root);
  });
  templates.RegisterComponent<PopupConfirmAutoChangeTrait>("UI/Popups/PopupConfirmAutoChangeTrait");
  templates.Register("UI/Popups/PopupTraitSave", [&tables](Node& root) {
    auto& popup = root.Add<PopupTraitSave>();
    popup.traitDataSo = &tables.traits;
    popup.Build(root);
  });
}

}  // namespace lf
