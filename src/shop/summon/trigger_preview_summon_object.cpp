/*
 * Pressing a summon cell looks its name up in the data tables and opens the matching preview
 * popup. AddSummonPreview puts the trigger for a summon kind on a node, OnCreate binds the press,
 * and Press drops presses on disabled or unnamed cells before the virtual OnClick does the lookup.
 * A name with no row opens nothing.
 */
#include "shop/summon/trigger_preview_summon_object.h"

#include <algorithm>

#include "core/popup_manager.h"
#include "data/collections/companions_data_manager.h"
#include "data/collections/gears_data_manager.h"
#include "data/collections/skill_data_manager.h"
#include "progression/companions/companion_detail_popup.h"
#include "progression/gear/gear_detail_popup.h"
#include "progression/skills/skill_detail_popup.h"

namespace lf {

namespace {
// The first row of `rows` named `name`, or none.
template <class Rows>
const typename Rows::value_type* Named(const Rows& rows, const std::string& name) {
  const auto found = std::ranges::find(rows, name, &Rows::value_type::name);
  return found == rows.end() ? nullptr : &*found;
}
}  // namespace

void TriggerPreviewSummonObject::OnCreate() {
  ButtonBase::OnCreate();
  AddListener(this, &TriggerPreviewSummonObject::Press);
}

void TriggerPreviewSummonObject::Press() {
  if (enabled() && !summonName.empty()) OnClick();
}

void TriggerPreviewGear::OnClick() {
  const GearsDataManager* gears = GearsDataManager::Instance();
  PopupManager* popups = PopupManager::Instance();
  if (!gears || !popups) return;
  // Armours come first, so a name found in both tables shows the armour, and the return after a
  // match keeps a second popup from opening. A null table is skipped.
  for (const GearsTable* table : {gears->armorsDataSo, gears->weaponsDataSo}) {
    if (!table) continue;
    if (const GearData* row = Named(table->gearsData, summonName)) {
      // The callback holds the row's address, so the table must not move its rows before the popup
      // runs it.
      popups->OpenPopup<GearDetailPopupPreview>(
          [row](GearDetailPopupPreview& popup) { popup.ShowPreview(*row); });
      return;
    }
  }
}

void TriggerPreviewSkill::OnClick() {
  const SkillDataManager* skills = SkillDataManager::Instance();
  PopupManager* popups = PopupManager::Instance();
  if (!skills || !popups || !skills->skillDataSo) return;
  if (const SkillData* row = Named(skills->skillDataSo->rows, summonName))
    popups->OpenPopup<SkillDetailPopupPreview>(
        [row](SkillDetailPopupPreview& popup) { popup.ShowPreview(*row, nullptr); });
}

void TriggerPreviewCompanion::OnClick() {
  const CompanionsDataManager* companions = CompanionsDataManager::Instance();
  PopupManager* popups = PopupManager::Instance();
  if (!companions || !popups || !companions->companionsDataSO) return;
  if (const CompanionData* row = Named(companions->companionsDataSO->rows, summonName))
    popups->OpenPopup<CompanionDetailPopupPreview>(
        [row](CompanionDetailPopupPreview& popup) { popup.ShowPreview(*row); });
}

TriggerPreviewSummonObject& AddSummonPreview(Node& node, SummonType type) {
  if (!node.Get<ui::Button>()) node.Add<ui::Button>();
  switch (type) {
    case SummonType::Skills:
      return node.Add<TriggerPreviewSkill>();
    case SummonType::Companions:
      return node.Add<TriggerPreviewCompanion>();
    case SummonType::Gears:
      break;
  }
  // Gears shares this return with a value that matches no case, so a trigger is returned either
  // way.
  return node.Add<TriggerPreviewGear>();
}

}  // namespace lf
