#include <gtest/gtest.h>

#include "battle/effects/hp_attack_normal.h"
#include "battle/fighters/base_state_spam_enemy.h"
#include "battle/fighters/enemy_manager.h"
#include "battle/fighters/enemy_normal.h"
#include "battle/fighters/fighter_fixture.h"
#include "battle/fighters/fighter_states.h"
#include "battle/fighters/stats.h"
#include "core/game_manager.h"
#include "core/object_pool.h"
#include "data/profile_fixture.h"
#include "engine/anim/world_figure.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "engine/time/routine.h"
#include "support/engine_fixture.h"

namespace lf {
namespace {

// A hero that does nothing but be a target. Init is empty, so whoever creates it has to set its
// stats by hand. The bare co_return makes IE_Die a coroutine that ends without waiting.
class StandIn : public BaseCharacter {
 public:
  void Attack() override {}
  Routine IE_Die() override { co_return; }

 protected:
  void Init() override {}
};

// A mode that offers nobody to the hero and writes down who left.
class Journalling : public testing::TestMode {
 public:
  // Used without a null check, so it has to be set before the manager can call this mode.
  std::vector<std::string>* journal = nullptr;
  void RemoveListEnemy(BaseEnemy& enemy) override { journal->push_back("left " + enemy.node().name()); }
  BaseEnemy* GetEnemyHeroAttack() override { return nullptr; }
  void StartLoseState() override { journal->push_back("lose"); }
  void StartState() override {
    // The count is taken inside the call, so the text shows what was on the field at the moment
    // the mode started.
    journal->push_back(name + " starts with " + std::to_string(Enemies()) + " enemies");
  }
  void StopState() override { journal->push_back(name + " stops"); }
  std::string name = "campaign";

 private:
  static std::size_t Enemies() { return EnemyManager::Find()->EnemyCount(); }
};

// An enemy whose attack clears the whole field, as the hero's death does inside the tick.
class Clearing : public EnemyNormal {
 public:
  // Runs inside the manager's own tick, so the list is emptied while the manager is still working
  // through it, this enemy included.
  void Attack() override { EnemyManager::Find()->ClearListEnemy(); }
};

class EnemyTest : public testing::EngineTest {
 protected:
  Template number{"Test/Number", testing::BuildNumber};
  Template imp{"Test/Imp", [this](Node& root) {
                 auto& enemy = root.Add<EnemyNormal>();
                 testing::BuildEnemy(root, enemy);
                 enemy.textNormal = &number;
                 enemy.listTimerAttack = {0.6f};
               }};
  Template clearing{"Test/Clearing", [](Node& root) {
                      auto& enemy = root.Add<Clearing>();
                      testing::BuildEnemy(root, enemy);
                      // The wide range puts the hero in reach from the first tick, with no walking
                      // first.
                      enemy.stats->rangeSee = 100.0f;
                    }};

  EnemyTest() {
    Node& battle = scene->AddRoot("battle");
    game = &battle.Add<GameManager>();
    manager = &battle.Add<EnemyManager>();
    mode = &battle.Add<Journalling>();
    mode->journal = &journal;
    // With a single controller, the other modes fall back to this one too, so deaths in a dungeon
    // state also reach the journal.
    manager->controllers = {mode};
    Node& heroNode = scene->AddRoot("hero");
    auto& heroStats = heroNode.Add<Stats>();
    // Current health is set along with the maximum, so that any hit on the hero shows as a value
    // below 1000.
    heroStats.maxHealth = heroStats.currentHealth = LargeNumber(1000);
    hero = &heroNode.Add<StandIn>();
    hero->stats = &heroStats;
    game->characterControl = hero;
    game->enemyManager = manager;
    Frames();
  }

  EnemyNormal& Spawn(const Template& kind, const char* name, float x) {
    // Asking for the base type also finds a Clearing, so one helper serves both templates. The
    // name is set because the journal reports enemies by it.
    auto& enemy = *ObjectPool::Spawn(kind, glm::vec3(x, 0, 0)).Get<EnemyNormal>();
    enemy.node().SetName(name);
    enemy.SetUp(LargeNumber(100), LargeNumber(5));
    return enemy;
  }
  void Ticks(int n) {
    for (int i = 0; i < n; ++i) Frames();
  }

