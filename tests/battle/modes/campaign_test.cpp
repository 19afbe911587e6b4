#include <gtest/gtest.h>

#include <algorithm>

#include "battle/fighters/character_control.h"
#include "battle/fighters/enemy_manager.h"
#include "battle/fighters/enemy_normal.h"
#include "battle/fighters/fighter_fixture.h"
#include "battle/fighters/player_stats.h"
#include "battle/modes/state_spam_enemy_normal.h"
#include "core/game_manager.h"
#include "core/object_pool.h"
#include "data/profile_fixture.h"
#include "engine/anim/world_figure.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "progression/stats/stat_ledger.h"

namespace lf {
namespace {

// Every level's boss has 1000 health, its enemies 100.
std::vector<DataBoss> BossTable(int levels) {
  DataBoss row;
  row.health.assign(static_cast<std::size_t>(levels), "1000");
  return {row};
}

// The campaign over a small field: enemies that stand where they spawn, far from a hero who cannot reach
// them in the frames a test plays, and an end banner that only writes down the state it opened in.
class CampaignTest : public testing::ProfileTest {
 protected:
  Template number{"Test/Number", testing::BuildNumber};
  Template imp{"Test/Imp", [this](Node& root) { Standing(root, root.Add<EnemyNormal>()); }};
  Template boss{"Test/Boss", [this](Node& root) { Standing(root, root.Add<EnemyBoss>()); }};
  Template heroTemplate{"Test/Hero", [this](Node& root) { testing::BuildHero(root, number, number); }};

  void Standing(Node& root, EnemyNormal& enemy) {
    testing::BuildEnemy(root, enemy);
    enemy.stats->moveSpeed = 0.0f;
    enemy.textNormal = &number;
  }

  explicit CampaignTest(int levels = 20) : table(BossTable(levels)) {
    heroTable.heroes[0].rig = "heroes/vashrel";
    heroTable.heroes[0].maxAttack = 4;
    StartGame();
    Node& battle = scene->AddRoot("battle");
    game = &battle.Add<GameManager>();
    manager = &battle.Add<EnemyManager>();
    hero = ObjectPool::Spawn(heroTemplate).Get<CharacterControl>();
    game->characterControl = hero;
    game->enemyManager = manager;
    campaign = &battle.Add<StateSpamEnemyNormal>();
    manager->controllers = {campaign};
    campaign->enemyManager = manager;
    campaign->hero = hero;
    campaign->dataSpamEnemySo = &table;
    campaign->listEnemyPrefabs = {&imp};
    campaign->leaderBoss = {&boss};
    for (const float x : {60.0f, -60.0f}) {
      Node& point = battle.AddChild("spawn");
      point.SetPosition({x, 0, 0});
      campaign->transformPosSpam.emplace_back(point);
    }
    campaign->openEndBanner = [this](bool) { banners.push_back(game->gameState); };
    Frames();
  }

  std::vector<BaseEnemy*> Alive() const {
    std::vector<BaseEnemy*> alive;
    for (const auto& enemy : manager->ListEnemy()) alive.push_back(enemy.get());
    return alive;
  }
  void Kill(BaseEnemy& enemy) { enemy.TakenDamage(number, LargeNumber(1e6f), 1); }
  // Kills the wave in progress down to its last enemy, until the next wave (or the stage end) begins.
  void KillWave() {
    const auto waves = [this] {
      return std::ranges::count(events.records, InGameEventType::ResetWave, &InGameEvent::EventType);
    };
    const auto before = waves();
    while (waves() == before && !manager->ListEnemy().empty()) {
      for (BaseEnemy* enemy : Alive()) Kill(*enemy);
      Frames();
    }
  }
  // The cloud's end of the stage: the result goes to the mode and the battle plays again.
  void EndStage() {
    InGameEvent::TriggerEndState();
    game->gameState = GameState::Play;
    Frames();
  }
  void ReachTheBoss() {
    for (int wave = 1; wave < StateSpamEnemyNormal::kBossWave; ++wave) KillWave();
    ASSERT_EQ(campaign->waveCount, StateSpamEnemyNormal::kBossWave);
  }

