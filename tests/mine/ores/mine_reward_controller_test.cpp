#include <gtest/gtest.h>

#include "mine/ores/mine_reward_controller.h"

namespace lf {
namespace {

TEST(MineCubeProps, TenAPropWithTheRestOnTheLast) {
  struct Case {
    int32_t total, count, last;
  };
  for (const Case c :
       {Case{30, 3, 10}, Case{34, 3, 14}, Case{75, 7, 15}, Case{15, 1, 15}, Case{9, 0, 9}, Case{0, 0, 0}}) {
    const auto split = MineRewardController::CalculatePropCount(c.total, MineRewardController::kCubesPerProp);
    EXPECT_EQ(split.count, c.count) << c.total;
    EXPECT_EQ(split.last, c.last) << c.total;
  }
}

TEST(MineCubeProps, TheOreBonusIsAWholePercentOfTheAmount) {
  EXPECT_EQ(MineRewardController::CubeBonus(30, 0), 0);
  EXPECT_EQ(MineRewardController::CubeBonus(30, 15), 4);
  EXPECT_EQ(MineRewardController::CubeBonus(300, 33.4f), 100);
}

}  // namespace
}  // namespace lf
