/*
 * Registers the builder of the research sheet; tables is captured by reference, so it must outlive
 * the registration and the sheet, which keeps a pointer into it.
 */
#include "progression/research/research_screens.h"

#include "data/tables/game_tables.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "progression/research/sheet_research.h"

namespace lf {

void RegisterResearchScreens(Templates& templates, const GameTables& tables) {
  templates.Register("UI/Sheets/SheetResearch", [&tables](Node& root) {
    auto& sheet = root.Add<SheetResearch>();
    sheet.tree = &tables.research;
    sheet.Build(root);
  });
}

}  // namespace lf
