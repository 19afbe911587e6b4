#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/numbers/named_enum.h"

namespace lf {

LF_NAMED_ENUM(TileType, int32_t, (Blank, 0), (Dirt, 1), (Rock, 2), (CrackedRock, 3))
LF_NAMED_ENUM(OreType, int32_t, (Bronze, 0), (Silver, 1), (Gold, 2), (Gem, 3), (Shard, 4), (Bomb, 5),
              (Chest, 6), (Drill, 7), (Pickaxe, 8), (MineCube, 9), (Coin, 10), (NA, 11))

// A board cell's position: column 0 to 5 and row, the top visible row being -1 when saved; z is always 0.
struct CellPosition {
  int32_t x = 0;
  int32_t y = 0;
  int32_t z = 0;

  bool operator==(const CellPosition&) const = default;
};

// One saved cell of the mine board.
struct TileData {
  CellPosition Cell;
  TileType Type = TileType::Blank;
  std::optional<OreType> Ore;  // none when the cell holds no ore
  bool IsIlluminated = false;

  bool operator==(const TileData&) const = default;
};

// The saved mine board: every cell from the top visible row down to the deepest spawned row, row by row,
// columns left to right; the window rows as they were (not read back) and the depth reached.
struct TilemapData {
  std::vector<TileData> Tiles;
  int32_t HighestYOnScreen = 0;
  int32_t LowestYOnScreen = 0;
  int32_t Depth = 0;

  bool operator==(const TilemapData&) const = default;
};

// The mine board's one saved entry: the board as indented JSON under "MineSaveData", written whole when
// the player leaves the mine, when the game pauses or quits and after a new board is made. Static; main
// thread.
class SaveLoadHandler {
 public:
  static constexpr std::string_view kSaveKey = "MineSaveData";

  // The JSON text of a board, indented by two spaces, with an ore of none written as null.
  static std::string ToJson(const TilemapData& record);
  // The board of a JSON text; none for a text that is not a board (logged).
  static std::optional<TilemapData> FromJson(std::string_view text);

  // The file name is not used: the board lives in the preference store.
  static void SaveToFile(const TilemapData& record, std::string_view fileName = {});
  // The saved board, or the empty default board when none is saved; none when the saved text is damaged.
  static std::optional<TilemapData> LoadFromFile(std::string_view fileName = {});
  static std::filesystem::path GetPath(std::string_view fileName);
};

}  // namespace lf
