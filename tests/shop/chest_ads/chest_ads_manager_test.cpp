/*
 * Sends game events to the chest manager and checks which kind of chest takes off, how long it
 * flies and what holds back the next one. The quest reached decides whether chests come at all;
 * after that a gap shared by the kinds and a longer one for each kind decide whether an event is
 * answered. The last test leaves the flights aside and follows the cooldown blessing that a chest
 * can give.
 */
#include "shop/chest_ads/chest_ads_manager.h"

#include <gtest/gtest.h>

#include "core/quest_event.h"
#include "core/shell/ui_main_menu.h"
#include "data/profile_fixture.h"
#include "data/progress/quest_progress_data.h"
#include "shop/chest_ads/chest_ads_item.h"
#include "support/popup_layer.h"

namespace lf {
namespace {

// The chest manager on the profile and the quest cursor, over a main menu with its layer beneath the
// clouds; every kind waits 100 seconds before it flies again, any chest 75.
class ChestAdsTest : public testing::ProfileTest {
 protected:
  ChestAdsTest() {
    StartGame();
    quests = &managers->AddChild("QuestProgressData").Add<QuestProgressData>();
    quests->LoadData();
    testing::MakePopupLayer(*scene);
    Node& menuNode = scene->AddRoot("UiMainMenu");
    menuNode.Add<ui::RectTransform>();
    menuNode.Add<UiMainMenu>().beforeCloud = menuNode.AddChild("beforeCloud");
    const Template& chest = runtime->templates().Register(
        "Prefabs/ChestAdsItem", [](Node& root) { root.Add<ChestAdsItem>().Build(root); });
    chests = &managers->AddChild("ChestAdsManager").Add<ChestAdsManager>();
    chests->chestAdsPrefab = &chest;
    for (const ChestAdsType type : {ChestAdsType::Coin, ChestAdsType::Gem, ChestAdsType::Blessing})
      chests->chestAdDatas.push_back({.chestAdsType = type, .timeInitPerChest = 100});
  }

  // The manager loads here and not in the fixture's constructor, so the quest index a test picks
  // is already set when loading runs.
  void Load(int questIndex) {
    quests->SetDoingQuestIndex(questIndex);
    chests->LoadData();
  }
  void ClearLevels(int count) {
    for (int i = 0; i < count; ++i) QuestEvent::Trigger(MainQuestType::ClearLevel);
  }
  void Seconds(float seconds) { runner->Run(seconds, false); }
  // An empty optional means that no chest is in the air, so a test can check for none or compare
  // directly with a kind.
  std::optional<ChestAdsType> Flying() const {
    const ChestAdsItem* chest = chests->FlyingChest();
    return chest ? std::optional(chest->chestAdsType) : std::nullopt;
  }

