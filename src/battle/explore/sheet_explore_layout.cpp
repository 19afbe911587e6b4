#include "battle/explore/sheet_explore.h"
#include "core/kit/dialog.h"
#include "engine/ui/localized_label.h"

namespace lf {

namespace {
// The sheet stands on the tab bar, inside the sheets' container, and reaches up under the top bar.
constexpr float kSheetTop = 1490;
}  // namespace

void SheetExplore::Build(Node& root) {
  const kit::SheetFrame frame = kit::MakeSheetFrame(root, kSheetTop, 0);
  body = *frame.body->Get<ui::RectTransform>();
  frame.title->node().Add<ui::LocalizedLabel>().SetKey("explore_Title");
  // The tab bar below closes the sheet.
  frame.close->node().SetActive(false);
  sheetContainer = *frame.content;
  tabDungeon = kit::MakeTab(*frame.tabs, "sheetButtonDungeon", "icons/tabs/dungeon", "");
  tabDungeon.text->node().Add<ui::LocalizedLabel>().SetKey("explore_TabDungeon");
  tabCampaign = kit::MakeTab(*frame.tabs, "sheetButtonCampaign", "icons/tabs/campaign", "");
  tabCampaign.text->node().Add<ui::LocalizedLabel>().SetKey("explore_TabCampaign");
  sheetButtonDungeon = *tabDungeon.button;
  sheetButtonCampaign = *tabCampaign.button;
  notiDungeon = *tabDungeon.badge;
}

}  // namespace lf
