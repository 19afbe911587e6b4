/*
 * Casts active skills on the field built by SkillBattleTest and judges them by the health the
 * standing enemies lose. Total damage divided by PerHit gives a count of hits, which is compared
 * with the bounds in kSkills. CastInSlot works on slot 0 and the game then advances in steps of a
 * sixtieth of a second through Play. Tests that run several casts on one field must clear the
 * enemies in between, or earlier damage and targets would leak into the next count. Further tests
 * cover cooldowns, automatic casting, the area detector and the Soulblade relic.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "battle/skills/area_skills.h"
#include "battle/skills/homing_skills.h"
#include "battle/skills/skill_battle_fixture.h"
#include "data/heroes/hero_data.h"

namespace lf {
namespace {

using testing::SkillBattleTest;

// One active skill cast at three standing enemies: the hits it must land (at least, at most) and the
// share of the skill's damage that one hit carries.
struct SkillCase {
  // Used both as the skill's id and as its row index in the skills table.
  int32_t id;
  const char* name;
  // Counted over all three enemies together, not for each one.
  int minHits;
  int maxHits;
  // OuterEntity has 6 here, so a skill damage of 600 would count as hits of 100.
  float divisor = 1;
};

// Id 3 is absent because it is tested by attack speed instead of hits. From there on position and
// id differ: kSkills[3] is id 4. The Soulblade test takes kSkills[1], so that entry must keep its
// place.
const SkillCase kSkills[] = {
    {0, "Fairy", 1, 12},
    {1, "SoulbladeInvocation", 9, 9},
    {2, "StoneFall", 1, 15},
    {4, "IceSpike", 6, 6},
    {5, "ThunderStrikes", 4, 12},
    {6, "PhoenixFury", 1, 1},
    {7, "CryoCrush", 3, 3},
    {8, "RainBow", 3, 3},
    {9, "CelestialCataclysm", 1, 3},
    {10, "MeteorDisaster", 7, 24},
    {11, "BoomBox", 1, 3},
    {12, "HurricaneHavoc", 6, 18},
    {13, "InfernoBlaze", 3, 30},
    {14, "HeavenlySword", 1, 3},
    {15, "ArcaneHoop", 6, 18},
    {16, "OuterEntity", 6, 18, 6},
    {17, "SacredSummoning", 6, 36, 12},
    {18, "CosmicExplosion", 1, 3},
    {19, "DemonConjure", 2, 12},
    {20, "DomainExpansion", 9, 33},
};

class ActiveSkillTest : public SkillBattleTest {
 protected:
  // The damage of one ordinary hit of the skill at its level, before any critical multiplier.
  LargeNumber PerHit(const SkillCase& skill) {
    // An id outside the table throws here instead of reading a wrong row.
    const SkillData& row = tables->skills.rows.at(static_cast<std::size_t>(skill.id));
    const int32_t level = SkillDataManager::Instance()->GetProgressData(skill.id).level;
    return row.GetCurrentStat(level) * HeroData::Instance()->GetDamageSkill(0) / skill.divisor;
  }

  // A newly equipped skill starts out cooling, so the cooldown is cleared before the cast.
  // Whatever slot 0 held before is replaced.
  void CastInSlot(int32_t id) {
    skills->OnNewSkillEquipped(id, 0);
    skills->Checker(0)->ResetCooldown();
    skills->CastSkill(0);
  }
};

TEST_F(ActiveSkillTest, EverySkillHitsStandingEnemiesForItsDamageAndLeavesNothingBehind) {
  const float critical = HeroData::Instance()->GetStat(AttributeType::CRITICAL_CHANCE).ToFloat();
  // A critical hit would carry more than PerHit and spoil the division into whole hits.
  ASSERT_LE(critical, 0.0f) << "the count of hits below needs no critical hits";
  for (const SkillCase& skill : kSkills) {
    SCOPED_TRACE(skill.name);
    // Health is worth 1000 hits, so even 36 hits on a single enemy leave it alive and no damage is
    // lost to an early death.
    const std::vector<BaseEnemy*> enemies = Standing(3, 2.5f, PerHit(skill) * 1000.0f);
    CastInSlot(skill.id);
    EXPECT_TRUE(skills->Checker(0)->IsActivating());
    Play(14);
    const float hits = (DamageTaken(enemies) / PerHit(skill)).ToFloat();
    // A wrong damage share shows as a fraction: seven hits at half damage would give 3.5 and fail.
    EXPECT_NEAR(hits, std::round(hits), 0.02f) << "each hit carries the skill's damage";
    EXPECT_GE(std::lround(hits), skill.minHits);
    EXPECT_LE(std::lround(hits), skill.maxHits);
    EXPECT_EQ(StraySkillObjects(), 0);
    EXPECT_FALSE(skills->Checker(0)->IsActivating());
    manager->ClearListEnemy();
    Frames(2);
  }
  EXPECT_EQ(errors, 0) << (lines.empty() ? "" : lines.back());
}

TEST_F(ActiveSkillTest, AStageEndingMidCastTakesEverySkillOffTheField) {
  for (const SkillCase& skill : kSkills) {
    SCOPED_TRACE(skill.name);
    Standing(3);
    CastInSlot(skill.id);
    Play(0.6f);
    // The state changes before the event goes out, so listeners already find the stage lost.
    game->gameState = GameState::Lose;
    InGameEvent::TriggerEndState();
    skills->ResetAllSkills();
    manager->ClearListEnemy();
    Play(2.5f);
    EXPECT_EQ(StraySkillObjects(), 0);
    EXPECT_TRUE(skills->IsSkillReady(0));
    // The next case needs a running stage again to cast in.
    game->gameState = GameState::Play;
  }
  EXPECT_EQ(errors, 0) << (lines.empty() ? "" : lines.back());
}

// Samples the speed half a second into the cast and again after 3.5 seconds, when it must be back
// at the value taken beforehand.
TEST_F(ActiveSkillTest, TheBreathingBuffRaisesTheAttackSpeedOnlyWhileItPlays) {
  Standing(1);
  const float normal = hero->SpeedAttack();
  CastInSlot(3);
  Play(0.5f);
  EXPECT_GT(hero->SpeedAttack(), normal);
  Play(3);
  EXPECT_FLOAT_EQ(hero->SpeedAttack(), normal);
  EXPECT_EQ(StraySkillObjects(), 0);
}

TEST_F(ActiveSkillTest, NoEnemyOnScreenHoldsReadySkillsWhileOthersCoolDown) {
  skills->OnNewSkillEquipped(6, 0);
  skills->OnNewSkillEquipped(7, 1);
  skills->Checker(0)->ResetCooldown();
  const float cooling = skills->Checker(1)->RemainTime();
  skills->SetAutoSkill(true);
  Play(1);
  EXPECT_FALSE(skills->Checker(0)->IsActivating());
  // One second passes, and the 0.9 leaves a little slack for summed frame times.
  EXPECT_LT(skills->Checker(1)->RemainTime(), cooling - 0.9f);
  Standing(1);
  Frames(2);
  EXPECT_TRUE(skills->Checker(0)->IsActivating()) << "automatic casting takes the ready slot at once";
}

TEST_F(ActiveSkillTest, ThePlayingSkillCoolsOnlyAfterItsActivationRunsOut) {
  Standing(2);
  CastInSlot(6);
  const float full = skills->Checker(0)->FullCooldown();
  // The two samples, at 1 and 2.5 seconds, put the end of the activation between them.
  Play(1.0f);
  EXPECT_FLOAT_EQ(skills->Checker(0)->RemainTime(), full);
  Play(1.5f);
  EXPECT_LT(skills->Checker(0)->RemainTime(), full);
}

TEST_F(ActiveSkillTest, TheLongestCooldownCutRoundsHalvesToEvenAndSkipsItsOwnMaximum) {
  // Slot order: 18 cooling at 30 s, then 12.4 s, 11.6 s and 5 s.
  const std::pair<int32_t, float> slots[] = {{18, 30}, {1, 12.4f}, {2, 11.6f}, {4, 5}};
  for (std::size_t i = 0; i < std::size(slots); ++i) {
    skills->OnNewSkillEquipped(slots[i].first, static_cast<int32_t>(i));
    SkillChecker& checker = *skills->Checker(static_cast<int32_t>(i));
    // Cuts off just the excess, leaving the slot at the listed number of seconds.
    checker.ReduceCooldownBySecond(checker.RemainTime() - slots[i].second);
  }
  // Skill 18 has the most time left but is excluded by the argument. Of the rest, 12.4 and 11.6
  // both round to 12 and tie, while 5 falls short.
  const auto chosen = skills->GetLongestSkillCheckers(18);
  ASSERT_EQ(chosen.size(), 2u);
  EXPECT_EQ(chosen[0]->SkillId(), 1);
  EXPECT_EQ(chosen[1]->SkillId(), 2);
  const float full = skills->Checker(1)->FullCooldown();
  // The cut is a share of each skill's full cooldown, not of the time it has left.
  skills->ReduceCooldownOfLongestRemainSkills(0.8f, 18);
  EXPECT_NEAR(skills->Checker(1)->RemainTime(), 12.4f - 0.8f * full, 1e-4f);
  // Now 5.2 s and 5 s tie at 5 and lose more than they have left; 3.6 s rounds to 4 and is spared.
  skills->ReduceCooldownOfLongestRemainSkills(0.8f, 18);
  EXPECT_FLOAT_EQ(skills->Checker(1)->RemainTime(), 0.0f) << "a cut beyond what remains leaves 0";
  EXPECT_FLOAT_EQ(skills->Checker(3)->RemainTime(), 0.0f);
  EXPECT_TRUE(skills->IsSkillReady(3));
  EXPECT_NEAR(skills->Checker(2)->RemainTime(), 3.6f, 1e-4f);
}

TEST_F(ActiveSkillTest, AnAreaSwitchedOnOutsidePlayForgetsNoOneUntilItIsSwitchedOff) {
  const std::vector<BaseEnemy*> enemies = Standing(1);
  Node& area = scene->AddRoot("area");
  area.SetPosition(enemies[0]->node().position());
  auto& collider = area.Add<BoxCollider>(glm::vec2(2, 4), Collider::Options{.trigger = true});
  auto& detector = area.Add<DamageDetector>();
  detector.col = &collider;
  int hits = 0;
  detector.OnEnterActionEvent = [&hits](BaseEnemy&) { ++hits; };
  // Set before the first frame, so that the enemy is first touched outside play. That contact is
  // not reported, and going back to play does not make it a new one.
  game->gameState = GameState::ZoomCamera;
  Frames(3);
  game->gameState = GameState::Play;
  Frames(3);
  EXPECT_EQ(hits, 0);
  // Switching off clears the remembered enemy, so the same overlap counts as an entry once the
  // area is on again.
  detector.DisableCollider();
  Frames(2);
  detector.EnableCollider();
  Frames(2);
  EXPECT_EQ(hits, 1);
}

}  // namespace
}  // namespace lf

namespace lf {
namespace {

TEST_F(ActiveSkillTest, SoulbladeWithoutItsRelicLaunchesTheRackOnceAndWithItRefillsOnlyWithinTheRack) {
  // Taken before the relic is active, as the base for both halves of the test.
  const LargeNumber plain = PerHit(kSkills[1]);
  std::vector<BaseEnemy*> enemies = Standing(3, 2.5f, plain * 1000.0f);
  CastInSlot(1);
  Play(6);
  EXPECT_NEAR((DamageTaken(enemies) / plain).ToFloat(), 9.0f, 0.02f) << "nine swords, each launched once";
  manager->ClearListEnemy();
  Frames(2);

  // At its last level the relic adds four swords and its whole damage percentage.
  const int32_t relic = SoulbladeInvocation::kRelic;
  RelicSkillManager::Instance()->SetLevelRelic(relic, 199);
  RelicSkillManager::Instance()->SpamRelicSkill(relic, true);
  // The stat is a percentage: 250 would make each sword deal 2.5 times the plain damage.
  const float factor = RelicSkillManager::Instance()->GetStatsRelicSkill(relic) / 100.0f;
  enemies = Standing(3, 2.5f, plain * 1000.0f);
  CastInSlot(1);
  Play(6);
  const float swords = (DamageTaken(enemies) / (plain * factor)).ToFloat();
  // Nine is the count without refills, so together with the whole-number check below this means
  // ten or more.
  EXPECT_GT(swords, 9.5f) << "refilled places launch again";
  EXPECT_NEAR(swords, std::round(swords), 0.05f);
  EXPECT_EQ(StraySkillObjects(), 0);
  EXPECT_EQ(errors, 0) << (lines.empty() ? "" : lines.back());
}

}  // namespace
}  // namespace lf
