/*
 * Connects the blessing feature to the rest of the game by registering its two popups and turning
 * the main menu's blessing button into an animated shrine. The shrine's component works through
 * the references set here to the existing button and the new figure.
 */
#include "shop/blessings/blessing_setup.h"

#include "core/shell/button_base_screen_main.h"
#include "core/shell/ui_main_menu.h"
#include "data/tables/game_tables.h"
#include "engine/scene/template.h"
#include "shop/blessings/button_blessing_screen_main.h"
#include "shop/blessings/popup_blessing.h"
#include "shop/blessings/popup_blessing_vip_infor.h"

namespace lf {

void RegisterBlessingPopups(Templates& templates, const GameTables& tables) {
  // The builder keeps a reference to the tables, so they must outlive the registered template.
  templates.Register("UI/Popups/PopupBlessing", [&tables](Node& root) {
    auto& popup = root.Add<PopupBlessing>();
    // Set before Build, so the table is already in place while the popup is put together.
    popup.vipTable = &tables.vipBlessing;
    popup.Build(root);
  });
  templates.RegisterComponent<PopupBlessingVipInfor>("UI/Popups/PopupBlessingVipInfor");
}

void AddBlessingButton(UiMainMenu& menu) {
  for (const Ref<ButtonBaseScreenMain>& feature : menu.featureButtons) {
    ButtonBaseScreenMain* base = feature.get();
    // Empty references and other features are passed over; the first match is fitted out and ends
    // the search.
    if (!base || base->popupType != PopupType::PopupBlessing) continue;
    Node& node = base->node();
    // The shrine takes the place of the plain icon.
    if (Node* icon = node.Find("icon")) icon->SetActive(false);
    Node& shrine = node.AddChild("shrine");
    shrine.Add<ui::RectTransform>().Stretch();
    auto& figure = shrine.Add<CanvasFigure>();
    // "000" has the same form as the skin names ButtonBlessingScreenMain builds from its three
    // flags, here with none lit.
    figure.SetRig("props/blessing", "000");
    figure.State().SetClip(0, "idle", true);
    auto& button = node.Add<ButtonBlessingScreenMain>();
    // The component reads both references later: this one to hook the popup and badge, the figure
    // to change skins.
    button.button = *base;
    button.animHelperUi = figure;
    return;
  }
}

}  // namespace lf
