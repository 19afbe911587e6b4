/*
 * Checks the arithmetic that splits mined cubes into props and adds the ore bonus, then loads the
 * game's real tables to check the ore rates of each depth row.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "data/tables/game_tables.h"
#include "mine/ores/mine_reward_controller.h"

namespace lf {
namespace {

TEST(MineCubeProps, TenAPropWithTheRestOnTheLast) {
  struct Case {
    int32_t total, count, last;
  };
  // 34 gives three props, 10 + 10 + 14. Below ten there is no full prop, so the count is 0 and
  // `last` holds the whole total.
  for (const Case c :
       {Case{30, 3, 10}, Case{34, 3, 14}, Case{75, 7, 15}, Case{15, 1, 15}, Case{9, 0, 9}, Case{0, 0, 0}}) {
    const auto split = MineRewardController::CalculatePropCount(c.total, MineRewardController::kCubesPerProp);
    EXPECT_EQ(split.count, c.count) << c.total;
    EXPECT_EQ(split.last, c.last) << c.total;
  }
}

TEST(MineCubeProps, TheOreBonusIsAWholePercentOfTheAmount) {
  EXPECT_EQ(MineRewardController::CubeBonus(30, 0), 0);
  // 15 percent of 30 is 4.5, cut to 4.
  EXPECT_EQ(MineRewardController::CubeBonus(30, 15), 4);
  EXPECT_EQ(MineRewardController::CubeBonus(300, 33.4f), 100);
}

// Every dug ore must be one the mine pays out, and every draw must land on one.
TEST(MineTable, OreWeightsAddUpAndHoldOnlyOresOfTheGround) {
  const GameTables tables = LoadGameTables(DefaultTablesFolder());
  ASSERT_FALSE(tables.mine.oreRewards.empty());
  for (const DepthRateCollection& row : tables.mine.oreRewards) {
    // The 0.0f seed keeps the sum in float; an int seed would drop fractions at each step.
    EXPECT_NEAR(std::accumulate(row.rates.begin(), row.rates.end(), 0.0f), 100.0f, 0.01f) << row.depth;
    for (const OreType payoutOnly : {OreType::MineCube, OreType::Coin, OreType::NA})
      EXPECT_EQ(row.rates.at(static_cast<std::size_t>(payoutOnly)), 0.0f) << row.depth;
  }
}

}  // namespace
}  // namespace lf
