/*
 * Registers how the relic tab and its popups are built, each under the path of its template. The
 * tab and the collection popup get the relic table before their Build runs; the other three use
 * the plain component registration.
 */
#include "progression/relics/relic_screens.h"

#include "data/tables/game_tables.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "progression/relics/popup_relic_collection.h"
#include "progression/relics/popup_relic_promotion.h"
#include "progression/relics/popup_select_relic.h"
#include "progression/relics/popup_unlock_new_relic.h"
#include "progression/relics/sheet_relics.h"

namespace lf {

void RegisterRelicScreens(Templates& templates, const GameTables& tables) {
  // The builders keep a reference to `tables`, not a copy, so the tables must outlive the
  // registered templates.
  templates.Register("UI/Sheets/SheetRelic", [&tables](Node& root) {
    auto& sheet = root.Add<SheetRelics>();
    sheet.relicDataSo = &tables.relics;
    sheet.Build(root);
  });
  templates.Register("UI/Popups/PopupRelicCollection", [&tables](Node& root) {
    auto& popup = root.Add<PopupRelicCollection>();
    popup.relicDataSo = &tables.relics;
    popup.Build(root);
  });
  templates.RegisterComponent<PopupSelectRelic>("UI/Popups/PopupSelectRelic");
  templates.RegisterComponent<PopupRelicPromotion>("UI/Popups/PopupRelicPromotion");
  templates.RegisterComponent<PopupUnlockNewRelic>("UI/Popups/PopupUnlockNewRelic");
}

}  // namespace lf
