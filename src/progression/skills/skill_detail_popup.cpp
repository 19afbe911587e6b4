/*
 * Fills the skill detail windows. SkillDetailPopup has two forms: with a tile it offers equip,
 * unequip, enhance and ads, and with a bare row it shows a hero's unique skill without buttons.
 * The button handlers leave the change to the tile, then redraw from its record or close the
 * window; they look up the stored tile first, since it may be unset. SkillDetailPopupPreview
 * displays a skill without changing it, taking the numbers from the skill's own record or, given a
 * hero, from that hero.
 */
#include "progression/skills/skill_detail_popup.h"

#include <fmt/format.h>

#include "core/collection_util.h"
#include "core/kit/kit.h"
#include "core/ui_game_event.h"
#include "data/collections/skill_data_manager.h"
#include "data/heroes/hero_data.h"
#include "data/player/player_data.h"
#include "data/tables/quest_kinds.h"
#include "engine/ui/localization.h"
#include "progression/collectibles/ad_unlock.h"
#include "progression/collectibles/collectible_rules.h"
#include "progression/collectibles/detail_frame.h"
#include "progression/collectibles/effect_sound.h"
#include "progression/skills/sheet_skill.h"

namespace lf {

namespace {
constexpr std::string_view kSource = "Skills";
constexpr int32_t kHeroSkillTwo = 2;
// The stage is compared with <=, so the lock text still shows at 14 and is gone at 15.
constexpr int32_t kHeroSkillTwoOpensAfterStage = 14;

std::string Localize(std::string_view key) { return ui::Localization::Get().Localize(key); }

std::string CooldownText(const SkillData& row) {
  const PlayerData* profile = PlayerData::Instance();
  // Without a player profile the reduction is 0 and the text shows the cooldown without it.
  const float percent = profile ? profile->GetPercentSkillCooldown().ToFloat() : 0;
  return fmt::format("{}: {}s", Localize("text_Cooldown"),
                     collectible_rules::ShortFloat(row.GetTimeCooldown(percent)));
}

std::string RarityText(Rarity rarity) { return Localize(fmt::format("Rarity_{}", ToString(rarity))); }

std::string OwnedLine(const LargeNumber& effect) {
  return fmt::format("{} + {}%", Localize("text_Attack"), effect.ToString());
}

// The fragment part of a skill window: "Max" at the top level, else fragments against the cost.
void ShowFragments(ui::Image& fill, ui::Label& have, const ProgressData& record) {
  // The merge cost is looked up below the top level only; at the top there is no next step to pay
  // for and 0 is passed on.
  const int32_t cost = record.level < SkillDataManager::MAX_LEVEL
                           ? SkillDataManager::Instance()->GetMergeCost(record.level)
                           : 0;
  ShowFragmentPart(fill, have, record, cost, Localize("btn_Max"));
}
}  // namespace

std::string SkillDetailPopup::ReplaceX(std::string_view text, const LargeNumber& value) {
  return CollectionUtil::ReplaceX(text, value);
}

void SkillDetailPopup::ShowSkillHead(const SkillData& row) {
  ShowHead(Localize(row.name), row.icon, static_cast<int32_t>(row.rarity));
  _cooldownText->SetText(CooldownText(row));
}

void SkillDetailPopup::Init(SkillElement& tile, SheetSkill& sheet) {
  _skillElement = tile;
  _sheetSkill = sheet;
  const SkillData& row = *tile.Data;
  const ProgressData& record = tile.Progress();
  const bool owned = record.IsUnlocked();
  ShowButtons(owned, record.IsEquipped(), tile.IsNotiEquied());
  ShowSkillHead(row);
  _rarity->SetText(RarityText(row.rarity));
  // The placeholder in the text is replaced by the stat at the saved level, so this has to be
  // repeated when the level changes.
  _descriptionText->SetText(ReplaceX(Localize(row.description), row.GetCurrentStat(record.level)));
  ShowProgress();
  ShowAds(kSource, row.id, owned, row.isAds, row.adsCount);
}

void SkillDetailPopup::Init(const SkillData& row) {
  // With no tile set, ShowProgress and the click handlers have nothing to act on.
  _skillElement = {};
  for (ButtonBase* button : {btnAds.get(), _unEquipButton.get(), _equipButton.get(), _enhanceButton.get()}) {
    button->node().SetActive(false);
  }
  _unowned->SetActive(false);
  ShowSkillHead(row);
  _rarity->SetText(Localize("text_Unique"));
  _rarity->color = kit::palette::kLevel;
  // There is no skill record behind this form, so the row's plain stat is used and the level text
  // and fragment bar are left empty or at zero.
  _descriptionText->SetText(ReplaceX(Localize(row.description), row.stat));
  _ownedEffect->SetText(Localize("text_Attack") + "  + 0%");
  _level->SetText("");
  const auto bar = collectible_rules::Fragments(0, 0);
  _levelImage->SetFillAmount(bar.fill);
  _levelImage->SetPicture("ui/bar-blue");
  _fragmentHave->SetText(bar.text);
}

// Redraws what a level or fragment change affects, apart from the description, which
// OnClickEnhance sets itself.
void SkillDetailPopup::ShowProgress() {
  SkillElement* tile = _skillElement.get();
  if (!tile) return;
  const ProgressData& record = tile->Progress();
  _level->SetText(fmt::format("{} {}", Localize("text_lv"), record.level));
  _ownedEffect->SetText(OwnedLine(tile->OwnedEffect));
  ShowFragments(*_levelImage, *_fragmentHave, record);
  ShowEnhance(tile->CanEnhance());
}

void SkillDetailPopup::OnClickEquip() {
  SkillElement* tile = _skillElement.get();
  SheetSkill* sheet = _sheetSkill.get();
  if (!tile || !sheet) return;
  // A free unlocked slot is used at once. If there is none, the sheet starts a slot choice, and
  // the window closes in both cases so that the slots can be reached.
  if (SkillSlot* slot = sheet->GetEmptySlotIndex()) {
    tile->EquipToSlot(*slot);
  } else {
    sheet->StartSelectingSlot(*tile);
  }
  OnClosePopup();
}

void SkillDetailPopup::OnClickUnEquip() {
  if (SkillElement* tile = _skillElement.get()) tile->UnEquip();
  OnClosePopup();
}

void SkillDetailPopup::OnClickEnhance() {
  SkillElement* tile = _skillElement.get();
  // Checked again here because Enhance spends fragments without asking.
  if (!tile || !tile->CanEnhance()) return;
  PlayEffectSound("SFX/sfx_Enhance");
  tile->Enhance();
  ShowProgress();
  _descriptionText->SetText(
      ReplaceX(Localize(tile->Data->description), tile->Data->GetCurrentStat(tile->Level())));
  // Runs after the enhancement, since the dots depend on the fragments that are left.
  if (SheetSkill* sheet = _sheetSkill.get()) sheet->CheckAndHideNotification();
  UiGameEvent::TriggerCheckUpdateItemCollection(CollectionType::Skill, tile->Data->id);
}

void SkillDetailPopup::OnClickAds() {
  SkillElement* tile = _skillElement.get();
  if (!tile) return;
  // The callback runs later and the tile may be gone by then, so it holds a Ref and checks it
  // before use.
  ad_unlock::Watch(kSource, tile->Data->id, [this, chosen = Ref<SkillElement>(*tile)](int32_t count) {
    SkillElement* skill = chosen.get();
    if (!skill) return;
    if (ShowAdsCounted(count, skill->Data->adsCount)) {
      skill->Unlock();
      ShowProgress();
    }
  });
}

void SkillDetailPopupPreview::ShowPreview(const SkillData& row, const ItemHeroData* hero) {
  skillData = &row;
  itemHeroData = hero;
  SkillDataManager& skills = *SkillDataManager::Instance();
  const ProgressData& record = skills.GetProgressData(row.id);
  ShowHead(Localize(row.name), row.icon, static_cast<int32_t>(row.rarity));
  _rarity->SetText(RarityText(row.rarity));
  _previewText->node().SetActive(false);
  _cooldownText->SetText(CooldownText(row));
  // Without a hero this is a skill of the bar, shown with its own level, fragments and owned
  // bonus. With one, the level and progress come from the hero instead.
  if (!hero) {
    _descriptionText->SetText(
        CollectionUtil::ReplaceX(Localize(row.description), row.GetCurrentStat(record.level)));
    ownedEffect->SetActive(true);
    _ownedEffect->SetText(
        OwnedLine(skills.GetOwnedEffectByRarity(row.rarity, record.level).value_or(LargeNumber())));
    _level->SetText(fmt::format("{} {}", Localize("text_lv"), record.level));
    ShowFragments(*_levelImage, *_fragmentHave, record);
    return;
  }
  HeroData& roster = *HeroData::Instance();
  const int32_t heroLevel = roster.GetLevelHero(hero->id);
  // GetStat takes a position counted from 1, so the second unique skill gives 2. The row is
  // matched by address or by name, as it may be a copy; if nothing matches, 1 is used.
  int32_t index = 1;
  for (std::size_t i = 0; i < hero->uniqueSkills.size(); ++i) {
    if (&hero->uniqueSkills[i] == &row || hero->uniqueSkills[i].name == row.name)
      index = static_cast<int32_t>(i) + 1;
  }
  _descriptionText->SetText(
      CollectionUtil::ReplaceX(Localize(row.description),
                               hero->GetStat(index, heroLevel, roster.GetPercentOwnedUpgradeRank(hero->id))));
  const PlayerData* profile = PlayerData::Instance();
  // A hero not yet obtained takes precedence: the stage text is considered only once the hero is
  // there.
  if (roster.GetStatsMissionHero(hero->nameHero) == StatsMission::Lock) {
    _previewText->SetText(Localize("txt_ObtainToUnlock"));
    _previewText->node().SetActive(true);
  } else if (row.id == kHeroSkillTwo && profile &&
             profile->GetLevelBossHp() <= kHeroSkillTwoOpensAfterStage) {
    _previewText->SetText(Localize("text_UnlockatNormal_2-5"));
    _previewText->node().SetActive(true);
  }
  _level->SetText(fmt::format("{} {}", Localize("text_lv"), heroLevel));
  _rarity->SetText(Localize("text_Unique"));
  _rarity->color = kit::palette::kLevel;
  const auto& levels = roster.GetDataUpdateHeroSo()->levels;
  // The cost for the next step sits at the index of the present level. With ten entries, level 9
  // reads the last one and level 10 falls outside and gives 0.
  const int32_t cost =
      heroLevel >= 0 && heroLevel < static_cast<int32_t>(levels.size()) ? levels[heroLevel].cost : 0;
  const auto bar = collectible_rules::Fragments(roster.GetExperienceHero(hero->id), cost);
  _levelImage->SetFillAmount(bar.fill);
  _levelImage->SetPicture(bar.ready ? "ui/bar-green" : "ui/bar-blue");
  _fragmentHave->SetText(bar.text);
  // The owned attack line belongs to the bar's skills, so it is hidden here and turned back on in
  // the branch without a hero.
  ownedEffect->SetActive(false);
}

}  // namespace lf
