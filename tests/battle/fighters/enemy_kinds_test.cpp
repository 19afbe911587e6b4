/*
 * Checks two special enemies, one that summons minions and a giant boss that launches an effect
 * with each attack. Both are spawned from pooled templates and given their strength by SetUp, and
 * what they produce is measured by counting the spawned copies of a template. The summoner is
 * driven by scene frames, while the boss is ticked directly through OnUpdate.
 */
#include <gtest/gtest.h>

#include "battle/fighters/enemy_boss_big.h"
#include "battle/fighters/enemy_father.h"
#include "battle/fighters/enemy_manager.h"
#include "battle/fighters/enemy_normal.h"
#include "battle/fighters/fighter_fixture.h"
#include "core/object_pool.h"
#include "engine/anim/world_figure.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "support/engine_fixture.h"

namespace lf {
namespace {

class EnemyKindsTest : public testing::EngineTest {
 protected:
  Template number{"Test/Number", testing::BuildNumber};
  // An empty node is enough, since the effect is only counted.
  Template effect{"Test/Effect", [](Node&) {}};
  Template imp{"Test/Imp", [](Node& root) { testing::BuildEnemy(root, root.Add<EnemyNormal>()); }};
  Template father{"Test/Father", [this](Node& root) {
                    auto& summoner = root.Add<EnemyFather>();
                    testing::BuildEnemy(root, summoner);
                    summoner.minions = {&imp};
                    summoner.timerSpamEnemyNormal = 1.0f;
                  }};
  Template giant{"Test/Giant", [this](Node& root) {
                   auto& boss = root.Add<EnemyBossBig>();
                   testing::BuildEnemy(root, boss);
                   boss.AnimHelper().SetRig("bosses/ember-colossus");
                   boss.maxAttack = 4;
                   boss.posMove = boss.transDuration;
                   // The three slots share one effect, so a single count notices a launch
                   // whichever attack was drawn.
                   boss.atk = {&effect, &effect, &effect};
                   boss.spamAtk = {&root, &root, &root};
                 }};

  EnemyKindsTest() {
    manager = &scene->AddRoot("battle").Add<EnemyManager>();
    Frames();
  }

  EnemyManager* manager = nullptr;
};

TEST_F(EnemyKindsTest, ASummonerCallsBatchesOfItsMinionsWhileItLives) {
  auto& summoner = *ObjectPool::Spawn(father, glm::vec3(5, 0, 0)).Get<EnemyFather>();
  summoner.SetUp(LargeNumber(1000), LargeNumber(1));
  // No frame has run yet, so the first batch comes with the spawn and SetUp themselves.
  const int first = ObjectPool::CountSpawned(imp);
  EXPECT_GE(first, EnemyFather::kBatchMin);
  EXPECT_LE(first, EnemyFather::kBatchMax);
  std::vector<Node*> minions;
  ObjectPool::GetSpawned(imp, minions);
  for (Node* minion : minions) {
    const Stats& stats = minion->Get<BaseEnemy>()->GetStats();
    // From a summoner set up with 1000 and 1, a minion gets 100 health and 10 damage.
    EXPECT_EQ(stats.maxHealth, LargeNumber(100));
    EXPECT_EQ(stats.damage, LargeNumber(10));
    EXPECT_LE(std::abs(minion->position().x - 5), EnemyFather::kSpread);
  }
  // With a period of 1 second, 90 frames are 1.5 seconds and bring nothing new; the 40 after them
  // make about 2.2 seconds, past the two periods.
  Frames(90);  // the second batch comes two periods after the first
  EXPECT_EQ(ObjectPool::CountSpawned(imp), first);
  Frames(40);
  EXPECT_GT(ObjectPool::CountSpawned(imp), first);
  summoner.RemoveEnemy();
  const int standing = ObjectPool::CountSpawned(imp);
  // Over three seconds, longer than the wait between batches, so a summoner still at work would
  // show. The minions already out stay on the field.
  Frames(200);
  EXPECT_EQ(ObjectPool::CountSpawned(imp), standing);
}

TEST_F(EnemyKindsTest, TheGiantBossLaunchesEachAttacksEffectAtItsMoment) {
  auto& boss = *ObjectPool::Spawn(giant, glm::vec3(0, 2, 0)).Get<EnemyBossBig>();
  boss.SetUp(LargeNumber(1000), LargeNumber(1));
  EXPECT_EQ(boss.Machine().CurrentState(), nullptr);  // waits for the camera
  boss.SetPosY(0.5f);
  EXPECT_FLOAT_EQ(boss.node().position().y, 0.5f);
  // Lowering the boss must leave posMove at the spawn height of 2.
  EXPECT_FLOAT_EQ(boss.posMove->position().y, 2.0f);

  boss.ZoomDone();
  int launched = 0;
  for (int tick = 0; tick < 1000; ++tick) {
    boss.OnUpdate();
    // No frames run in this loop, so launched effects stay spawned and the count can only grow.
    // Ticks without a launch are skipped.
    if (ObjectPool::CountSpawned(effect) == launched) continue;
    ++launched;
    EXPECT_LE(boss.attackTimer, boss.GetTimerSpamSkill());
    // The timer counts down, and the launch belongs to the first tick that reaches the threshold.
    // The 0.03 allows for a little more than one step of 0.02 seconds.
    EXPECT_GT(boss.attackTimer, boss.GetTimerSpamSkill() - 0.03f) << "attack " << boss.RandomAttack();
  }
  // Without this, a boss that never attacked would pass, because the checks above run only on a
  // launch.
  EXPECT_GT(launched, 5);
}

}  // namespace
}  // namespace lf
