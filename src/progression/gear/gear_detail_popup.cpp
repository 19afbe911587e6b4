/*
 * Fills the gear windows: one for a tile of the gear popup, with equip, enhance and ad unlock, and
 * a preview that works from a table row alone. Both draw through ShowGear, which takes the record
 * and the two bonuses as arguments, so it does not matter whether they come from a tile or from
 * the row. After an enhance or an unlock the window is drawn again from the tile.
 */
#include "progression/gear/gear_detail_popup.h"

#include <fmt/format.h>

#include "core/ui_game_event.h"
#include "data/collections/gears_data_manager.h"
#include "data/tables/quest_kinds.h"
#include "engine/ui/localization.h"
#include "progression/collectibles/ad_unlock.h"
#include "progression/collectibles/collectible_rules.h"
#include "progression/collectibles/effect_sound.h"
#include "progression/gear/gears_popup.h"

namespace lf {

namespace {
// Gear windows write their top level as it stands, in every language.
constexpr std::string_view kMaxText = "Max";

std::string Localize(std::string_view key) { return ui::Localization::Get().Localize(key); }
std::string AttributeName(GearType kind) {
  return Localize(kind == GearType::Armor ? "text_Health" : "text_Attack");
}

// Armour and the other gear keep separate records, so an id has meaning only together with its
// kind.
ProgressData& RecordOf(const GearData& row) {
  GearsDataManager& gears = *GearsDataManager::Instance();
  return row.gearType == GearType::Armor ? gears.GetPlayerArmorData(row.id)
                                         : gears.GetPlayerWeaponData(row.id);
}

// The head and the two bonus lines of a gear window at a level.
void ShowGear(CollectibleDetailPopup& popup, ui::Label& equippedLine, const GearData& row,
              const ProgressData& record, const LargeNumber& owned, const LargeNumber& equipped) {
  const std::string name =
      collectible_rules::GearFullName(row, [](std::string_view key) { return Localize(key); });
  popup._name->SetText(name);
  popup._icon->SetPicture(row.icon);
  popup._frame->SetPicture(fmt::format("frames/{}", kit::RarityName(static_cast<int>(row.rarity))));
  popup.txtTitle->SetText(Localize(collectible_rules::GearKindKey(row)));
  popup._rarity->SetText(Localize(collectible_rules::GearRarityKey(row.rarity)));
  popup._rarity->color = kit::RarityColor(static_cast<int>(row.rarity));
  popup._level->SetText(fmt::format("{} {}", Localize("text_lv"), record.level));
  const std::string attribute = AttributeName(row.gearType);
  popup._ownedEffect->SetText(fmt::format("{} + {} %", attribute, owned.ToString()));
  equippedLine.SetText(fmt::format("{} + {}%", attribute, equipped.ToString()));
  // At the top level no merge cost is looked up; 0 is passed on together with the "Max" text.
  const int32_t cost = record.level < GearsDataManager::MaxLevel
                           ? GearsDataManager::Instance()->GetMergeCost(record.level)
                           : 0;
  ShowFragmentPart(*popup._levelImage, *popup._fragmentHave, record, cost, kMaxText);
}
}  // namespace

void GearDetailPopup::Init(GearElement& tile, GearsPopup& popup) {
  _gearElement = tile;
  _gearsPopup = popup;
  const GearData& row = *tile._data;
  const ProgressData& record = tile.Progress();
  const bool owned = record.IsUnlocked();
  ShowButtons(owned, tile.IsEquipped(), tile.IsNoti());
  // Comes after ShowButtons so that the unequip button stays hidden whatever that call decided;
  // this window offers no way to take gear off.
  _unEquipButton->node().SetActive(false);
  ShowProgress();
  ShowAds(ToString(row.gearType), row.id, owned, row.isAds, row.adsCount);
}

void GearDetailPopup::ShowProgress() {
  GearElement* tile = _gearElement.get();
  // The tile is held by a reference that can be empty, so the handlers test it before use.
  if (!tile) return;
  ShowGear(*this, *_equippedEffect, *tile->_data, tile->Progress(), tile->OwnedEffect, tile->EquippedEffect);
  ShowEnhance(tile->CanEnhance());
}

void GearDetailPopup::OnClickEquip() {
  if (GearElement* tile = _gearElement.get()) tile->Equip();
  OnClosePopup();
}

void GearDetailPopup::OnClickEnhance() {
  GearElement* tile = _gearElement.get();
  // Asked again at the click, because Enhance is to run only when the tile can pay for it.
  if (!tile || !tile->CanEnhance()) return;
  PlayEffectSound("SFX/sfx_Enhance");
  tile->Enhance();
  // Level, bonuses and fragments have all changed, and this also decides again whether another
  // enhance is possible.
  ShowProgress();
  if (GearsPopup* popup = _gearsPopup.get()) popup->CheckAndHideNotificationEnhanceAll();
  UiGameEvent::TriggerCheckUpdateItemCollection(CollectionType::Gear, tile->_data->id);
}

void GearDetailPopup::OnClickAds() {
  GearElement* tile = _gearElement.get();
  if (!tile) return;
  ad_unlock::Watch(ToString(tile->_data->gearType), tile->_data->id,
                   [this, chosen = Ref<GearElement>(*tile)](int32_t count) {
                     GearElement* gear = chosen.get();
                     // The gear is unlocked only when ShowAdsCounted returns true; otherwise the
                     // callback ends here.
                     if (!gear || !ShowAdsCounted(count, gear->_data->adsCount)) return;
                     gear->Unlock();
                     ShowProgress();
                   });
}

void GearDetailPopupPreview::ShowPreview(const GearData& row) {
  gearData = &row;
  const ProgressData& record = RecordOf(row);
  // With no tile to hold the bonuses, they are worked out from the row at the level in the
  // player's record.
  ShowGear(*this, *_equippedEffect, row, record, row.GetOwnedEffectByLevel(record.level),
           row.GetEffectByLevel(record.level));
}

}  // namespace lf
