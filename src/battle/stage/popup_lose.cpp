/*
 * Wires the buttons of the lost-stage popup: one only closes it, the others close it and then
 * press a tab of the main menu, unless the menu is not found or the tab is locked.
 */
#include "battle/stage/popup_lose.h"

#include "core/shell/sheet_button_tabs.h"
#include "core/shell/ui_main_menu.h"

namespace lf {

namespace {
// Only keys for the choice in CloseAndOpenTab, where anything but the first two means the explore
// tab.
enum TabIndex { kHeroTab, kShopTab, kExploreTab };
}  // namespace

void PopupLose::OnInit() {
  if (btnEnhanceStat) btnEnhanceStat->onClick.Connect(this, [this] { OnClosePopup(); });
  if (btnShop) btnShop->onClick.Connect(this, [this] { CloseAndOpenTab(kShopTab); });
  if (btnRelic) btnRelic->onClick.Connect(this, [this] { CloseAndOpenTab(kHeroTab); });
  if (btnDungeon) btnDungeon->onClick.Connect(this, [this] { CloseAndOpenTab(kExploreTab); });
}

void PopupLose::CloseAndOpenTab(int tab) {
  OnClosePopup();
  UiMainMenu* menu = UiMainMenu::Find();
  if (!menu) return;
  SheetButton* button = tab == kHeroTab   ? static_cast<SheetButton*>(menu->tabHero.get())
                        : tab == kShopTab ? static_cast<SheetButton*>(menu->tabShop.get())
                                          : static_cast<SheetButton*>(menu->tabExplore.get());
  // A tab still behind its lock stays shut: the way there opens with the feature.
  const bool locked = button && button->unlockFeature && button->unlockFeature->activeSelf();
  // Goes through the button's own click, so the tab opens as if pressed.
  if (button && !locked) button->OnClick();
}

}  // namespace lf
