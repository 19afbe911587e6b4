/*
 * Drives the owned percent effects through SetOwnerEffect and checks the totals that PlayerData
 * and the hero roster derive from them. The fixture starts a game in its constructor, and Add and
 * Remove differ just in the last flag, so each test is a run of changes followed by reads. Changes
 * accumulate within a test, so an expected total includes the steps before it. A separate
 * parameterised suite starts the game itself, in both creation orders.
 */
#include <gtest/gtest.h>

#include "core/in_game_event.h"
#include "data/profile_fixture.h"

namespace lf {
namespace {

using A = AttributeType;
using S = OwnedType;

class OwnedEffectsTest : public testing::ProfileTest {
 protected:
  OwnedEffectsTest() { StartGame(); }

  void Add(A attribute, float value, S source = S::None) {
    profile->SetOwnerEffect(attribute, LargeNumber(value), source, false);
  }
  void Remove(A attribute, float value, S source = S::None) {
    profile->SetOwnerEffect(attribute, LargeNumber(value), source, true);
  }
};

// The dodge percent is split at 85: the visible part stops there and the excess is stored apart,
// so a removal eats the excess first. After adding 50, 50 and 10 the sum is 110, read as 85 and
// 25; removing 30 leaves 80 and no excess.
TEST_F(OwnedEffectsTest, DodgeAbove85IsKeptAside) {
  struct Step {
    bool add;
    float value, eva, above;
  };
  for (const Step step : {Step{true, 50, 50, 0}, Step{true, 50, 85, 15}, Step{true, 10, 85, 25},
                          Step{false, 30, 80, 0}, Step{false, 80, 0, 0}}) {
    step.add ? Add(A::EVA, step.value) : Remove(A::EVA, step.value);
    EXPECT_EQ(profile->GetPercentOwnerEva(), step.eva);
    EXPECT_EQ(profile->GetPercentOwnerEvaMax85(), step.above);
  }
  Add(A::EVA, 90);
  // Both parts must be saved, or the 5 above the cap would be lost on reload.
  RestartGame();
  EXPECT_EQ(profile->GetPercentOwnerEva(), 85);
  EXPECT_EQ(profile->GetPercentOwnerEvaMax85(), 5);
}

// Each reduction acts on the cooldown still left: two of 10 leave 0.9 * 0.9 = 0.81, which reads as
// 19 and not 20. Removing one divides that factor out again, hence the tolerance.
TEST_F(OwnedEffectsTest, CooldownReductionsCompound) {
  Add(A::SKILL_COOLDOWN, 10);
  EXPECT_EQ(profile->GetPercentSkillCooldown(), LargeNumber(10));
  Add(A::SKILL_COOLDOWN, 10);
  EXPECT_EQ(profile->GetPercentSkillCooldown(), LargeNumber(19));
  Remove(A::SKILL_COOLDOWN, 10);
  EXPECT_NEAR(profile->GetPercentSkillCooldown().ToFloat(), 10, 1e-4);
  // Undoing a 100 percent reduction would divide by a remaining share of zero, so it throws.
  EXPECT_THROW(Remove(A::SKILL_COOLDOWN, 100), std::domain_error);
}

TEST_F(OwnedEffectsTest, DamageTotalsFollowTheirFormulas) {
  Add(A::DAMAGE_BASIC, 50, S::Weapon);
  // A weapon's percent stays out of this total and is found under its own source. The total is 100
  // * 1.2 * 1.1 = 132 once mastery and ring are added.
  EXPECT_EQ(profile->GetPercentOwnerBasicAttackDamage(), LargeNumber(100));
  EXPECT_EQ(PlayerData::GetPercentOwnedOfType(A::DAMAGE_BASIC, S::Weapon), LargeNumber(50));
  Add(A::DAMAGE_BASIC, 20, S::Mastery);
  Add(A::DAMAGE_BASIC, 10, S::RingBuff);
  EXPECT_NEAR(profile->GetPercentOwnerBasicAttackDamage().ToFloat(), 132, 1e-3);
  EXPECT_NEAR(roster->GetBasicDamage().ToFloat(), 10 * 1.32f, 1e-4);

  Add(A::DAMAGE_SKILL_NORMAL, 50, S::Trait);
  Add(A::DAMAGE_SKILL_NORMAL, 20, S::RingBuff);
  Add(A::DAMAGE_SKILL_NORMAL, 5, S::Hero);
  EXPECT_NEAR(profile->GetPercentOwnerSkillDamage().ToFloat(), 1.5f * 120 + 5, 1e-3);
  // Even a zero boss bonus moves the total from 185 to 120 + 5 = 125, since the normal-skill trait
  // factor of 1.5 no longer takes part.
  Add(A::DAMAGE_SKILL_BOSS, 0, S::Hero);
  EXPECT_NEAR(profile->GetPercentOwnerSkillDamage().ToFloat(), 125, 1e-3);
  EXPECT_NEAR(roster->GetDamageSkill(1).ToFloat(), 12.5f, 1e-4);
  EXPECT_EQ(roster->GetDamageSkill(2), LargeNumber::Zero());
}

TEST_F(OwnedEffectsTest, EachAttributeReachesItsTotal) {
  Add(A::PICK_AXE_LIMIT, 2.7f);
  // The fraction is dropped: 64 + 2.7 counts as 66, and the restart below must not add it again.
  EXPECT_EQ(profile->GetPickaxeLimit(), 66);
  Add(A::HERO_EXP, 15);
  EXPECT_EQ(profile->GetPercentOwnerEffect(A::HERO_EXP), LargeNumber(100));
  EXPECT_EQ(profile->GetHeroExperienceAcquisition(), 15);
  Add(A::COIN_OB, 50);
  Remove(A::COIN_OB, 20);
  EXPECT_EQ(profile->GetPercentOwnerEffect(A::COIN_OB), LargeNumber(30));
  Add(A::PET_ATK, 12);
  EXPECT_EQ(profile->GetPercentOwnerEffect(A::PET_ATK), LargeNumber(12));
  Add(A::CRITICAL_DAMAGE, 40);
  EXPECT_EQ(profile->GetPercentOwnerCriticalDamage(), LargeNumber(40));
  Remove(A::ATTACK_RANGE, 150);
  EXPECT_EQ(profile->GetOwnerPercentRangeAttack(), 0);  // never below zero
  Add(A::MOVE_SPEED, 99);
  EXPECT_EQ(profile->GetPercentOwnerEffect(A::MOVE_SPEED), LargeNumber(100));
  Add(A::HETH_PERCENT5, 30);
  RestartGame();
  EXPECT_EQ(profile->GetPercentOwnerHeathUseSkill(), 30);
  EXPECT_EQ(profile->GetPickaxeLimit(), 66);
  EXPECT_EQ(profile->GetHeroExperienceAcquisition(), 15);
}

TEST_F(OwnedEffectsTest, TheDodgeRollBeatsAWholeNumberBelow100) {
  EXPECT_FALSE(profile->IsEvaHero());
  Add(A::EVA, 85);
  int dodged = 0;
  for (int i = 0; i < 2000; ++i) dodged += profile->IsEvaHero();
  // The standard deviation over 2000 rolls is about 0.008, so a tolerance of 0.04 is five of them
  // and a chance failure is very rare.
  EXPECT_NEAR(dodged / 2000.0, 0.85, 0.04);
}

TEST_F(OwnedEffectsTest, BonusesChangeTheHerosDamageWithoutABattle) {
  testing::EventLog<InGameEvent> events;
  Add(A::ATTACK, 50, S::Research);
  EXPECT_EQ(roster->GetBasicDamage(), LargeNumber(15));
  Add(A::ATTACK, 100, S::Weapon);
  // Sources multiply: 10 * 1.5 * 2 = 30, where adding the percents would give 25.
  EXPECT_EQ(roster->GetBasicDamage(), LargeNumber(30));
  Add(A::ATTACK, 100, S::Armor);  // armour percents never reach the attack
  EXPECT_EQ(roster->GetBasicDamage(), LargeNumber(30));
  ASSERT_GE(events.records.size(), 2u);
  EXPECT_EQ(events.records[0].EventType, InGameEventType::UpdateOwnerEffect);
  EXPECT_EQ(events.records[1].EventType, InGameEventType::UpdateTotalStatsEnd);
}

// Derives from ProfileTest directly, because OwnedEffectsTest would already have started a game in
// the default order. The leading :: picks GoogleTest, as plain testing means lf::testing here.
class DamageAtStartTest : public testing::ProfileTest, public ::testing::WithParamInterface<bool> {};

TEST_P(DamageAtStartTest, TheHerosDamageIsRightWhicheverManagerCameFirst) {
  StartGame(GetParam());
  profile->SetOwnerEffect(A::DAMAGE_BASIC, LargeNumber(50), S::Mastery, false);
  roster->SetPercentOwnerAtk(LargeNumber(100), S::Hero, false);
  Restart();
  StartGame(GetParam());
  // Attack is 10 * 2 = 20, and the mastery bonus lifts the basic hit alone to 30.
  EXPECT_EQ(roster->GetBasicDamage(), LargeNumber(30));
  EXPECT_EQ(roster->GetDamageSkill(0), LargeNumber(20));
}

INSTANTIATE_TEST_SUITE_P(CreationOrder, DamageAtStartTest, ::testing::Bool());

}  // namespace
}  // namespace lf
