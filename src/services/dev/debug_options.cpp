/*
 * Raises balances and hands out first fragments for the developer buttons. Each balance grant
 * reads the current total, adds to it and writes the sum back, so repeated presses add up. The
 * unlocks go through a whole table and touch just the entries that have no fragments.
 */
#include "services/dev/debug_options.h"

#include "core/in_game_event.h"
#include "core/numbers/large_number.h"
#include "data/collections/companions_data_manager.h"
#include "data/collections/skill_data_manager.h"
#include "data/player/player_data.h"
#include "data/tables/item_type.h"

namespace lf {

void DebugOptions::Coin(PlayerData& profile) const {
  profile.SetCoin(profile.GetCoin() + LargeNumber(kCoinGrant));
}

void DebugOptions::Gem(PlayerData& profile) const {
  profile.SetGem(profile.GetGem() + LargeNumber(static_cast<double>(gem)));
  // Sent after the new total is set, so that listeners who read the balance find the new one.
  InGameEvent::TriggerChangeItemType(ItemType::Gem);
}

void DebugOptions::TraitPoint(PlayerData& profile) const {
  profile.SetValue(ItemType::TraitPoint,
                   profile.GetValue(ItemType::TraitPoint) + LargeNumber(kTraitPointGrant));
}

void DebugOptions::UnlockAllSkills(SkillDataManager& skills) const {
  if (!skills.skillDataSo) return;
  // A skill with 12 fragments keeps its 12; only a count of 0 becomes 1.
  for (const SkillData& skill : skills.skillDataSo->rows)
    if (!skill.skillPrefab.empty() && skills.GetProgressData(skill.id).fragments == 0)
      skills.SetFragmentSkill(skill.id, 1);
}

void DebugOptions::UnlockAllCompanions(CompanionsDataManager& companions) const {
  if (!companions.companionsDataSO) return;
  for (const CompanionData& companion : companions.companionsDataSO->rows)
    if (companions.GetProgressData(companion.id).fragments == 0)
      companions.SetFragmentCompanion(companion.id, 1);
}

}  // namespace lf
