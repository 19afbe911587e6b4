/*
 * Runs the mine's saved state through its manager: the pickaxe stock with its regeneration clock,
 * the depth goal, the rate lookups, the reward draw and the stored board. The fixture fills one
 * table, starts the game and hands that table to a new manager before it loads. Tests then move
 * the clock or overwrite a saved value and look at what the manager makes of it. A restart builds
 * a new manager over the same table, so what it still knows must have come from the save.
 */
#include <gtest/gtest.h>

#include "data/profile_fixture.h"
#include "mine/state/mine_data_manager.h"
#include "mine/state/save_load_handler.h"

namespace lf {
namespace {

using namespace std::chrono_literals;

// The mine's manager over a small table, on the profile as the splash loads it, with 64 pickaxes at most.
class MineStateTest : public testing::ProfileTest {
 protected:
  // The rows are keyed by the depth from which they apply, in rising order. Dirt is the middle
  // number of a tile row: 70, then 50 from depth 10, then 30 from depth 30.
  MineStateTest() {
    table.tileRates = {{0, {10, 70, 20}}, {10, {20, 50, 30}}, {30, {30, 30, 40}}};
    table.oreRates = {{5, 40}, {20, 60}};
    table.oreRewards = {{0, {1, 2}}};
    Start();
  }

  // The table has to be in place before LoadData, and StartGame comes first because the manager is
  // added under the managers it sets up. The pointer is set again on each start, so a test must
  // not keep an older manager across a restart.
  void Start() {
    StartGame();
    mine = &managers->AddChild("MineDataManager").Add<MineDataManager>();
    mine->mineDataSo = &table;
    mine->LoadData();
  }
  void RestartMine() {
    Restart();
    Start();
  }
  void SetPickaxes(int count) { profile->SetPickaxe(LargeNumber(static_cast<float>(count))); }

