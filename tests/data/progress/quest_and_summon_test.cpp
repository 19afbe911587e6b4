/*
 * Checks the quest cursor, the summon levels and the coin rewards, three managers that sit beside
 * the profile and load after it. The fixture builds small rate and coin tables once, and Start()
 * attaches them to fresh managers each time the game starts. Tests change a manager or the
 * profile, restart where persistence matters, and read the result back.
 */
#include <gtest/gtest.h>

#include "data/profile_fixture.h"
#include "data/progress/coin_reward_manager.h"
#include "data/progress/quest_progress_data.h"
#include "data/progress/summon_data_manager.h"

namespace lf {
namespace {

class QuestAndSummonTest : public testing::ProfileTest {
 protected:
  QuestAndSummonTest() {
    for (int32_t level = 1; level <= SummonDataManager::kMaxSummonLevel; ++level) {
      // A row's exp is the price of reaching that level: 200 for level 2, 300 for level 3.
      summonRates.push_back({.level = level, .rates = {1}, .exp = level * 100});
    }
    // Index 6 appears twice on purpose, with different amounts, to show which row a lookup takes.
    coins = {{.index = 5, .welcomeBack = LargeNumber(100), .coinPerLevel = LargeNumber(1400)},
             {.index = 6, .welcomeBack = LargeNumber(200), .coinPerLevel = LargeNumber(3200)},
             {.index = 6, .welcomeBack = LargeNumber(9), .coinPerLevel = LargeNumber(9)}};
    Start();
  }

  void Start() {
    // Has to come first: it creates the node the three managers are placed under and loads the
    // profile.
    StartGame();
    quests = &managers->AddChild("QuestProgressData").Add<QuestProgressData>();
    summon = &managers->AddChild("SummonDataManager").Add<SummonDataManager>();
    coin = &managers->AddChild("CoinRewardManager").Add<CoinRewardManager>();
    // The managers hold pointers to the fixture's tables, which outlive every restart, and get
    // them before loading.
    summon->summonDataSo = &summonRates;
    coin->coinDataSo = &coins;
    quests->LoadData();
    summon->LoadData();
    coin->LoadData();
  }
  void RestartAll() {
    Restart();
    Start();
  }

  std::vector<SummonRatesData> summonRates;
  std::vector<CoinEarnData> coins;
  QuestProgressData* quests = nullptr;
  SummonDataManager* summon = nullptr;
  CoinRewardManager* coin = nullptr;
};

TEST_F(QuestAndSummonTest, TheQuestCursorStartsAtZeroAndKeepsEveryChange) {
  EXPECT_EQ(Saved("doingQuestIndex"), "0");
  EXPECT_EQ(Saved("currentQuestProgress"), "0");
  EXPECT_EQ(Saved("isCurrentQuestCompleted"), "False");
  quests->SetDoingQuestIndex(12);
  quests->SetCurrentQuestProgress(3);
  quests->SetIsCurrentQuestCompleted(true);
  RestartAll();
  EXPECT_EQ(quests->DoingQuestIndex(), 12);
  EXPECT_EQ(quests->CurrentQuestProgress(), 3);
  EXPECT_TRUE(quests->IsCurrentQuestCompleted());
}

TEST_F(QuestAndSummonTest, SummonExperienceRaisesOneLevelACall) {
  for (const auto& member : Members<SummonType>()) {
    const SummonPlayerData& data = summon->GetSummonLevel(member.value);
    EXPECT_EQ(data.level, 1);
    EXPECT_EQ(data.exp, 0);
    EXPECT_EQ(data.summonedTime, 0);
  }
  // The 800 left over would also pay for level 3, but a call raises one level at most. The next
  // call, even with 0 experience, takes the next step: 800 - 300 = 500.
  summon->IncreaseExp(SummonType::Skills, 1000);  // level 2 needs 200
  EXPECT_EQ(summon->GetSummonLevel(SummonType::Skills).level, 2);
  EXPECT_EQ(summon->GetSummonLevel(SummonType::Skills).exp, 800);
  summon->IncreaseExp(SummonType::Skills, 0);  // level 3 needs 300
  EXPECT_EQ(summon->GetSummonLevel(SummonType::Skills).level, 3);
  EXPECT_EQ(summon->GetSummonLevel(SummonType::Skills).exp, 500);
  summon->IncreaseSummonedTime(SummonType::Skills, 35);
  RestartAll();
  EXPECT_EQ(Saved("summonLevel_Skills"), "3");
  EXPECT_EQ(summon->GetSummonedTime(SummonType::Skills), 35);

  // Level 10 is the last one. It is written to the store and picked up by a restart, because the
  // running manager keeps its own copy.
  SecurePlayerPrefs::SetInt("summonLevel_Gears", 10);
  RestartAll();
  const auto before = Snapshot();
  summon->IncreaseExp(SummonType::Gears, 5000);
  // At the last level, experience is ignored altogether, so not even the saved experience may
  // change.
  EXPECT_EQ(Snapshot(), before);
  EXPECT_THROW(summon->GetSummonRate(11), std::out_of_range);
}

TEST_F(QuestAndSummonTest, CoinsFollowTheCampaignLevelAndTheGoldBonus) {
  profile->SetLevelBossHp(4);
  // The campaign level is one above the saved value, so 4 selects the row with index 5.
  EXPECT_EQ(coin->GetCoinKillRewardPerEnemy(), LargeNumber(100));
  EXPECT_EQ(coin->GetWelcombackCoinThisLevel(), LargeNumber(100));
  profile->SetOwnerEffect(AttributeType::COIN_OB, LargeNumber(50), OwnedType::Research, false);
  EXPECT_EQ(coin->GetWelcombackCoinPerMinutes(1), LargeNumber(150));
  profile->SetLevelBossHp(5);
  // The raw table value: the 50 percent gold bonus, active by now, is left out here but raises the
  // kill reward from 100 to 150.
  EXPECT_EQ(coin->GetCoinPerLevel(6), LargeNumber(3200));  // the first row of a level wins
  EXPECT_EQ(coin->GetCoinKillRewardPerEnemy(), LargeNumber(150));
  EXPECT_EQ(coin->GetCoinPerLevel(7), LargeNumber::Zero());
  EXPECT_EQ(lines.back(), "CoinPerLevel with index 7 not found.");
}

}  // namespace
}  // namespace lf
