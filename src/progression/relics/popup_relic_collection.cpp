/*
 * Fills the entries of the relic collection and folds its sections. SetUp writes what stays fixed
 * for a relic, and Refresh writes what depends on its state and level, read from
 * RelicSkillManager.
 */
#include "progression/relics/popup_relic_collection.h"

#include "battle/relics/relic_skill_manager.h"
#include "core/collection_util.h"
#include "core/kit/kit.h"
#include "engine/ui/localization.h"
#include "progression/relics/relic_rules.h"

namespace lf {

void RelicElementInforCollection::SetUp(const RelicData& relic) {
  relicData = &relic;
  ic->SetPicture(relic.icon);
  nameRelic->SetText(ui::Localization::Get().Localize(relic.name));
}

// OnEnable calls this too, and an entry has no relic until SetUp, hence the second half of the
// check.
void RelicElementInforCollection::Refresh() {
  const RelicSkillManager* relics = RelicSkillManager::Instance();
  if (!relics || !relicData) return;
  const StatsMission state = relics->GetStatsMissionRelic(relicData->id);
  // Both marks are written each time, so a relic that is found but not equipped shows neither, on
  // the dim panel.
  isEquipped->SetActive(state == StatsMission::Selected);
  objLock->SetActive(state == StatsMission::Lock);
  bg->SetPicture(state == StatsMission::Selected ? "ui/panel" : "ui/panel-dim");
  des->SetText(CollectionUtil::ReplaceXAndY(ui::Localization::Get().Localize(relicData->describe),
                                            relics->GetStatsRelicSkill(relicData->id),
                                            relic_rules::ShownY(relics->GetStatsRelicSkillY(relicData->id))));
}

void ElementRelicCollection::OnCreate() {
  btnOpen->onClick.Connect(this, &ElementRelicCollection::Open);
  btnClose->onClick.Connect(this, &ElementRelicCollection::Close);
}

// The container's own active flag is the fold state, and the two buttons swap with it. A repeated
// call changes nothing.
void ElementRelicCollection::Open() {
  if (container->activeSelf()) return;
  container->SetActive(true);
  btnOpen->node().SetActive(false);
  btnClose->node().SetActive(true);
}

void ElementRelicCollection::Close() {
  if (!container->activeSelf()) return;
  container->SetActive(false);
  btnOpen->node().SetActive(true);
  btnClose->node().SetActive(false);
}

// Goes through the entries directly, so those inside folded sections are brought up to date as
// well.
void PopupRelicCollection::OnBeforeShow() {
  for (const Ref<RelicElementInforCollection>& entry : entries) entry->Refresh();
}

}  // namespace lf