  GameManager* game = nullptr;
  EnemyManager* manager = nullptr;
  Journalling* mode = nullptr;
  StandIn* hero = nullptr;
};

TEST_F(EnemyTest, WalksUpAttacksAndWalksAgainWhenTheHeroSlipsAway) {
  EnemyNormal& enemy = Spawn(imp, "imp", 3);
  EXPECT_EQ(enemy.CharacterTarget(), hero);
  Ticks(60);  // a second at 0.02 s steps is 1 unit: still walking
  EXPECT_LT(enemy.node().position().x, 3.0f);
  EXPECT_FALSE(enemy.IsAttack());
  // Three seconds in all, enough to cover the way from x = 3 to the hero at 0 at about one unit a
  // second.
  Ticks(120);
  ASSERT_TRUE(enemy.IsAttack());
  EXPECT_EQ(enemy.animName, "attack_1");  // with two attacks only the first is ever drawn
  EXPECT_LT(hero->GetStats().currentHealth, LargeNumber(1000));  // its "damage" event landed

  // Out of reach again, so the enemy must break off its attack and run.
  hero->node().SetPosition({-5, 0, 0});
  Ticks(2);
  EXPECT_EQ(enemy.AnimHelper().State().Current(0)->name, "run");
  hero->node().SetPosition(enemy.node().position());
  Ticks(4);  // back in range: a fresh attack from its first step
  EXPECT_EQ(enemy.attackStep, 1);
  EXPECT_EQ(enemy.AnimHelper().State().Current(0)->name, "attack_1");
}

TEST_F(EnemyTest, ADeathLeavesTheListPaysOnlyInTheCampaignAndReturnsToThePool) {
  for (const StateSpamEnemy state : {StateSpamEnemy::Normal, StateSpamEnemy::DungeonGem}) {
    journal.clear();
    // The state is set directly and not through ChangeState, which would clear the field and add
    // stop and start lines to the journal.
    manager->currentState = state;
    EnemyNormal& enemy = Spawn(imp, "imp", 8);
    enemy.ActionDie = [this] { journal.push_back("reward"); };
    // Exactly the enemy's full health of 100, so this also checks that a hit leaving zero kills.
    enemy.TakenDamage(number, LargeNumber(100), 1);
    Frames();
    EXPECT_TRUE(manager->ListEnemy().empty());
    const std::vector<std::string> expected = state == StateSpamEnemy::Normal
                                                  ? std::vector<std::string>{"left imp", "reward"}
                                                  : std::vector<std::string>{"left imp"};
    EXPECT_EQ(journal, expected);
    EXPECT_TRUE(enemy.IsRagdolling());
    // The body lies for kLieSeconds before it goes back to the pool; the five extra frames are a
    // margin for rounding.
    Ticks(static_cast<int>(BaseEnemyRagdoll::kLieSeconds * 60) + 5);
    EXPECT_FALSE(ObjectPool::IsSpawned(enemy.node()));
    EXPECT_FALSE(enemy.node().activeSelf());
  }
}

TEST_F(EnemyTest, AModeSwitchStopsTheOldModeOnAnEmptyFieldBeforeTheNewOneStarts) {
  Journalling& gem = scene->AddRoot("gem").Add<Journalling>();
  gem.journal = &journal;
  gem.name = "gem";
  manager->controllers = {mode, gem};
  testing::EventLog<InGameEvent> events;
  // The enemy stands far from the hero and is still alive at the switch, so the count of 0 in the
  // journal proves that the field was cleared before the new mode started. No "left a" appears,
  // because clearing does not report to the mode.
  Spawn(imp, "a", 20);
  manager->ChangeState(StateSpamEnemy::DungeonGem);
  EXPECT_EQ(journal, (std::vector<std::string>{"campaign stops", "gem starts with 0 enemies"}));
  ASSERT_FALSE(events.records.empty());
  EXPECT_EQ(events.records.back().EventType, InGameEventType::ChangeStateSpawn);
  // A mode without a controller of its own is served by the campaign.
  journal.clear();
  // The list has only two controllers, so this mode finds none of its own and gets the first.
  manager->ChangeState(StateSpamEnemy::DungeonRing);
  EXPECT_EQ(journal, (std::vector<std::string>{"gem stops", "campaign starts with 0 enemies"}));
}

TEST_F(EnemyTest, TheTickSurvivesTheFieldEmptyingUnderIt) {
  Spawn(imp, "a", 20);
  Spawn(imp, "b", 21);
  // The cast is valid because the clearing template adds a Clearing. It is spawned after the two
  // distant imps, so they are on the list too when it empties the field.
  Clearing& last = static_cast<Clearing&>(Spawn(clearing, "c", 0.5f));
  Ticks(3);  // the last one enters its attack in its first tick and clears the field in the next
  EXPECT_EQ(manager->EnemyCount(), 0u);
  EXPECT_EQ(ObjectPool::CountSpawned(imp), 0);
  EXPECT_TRUE(last.GetStats().IsDead());
  EXPECT_TRUE(journal.empty());  // a cleared field tells no mode
  // Further ticks on the empty field must not touch the enemies that were removed.
  Ticks(2);
  EXPECT_EQ(errors, 0);
}

// Each case starts the same 3-second freeze and differs in what happens to the enemy before it
// ends. The completion callback must run once in all three, even when the enemy is dead by then.
TEST_F(EnemyTest, AFreezeEndingAfterItsEnemyDiedOrCameBackLeavesItAlone) {
  enum class Meanwhile { Nothing, Died, Respawned };
  constexpr float kFreezeSeconds = 3.0f;
  for (const Meanwhile meanwhile : {Meanwhile::Nothing, Meanwhile::Died, Meanwhile::Respawned}) {
    EnemyNormal& enemy = Spawn(imp, "imp", 0.5f);
    int completed = 0;
    manager->StartRoutine(BaseEnemy::IE_Ice(&enemy, kFreezeSeconds, [&completed] { ++completed; }));
    Ticks(5);
    // At 0.5 the hero is in reach, so a missing state can only come from the freeze.
    EXPECT_EQ(enemy.Machine().CurrentState(), nullptr);  // frozen in range: no attack
    if (meanwhile != Meanwhile::Nothing) {
      enemy.TakenDamage(number, LargeNumber(1000), 1);
      // Waits until the body is back in the pool, so that the next spawn can hand out the same
      // copy.
      Ticks(static_cast<int>(BaseEnemyRagdoll::kLieSeconds * 60) + 5);
    }
    if (meanwhile == Meanwhile::Respawned) {
      // Since the address is the same, the first freeze cannot tell from the pointer alone that
      // its enemy has been replaced.
      ASSERT_EQ(&Spawn(imp, "again", 0.5f), &enemy);  // the same pooled copy, frozen anew by another skill
      // This freeze lasts 30 seconds and is still on at the checks below, so a state found there
      // would mean that the first freeze had ended it.
      manager->StartRoutine(BaseEnemy::IE_Ice(&enemy, 10 * kFreezeSeconds, {}));
    }
    // Together with the 5 ticks above, even the case without a death has had 185 ticks, past the
    // 180 of the freeze.
    Ticks(static_cast<int>(kFreezeSeconds * 60));
    EXPECT_EQ(completed, 1);
    switch (meanwhile) {
      case Meanwhile::Nothing:
        EXPECT_NE(enemy.Machine().CurrentState(), nullptr);
        break;
      case Meanwhile::Died:
        EXPECT_TRUE(enemy.GetStats().IsDead());
        EXPECT_FALSE(enemy.node().activeSelf());
        break;
      case Meanwhile::Respawned:
        EXPECT_FALSE(enemy.GetStats().IsDead());
        EXPECT_EQ(enemy.Machine().CurrentState(), nullptr);  // the later freeze holds
        break;
    }
    // In two of the cases the enemy is still alive here, so it is cleared away before the next
    // case spawns its own.
    manager->ClearListEnemy();
    Frames();
  }
}

}  // namespace
}  // namespace lf
