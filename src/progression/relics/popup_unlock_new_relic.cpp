/*
 * Fills the announcement of a found relic and, on closing during the relic tutorial, continues the
 * tutorial in the sheet that SetUp stored.
 */
#include "progression/relics/popup_unlock_new_relic.h"

#include "core/collection_util.h"
#include "core/ui_game_event.h"
#include "engine/ui/localization.h"
#include "progression/collectibles/effect_sound.h"
#include "progression/relics/relic_rules.h"
#include "progression/relics/sheet_relics.h"

namespace lf {

void PopupUnlockNewRelic::SetUp(const RelicData& relic, SheetRelics& sheet) {
  sheetRelics = sheet;
  PlayEffectSound("SFX/sfx_get_reward_mid");
  const ui::Localization& texts = ui::Localization::Get();
  txtName->SetText(texts.Localize(relic.name));
  icon->SetPicture(relic.icon);
  txtDes->SetText(CollectionUtil::ReplaceXAndY(texts.Localize(relic.describe), relic.GetStats(0),
                                               relic_rules::ShownY(relic.GetStatsY(0))));
}

void PopupUnlockNewRelic::OnClosePopup() {
  if (UiGameEvent::shared().tutMainType != TutMainType::TutRelic) {
    Popup::OnClosePopup();
    return;
  }
  // The callback holds its own copy of the reference and not the popup, which is reused; it checks
  // that the sheet still exists before calling it.
  const Ref<SheetRelics> sheet = sheetRelics;
  Popup::OnClosePopup([sheet] {
    if (SheetRelics* relics = sheet.get()) relics->OnClickDone();
  });
}

}  // namespace lf
