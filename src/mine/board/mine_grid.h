#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/time/random.h"
#include "mine/state/mine_data_manager.h"
#include "mine/state/save_load_handler.h"

namespace lf {

// The mine board as data: the tile, shadow and ore of every cell from the deepest spawned row up to the
// top of the visible window, the making of new rows, the digging rule of one cell, the light that spreads
// through dug-out cells and the one-row scroll with its depth. Cells are (column, row); rows grow upward
// and the board grows downward. Plain object, owned by the scene's board; main thread.
class MineGrid {
 public:
  static constexpr int32_t kTilePerRow = 6;
  static constexpr int32_t kRowCount = 7;
  static constexpr int32_t kFirstRows = 31;        // rows of a new board
  static constexpr int32_t kIntroDepth = 30;       // the depth a new board's introduction counts down from
  static constexpr int32_t kRowsAheadOfLight = 2;  // a new row is made when the light comes this close
  static constexpr int32_t kBlankRowsBeforeFull = 3;
  static constexpr float kRockClusterChance = 0.7f;
  static constexpr int32_t kMaxSavedRows = 256;  // deeper than any board the light can open

  // What a dig did to its cell.
  enum class DigResult { Nothing, Cracked, DirtCleared, RockCleared };

  struct Hooks {
    // The new-tile chances at the board's depth.
    std::function<TileRate(int32_t depth)> tileRate;
    // The ore a new Dirt hides at the board's depth, if any.
    std::function<std::optional<OreType>(int32_t depth)> drawOre;
  };

  explicit MineGrid(Hooks hooks, Random& random = Random::Shared());

  // A new board: the first rows below the empty row 0, with the window over rows 5 to -1 at depth 0.
  // The light starts from row 0 once the introduction is over (Illuminate the surface).
  void MakeFirstRows();
  void IlluminateSurface();
  // A saved board; false, and the board stays empty, for a board with no cells or a cell off the board.
  bool Restore(const TilemapData& record);
  // The board as saved: the top visible row becomes row -1.
  TilemapData Capture() const;

  DigResult Dig(glm::ivec2 cell, bool digHard);
  // The lowest visible row holds a lit Blank, so the board may scroll one row.
  bool HaveAnyIlluminatedBlankTile() const;
  // Takes the top visible row off the board and moves the window and the depth one row down.
  void ScrollOneRow();

  TileType GetTileType(glm::ivec2 cell) const;
  bool IsThisCellA(glm::ivec2 cell, TileType type) const { return GetTileType(cell) == type; }
  bool HasTile(glm::ivec2 cell) const { return GetTileType(cell) != TileType::Blank; }
  bool IsCellIlluminated(glm::ivec2 cell) const;
  bool IsCellInBounds(glm::ivec2 cell) const;
  bool IsCellInScreen(glm::ivec2 cell) const;
  std::optional<OreType> OreAt(glm::ivec2 cell) const;
  void PlaceOre(glm::ivec2 cell, OreType ore);
  void RemoveOre(glm::ivec2 cell);

  int32_t HighestYScreen() const { return highestYScreen_; }
  int32_t LowestYScreen() const { return highestYScreen_ - (kRowCount - 1); }
  int32_t DeepestRow() const { return deepestRow_; }
  int32_t Depth() const { return depth_; }
  void SetDepth(int32_t depth) { depth_ = depth; }
  std::size_t CellCount() const { return cells_.size(); }

  void SpawnNewRow();
  TileType GetRandomTileType();
  void StartIlluminate(glm::ivec2 start);

 private:
  struct Cell {
    TileType type = TileType::Blank;
    bool shadow = true;
    std::optional<OreType> ore;
  };
  static std::uint64_t Key(glm::ivec2 cell);
  const Cell* Find(glm::ivec2 cell) const;
  void SpawnNewTile(glm::ivec2 cell, TileType type);
  void PlaceTileAtRandom(std::vector<glm::ivec2>& free, TileType type);
  void PlaceRock(std::vector<glm::ivec2>& free);
  bool HaveRockSurrounding(glm::ivec2 cell) const;
  bool ClearTile(glm::ivec2 cell);

  Hooks hooks_;
  Random& random_;
  std::unordered_map<std::uint64_t, Cell> cells_;
  int32_t deepestRow_ = 0;
  int32_t highestYScreen_ = 0;
  int32_t depth_ = 0;
  int32_t consecutiveBlankRows_ = 0;
};

}  // namespace lf
