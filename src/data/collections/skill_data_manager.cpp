/*
 * Ties the skill table to its saved progress, slots and auto-cast flag, and draws random skills
 * from it. LoadData must run first, as it builds the records and the two rarity indexes the other
 * methods search. The skill index holds pointers into the table's rows, so those rows must stay in
 * place until the next load.
 */
#include "data/collections/skill_data_manager.h"

#include "core/ui_game_event.h"
#include "data/collections/collection_rules.h"
#include "data/heroes/hero_data.h"
#include "data/store/secure_player_prefs.h"
#include "data/tables/quest_kinds.h"

namespace lf {

void SkillDataManager::LoadData() {
  isAuto_ = SecurePlayerPrefs::GetOrSetDefault("isSkillAuto", false);
  book_.Load(skillDataSo->rows);
  slots_.Load();
  ownedEffectDictionary_ =
      collection_rules::IndexOwnedEffects(skillDataSo->ownedEffectByRarity, "The skill table");
  // Cleared first so that a second load does not list each skill twice.
  skillsByRarity_.clear();
  for (const SkillData& skill : skillDataSo->rows) skillsByRarity_[skill.rarity].push_back(&skill);
}

void SkillDataManager::SetIsAuto(bool on) {
  isAuto_ = on;
  SecurePlayerPrefs::SetBool("isSkillAuto", on);
}

// The update event goes out even when the rarity has no owned effect; only the attack percent
// depends on it.
void SkillDataManager::AddFragmentToSkill(const SkillData* skill, int32_t amount) {
  if (!skill || !book_.AddFragments(skill->id, amount)) return;
  const std::optional<LargeNumber> effect = GetOwnedEffectByRarity(skill->rarity, book_.At(skill->id).level);
  UiGameEvent::TriggerCheckUpdateItemCollection(CollectionType::Skill, skill->id);
  HeroData* roster = HeroData::Instance();
  if (effect && roster) roster->SetPercentOwnerAtk(*effect, OwnedType::Skills, false);
}

// Uses find because the map is const here; an unknown rarity simply leaves the pool empty for
// Pick.
const SkillData& SkillDataManager::GetRandomSkillByRarity(Rarity rarity) const {
  std::vector<const SkillData*> pool;
  if (const auto it = skillsByRarity_.find(rarity); it != skillsByRarity_.end()) {
    for (const SkillData* skill : it->second) {
      if (!skill->skillPrefab.empty()) pool.push_back(skill);
    }
  }
  return collection_rules::Pick(pool);
}

const SkillData* SkillDataManager::GetRandomSkillUnlocked() const {
  std::vector<const SkillData*> pool;
  for (const ProgressData& record : book_.Records()) {
    if (record.IsUnlocked()) pool.push_back(&skillDataSo->rows.at(record.id));
  }
  return pool.empty() ? nullptr : &collection_rules::Pick(pool);
}

std::optional<LargeNumber> SkillDataManager::GetOwnedEffectByRarity(Rarity rarity, int32_t level) const {
  return collection_rules::OwnedEffect(ownedEffectDictionary_, skillDataSo->ownedEffectByRarity, rarity,
                                       level);
}

}  // namespace lf
