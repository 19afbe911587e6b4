#include "core/kit/dialog.h"
#include "engine/scene/runtime.h"
#include "engine/scene/template.h"
#include "engine/ui/localization.h"
#include "shop/sheet_shop/sheet_shop.h"

namespace lf {

namespace {
// The sheet stands on the tab bar, inside the sheets' container, and reaches up under the top bar.
constexpr float kSheetTop = 1490;

struct TabArt {
  const char* name;
  const char* icon;
  const char* text;  // a text key
  std::string_view path;
  NotificationType badge;
};
}  // namespace

void SheetShop::Build(Node& root) {
  const kit::SheetFrame frame = kit::MakeSheetFrame(root, kSheetTop, 0);
  body = *frame.body->Get<ui::RectTransform>();
  const auto& texts = ui::Localization::Get();
  frame.title->SetText(texts.Localize("shop_Title"));
  // The tab bar below closes the sheet; the look has no close button on it.
  frame.close->node().SetActive(false);
  sheetContainer = *frame.content;

  const TabArt tabs[] = {
      {"btnSummon", "icons/tabs/summon", "shop_TabSummon", kSummonPath, NotificationType::SummonAds},
      {"btnPackage", "icons/tabs/packages", "shop_TabPackages", kPackagePath, NotificationType::FreePackage},
      {"btnGemShop", "icons/tabs/gem-shop", "shop_TabGems", kGemShopPath, NotificationType::FreeGem},
  };
  Ref<ButtonSheetControl>* fields[] = {&btnSummon, &btnPackage, &btnGemShop};
  for (int index = 0; index < 3; ++index) {
    const TabArt& art = tabs[index];
    const kit::Tab look = kit::MakeTab(*frame.tabs, art.name, art.icon, texts.Localize(art.text));
    Node& node = look.button->node();
    auto& tab = node.Add<ButtonSheetControl>();
    tab.btnSelect = *look.button;
    tab.bgButton = *look.face;
    tab.nameButton = *look.text;
    tab.notification = *look.badge;
    // A tab the game has no sheet for yet shows its lock and no badge.
    const bool made = Runtime::Current().templates().Find(art.path) != nullptr;
    tab.notificationType = made ? art.badge : NotificationType::None;
    tab.sheetPath = art.path;
    tab.sheetControl = *this;
    tab.rectTransform = *node.Get<ui::RectTransform>();
    tab.lockObj = *kit::MakeLockCover(node).root;
    tab.isFirstOpen = index == 0;
    *fields[index] = tab;
  }
}

}  // namespace lf
