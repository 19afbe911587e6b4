#include <gtest/gtest.h>

#include "mine/board/mine_grid.h"

namespace lf {
namespace {

// A board over fixed rates, every cell of which the test may set by hand.
struct GridFixture : testing::Test {
  TileRate rate{10, 70, 20};
  Random random{7};
  MineGrid grid{MineGrid::Hooks{.tileRate = [this](int32_t) { return rate; }, .drawOre = nullptr}, random};

  // Row -1 lit open Blank beside two hard cells: Dirt at column 1 and Rock at column 2.
  void MakeKnownBoard() {
    TilemapData record;
    for (int32_t y = -1; y >= -10; --y)
      for (int32_t x = 0; x < MineGrid::kTilePerRow; ++x)
        record.Tiles.push_back(
            {.Cell = {x, y, 0}, .Type = TileType::Dirt, .Ore = {}, .IsIlluminated = false});
    record.Tiles[0] = {.Cell = {0, -1, 0}, .Type = TileType::Blank, .Ore = {}, .IsIlluminated = true};
    record.Tiles[1].IsIlluminated = true;
    record.Tiles[2] = {.Cell = {2, -1, 0}, .Type = TileType::Rock, .Ore = {}, .IsIlluminated = true};
    ASSERT_TRUE(grid.Restore(record));
  }
};

TEST_F(GridFixture, SoftDigsCrackRockFirstAndHardDigsClearAtOnce) {
  MakeKnownBoard();
  EXPECT_EQ(grid.Dig({0, -1}, false), MineGrid::DigResult::Nothing);  // Blank
  EXPECT_EQ(grid.Dig({2, -1}, false), MineGrid::DigResult::Cracked);
  EXPECT_EQ(grid.GetTileType({2, -1}), TileType::CrackedRock);
  EXPECT_EQ(grid.Dig({2, -1}, false), MineGrid::DigResult::RockCleared);
  EXPECT_EQ(grid.Dig({3, -2}, true), MineGrid::DigResult::DirtCleared);
  EXPECT_EQ(grid.Dig({-1, -2}, true), MineGrid::DigResult::Nothing);  // off the board
  EXPECT_EQ(grid.Dig({0, -11}, true), MineGrid::DigResult::Nothing);  // below the deepest row
}

TEST_F(GridFixture, LightPassesOnlyThroughDugOutCells) {
  MakeKnownBoard();
  EXPECT_FALSE(grid.IsCellIlluminated({1, -2}));
  grid.Dig({1, -1}, false);
  // The dug cell was lit, so the light spreads from it and stops at the first solid cell each way.
  EXPECT_TRUE(grid.IsCellIlluminated({1, -2}));
  EXPECT_FALSE(grid.IsCellIlluminated({1, -3}));
  // A cell dug in the dark stays dark.
  grid.Dig({4, -5}, true);
  EXPECT_FALSE(grid.IsCellIlluminated({4, -5}));
}

TEST_F(GridFixture, ScrollingTakesTheTopRowAndCountsDepth) {
  MakeKnownBoard();
  EXPECT_FALSE(grid.HaveAnyIlluminatedBlankTile());  // the lowest visible row is -7
  grid.ScrollOneRow();
  EXPECT_EQ(grid.Depth(), 1);
  EXPECT_EQ(grid.HighestYScreen(), -2);
  EXPECT_EQ(grid.LowestYScreen(), -8);
  EXPECT_FALSE(grid.IsCellInBounds({0, -1}));
  // Saved again, the top visible row is row -1 and the depth is kept.
  const TilemapData saved = grid.Capture();
  EXPECT_EQ(saved.Tiles.front().Cell, (CellPosition{0, -1, 0}));
  EXPECT_EQ(saved.Depth, 1);
  EXPECT_EQ(saved.Tiles.size(), 9u * MineGrid::kTilePerRow);
}

TEST_F(GridFixture, NoMoreThanThreeRowsInARowHoldABlank) {
  rate = {100, 0, 0};
  grid.MakeFirstRows();
  for (int32_t row = -1; row >= -4; row -= 4) {
    for (int32_t y = row; y > row - 3; --y)
      for (int32_t x = 0; x < MineGrid::kTilePerRow; ++x)
        EXPECT_EQ(grid.GetTileType({x, y}), TileType::Blank);
    // With no rock in the rates, the fourth row is all Dirt.
    for (int32_t x = 0; x < MineGrid::kTilePerRow; ++x)
      EXPECT_EQ(grid.GetTileType({x, row - 3}), TileType::Dirt);
  }
}

TEST_F(GridFixture, RejectsSavedCellsOffTheBoard) {
  TilemapData record;
  EXPECT_FALSE(grid.Restore(record));
  record.Tiles.push_back({.Cell = {7, -1, 0}, .Type = TileType::Dirt, .Ore = {}, .IsIlluminated = true});
  EXPECT_FALSE(grid.Restore(record));
  record.Tiles[0].Cell = {0, 3, 0};
  EXPECT_FALSE(grid.Restore(record));
}

TEST_F(GridFixture, ADeepSeededDigAlwaysHasALitCellAndStaysSmall) {
  grid.MakeFirstRows();
  grid.IlluminateSurface();
  while (grid.HaveAnyIlluminatedBlankTile()) grid.ScrollOneRow();
  for (int32_t step = 0; step < 2000; ++step) {
    glm::ivec2 target{-1, 0};
    for (int32_t x = 0; x < MineGrid::kTilePerRow && target.x < 0; ++x)
      if (grid.HasTile({x, grid.LowestYScreen()}) && grid.IsCellIlluminated({x, grid.LowestYScreen()}))
        target = {x, grid.LowestYScreen()};
    ASSERT_GE(target.x, 0) << "no lit cell to dig at depth " << grid.Depth();
    grid.Dig(target, true);
    while (grid.HaveAnyIlluminatedBlankTile()) grid.ScrollOneRow();
  }
  EXPECT_GT(grid.Depth(), 300);
  EXPECT_LT(grid.CellCount(), 60u * MineGrid::kTilePerRow);
}

}  // namespace
}  // namespace lf
