/*
 * Checks the boss card draw with rolls passed in by hand, so that each result is fixed: which row
 * a roll lands on, when shards are passed over, what is given when no row is left, and how a roll
 * becomes an amount within a row's range.
 */
#include <gtest/gtest.h>

#include "shop/boss_card/boss_card_rules.h"
#include "support/engine_fixture.h"

namespace lf {
namespace {

using boss_card::GetValue;
using boss_card::PickRow;

TEST(BossCardDraw, TakesTheFirstRowWhoseRunningWeightReachesTheRoll) {
  const std::vector<RewardBossBig> rows{
      {10, RewardType::Gem, 1, 1}, {0, RewardType::Coin, 1, 1}, {30, RewardType::RelicStone, 1, 1}};
  EXPECT_EQ(boss_card::TotalWeight(rows), 40);
  constexpr int kQuestPastShards = 20;
  // The running weights are 10, 10 and 40. Roll 10 still belongs to row 0, roll 11 goes on to row
  // 2, and row 1 with its weight of 0 is not reached.
  for (const auto& [roll, row] : {std::pair{0, 0u}, {10, 0u}, {11, 2u}, {39, 2u}})
    EXPECT_EQ(PickRow(rows, roll, kQuestPastShards), row) << "roll " << roll;
}

class BossCardDrawTest : public testing::EngineTest {};

TEST_F(BossCardDrawTest, PassesOverShardsUntilTheirQuestAndFallsBackWhenNothingIsLeft) {
  const std::vector<RewardBossBig> shardsFirst{{10, RewardType::ExpShard, 1, 1}, {10, RewardType::Gem, 1, 1}};
  // The quest named by the constant still holds shards back, so roll 5 moves on to the gems; one
  // quest later the same roll takes the shards.
  EXPECT_EQ(PickRow(shardsFirst, 5, boss_card::kShardsAfterQuest), 1u);
  EXPECT_EQ(PickRow(shardsFirst, 5, boss_card::kShardsAfterQuest + 1), 0u);

  const std::vector<RewardBossBig> shardsLast{{10, RewardType::Gem, 1, 1}, {10, RewardType::ExpShard, 1, 1}};
  // Roll 15 lands on the last row, and the search does not go back to the gems before it.
  EXPECT_EQ(PickRow(shardsLast, 15, boss_card::kShardsAfterQuest), std::nullopt);
  const Reward fallback = boss_card::Draw({{10, RewardType::ExpShard, 1, 1}}, 10, true, 0);
  EXPECT_EQ(fallback.Type, RewardType::Gem);
  EXPECT_EQ(fallback.Amount, LargeNumber(boss_card::kFallbackGems));
}

TEST(BossCardDraw, AmountsSpanTheRangeAndRealDrawsLeanLow) {
  const RewardBossBig row{1, RewardType::Gem, 5, 10};
  EXPECT_EQ(GetValue(row, 0.0f, boss_card::kRealPower), 5);
  EXPECT_EQ(GetValue(row, 0.999f, boss_card::kShownPower), 10);
  EXPECT_EQ(GetValue(row, 1.0f, boss_card::kShownPower), 11);  // only at exactly 1
  // Halfway up the uniform draw: an eighth of the way up the range for a real draw.
  EXPECT_EQ(GetValue(row, 0.5f, boss_card::kRealPower), 5);
  // The range 5 to 10 holds six values, so half of it is 5 + 3 = 8; the real draw above gets 5 + 6
  // / 8 = 5.75, cut to 5.
  EXPECT_EQ(GetValue(row, 0.5f, boss_card::kShownPower), 8);
}

}  // namespace
}  // namespace lf
