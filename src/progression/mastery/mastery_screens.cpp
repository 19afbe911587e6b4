/*
 * Registers the mastery screens; the sheet gets its table before Build lays it out from that data.
 */
#include "progression/mastery/mastery_screens.h"

#include "data/tables/game_tables.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "progression/mastery/sheet_mastery.h"

namespace lf {

void RegisterMasteryScreens(Templates& templates, const GameTables& tables) {
  // The table is held by reference and must outlive the templates.
  templates.Register("UI/Sheets/SheetMastery", [&tables](Node& root) {
    auto& sheet = root.Add<SheetMastery>();
    sheet.masteryData = &tables.mastery;
    sheet.Build(root);
  });
  templates.RegisterComponent<PopupMasteryTooltip>("UI/Popups/PopupMasteryTooltip");
}

}  // namespace lf
