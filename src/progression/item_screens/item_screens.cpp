#include "progression/item_screens/item_screens.h"

#include "core/shell/sheet_button_tabs.h"
#include "core/shell/ui_main_menu.h"
#include "data/tables/game_tables.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/template.h"
#include "progression/companions/companion_detail_popup.h"
#include "progression/companions/sheet_companions.h"
#include "progression/skills/sheet_skill.h"
#include "progression/skills/skill_detail_popup.h"

namespace lf {

void RegisterItemScreens(Templates& templates, const GameTables& tables) {
  templates.Register("UI/Sheets/SheetSkill", [&tables](Node& root) {
    auto& sheet = root.Add<SheetSkill>();
    sheet.skillDataSo = &tables.skills;
    sheet.Build(root);
  });
  templates.RegisterComponent<SkillDetailPopup>("UI/Popups/SkillDetailPopup");
  templates.RegisterComponent<SkillDetailPopupPreview>("UI/Popups/SkillDetailPopupPreview");
  templates.Register("UI/Sheets/SheetCompanions", [&tables](Node& root) {
    auto& sheet = root.Add<SheetCompanions>();
    sheet.companionsDataSO = &tables.companions;
    sheet.Build(root);
  });
  templates.RegisterComponent<CompanionDetailPopup>("UI/Popups/CompanionDetailPopup");
  templates.RegisterComponent<CompanionDetailPopupPreview>("UI/Popups/CompanionDetailPopupPreview");
}

void WireItemScreens(UiMainMenu& menu) {
  const Templates& templates = Runtime::Current().templates();
  if (menu.tabPet) menu.tabPet->sheet = &templates.Get("UI/Sheets/SheetCompanions");
}

}  // namespace lf
