/*
 * Tests the gear, skill and companion collections together: what they save, how fragments unlock
 * an entry and add to the hero's percentages, and how the team and its relic modifiers are
 * counted. The fixture fills the tables in memory, starts a game and attaches the three managers,
 * which load from those tables and from the saved preferences. Percentages are read back from the
 * roster, where the managers put them. RestartAll builds the managers again over the same tables
 * and saves, so what survives it was really stored.
 */
#include <gtest/gtest.h>

#include "data/collections/companions_data_manager.h"
#include "data/collections/gears_data_manager.h"
#include "data/collections/skill_data_manager.h"
#include "data/profile_fixture.h"

namespace lf {
namespace {

using Prefs = SecurePlayerPrefs;

// Three weapons (the last two equally strong), two armours, three skills (one without a battle object)
// and four companions; every enhancement costs 2 fragments, owned effects are 5 + level percent.
class CollectionsTest : public testing::ProfileTest {
 protected:
  CollectionsTest() {
    weapons.gearType = GearType::Weapon;
    for (int32_t id = 0; id < 3; ++id) {
      // A weapon's owned effect is slope * level + constant, so at level 1 each gives 1 * 1 + 4 =
      // 5 percent. The base effects 1, 9 and 9 make weapons 1 and 2 tie for the strongest. The
      // armours below give 2 * 1 + 8 = 10.
      weapons.gearsData.push_back({.id = id,
                                   .gearType = GearType::Weapon,
                                   .baseEffect = id == 0 ? 1.0f : 9.0f,
                                   .slope = 1,
                                   .constant = 4});
    }
    weapons.gearsData[2].isAds = true;
    weapons.gearsData[2].adsCount = 3;
    armors.gearType = GearType::Armor;
    for (int32_t id = 0; id < 2; ++id) {
      armors.gearsData.push_back(
          {.id = id, .gearType = GearType::Armor, .baseEffect = 1, .slope = 2, .constant = 8});
    }
    std::vector<LargeNumber> effects;
    // The list is indexed by level, with an unused-looking entry for level 0 that keeps the index
    // and the level equal; level 1 therefore reads 6.
    for (int level = 0; level <= kMaxCollectibleLevel; ++level) effects.emplace_back(5.0f + level);
    mergeCosts.assign(kMaxCollectibleLevel, 2);
    skills.mergeCosts = companions.mergeCosts = mergeCosts;
    skills.ownedEffectByRarity = companions.ownedEffectByRarity = {{Rarity::Common, effects}};
    skills.rows = {{.id = 0, .rarity = Rarity::Common, .skillPrefab = "Fairy"},
                   {.id = 1, .rarity = Rarity::Common},
                   {.id = 2, .rarity = Rarity::Rare, .skillPrefab = "IceSpike"}};
    // Attack speed rises with the id, from 1 for companion 0 to 4 for companion 3, so the order by
    // speed is known in advance.
    for (int32_t id = 0; id < 4; ++id) {
      companions.rows.push_back({.id = id,
                                 .rarity = Rarity::Common,
                                 .atkSpeed = 1.0f + id,
                                 .baseCorrectionFactor = 1,
                                 .traits = {CompanionTrait::Demon}});
    }
    Start();
  }

  // The tables are assigned before LoadData, which reads them. This runs again on a restart, after
  // which gears, skill and pets point to new components.
  void Start() {
    StartGame();
    gears = &managers->AddChild("GearsDataManager").Add<GearsDataManager>();
    gears->weaponsDataSo = &weapons;
    gears->armorsDataSo = &armors;
    gears->mergeCosts = &mergeCosts;
    skill = &managers->AddChild("SkillDataManager").Add<SkillDataManager>();
    skill->skillDataSo = &skills;
    pets = &managers->AddChild("CompanionsDataManager").Add<CompanionsDataManager>();
    pets->companionsDataSO = &companions;
    skill->LoadData();
    gears->LoadData();
    pets->LoadData();
  }
  void RestartAll() {
    Restart();
    Start();
  }

