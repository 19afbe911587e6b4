/*
 * Pays out kills on a bare interface and reads the profile before and after the icons have flown.
 * The constructor starts the game, links the fly manager and the dropper to one canvas and one
 * counter, and takes an enemy from the pool. A test then calls RewardKillEnemy and Land, since
 * money is credited on landing, not at the kill. The quest log listens to the same kill, so pay
 * and quest credit are checked together.
 */
#include <gtest/gtest.h>

#include "battle/fighters/enemy_normal.h"
#include "battle/fighters/fighter_fixture.h"
#include "battle/modes/reward_kill_enemy_mode_normal.h"
#include "core/fly_item_manager.h"
#include "core/object_pool.h"
#include "core/quest_event.h"
#include "data/profile_fixture.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace lf {
namespace {

// The kill drops over a bare interface: one canvas that every icon flies on, to one counter.
class KillDropsTest : public testing::ProfileTest {
 protected:
  // The fly manager holds this template's address and CountSpawned looks icons up by it, so it
  // must live as long as the fixture.
  Template icon{"Test/Icon", [](Node& root) { root.Add<ItemIconUI>().Build(root); }};
  Template imp{"Test/Imp", [](Node& root) { testing::BuildEnemy(root, root.Add<EnemyNormal>()); }};

  KillDropsTest() {
    StartGame();
    Node& canvas = scene->AddRoot("canvas");
    canvas.Add<ui::RectTransform>();
    canvas.Add<ui::Canvas>();
    Node& counter = canvas.AddChild("counter");
    counter.Add<ui::RectTransform>().Place({1, 1}, {-100, -100}, {64, 64});
    scene->AddRoot("fly").Add<FlyItemManager>().itemIconUI = &icon;
    drops = &scene->AddRoot("drops").Add<RewardKillEnemyModeNormal>();
    drops->coinRewardKillEnemy = [] { return LargeNumber(12); };
    drops->canvasSpamItemBeforeCloud = drops->canvasSpamItemAfterCloud = canvas;
    drops->counterOf = [&counter](ItemType) { return &counter; };
    enemy = ObjectPool::Spawn(imp).Get<EnemyNormal>();
    Frames();
  }

  // Long enough for every icon to scatter, hover and land.
  void Land() { Frames(180); }

  RewardKillEnemyModeNormal* drops = nullptr;
  EnemyNormal* enemy = nullptr;
  testing::EventLog<QuestEvent> quests;
};

TEST_F(KillDropsTest, AKillPaysItsCoinsAndItsSureDropsAsTheIconsLand) {
  // Chances of 100 and 0 take the luck out: the gems must drop and the emerald must not. Equal
  // bounds of 3 and 3 fix the amount as well.
  drops->rewardKillEnemyDatas[RewardKillEnemyModeNormal::kNormalDrops] = {{100, ItemType::Gem, 3, 3},
                                                                          {0, ItemType::Emerald, 1, 1}};
  drops->RewardKillEnemy(*enemy, RewardKillEnemyModeNormal::kNormalDrops);
  // Twelve coins fly as five icons, three gems as three.
  EXPECT_EQ(ObjectPool::CountSpawned(icon), 5 + 3);
  EXPECT_EQ(profile->GetCoin(), LargeNumber(0));
  ASSERT_EQ(quests.records.size(), 1u);
  EXPECT_EQ(quests.records.front().EventType, MainQuestType::Defeat);
  Land();
  EXPECT_EQ(profile->GetCoin(), LargeNumber(12));
  EXPECT_EQ(profile->GetGem(), LargeNumber(3));
  EXPECT_EQ(profile->GetEmerald(), LargeNumber(0));
}

TEST_F(KillDropsTest, ShardsAndPullsWaitForTheirQuests) {
  // Both rows are certain to drop, yet no shard is paid and a claim for three comes back empty.
  // The twelve coins show that the kill itself went through.
  drops->rewardKillEnemyDatas[RewardKillEnemyModeNormal::kBossDrops] = {{100, ItemType::ExpShard, 2, 2},
                                                                        {100, ItemType::RandomObj, 3, 3}};
  drops->RewardKillEnemy(*enemy, RewardKillEnemyModeNormal::kBossDrops);
  EXPECT_TRUE(drops->ClaimGearCompanionSkill(3).empty());
  Land();
  EXPECT_EQ(profile->GetExpShard(), LargeNumber(0));
  EXPECT_EQ(profile->GetCoin(), LargeNumber(12));
}

TEST_F(KillDropsTest, AKillWhileTheDropsAreOffPaysNothingAndCountsForNoQuest) {
  drops->node().SetActive(false);
  drops->RewardKillEnemy(*enemy, RewardKillEnemyModeNormal::kNormalDrops);
  Land();
  EXPECT_EQ(profile->GetCoin(), LargeNumber(0));
  EXPECT_TRUE(quests.records.empty());
}

}  // namespace
}  // namespace lf
