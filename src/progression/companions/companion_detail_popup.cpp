/*
 * Fills the detail window of a companion and carries out its equip, remove, enhance and
 * advertisement actions. The full window works on a sheet tile: Init stores the tile and the
 * sheet, the button handlers act on them, and ShowProgress redraws whatever a level change
 * affects. Handlers check those references first, since a tile or sheet may be gone by the time of
 * a press. The preview has no tile, so it computes its figures from the table row and the
 * companions manager.
 */
#include "progression/companions/companion_detail_popup.h"

#include <fmt/format.h>

#include "core/kit/kit.h"
#include "core/ui_game_event.h"
#include "data/collections/companions_data_manager.h"
#include "data/heroes/hero_data.h"
#include "data/player/player_data.h"
#include "data/tables/quest_kinds.h"
#include "engine/ui/localization.h"
#include "progression/collectibles/ad_unlock.h"
#include "progression/collectibles/collectible_rules.h"
#include "progression/collectibles/detail_frame.h"
#include "progression/collectibles/effect_sound.h"
#include "progression/companions/sheet_companions.h"

namespace lf {

namespace {
// Shared by ShowAds and ad_unlock::Watch so that both are given the same source name.
constexpr std::string_view kSource = "Companions";

std::string Localize(std::string_view key) { return ui::Localization::Get().Localize(key); }

std::string OwnedLine(const LargeNumber& effect) {
  return fmt::format("{} <color=yellow>+{}%</color>", Localize("text_Attack"), effect.ToString());
}

void ShowFragments(ui::Image& fill, ui::Label& have, const ProgressData& record) {
  // The merge cost is looked up only below the top level; from MaxLevel on, a cost of 0 is passed
  // instead.
  const int32_t cost = record.level < CompanionsDataManager::MaxLevel
                           ? CompanionsDataManager::Instance()->GetMergeCost(record.level)
                           : 0;
  ShowFragmentPart(fill, have, record, cost, Localize("btn_Max"));
}

std::string RarityText(Rarity rarity) { return Localize(fmt::format("Rarity_{}", ToString(rarity))); }

// Without player data the speed gets no percent bonus.
float PetSpeedPercent() {
  const PlayerData* profile = PlayerData::Instance();
  return profile ? profile->GetOwnerPercentPetSpeed() : 0;
}

// The base attack is derived from the hero's attack stat, so a preview changes as the hero grows.
// Without hero data an empty number stands in.
LargeNumber BaseAttackAt(const CompanionData& row, int32_t level) {
  HeroData* roster = HeroData::Instance();
  return row.GetBaseAttack(roster ? roster->GetStat(AttributeType::ATTACK) : LargeNumber(), level);
}
}  // namespace

// An attack of 150 over a base of 120 gives a boost of 30. The last argument tells BoostedLine
// whether there is a boost, and it is false when the two are equal.
std::string CompanionAttackLine(const LargeNumber& attack, const LargeNumber& baseAttack) {
  const LargeNumber boost = attack - baseAttack;
  return collectible_rules::BoostedLine(attack.ToString(), baseAttack.ToString(), boost.ToString(),
                                        boost > LargeNumber());
}

std::string CompanionSpeedLine(float shown, float baseSpeed) {
  const float boost = shown - baseSpeed;
  return collectible_rules::BoostedLine(collectible_rules::ShortFloat(shown),
                                        collectible_rules::ShortFloat(baseSpeed),
                                        collectible_rules::ShortFloat(boost), boost > 0);
}

// The tile and sheet are stored first because ShowProgress returns early without a tile. Name,
// picture, rarity, traits and speed are written only here, since a level-up does not redraw them.
void CompanionDetailPopup::Init(CompanionElement& tile, SheetCompanions& sheet) {
  _companionElement = tile;
  _sheetCompanions = sheet;
  const CompanionData& row = *tile.Data;
  const ProgressData& record = tile.Progress();
  const bool owned = record.IsUnlocked();
  ShowButtons(owned, record.IsEquipped(), tile.IsNotiDps());
  ShowHead(row.name, row.iconNoBanner, static_cast<int32_t>(row.rarity));
  _rarity->SetText(RarityText(row.rarity));
  // The player's pet speed bonus is a percent of the tile's own speed: 1.5 with 20 percent gives
  // 1.8. The line compares that with the table's speed, so the boost in brackets covers both the
  // tile's gain and the player's.
  const float speed = tile.AtkSpeed();
  _attackSpeed->SetText(CompanionSpeedLine(
      collectible_rules::RoundHalfEven2(speed + PetSpeedPercent() * speed / 100), row.atkSpeed));
  _petTraitsDisplay->Display(row.traits);
  ShowProgress();
  ShowAds(kSource, row.id, owned, row.isAds, row.adsCount);
}

// Shared by Init, an enhance and an advertisement unlock, so the level, attack, owned effect,
// fragments and enhance button always change together.
void CompanionDetailPopup::ShowProgress() {
  CompanionElement* tile = _companionElement.get();
  if (!tile) return;
  const ProgressData& record = tile->Progress();
  _level->SetText(fmt::format("{} {}", Localize("text_lv"), record.level));
  _attack->SetText(CompanionAttackLine(tile->Attack(), tile->BaseAttack()));
  _ownedEffect->SetText(OwnedLine(tile->OwnedEffect));
  ShowFragments(*_levelImage, *_fragmentHave, record);
  ShowEnhance(tile->CanEnhance());
}

void CompanionDetailPopup::OnClickEquip() {
  CompanionElement* tile = _companionElement.get();
  SheetCompanions* sheet = _sheetCompanions.get();
  if (!tile || !sheet) return;
  // With no free slot, the sheet is asked to let the player pick one, and the window closes either
  // way so that the sheet can be used.
  if (CompanionSlot* slot = sheet->GetEmptySlotIndex()) {
    tile->EquipToSlot(*slot);
  } else {
    sheet->StartSelectingSlot(*tile);
  }
  OnClosePopup();
}

void CompanionDetailPopup::OnClickUnEquip() {
  if (CompanionElement* tile = _companionElement.get()) tile->UnEquip();
  OnClosePopup();
}

void CompanionDetailPopup::OnClickEnhance() {
  CompanionElement* tile = _companionElement.get();
  // Checked again at the press, so nothing is spent or raised if the tile can no longer be
  // enhanced.
  if (!tile || !tile->CanEnhance()) return;
  PlayEffectSound("SFX/sfx_Enhance");
  tile->Enhance();
  // Redrawn only after Enhance, because the figures are read back from the tile.
  ShowProgress();
  if (SheetCompanions* sheet = _sheetCompanions.get()) sheet->CheckAndHideNotification();
  // Raised last, when the new level is already in place, so a collection that reads the member's
  // level on this event sees the raised one.
  UiGameEvent::TriggerCheckUpdateItemCollection(CollectionType::Companions, tile->Data->id);
}

void CompanionDetailPopup::OnClickAds() {
  CompanionElement* tile = _companionElement.get();
  if (!tile) return;
  // The callback holds its own reference to the tile, because this window is reused and may show
  // another companion when the advertisement ends. It also captures the window itself, which must
  // therefore still exist at that time.
  ad_unlock::Watch(kSource, tile->Data->id, [this, chosen = Ref<CompanionElement>(*tile)](int32_t count) {
    CompanionElement* companion = chosen.get();
    if (!companion) return;
    // The companion is unlocked only when ShowAdsCounted returns true for the new count; before
    // that the callback changes nothing else.
    if (ShowAdsCounted(count, companion->Data->adsCount)) {
      companion->Unlock();
      ShowProgress();
      if (SheetCompanions* sheet = _sheetCompanions.get()) sheet->CheckNotiCompanionsDpsMaxNotEquip();
    }
  });
}

// Needs the companions manager to exist, since it is used without a check. Nothing here changes
// the companion's record.
void CompanionDetailPopupPreview::ShowPreview(const CompanionData& row) {
  CompanionsDataManager& team = *CompanionsDataManager::Instance();
  const ProgressData& record = team.GetProgressData(row.id);
  ShowHead(row.name, row.iconNoBanner, static_cast<int32_t>(row.rarity));
  _rarity->SetText(RarityText(row.rarity));
  float boost = 0;
  // Trait bonuses are added to the speed, not multiplied: a speed of 1 with traits worth 0.1 and
  // 0.2 shows 1.3. The player's percent bonus, which Init applies, is not part of this figure.
  for (const CompanionTrait trait : row.traits) boost += team.GetSpeedCoefficientByTrait(trait);
  _attackSpeed->SetText(CompanionSpeedLine(row.atkSpeed + boost, row.atkSpeed));
  _petTraitsDisplay->Display(row.traits);
  _level->SetText(fmt::format("{} {}", Localize("text_lv"), record.level));
  const LargeNumber base = BaseAttackAt(row, record.level);
  // The coefficient multiplies the base, so a base of 100 and a coefficient of 1.5 show 150 with a
  // boost of 50.
  _attack->SetText(CompanionAttackLine(base * team.AtkCoefficient(), base));
  _ownedEffect->SetText(
      OwnedLine(team.GetOwnedEffectByRarity(row.rarity, record.level).value_or(LargeNumber())));
  ShowFragments(*_levelImage, *_fragmentHave, record);
}

}  // namespace lf