  MineTable table;
  MineDataManager* mine = nullptr;
};

TEST_F(MineStateTest, AFirstStartFillsTheStockAndAnchorsNow) {
  EXPECT_EQ(mine->PickaxeCount(), 64);
  EXPECT_EQ(mine->LastPickaxeGainTime(), now);
  EXPECT_EQ(Saved("_depthGoal"), "0");
  EXPECT_EQ(Saved("_pickaxeUseRewardreward"), "0");
  EXPECT_EQ(Saved("_depthRewardamount"), LargeNumber(300).ToExactString());
  EXPECT_EQ(errors, 0);
}

TEST_F(MineStateTest, PickaxesRegenerateByWholePeriodsUpToTheLimit) {
  struct Case {
    int stock;
    std::chrono::minutes after;
    int expectedStock;
    std::chrono::minutes anchorMoves;
  };
  // With a period of 15 minutes, 37 minutes hold two whole periods: the stock gains 2 and the
  // anchor moves by 30. After 14 minutes no period is complete, so neither changes.
  const Case cases[] = {
      {10, 37min, 12, 30min},  // the 7 minutes toward the next one are kept
      {64, 60min, 64, 60min},  // time spent full is not saved up
      {70, 60min, 70, 0min},   // above the limit nothing happens at all
      {63, 14min, 63, 0min},
  };
  for (const Case& c : cases) {
    SetPickaxes(c.stock);
    // The clock runs on from case to case, so each one takes the present time as its own anchor.
    const auto anchor = Clock().UtcNow();
    mine->SetLastPickaxeGainTime(anchor);
    Clock().Advance(c.after);
    mine->CheckPickAxeAmount();
    EXPECT_EQ(mine->PickaxeCount(), c.expectedStock) << c.stock << " after " << c.after.count();
    EXPECT_EQ(mine->LastPickaxeGainTime(), anchor + c.anchorMoves) << c.stock;
  }
}

TEST_F(MineStateTest, TheChargeSpeedShortensThePeriod) {
  EXPECT_FLOAT_EQ(mine->PickaxeRegenTimeMinutes(), 15.0f);
  // The bonus divides the period and isn't taken off it: 15 / (1 + 50 / 100) = 10, where a cut of
  // 50 percent would give 7.5.
  profile->SetOwnerEffect(AttributeType::TIMER_PICK_AXE, LargeNumber(50), OwnedType::Research, false);
  EXPECT_FLOAT_EQ(mine->PickaxeRegenTimeMinutes(), 10.0f);
}

TEST_F(MineStateTest, SpendingFromAFullStockRestartsThePeriod) {
  // 70 is above the limit of 64, so no period was running. The spend itself sets the anchor to the
  // present, 5 minutes after the old one, even though 69 is still above the limit.
  SetPickaxes(70);
  const auto anchor = Clock().UtcNow();
  mine->SetLastPickaxeGainTime(anchor);
  Clock().Advance(5min);
  mine->UsePickaxe(1);
  EXPECT_EQ(mine->PickaxeCount(), 69);
  EXPECT_EQ(mine->LastPickaxeGainTime(), anchor + 5min);

  // Below the limit a period is already under way. The anchor stays 5 minutes in the past, so
  // spending doesn't cost the player that progress.
  SetPickaxes(40);
  mine->SetLastPickaxeGainTime(anchor);
  mine->UsePickaxe(1);
  EXPECT_EQ(mine->LastPickaxeGainTime(), anchor);
}

TEST_F(MineStateTest, TheAnchorAndGoalSurviveARestartAndBadValuesAreMended) {
  SetPickaxes(20);
  // Three minutes are less than one period, so the restart may not add a pickaxe to the 20.
  const auto anchor = Clock().UtcNow() - 3min;
  mine->SetLastPickaxeGainTime(anchor);
  mine->SetDepthGoal(120);
  // Setting a goal caps it at 74, but a stored goal beyond that isn't capped on load: the 80
  // written below comes back as 0.
  EXPECT_EQ(mine->DepthGoal(), 74);
  RestartMine();
  EXPECT_EQ(mine->LastPickaxeGainTime(), anchor);
  EXPECT_EQ(mine->PickaxeCount(), 20);

  // Both values go straight into the save, past the manager's setters, and take effect when the
  // restart loads them.
  SecurePlayerPrefs::SetInt("_depthGoal", 80);
  SecurePlayerPrefs::SetString("_regenPickaxeStartTime", "yesterday");
  RestartMine();
  EXPECT_EQ(mine->DepthGoal(), 0);
  EXPECT_EQ(mine->LastPickaxeGainTime(), now);
  EXPECT_EQ(mine->PickaxeCount(), 20) << "a damaged clock hands out no pickaxes";
}

TEST_F(MineStateTest, RatesFollowTheDeepestRowReached) {
  // The depths sit on both sides of each boundary: 9 still reads the row of depth 0 and 10 reads
  // the next. 500 lies past the last row and keeps using it.
  const std::pair<int, float> tileDirt[] = {{0, 70}, {9, 70}, {10, 50}, {29, 50}, {500, 30}};
  for (const auto& [depth, dirt] : tileDirt)
    EXPECT_FLOAT_EQ(mine->GetTileRateByDepth(depth).Dirt, dirt) << depth;
  // Above every row's depth the first row still answers.
  EXPECT_FLOAT_EQ(mine->GetOreRateByDepth(0), 40);
  EXPECT_FLOAT_EQ(mine->GetOreRateByDepth(25), 60);
}

TEST_F(MineStateTest, TheRewardDrawWalksTheRunningRates) {
  // Equal bounds leave 5 as the one possible amount, and a lone row at 100 takes the draw, so the
  // result doesn't hang on chance. At a rate of -1 no row is hit and the type is None.
  const RewardRatePair rows[] = {{RewardType::Gem, {LargeNumber(5), LargeNumber(5)}, 100}};
  const Reward reward = MineDataManager::GenerateRandomReward(rows);
  EXPECT_EQ(reward.Type, RewardType::Gem);
  EXPECT_EQ(reward.Amount, LargeNumber(5));
  const RewardRatePair none[] = {{RewardType::Gem, {LargeNumber(5), LargeNumber(5)}, -1}};
  EXPECT_EQ(MineDataManager::GenerateRandomReward(none).Type, RewardType::None);
}

// The optional keeps two cases apart: with nothing saved there is a board without tiles, while
// text that can't be parsed gives no board and logs an error.
TEST_F(MineStateTest, TheBoardRoundTripsAndADamagedOneMakesANewBoard) {
  const auto empty = SaveLoadHandler::LoadFromFile();
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->Tiles.empty());

  TilemapData board{.Tiles = {{{0, -1, 0}, TileType::Dirt, OreType::Gold, true},
                              {{5, -2, 0}, TileType::Rock, std::nullopt, false}},
                    .HighestYOnScreen = 4,
                    .LowestYOnScreen = -2,
                    .Depth = 12};
  SaveLoadHandler::SaveToFile(board);
  // The text itself is checked too: a tile without ore writes null, and the fields are indented by
  // two spaces.
  const std::string text = Saved("MineSaveData");
  EXPECT_NE(text.find("\"OreType\": null"), std::string::npos);
  EXPECT_NE(text.find("\n  \"Depth\": 12"), std::string::npos);
  RestartMine();
  EXPECT_EQ(SaveLoadHandler::LoadFromFile(), board);

  SecurePlayerPrefs::SetString("MineSaveData", "{\"Tiles\": [");
  EXPECT_FALSE(SaveLoadHandler::LoadFromFile());
  EXPECT_EQ(errors, 1);
}

}  // namespace
}  // namespace lf
