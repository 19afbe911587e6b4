/*
 * Connects the item screens to their tables and to one another when templates are registered. A
 * listing screen gets its table before it builds itself, as its layout depends on the rows.
 * Screens that need each other are joined by callbacks, which look up the open sheet, the popup
 * manager or the tables when they are called and not when they are set. The main menu's collection
 * button is wired separately, once that menu exists.
 */
#include "progression/item_screens/item_screens.h"

#include <string>

#include "core/popup_manager.h"
#include "core/sheet_controller.h"
#include "core/shell/button_base_screen_main.h"
#include "core/shell/sheet_button_tabs.h"
#include "core/shell/ui_main_menu.h"
#include "data/tables/game_tables.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/template.h"
#include "progression/collections/collection_rules.h"
#include "progression/collections/popup_collection.h"
#include "progression/companions/companion_detail_popup.h"
#include "progression/companions/sheet_companions.h"
#include "progression/gear/gear_detail_popup.h"
#include "progression/gear/gears_popup.h"
#include "progression/heroes/gear_button.h"
#include "progression/heroes/sheet_hero_control.h"
#include "progression/heroes/sheet_hero_infor.h"
#include "progression/skills/sheet_skill.h"
#include "progression/skills/skill_detail_popup.h"

namespace lf {

namespace {

// A screen whose template hands it the table it lists before it lays itself out.
template <class Screen, class Table>
void RegisterListing(Templates& templates, std::string path, const Table* Screen::* field,
                     const Table& table) {
  // The builder runs each time the template is made, long after this call returns, and holds the
  // table by reference. The table must therefore live as long as the templates do.
  templates.Register(std::move(path), [field, &table](Node& root) {
    auto& screen = root.Add<Screen>();
    screen.*field = &table;
    screen.Build(root);
  });
}

// The hero panel, when the hero sheet is the open sheet and shows it.
SheetHeroInfor* OpenHeroInfo() {
  // Two levels have to match: the open sheet must be the hero sheet, and the tab open inside it
  // must be the information tab. A missing controller, another sheet or another tab gives null.
  SheetController* sheets = SheetController::Instance();
  auto* hero = sheets ? dynamic_cast<SheetHeroControl*>(sheets->GetSheetOpen()) : nullptr;
  return hero ? dynamic_cast<SheetHeroInfor*>(hero->GetSheetOpen()) : nullptr;
}

}  // namespace

void RegisterItemScreens(Templates& templates, const GameTables& tables) {
  RegisterListing(templates, "UI/Sheets/SheetSkill", &SheetSkill::skillDataSo, tables.skills);
  templates.RegisterComponent<SkillDetailPopup>("UI/Popups/SkillDetailPopup");
  templates.RegisterComponent<SkillDetailPopupPreview>("UI/Popups/SkillDetailPopupPreview");
  RegisterListing(templates, "UI/Sheets/SheetCompanions", &SheetCompanions::companionsDataSO,
                  tables.companions);
  templates.RegisterComponent<CompanionDetailPopup>("UI/Popups/CompanionDetailPopup");
  templates.RegisterComponent<CompanionDetailPopupPreview>("UI/Popups/CompanionDetailPopupPreview");
  // The types are spelled out so that the pointer to member converts to WeaponsPopup even when the
  // field is declared in a base class; deduction would take the base as the screen.
  RegisterListing<WeaponsPopup, GearsTable>(templates, "UI/Popups/WeaponsPopup", &WeaponsPopup::gearsTable,
                                            tables.weapons);
  // Written out instead of using RegisterListing because two callbacks must be set as well, all
  // before Build runs.
  templates.Register("UI/Popups/ArmorsPopup", [&tables](Node& root) {
    auto& popup = root.Add<ArmorsPopup>();
    popup.gearsTable = &tables.armors;
    popup.isHeroInfoOpen = [] { return OpenHeroInfo() != nullptr; };
    popup.showTutWeapon = [] {
      // The panel is looked up again here, so nothing happens if the player has left the tab in
      // the meantime.
      if (SheetHeroInfor* info = OpenHeroInfo()) info->ShowTutWeapon();
    };
    popup.Build(root);
  });
  templates.RegisterComponent<GearDetailPopup>("UI/Popups/GearDetailPopup");
  // The hero panel's gear buttons and gear tutorials open the weapon and armour popups.
  GearPopupHooks& gearHooks = GearPopupHooks::Get();
  gearHooks.open = [](GearType kind) { GearsPopup::Open(kind); };
  // The tutorial is passed along as a callback to Open, because it needs the popup that Open
  // produces.
  gearHooks.startTutorial = [](GearType kind) {
    GearsPopup::Open(kind, [](GearsPopup& popup) { popup.ShowTut(); });
  };
  templates.RegisterComponent<GearDetailPopupPreview>("UI/Popups/GearDetailPopupPreview");
  // Unlike the other listings, this one is given the whole set of tables.
  RegisterListing(templates, "UI/Popups/PopupCollection", &PopupCollection::gameTables, tables);
}

void WireItemScreens(UiMainMenu& menu) {
  // Empty references and buttons for other popups are passed over, so a menu without a collection
  // button is left as it is.
  for (const Ref<ButtonBaseScreenMain>& button : menu.featureButtons) {
    if (!button || button->popupType != PopupType::PopupCollection) continue;
    button->openPopup = [] {
      if (PopupManager* popups = PopupManager::Instance()) popups->OpenPopup<PopupCollection>();
    };
    // The tables are fetched from the running game at each check, so the callback holds no
    // reference that could go stale.
    button->isNoti = [] {
      return collection_rules::AnyReady(Runtime::Current().Service<GameTables>().collections);
    };
  }
}

}  // namespace lf
