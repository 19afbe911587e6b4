/*
 * Tests the hero roster: which hero a start selects, what is saved, and how upgrades and owned
 * percentages combine into a stat. Values written to the preferences before StartGame act as an
 * earlier save, and RestartGame loads again from whatever has been stored since. Heroes come from
 * the profile fixture's table, whose order settles ties. Some tests also record the events raised
 * after the start.
 */
#include "data/heroes/hero_data.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/in_game_event.h"
#include "data/profile_fixture.h"

namespace lf {
namespace {

using Prefs = SecurePlayerPrefs;

class HeroDataTest : public testing::ProfileTest {};

TEST_F(HeroDataTest, AFirstStartSelectsTheFirstHero) {
  StartGame();
  ASSERT_NE(roster->GetHero(), nullptr);
  EXPECT_EQ(roster->GetHero()->nameHero, "Vashrel");
  EXPECT_EQ(Saved("Vashrel"), "Selected");
  EXPECT_EQ(roster->GetStatsMissionHero("Pellune"), StatsMission::Lock);
}

TEST_F(HeroDataTest, TheFirstSelectedOrElseTheFirstOwnedHeroIsSelected) {
  Prefs::SetEnum("Vashrel", StatsMission::Unlock);
  Prefs::SetEnum("Torvik", StatsMission::Selected);
  // Two heroes are marked as selected, and the earlier one in the table wins.
  Prefs::SetEnum("Pellune", StatsMission::Selected);
  StartGame();
  EXPECT_EQ(roster->GetHero()->nameHero, "Torvik");

  Prefs::SetEnum("Torvik", StatsMission::Unlock);
  Prefs::SetEnum("Pellune", StatsMission::Unlock);
  Prefs::SetEnum("Vashrel", StatsMission::Lock);
  // No hero is selected now and Vashrel is saved as locked while the others are owned. Loading
  // unlocks Vashrel first, which makes it the first owned hero.
  RestartGame();  // Vashrel is never left locked
  EXPECT_EQ(roster->GetHero()->nameHero, "Vashrel");

  Prefs::SetEnum("Vashrel", StatsMission::Unlock);
  RestartGame();
  EXPECT_EQ(roster->GetHero()->nameHero, "Vashrel");
  EXPECT_EQ(Saved("Vashrel"), "Selected");
}

TEST_F(HeroDataTest, TheRankBonusSumsEveryRankGained) {
  Prefs::SetEnum("rankHero1", HeroRarityType::S);  // Torvik starts at B: two ranks gained
  StartGame();
  EXPECT_EQ(roster->GetPercentOwnedUpgradeRank(0), LargeNumber::Zero());
  // The rise from B to S passes A and S, whose bonuses together make 30. Reaching SS adds another
  // 30 to that sum instead of replacing it.
  EXPECT_EQ(roster->GetPercentOwnedUpgradeRank(1), LargeNumber(30));
  roster->SetPercentOwnedUpgradeRank(heroTable.heroes[1], HeroRarityType::SS);
  EXPECT_EQ(roster->GetPercentOwnedUpgradeRank(1), LargeNumber(60));
  RestartGame();
  EXPECT_EQ(roster->GetPercentOwnedUpgradeRank(1), LargeNumber(60));
  EXPECT_EQ(Saved("rankHero1"), "SS");
}

TEST_F(HeroDataTest, OneLevelForTheRosterPaysAMasteryPointPerRise) {
  StartGame();
  roster->SetLevelHero(2, 3);
  // The level is shared, so hero 0 shows what was set through hero 2. Passing 3 stores 4, and the
  // call pays one point.
  EXPECT_EQ(roster->GetLevelHero(0), 4);
  EXPECT_EQ(Saved("levelHeroCurrent0"), "4");
  EXPECT_EQ(profile->GetExpHero(), LargeNumber(1));
  roster->SetExperienceHero(1, 70);
  EXPECT_EQ(roster->GetExperienceHero(0), 70);
}

TEST_F(HeroDataTest, StatUpgradesOpenExtraStatsOnTheirLevel) {
  StartGame();
  // The log is created after the start, so events raised while loading are not counted.
  testing::EventLog<InGameEvent> events;
  const auto unlocks = [&events] {
    return std::ranges::count_if(
        events.records, [](const InGameEvent& e) { return e.EventType == InGameEventType::UnlockStats; });
  };
  // The first upgrade goes from 198 to 199 and raises the unlock; the step from 199 to 200 must
  // not raise it again.
  Prefs::SetInt("ATTACK_SPEED", 198);
  roster->UpgradeLevel(AttributeType::ATTACK_SPEED);
  EXPECT_EQ(unlocks(), 1);
  roster->UpgradeLevel(AttributeType::ATTACK_SPEED);
  EXPECT_EQ(unlocks(), 1);
  EXPECT_EQ(roster->GetLevelStats(AttributeType::ATTACK_SPEED), 200);
}

TEST_F(HeroDataTest, StatsApplyUpgradesAndOwnedPercents) {
  StartGame();
  EXPECT_EQ(roster->GetStat(AttributeType::ATTACK), LargeNumber(10));
  EXPECT_EQ(roster->GetStat(AttributeType::HEALTH), LargeNumber(110));
  roster->SetAtkPlus(LargeNumber(5));
  roster->SetHpPlus(LargeNumber(10));
  roster->UpgradeLevel(AttributeType::ATTACK);
  roster->SetPercentOwnerAtk(LargeNumber(100), OwnedType::Companions, false);
  roster->SetPercentOwnerHp(LargeNumber(50), OwnedType::Armor, false);
  roster->SetPercentOwnerHp(LargeNumber(100), OwnedType::Weapon, false);  // weapons never add health
  // Attack is 10 + 5 + 1 for the upgrade = 16, doubled by 100 percent to 32. Health is 110 + 10 =
  // 120, and 50 percent more gives 180; counting the weapon's 100 percent as well would give a
  // larger figure.
  EXPECT_EQ(roster->GetStat(AttributeType::ATTACK), LargeNumber(32));
  EXPECT_EQ(roster->GetStat(AttributeType::HEALTH), LargeNumber(180));

  profile->SetOwnerEffect(AttributeType::ATTACK_SPEED, LargeNumber(50), OwnedType::Skills, false);
  profile->SetOwnerEffect(AttributeType::ATTACK_SPEED, LargeNumber(100), OwnedType::Mastery, false);
  EXPECT_EQ(roster->GetStat(AttributeType::ATTACK_SPEED), LargeNumber(3));

  profile->SetOwnerEffect(AttributeType::TRIPLE_SHOT, LargeNumber(80), OwnedType::Trait, false);
  EXPECT_EQ(roster->GetStat(AttributeType::TRIPLE_SHOT), LargeNumber(1));

  bool relicOn = true;
  // The lambda holds a reference to the local flag, so the roster may ask about relics only while
  // this test's scope is alive.
  roster->relicInUse = [&relicOn](int32_t relic) {
    return relicOn && relic == HeroData::kRelicHealthIntoAttack;
  };
  // The relic adds the finished health of 180, bonuses included, to the finished attack of 32.
  EXPECT_EQ(roster->GetStat(AttributeType::ATTACK), LargeNumber(32 + 180));
  EXPECT_NEAR(roster->GetBasicDamage().ToFloat(), 212, 1e-3);
}

TEST_F(HeroDataTest, SelectingAnotherHeroIsNotSaved) {
  StartGame();
  testing::EventLog<InGameEvent> events;
  roster->SetCharacterSelect(heroTable.heroes[2]);
  roster->SetCharacterSelect(heroTable.heroes[2]);
  // Selecting the hero that is already selected raises no second event.
  EXPECT_EQ(events.records.size(), 1u);
  RestartGame();
  EXPECT_EQ(roster->GetHero()->nameHero, "Vashrel");
}

}  // namespace
}  // namespace lf