  GearsTable weapons, armors;
  SkillTable skills;
  CompanionTable companions;
  std::vector<int32_t> mergeCosts;
  GearsDataManager* gears = nullptr;
  SkillDataManager* skill = nullptr;
  CompanionsDataManager* pets = nullptr;
};

TEST_F(CollectionsTest, AFreshStartWritesEveryRecord) {
  for (const char* key : {"weaponLevel_2", "armorLevel_1", "skillLevel_2", "companionLevel_3"}) {
    EXPECT_EQ(Saved(key), "1") << key;
  }
  for (const char* key :
       {"equippedWeapon", "equippedArmor", "skillEquippedSlot_0", "companionEquippedSlot_3"}) {
    // Minus one stands for an empty slot, since 0 is a valid id.
    EXPECT_EQ(Saved(key), "-1") << key;
  }
  EXPECT_EQ(Saved("weaponFragment_0"), "0");
  EXPECT_EQ(Saved("skillSlotState_5"), "0");
  EXPECT_EQ(Saved("companionSlotNoti_4"), "False");
  EXPECT_EQ(Saved("isSkillAuto"), "False");
  EXPECT_EQ(Saved("equippedCompanion_0"), "<missing>");
  EXPECT_EQ(gears->GetEquipped(GearType::Weapon), nullptr);
  // The saved level is already 1 on a fresh start, so a level alone does not mean the weapon is
  // owned.
  EXPECT_FALSE(gears->GetPlayerWeaponData(0).IsUnlocked());
}

TEST_F(CollectionsTest, TheFirstFragmentsGrantTheOwnedEffectOnce) {
  gears->AddFragmentToGear(weapons.gearsData[0], 1);
  // The second fragment must not grant the effect again: the total stays at 5 and does not become
  // 10.
  gears->AddFragmentToGear(weapons.gearsData[0], 1);
  EXPECT_EQ(roster->GetPercentOwnedAtkOfOwnedType(OwnedType::Weapon), LargeNumber(5));
  gears->AddFragmentToGear(weapons.gearsData[1], 3);  // several at once still count as the first
  EXPECT_EQ(roster->GetPercentOwnedAtkOfOwnedType(OwnedType::Weapon), LargeNumber(10));
  gears->AddFragmentToGear(armors.gearsData[0], 1);
  EXPECT_EQ(roster->GetPercentOwnedHpOfOwnedType(OwnedType::Armor), LargeNumber(10));
  skill->AddFragmentToSkill(&skills.rows[0], 1);
  pets->AddFragmentToCompanion(&companions.rows[0], 2);
  // A null row is ignored, and the companions' total below stays at the 6 percent of the first
  // one.
  pets->AddFragmentToCompanion(nullptr, 2);
  EXPECT_EQ(roster->GetPercentOwnedAtkOfOwnedType(OwnedType::Skills), LargeNumber(6));
  EXPECT_EQ(roster->GetPercentOwnedAtkOfOwnedType(OwnedType::Companions), LargeNumber(6));
  RestartAll();
  EXPECT_EQ(gears->GetPlayerWeaponData(1).fragments, 3);
  // Loading rebuilds the total from the saved entries: 5 + 5 for two owned weapons, with nothing
  // added twice.
  EXPECT_EQ(roster->GetPercentOwnedAtkOfOwnedType(OwnedType::Weapon), LargeNumber(10));
}

TEST_F(CollectionsTest, LevelsStopAtTheTopAndFragmentsAtZero) {
  gears->SetFragmentGear(0, GearType::Armor, -5);
  EXPECT_EQ(Saved("armorFragment_0"), "0");
  gears->SetLevelGear(weapons.gearsData[0], 99);
  // Two fragments are exactly the cost of one enhancement, so from here the level alone decides
  // whether it is possible.
  gears->SetFragmentGear(0, GearType::Weapon, 2);
  EXPECT_TRUE(gears->CanEnhance(gears->GetPlayerWeaponData(0)));
  gears->SetLevelGear(weapons.gearsData[0], 100);
  EXPECT_FALSE(gears->CanEnhance(gears->GetPlayerWeaponData(0)));
  gears->SetLevelGear(weapons.gearsData[0], 101);
  EXPECT_EQ(gears->GetPlayerWeaponData(0).level, 100);
  skill->SetLevelSkillPlayerData(1, 100);
  EXPECT_EQ(Saved("skillLevel_1"), "100");
}

TEST_F(CollectionsTest, TheRedDotAsksForTheStrongestOwnedWeapon) {
  EXPECT_TRUE(gears->IsNotiAds(GearType::Weapon));
  // Three views match the adsCount of weapon 2. The count is written straight to the preferences
  // and takes effect without a reload.
  Prefs::SetInt("skillAdsCount_Weapon2", 3);
  EXPECT_TRUE(gears->GetPlayerWeaponData(2).IsUnlocked());
  EXPECT_FALSE(gears->IsNotiAds(GearType::Weapon));
  gears->AddFragmentToGear(weapons.gearsData[1], 1);
  gears->SetEquippedWeapon(2);
  EXPECT_TRUE(gears->IsNoti(GearType::Weapon));  // weapons 1 and 2 tie: the first must be worn
  gears->SetEquippedWeapon(1);
  EXPECT_FALSE(gears->IsNoti(GearType::Weapon));
  // The fixture has no table for rings, and asking about them answers false.
  EXPECT_FALSE(gears->IsNoti(GearType::Ring));
  EXPECT_EQ(gears->GetEquippedWeaponData()->id, 1);
}

TEST_F(CollectionsTest, RandomPicksComeFromTheirPools) {
  // Row 1 is Common too but has no battle object, so it is left out and each draw returns row 0.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(skill->GetRandomSkillByRarity(Rarity::Common).id, 0);
  EXPECT_THROW(skill->GetRandomSkillByRarity(Rarity::Mythic), std::out_of_range);
  EXPECT_EQ(skill->GetRandomSkillUnlocked(), nullptr);
  skill->AddFragmentToSkill(&skills.rows[1], 1);
  // The pick among unlocked skills does accept row 1, so the battle object matters only for the
  // draw by rarity.
  EXPECT_EQ(skill->GetRandomSkillUnlocked()->id, 1);
  EXPECT_EQ(gears->GetRandomGearUnlocked(), nullptr);
  EXPECT_EQ(gears->GetRandomGearByRarity(GearRarity::Normal).rarity, GearRarity::Normal);
  EXPECT_EQ(skill->GetOwnedEffectByRarity(Rarity::Exotic, 1), std::nullopt);
}

TEST_F(CollectionsTest, ATableListingARarityTwiceStopsTheLoad) {
  skills.ownedEffectByRarity.push_back(skills.ownedEffectByRarity.front());
  EXPECT_THROW(skill->LoadData(), std::invalid_argument);
}

TEST_F(CollectionsTest, TheTeamCountsItsMembersAndRelicModifiers) {
  // Nothing is owned yet, so there is no better team to offer.
  EXPECT_FALSE(pets->CanQuickEquied());
  for (const int32_t id : {0, 1, 2, 3}) pets->AddFragmentToCompanion(&companions.rows[id], 1);
  for (const int32_t id : {0, 1, 2}) pets->SetEquipSlotCompanion(id, id);
  EXPECT_EQ(pets->EquippedCompanionsCount(), 3);
  EXPECT_TRUE(pets->CanQuickEquied());  // companion 3 is the fastest and not on the team
  EXPECT_EQ(pets->GetSortedElements(2).front()->id, 3);
  pets->OnRelicSkill(CompanionsDataManager::kRelicCooldownOnHit, -0.5f, true);
  // The modifier is taken away from a base of 1: 1 - (-0.5) = 1.5.
  EXPECT_FLOAT_EQ(pets->ReduceSkillCooldownOnHit(), 1.5f);
  pets->OnRelicSkill(CompanionsDataManager::kRelicDemonSpeed, 2, false);
  // Switching off a relic that was never on must not push the coefficient below 0.
  EXPECT_EQ(pets->GetSpeedCoefficientByTrait(CompanionTrait::Demon), 0);
  pets->OnRelicSkill(CompanionsDataManager::kRelicDemonSpeed, 2, true);
  // The team's speeds 1, 2 and 3 average 2, and the Demon relic, which applies to all three
  // members, brings that to 4.
  EXPECT_FLOAT_EQ(pets->GetAvgAtkSpeed(), 4);
  pets->OnRelicSkill(CompanionsDataManager::kRelicAttack, 50, true);
  pets->OnRelicSkill(CompanionsDataManager::kRelicAttack, 50, false);
  // Turning a relic on and off again returns to exactly the neutral 1, with no leftover from the
  // 50.
  EXPECT_FLOAT_EQ(pets->AtkCoefficient(), 1);
  EXPECT_EQ(pets->CountPetType(CompanionTrait::Demon), 3);

  pets->UnEquipCompanion(2);
  // Slot 4 is filled by writing its key directly, so only a load can bring companion 3 into the
  // team.
  Prefs::SetInt("equippedCompanion_4", 3);
  RestartAll();
  EXPECT_EQ(pets->EquippedCompanionsCount(), 4);  // the unsaved removal is undone
  EXPECT_EQ(pets->EquippedCompanions()[4]->id, 3);
  EXPECT_EQ(pets->MainCompanion()->id, 0);
}

}  // namespace
}  // namespace lf
