/*
 * Plays the hero's own skills against standing enemies, first as objects spawned straight from
 * their templates, then through the hero's skill state. The direct tests divide the health lost by
 * GetSkillDamage to count hits, and check that the health bar, hero damage and enemies are
 * restored when a skill or the stage ends. The later tests go through TryUseSkill and a real
 * attack to check level, overlap and cooldown rules. The fixture keeps hero and pet from adding
 * damage, and the attack test lifts the hero's part of that.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "battle/fighters/heath_bar.h"
#include "battle/skills/skill_battle_fixture.h"
#include "battle/skills/unique_skills.h"
#include "data/heroes/hero_data.h"
#include "data/player/player_data.h"

namespace lf {
namespace {

using testing::SkillBattleTest;

// One hero skill at three standing enemies: its object, the hits it lands at least and at most, and
// whether every hit carries the same damage.
struct UniqueCase {
  // Appended to UseSkillState::kTemplatePrefix to find the template.
  const char* name;
  // Bounds are totals over the three enemies. IronQuake2 has 0 and 0, so it must deal no damage
  // yet still finish.
  int minHits;
  int maxHits;
  // When false, the total need not be a whole multiple of one hit, but the bounds still apply.
  bool evenHits = true;
};

const UniqueCase kUnique[] = {
    {"LanternSlash1", 5, 15}, {"LanternSlash2", 8, 24},     {"IronQuake1", 3, 9},    {"IronQuake2", 0, 0},
    {"MoonVolley1", 0, 15},   {"MoonVolley2", 5, 15},       {"BoulderRoar1", 5, 60}, {"BoulderRoar2", 5, 60},
    {"ShadowHex1", 5, 60},    {"ShadowHex2", 5, 90, false},
};

class UniqueSkillTest : public SkillBattleTest {
 protected:
  UniqueSkillTest() {
    mode->heroStandsStill = true;
    pet->EnablePet(false);
    // The hero's own blows land nothing here: only the skills count.
    hero->textNormal = hero->textDouble = hero->textTriple = hero->textCrit = nullptr;
  }
  // Only takes the object from the pool; the skill starts when the caller calls Play on it.
  BaseSkillCharacter& Spawn(const char* name) {
    const Template& prefab = runtime->templates().Get(std::string(UseSkillState::kTemplatePrefix) + name);
    return *ObjectPool::Spawn<BaseSkillCharacter>(prefab);
  }
  // Enemies in front, the hero aiming at one but standing: no attack of its own, no skill of its own.
  std::vector<BaseEnemy*> StandingStill(int count, LargeNumber health = LargeNumber(1e6f)) {
    const std::vector<BaseEnemy*> enemies = Standing(count, 1.5f, health);
    // Comes after Standing, which sets the target and runs frames; with no state the hero keeps
    // its target but does not act on it.
    hero->Machine().SetState(nullptr);
    return enemies;
  }
  bool BarShown() const { return hero->healthBar->heathTotal->activeSelf(); }
};

TEST_F(UniqueSkillTest, EveryHeroSkillHitsForItsDamageThenEndsAndLeavesNothingBehind) {
  // The bar must be visible beforehand, or finding it shown after each skill would prove nothing.
  hero->healthBar->ShowHeathBar();
  for (const UniqueCase& skill : kUnique) {
    SCOPED_TRACE(skill.name);
    // Spawned ahead of the enemies because their health is derived from its damage.
    BaseSkillCharacter& object = Spawn(skill.name);
    const LargeNumber perHit = object.GetSkillDamage();
    ASSERT_GT(perHit.ToFloat(), 0.0f);
    const std::vector<BaseEnemy*> enemies = StandingStill(3, perHit * 1000.0f);
    bool done = false;
    object.Play([&done] { done = true; });
    Play(6);
    EXPECT_TRUE(done);
    const float hits = (DamageTaken(enemies) / perHit).ToFloat();
    if (skill.evenHits) EXPECT_NEAR(hits, std::round(hits), 0.02f);
    EXPECT_GE(hits, static_cast<float>(skill.minHits) - 0.01f);
    EXPECT_LE(hits, static_cast<float>(skill.maxHits) + 0.01f);
    // Searches under the hero skills' own prefix, since the default one covers the active skills.
    EXPECT_EQ(StraySkillObjects(UseSkillState::kTemplatePrefix), 0);
    EXPECT_TRUE(BarShown());
    manager->ClearListEnemy();
    Frames(2);
  }
  EXPECT_EQ(errors, 0) << (lines.empty() ? "" : lines.back());
}

TEST_F(UniqueSkillTest, AStageEndingMidSkillGivesBackTheBarTheDamageAndTheEnemies) {
  hero->healthBar->ShowHeathBar();
  // Reference value for finding a damage change that outlives an interrupted skill.
  const LargeNumber normal = hero->GetStats().damage;
  for (const char* name : {"IronQuake1", "IronQuake2", "BoulderRoar1"}) {
    SCOPED_TRACE(name);
    const std::vector<BaseEnemy*> enemies = StandingStill(2);
    Spawn(name).Play(nullptr);
    // Long enough to be inside the skill when the stage is won.
    Play(1.2f);
    game->gameState = GameState::Win;
    InGameEvent::TriggerEndState();
    Frames(2);
    EXPECT_TRUE(BarShown());
    EXPECT_EQ(hero->GetStats().damage, normal);
    EXPECT_TRUE(hero->listEnemy.empty());
    // An enemy left without a state would stay frozen after the skill is gone.
    for (BaseEnemy* enemy : enemies) EXPECT_NE(enemy->Machine().CurrentState(), nullptr) << "resumed";
    EXPECT_EQ(StraySkillObjects(UseSkillState::kTemplatePrefix), 0);
    game->gameState = GameState::Play;
    manager->ClearListEnemy();
    Frames(2);
  }
}

TEST_F(UniqueSkillTest, TheSecondSkillWaitsForLevelFifteenAndForTheFirstToEnd) {
  UniqueSkillState& state = *hero->SkillState();
  Standing(2, 1.5f);
  // Clears the cooldowns, so that a refusal below comes from the level or the playing skill. Skill
  // indices start at 0, so 1 is the second.
  state.ResetCoolDownAndRecycleObj();
  int used = 0;
  PlayerData::Instance()->SetLevelBossHp(14);
  state.TryUseSkill(1, [&used] { ++used; }, true);
  EXPECT_EQ(used, 0) << "below level 15 the second skill is never tried";
  state.TryUseSkill(0, [&used] { ++used; }, true);
  // The level now allows the second skill, leaving the first one, still playing, as the reason for
  // refusal.
  PlayerData::Instance()->SetLevelBossHp(15);
  state.TryUseSkill(1, [&used] { ++used; }, true);
  EXPECT_EQ(used, 1) << "while the first plays nothing else starts";
  Play(4);
  state.TryUseSkill(1, [&used] { ++used; }, true);
  EXPECT_EQ(used, 2);
  state.TryUseSkill(0, [&used] { ++used; }, false);
  EXPECT_EQ(used, 2) << "no enemy: no try, no cooldown used";
}

TEST_F(UniqueSkillTest, TheHeroCastsItsFirstSkillAtTheEndOfAnAttack) {
  // Undoes the fixture's setting, because this cast has to follow from a real attack.
  mode->heroStandsStill = false;
  Standing(2, 1.2f);
  // Starts from a ready skill, so that a running cooldown at the end can only come from its use.
  hero->SkillState()->ResetCoolDownAndRecycleObj();
  hero->StartState();
  Play(3);
  const auto& cooldowns = static_cast<UseSkillState*>(hero->SkillState())->Cooldowns();
  EXPECT_FALSE(cooldowns[0].IsReady()) << "the first skill was used";
}

}  // namespace
}  // namespace lf
