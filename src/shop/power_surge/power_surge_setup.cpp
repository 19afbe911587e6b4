/*
 * Connects the surge to the popup templates, the manager tree and the main menu. The template
 * factory and the manager keep references to the tables, which must therefore outlive both. On the
 * menu button, onUnlock loads the state that the badge, the countdown and the popup go on to read.
 */
#include "shop/power_surge/power_surge_setup.h"

#include "core/popup_manager.h"
#include "core/shell/button_base_screen_main.h"
#include "core/shell/ui_main_menu.h"
#include "data/tables/game_tables.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "shop/power_surge/popup_power_surge.h"
#include "shop/power_surge/power_surge_data_manager.h"

namespace lf {

void RegisterPowerSurge(Templates& templates, const GameTables& tables) {
  templates.Register("UI/Popups/PopupPowerSurge", [&tables](Node& root) {
    auto& popup = root.Add<PopupPowerSurge>();
    // Build reads the rows to make the chests, so the tables have to be set first.
    popup.tables = &tables;
    popup.Build(root);
  });
  templates.RegisterComponent<PopupTutPowerSurge>("UI/Popups/PopupTutPowerSurge");
}

void AddPowerSurgeManager(Node& managers, const GameTables& tables) {
  managers.AddChild("PowerSurgeDataManager").Add<PowerSurgeDataManager>().powerSurgeDataSo =
      &tables.powerSurge;
}

void WirePowerSurge(UiMainMenu& menu) {
  for (const Ref<ButtonBaseScreenMain>& feature : menu.featureButtons) {
    ButtonBaseScreenMain* button = feature.get();
    if (!button || button->popupType != PopupType::PopupPowerSurge) continue;
    button->openPopup = [] {
      if (PopupManager* popups = PopupManager::Instance()) popups->OpenPopup<PopupPowerSurge>();
    };
    // Before GetData has run there are no chest states, so the badge stays off.
    button->isNoti = [] {
      const PowerSurgeDataManager* surge = PowerSurgeDataManager::Find();
      return surge && surge->IsNotiButton();
    };
    // The callbacks hold a Ref and check it on each use, since the button may be gone by the time
    // they run.
    button->onUnlock = [handle = Ref<ButtonBaseScreenMain>(*button)] {
      PowerSurgeDataManager* surge = PowerSurgeDataManager::Instance();
      ButtonBaseScreenMain* self = handle.get();
      if (!surge || !self) return;
      surge->GetData();
      const auto hide = [handle] {
        if (ButtonBaseScreenMain* alive = handle.get())
          if (Node* body = alive->total.get()) body->SetActive(false);
      };
      // An event already over hides the button at once and starts no countdown.
      if (!surge->IsCanOpenPowerSurge()) {
        hide();
        return;
      }
      self->StartRoutine(surge->UpdateTimer(self->txtTimer, hide));
    };
  }
}

}  // namespace lf
