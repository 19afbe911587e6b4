/*
 * Checks the developer grants, which raise balances and hand out collectibles. The fixture loads a
 * profile and gives the two collection managers tables of three rows each, with ids 0 to 2. A test
 * sets a starting amount, runs the grant and reads back the balance or the fragments of each id.
 */
#include "services/dev/debug_options.h"

#include <gtest/gtest.h>

#include "core/numbers/large_number.h"
#include "data/collections/companions_data_manager.h"
#include "data/collections/skill_data_manager.h"
#include "data/player/player_data.h"
#include "data/save_fixture.h"
#include "data/tables/item_type.h"

namespace lf {
namespace {

class DeveloperGrants : public testing::SaveTest {
 protected:
  DeveloperGrants() {
    profile = &scene->AddRoot("PlayerData").Add<PlayerData>();
    profile->LoadData();
    for (int32_t id = 0; id < 3; ++id) {
      SkillData skill;
      skill.id = id;
      // The middle skill has no battle object, so it cannot be owned yet.
      if (id != 1) skill.skillPrefab = "Fairy";
      skillTable.rows.push_back(skill);
      CompanionData companion;
      companion.id = id;
      companionTable.rows.push_back(companion);
    }
    skills = &scene->AddRoot("SkillDataManager").Add<SkillDataManager>();
    // The table is filled and assigned before LoadData, so its rows are in place when loading
    // runs.
    skills->skillDataSo = &skillTable;
    skills->LoadData();
    companions = &scene->AddRoot("CompanionsDataManager").Add<CompanionsDataManager>();
    companions->companionsDataSO = &companionTable;
    companions->LoadData();
  }

  PlayerData* profile = nullptr;
  SkillTable skillTable;
  CompanionTable companionTable;
  SkillDataManager* skills = nullptr;
  CompanionsDataManager* companions = nullptr;
};

TEST_F(DeveloperGrants, BalancesGrowByTheirGrants) {
  DebugOptions options;
  // The gem grant is a field that can be changed per object: 50 held plus 250 granted makes the
  // 300 expected below.
  options.gem = 250;
  profile->SetValue(ItemType::Gem, LargeNumber(50));
  options.Gem(*profile);
  options.Coin(*profile);
  options.TraitPoint(*profile);
  // Granted twice to show that grants add up: the balance must be two grants, not the last one
  // alone.
  options.TraitPoint(*profile);
  EXPECT_EQ(profile->GetGem(), LargeNumber(300));
  EXPECT_EQ(profile->GetCoin(), LargeNumber(DebugOptions::kCoinGrant));
  EXPECT_EQ(profile->GetValue(ItemType::TraitPoint), LargeNumber(2 * DebugOptions::kTraitPointGrant));
}

TEST_F(DeveloperGrants, OnlyUnownedCollectiblesGetAFirstFragment) {
  // Skill 2 and companion 0 already hold fragments, so the unlock must leave their 5 and 3 as they
  // are.
  skills->SetFragmentSkill(2, 5);
  companions->SetFragmentCompanion(0, 3);
  const DebugOptions options;
  options.UnlockAllSkills(*skills);
  options.UnlockAllCompanions(*companions);
  EXPECT_EQ(skills->GetProgressData(0).fragments, 1);
  // Skill 1 stays at zero for want of a skillPrefab. Companions have no such condition here, so
  // companion 1 does get its fragment.
  EXPECT_EQ(skills->GetProgressData(1).fragments, 0);
  EXPECT_EQ(skills->GetProgressData(2).fragments, 5);
  EXPECT_EQ(companions->GetProgressData(0).fragments, 3);
  EXPECT_EQ(companions->GetProgressData(1).fragments, 1);
  EXPECT_EQ(companions->GetProgressData(2).fragments, 1);
}

}  // namespace
}  // namespace lf