  QuestProgressData* quests = nullptr;
  ChestAdsManager* chests = nullptr;
};

TEST_F(ChestAdsTest, NoChestFliesBeforeTheEighthQuest) {
  Load(7);
  // At quest 8 the third cleared level or the coin shortage would each send a chest; at quest 7
  // neither does.
  ClearLevels(3);
  InGameEvent::TriggerNotEnoughCoinUpgradeStat();
  EXPECT_FALSE(Flying());
}

TEST_F(ChestAdsTest, EveryThirdClearedLevelSendsACoinOrGemChestThatFliesThirtySeconds) {
  Load(8);
  ClearLevels(2);
  EXPECT_FALSE(Flying());
  ClearLevels(1);
  ASSERT_TRUE(Flying());
  // The test leaves open whether a coin or a gem chest comes and rules out just the blessing.
  EXPECT_NE(*Flying(), ChestAdsType::Blessing);
  EXPECT_TRUE(chests->IsChestFlying());

  // One at a time; it leaves the screen after its flight.
  InGameEvent::TriggerNotEnoughCoinUpgradeStat();
  // The event during the flight is dropped, not kept for later: once the thirty seconds are over,
  // no second chest follows.
  Seconds(31);
  EXPECT_FALSE(Flying());
  EXPECT_FALSE(chests->IsChestFlying());
}

TEST_F(ChestAdsTest, TheGapsHoldBackTheNextChestUntilTheyPass) {
  Load(8);
  InGameEvent::TriggerNotEnoughCoinUpgradeStat();
  ASSERT_EQ(Flying(), ChestAdsType::Coin);
  Seconds(31);
  // Within the 75 seconds after a chest, nothing flies...
  InGameEvent::TriggerChangeItemType(ItemType::Gem);
  EXPECT_FALSE(Flying());
  // ...and once they pass, another kind does; the coin chest waits out its own 100 seconds.
  Seconds(45);
  // 31 + 45 = 76 seconds have run since the coin chest took off, which is past the shared 75 but
  // short of the coin's own 100.
  InGameEvent::TriggerNotEnoughCoinUpgradeStat();
  EXPECT_FALSE(Flying());
  InGameEvent::TriggerChangeItemType(ItemType::Gem);
  EXPECT_EQ(Flying(), ChestAdsType::Gem);
}

TEST_F(ChestAdsTest, ALossAfterAWinSendsABlessingChestAndABattleModeChangeTakesItAway) {
  Load(8);
  // The order matters to this test: the win comes first and the loss follows it directly.
  QBEventManager::TriggerEvent(InGameEvent{InGameEventType::WinState});
  QBEventManager::TriggerEvent(InGameEvent{InGameEventType::LoseState});
  EXPECT_EQ(Flying(), ChestAdsType::Blessing);
  InGameEvent::TriggerChangeStateSpawn();
  // Both the chest and the manager's flying flag have to be cleared by the mode change.
  EXPECT_FALSE(Flying());
  EXPECT_FALSE(chests->IsChestFlying());
}

TEST_F(ChestAdsTest, AChestThatGoesWithItsScreenBlocksNoLaterChest) {
  Load(8);
  InGameEvent::TriggerNotEnoughCoinUpgradeStat();
  ASSERT_EQ(Flying(), ChestAdsType::Coin);
  // Destroying the node skips the normal end of the flight, so the manager has to cope with a
  // chest that vanished by itself.
  chests->FlyingChest()->node().Destroy();
  Seconds(76);
  // After 76 seconds the shared gap is over, and asking for gems keeps the coin's 100 seconds out
  // of the result.
  InGameEvent::TriggerChangeItemType(ItemType::Gem);
  EXPECT_EQ(Flying(), ChestAdsType::Gem);
}

TEST_F(ChestAdsTest, TheCooldownBlessingGivesOneBonusAndEndsAfterTenMinutes) {
  Load(8);
  // The effect is compared with its value at the start, so the test does not depend on what the
  // profile already gives.
  const LargeNumber before = profile->GetPercentOwnerEffect(AttributeType::SKILL_COOLDOWN);
  chests->OnReceiveCoolDown();
  const LargeNumber during = profile->GetPercentOwnerEffect(AttributeType::SKILL_COOLDOWN);
  EXPECT_NE(during, before);
  chests->OnReceiveCoolDown();
  // A second blessing while the first is running must not add its bonus again.
  EXPECT_EQ(profile->GetPercentOwnerEffect(AttributeType::SKILL_COOLDOWN), during);
  EXPECT_EQ(profile->GetTimeActiveCooldownChestAdBlessing(), 600);
  // The calendar clock and the engine's running time are moved separately here, so both are taken
  // past the end of the 600 seconds.
  Clock().Advance(std::chrono::minutes(10));
  Seconds(601);
  EXPECT_FALSE(profile->IsUseCooldownChestAdBlessing());
  EXPECT_EQ(profile->GetPercentOwnerEffect(AttributeType::SKILL_COOLDOWN), before);
}

}  // namespace
}  // namespace lf