  std::vector<DataBoss> table;
  std::vector<GameState> banners;
  testing::EventLog<InGameEvent> events;
  GameManager* game = nullptr;
  EnemyManager* manager = nullptr;
  CharacterControl* hero = nullptr;
  StateSpamEnemyNormal* campaign = nullptr;
};

TEST(CampaignWaves, TheFirstLevelsHaveSmallerWaves) {
  for (const auto& [wave, level, enemies] :
       {std::tuple{1, 0, 2}, {4, 4, 5}, {2, 3, 3}, {2, 5, 7}, {1, 5, 5}, {4, 5, 11}})
    EXPECT_EQ(StateSpamEnemyNormal::EnemiesInWave(wave, level), enemies) << wave << " of " << level;
}

TEST_F(CampaignTest, AWaveComesInBatchesThatRefillOnlyWhenTwoAreLeft) {
  manager->ClearListEnemy();
  campaign->waveCount = 0;
  profile->SetLevelBossHp(5);
  campaign->StartState();  // level index 5: five enemies in the first wave
  int spawned = static_cast<int>(Alive().size());
  EXPECT_GE(spawned, StateSpamEnemyNormal::kBatchMin);
  EXPECT_LE(spawned, StateSpamEnemyNormal::kBatchMax);
  while (campaign->waveCount == 1) {
    const auto alive = Alive();
    ASSERT_FALSE(alive.empty());
    const std::size_t before = alive.size();
    Kill(*alive.front());
    Frames();
    const std::size_t after = Alive().size();
    if (campaign->waveCount == 1 && after > before - 1) {
      EXPECT_EQ(before - 1, static_cast<std::size_t>(StateSpamEnemyNormal::kRefillAtAlive));
      spawned += static_cast<int>(after - (before - 1));
    }
  }
  EXPECT_EQ(spawned, StateSpamEnemyNormal::EnemiesInWave(1, 5));
}

TEST_F(CampaignTest, AWinRaisesTheLevelOnceAndTheNextLevelStartsAtItsFirstWave) {
  ReachTheBoss();
  ASSERT_EQ(Alive().size(), 1u);
  BaseEnemy& leader = *Alive().front();
  EXPECT_EQ(leader.GetStats().maxHealth, LargeNumber(1000));
  // The last blow and the time limit in the same frame: the boss falls, then the hero.
  Kill(leader);
  hero->GetStats().SetDead(true);
  Frames();
  // A straggler that dies after the stage was won, as a summoner's late batch does.
  campaign->currentTotalSpamEnemy = 0;
  BaseEnemy& straggler = *ObjectPool::Spawn(imp).Get<EnemyNormal>();
  straggler.SetUp(LargeNumber(10), LargeNumber(1));
  Kill(straggler);
  Frames();
  EXPECT_EQ(banners, std::vector<GameState>{GameState::Win});
  EXPECT_EQ(profile->GetLevelBossHp(), 1);
  EXPECT_EQ(profile->GetLevelState(StateSpamEnemy::Normal), 1);

  EndStage();
  EXPECT_EQ(campaign->waveCount, 1);
  EXPECT_FALSE(Alive().empty());
  EXPECT_FALSE(hero->GetStats().IsDead());
}

TEST_F(CampaignTest, ALossInTheWavesRestartsTheLevelAndALossToTheBossLoopsTheFourthWave) {
  KillWave();
  KillWave();
  ASSERT_EQ(campaign->waveCount, 3);
  hero->GetStats().SetDead(true);
  EXPECT_EQ(banners, std::vector<GameState>{GameState::Lose});
  EndStage();
  EXPECT_EQ(campaign->waveCount, 1);
  EXPECT_FALSE(campaign->isLose);

  ReachTheBoss();
  hero->GetStats().SetDead(true);
  EndStage();
  EXPECT_EQ(campaign->waveCount, 4);
  EXPECT_TRUE(campaign->isLose);
  // The loop goes on however often the wave is cleared.
  KillWave();
  KillWave();
  EXPECT_EQ(campaign->waveCount, 4);
  EXPECT_EQ(profile->GetLevelBossHp(), 0);

  // The attack-boss button clears the loop's enemies without paying them and calls the boss.
  bool paid = false;
  for (BaseEnemy* enemy : Alive()) enemy->ActionDie = [&paid] { paid = true; };
  InGameEvent::Trigger(InGameEventType::AttackBossNow);
  Frames();
  EXPECT_FALSE(paid);
  EXPECT_EQ(campaign->waveCount, StateSpamEnemyNormal::kBossWave);
  ASSERT_EQ(Alive().size(), 1u);
  EXPECT_NE(dynamic_cast<EnemyBoss*>(Alive().front()), nullptr);
}

TEST_F(CampaignTest, AStatLevelBoughtChangesTheHeroOnTheField) {
  // Attack 10 + 1 a level, health 10 more a level.
  const LargeNumber health = hero->GetStats().maxHealth;
  ProfileStatLedger ledger;
  ledger.UpgradeLevel(AttributeType::ATTACK);
  ledger.UpgradeLevel(AttributeType::HEALTH);
  EXPECT_EQ(hero->GetStats().damage, LargeNumber(11));
  EXPECT_EQ(hero->GetStats().maxHealth, health + LargeNumber(10));
}

class ShortCampaignTest : public CampaignTest {
 protected:
  ShortCampaignTest() : CampaignTest(3) {}
};

TEST_F(ShortCampaignTest, ALevelBeyondTheTableFightsItsLastLevelAgain) {
  table.front().health = {"100", "200", "300"};
  EXPECT_EQ(StateSpamEnemyNormal::BossHealth(table, 2), LargeNumber(300));
  EXPECT_EQ(StateSpamEnemyNormal::BossHealth(table, 7), LargeNumber(300));
  manager->ClearListEnemy();
  profile->SetLevelBossHp(7);
  campaign->waveCount = 0;
  campaign->SetUpLevel(false);
  EXPECT_EQ(campaign->heathBoss, LargeNumber(300));
  EXPECT_EQ(Alive().front()->GetStats().maxHealth, LargeNumber(30));
}

}  // namespace
}  // namespace lf
