/*
 * Stores the mine board as a sparse map from packed coordinates to cells, and makes, digs, lights
 * and scrolls it. MakeFirstRows fills the map; StartIlluminate then lifts shadows outward from a
 * cell and calls SpawnNewRow when the light nears deepestRow_, so digging is what makes the board
 * grow. Dig changes one tile and passes light on if that cell was lit. Lookups read a cell that is
 * not in the map as lit and Blank, which makes scrolled-off rows open space. Capture and Restore
 * renumber the rows so that the top visible one is saved as -1.
 */
#include "mine/board/mine_grid.h"

#include <algorithm>
#include <array>
#include <deque>
#include <unordered_set>
#include <utility>

namespace lf {
namespace {

// Left, up, right, down: the order the light looks around a cell.
constexpr std::array<glm::ivec2, 4> kDirections{glm::ivec2{-1, 0}, {0, 1}, {1, 0}, {0, -1}};
constexpr float kPercent = 100.0f;

}  // namespace

MineGrid::MineGrid(Hooks hooks, Random& random) : hooks_(std::move(hooks)), random_(random) {}

// Packs x into the high 32 bits and y into the low 32. The casts through uint32_t matter for
// negative rows: a sign-extended y would fill the x half with ones. Cell (2, -1) gives
// 0x00000002FFFFFFFF.
std::uint64_t MineGrid::Key(glm::ivec2 cell) {
  return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(cell.x)) << 32) |
         static_cast<std::uint32_t>(cell.y);
}

// The pointer refers into the map and holds until that cell is erased or the map is cleared;
// inserting other cells does not move it.
const MineGrid::Cell* MineGrid::Find(glm::ivec2 cell) const {
  const auto it = cells_.find(Key(cell));
  return it == cells_.end() ? nullptr : &it->second;
}

TileType MineGrid::GetTileType(glm::ivec2 cell) const {
  const Cell* found = Find(cell);
  return found ? found->type : TileType::Blank;
}

bool MineGrid::IsCellIlluminated(glm::ivec2 cell) const {
  const Cell* found = Find(cell);
  return !found || !found->shadow;
}

bool MineGrid::IsCellInBounds(glm::ivec2 cell) const {
  return cell.x >= 0 && cell.x < kTilePerRow && cell.y >= deepestRow_ && cell.y <= highestYScreen_;
}

bool MineGrid::IsCellInScreen(glm::ivec2 cell) const {
  return cell.x >= 0 && cell.x < kTilePerRow && cell.y >= LowestYScreen() && cell.y <= highestYScreen_;
}

std::optional<OreType> MineGrid::OreAt(glm::ivec2 cell) const {
  const Cell* found = Find(cell);
  return found ? found->ore : std::nullopt;
}

// A cell that is not in the map yet is created here as a shadowed Blank holding the ore.
void MineGrid::PlaceOre(glm::ivec2 cell, OreType ore) { cells_[Key(cell)].ore = ore; }

void MineGrid::RemoveOre(glm::ivec2 cell) {
  if (const auto it = cells_.find(Key(cell)); it != cells_.end()) it->second.ore.reset();
}

// The counters are reset before the loop because SpawnNewRow steps down from deepestRow_ and rock
// looks at the cells already present. The window top becomes 7 - 2 = 5 and the rows made are -1 to
// -31.
void MineGrid::MakeFirstRows() {
  cells_.clear();
  deepestRow_ = 0;
  consecutiveBlankRows_ = 0;
  depth_ = 0;
  highestYScreen_ = kRowCount - 2;
  for (int32_t row = 0; row < kFirstRows; ++row) SpawnNewRow();
}

void MineGrid::IlluminateSurface() {
  for (int32_t x = 0; x < kTilePerRow; ++x) StartIlluminate({x, 0});
}

// Adds one row below the deepest. Rock is placed as soon as it is drawn, so it can choose a free
// cell beside other rock; the other types fill what is left. Each draw uses up one free cell, so
// six draws fill the row exactly.
void MineGrid::SpawnNewRow() {
  const int32_t y = --deepestRow_;
  std::vector<std::pair<std::uint64_t, glm::ivec2>> keyed;
  for (int32_t x = 0; x < kTilePerRow; ++x) keyed.emplace_back(random_.Next(), glm::ivec2{x, y});
  // Sorting by random keys shuffles the columns; equal keys fall back to the column, so the order
  // depends on the drawn keys alone.
  std::ranges::sort(keyed, [](const auto& a, const auto& b) {
    return a.first != b.first ? a.first < b.first : a.second.x < b.second.x;
  });
  std::vector<glm::ivec2> free;
  for (const auto& [key, cell] : keyed) free.push_back(cell);

  std::vector<TileType> pending;
  bool anyBlank = false;
  for (int32_t i = 0; i < kTilePerRow; ++i) {
    const TileType type = GetRandomTileType();
    anyBlank |= type == TileType::Blank;
    if (type == TileType::Rock)
      PlaceRock(free);
    else
      pending.push_back(type);
  }
  // Updated after the draws, which read it. Three rows in succession with a Blank bring it to 3,
  // the next row is then drawn without Blanks, and that sets it back to 0.
  consecutiveBlankRows_ = anyBlank ? consecutiveBlankRows_ + 1 : 0;
  for (const TileType type : pending) PlaceTileAtRandom(free, type);
}

// Compares one draw with cumulative rates, and Dirt takes the remainder. With Blank 20 and Rock
// 30, a draw of 10 is Blank, 45 is Rock and 60 is Dirt.
TileType MineGrid::GetRandomTileType() {
  const TileRate rate = hooks_.tileRate ? hooks_.tileRate(depth_) : TileRate{0, 100, 0};
  const float v = random_.Value() * kPercent;
  if (consecutiveBlankRows_ < kBlankRowsBeforeFull) {
    if (v < rate.Blank) return TileType::Blank;
    return v < rate.Blank + rate.Rock ? TileType::Rock : TileType::Dirt;
  }
  // Without Blank, Rock's share is rescaled to the solid tiles: Rock 30 and Dirt 50 put the limit
  // at 100 * 30 / 80 = 37.5. The test on solid avoids dividing by zero and gives Dirt.
  const float solid = rate.Rock + rate.Dirt;
  return solid > 0 && v < kPercent * rate.Rock / solid ? TileType::Rock : TileType::Dirt;
}

void MineGrid::PlaceTileAtRandom(std::vector<glm::ivec2>& free, TileType type) {
  if (free.empty()) return;
  const glm::ivec2 cell = free.back();
  free.pop_back();
  SpawnNewTile(cell, type);
}

// CrackedRock does not count as a rock neighbour.
bool MineGrid::HaveRockSurrounding(glm::ivec2 cell) const {
  return std::ranges::any_of(kDirections,
                             [&](glm::ivec2 step) { return GetTileType(cell + step) == TileType::Rock; });
}

// Usually takes the first free cell touching Rock, in the row above or earlier in this row, so
// rock grows in clusters. If the chance fails or no free cell qualifies, it takes the next
// shuffled cell.
void MineGrid::PlaceRock(std::vector<glm::ivec2>& free) {
  if (random_.Value() <= kRockClusterChance) {
    const auto beside =
        std::ranges::find_if(free, [&](glm::ivec2 cell) { return HaveRockSurrounding(cell); });
    if (beside != free.end()) {
      // Copied first, because the erase invalidates the iterator.
      const glm::ivec2 cell = *beside;
      free.erase(beside);
      SpawnNewTile(cell, TileType::Rock);
      return;
    }
  }
  PlaceTileAtRandom(free, TileType::Rock);
}

void MineGrid::SpawnNewTile(glm::ivec2 cell, TileType type) {
  Cell& made = cells_[Key(cell)];
  made = Cell{.type = type, .shadow = true, .ore = std::nullopt};
  // The ore draw uses the board's current depth, not the row in which the tile lies.
  if (type == TileType::Dirt && hooks_.drawOre) made.ore = hooks_.drawOre(depth_);
}

// An ordinary dig needs two hits on Rock, one to crack it and one to clear it; digHard falls
// through and clears it at once.
MineGrid::DigResult MineGrid::Dig(glm::ivec2 cell, bool digHard) {
  switch (GetTileType(cell)) {
    case TileType::Blank:
      return DigResult::Nothing;
    case TileType::Dirt:
      return ClearTile(cell) ? DigResult::DirtCleared : DigResult::Nothing;
    case TileType::Rock:
      if (!digHard) {
        cells_[Key(cell)].type = TileType::CrackedRock;
        return DigResult::Cracked;
      }
      [[fallthrough]];
    case TileType::CrackedRock:
      return ClearTile(cell) ? DigResult::RockCleared : DigResult::Nothing;
  }
  return DigResult::Nothing;
}

bool MineGrid::ClearTile(glm::ivec2 cell) {
  if (!IsCellInBounds(cell)) return false;
  Cell& cleared = cells_[Key(cell)];
  cleared.type = TileType::Blank;
  // The ore is paid out by the caller before the cell is cleared.
  cleared.ore.reset();
  // A cell dug while in shadow stays dark until a later spread of light reaches it from a
  // neighbour.
  if (!cleared.shadow) StartIlluminate(cell);
  return true;
}

// Breadth-first spread: solid tiles next to the light are lit but stop it, while Blanks carry it
// on. The start cell's own shadow is left as it is. New rows cannot keep the spread going
// endlessly, since a row without Blanks comes after at most three that have one.
void MineGrid::StartIlluminate(glm::ivec2 start) {
  std::deque<glm::ivec2> queue{start};
  std::unordered_set<std::uint64_t> visited{Key(start)};
  while (!queue.empty()) {
    const glm::ivec2 cell = queue.front();
    queue.pop_front();
    // Must come before the neighbours are checked, as a cell found out of bounds is still marked
    // visited and would be skipped for the rest of this run. With the deepest row at -31, light at
    // row -29 makes row -32.
    if (cell.y - deepestRow_ <= kRowsAheadOfLight) SpawnNewRow();
    for (const glm::ivec2 step : kDirections) {
      const glm::ivec2 next = cell + step;
      if (!visited.insert(Key(next)).second || !IsCellInBounds(next)) continue;
      Cell& lit = cells_[Key(next)];
      lit.shadow = false;
      if (lit.type == TileType::Blank) queue.push_back(next);
    }
  }
}

bool MineGrid::HaveAnyIlluminatedBlankTile() const {
  for (int32_t x = 0; x < kTilePerRow; ++x) {
    const glm::ivec2 cell{x, LowestYScreen()};
    const Cell* found = Find(cell);
    if (found && found->type == TileType::Blank && !found->shadow) return true;
  }
  return false;
}

// The row is erased before highestYScreen_ moves, since that value names the row to drop.
void MineGrid::ScrollOneRow() {
  for (int32_t x = 0; x < kTilePerRow; ++x) cells_.erase(Key({x, highestYScreen_}));
  --highestYScreen_;
  ++depth_;
}

TilemapData MineGrid::Capture() const {
  TilemapData record;
  record.HighestYOnScreen = highestYScreen_;
  record.LowestYOnScreen = LowestYScreen();
  record.Depth = depth_;
  for (int32_t y = highestYScreen_; y >= deepestRow_; --y) {
    for (int32_t x = 0; x < kTilePerRow; ++x) {
      const Cell* found = Find({x, y});
      TileData tile;
      // With the window top at 5, row 5 is saved as -1 and row -31 as -37. Cells without a map
      // entry are written as lit Blanks, so the record is a full rectangle.
      tile.Cell = {x, y - highestYScreen_ - 1, 0};
      tile.Type = found ? found->type : TileType::Blank;
      tile.Ore = found ? found->ore : std::nullopt;
      tile.IsIlluminated = !found || !found->shadow;
      record.Tiles.push_back(tile);
    }
  }
  return record;
}

// Clears first, so a rejected record leaves no cells behind. Accepted saved rows run from -1 down
// to -256, and one cell outside the limits rejects the whole record.
bool MineGrid::Restore(const TilemapData& record) {
  cells_.clear();
  if (record.Tiles.empty()) return false;
  const bool onBoard = std::ranges::all_of(record.Tiles, [](const TileData& tile) {
    return tile.Cell.x >= 0 && tile.Cell.x < kTilePerRow && tile.Cell.y < 0 && tile.Cell.y >= -kMaxSavedRows;
  });
  if (!onBoard) return false;
  int32_t deepest = 0;
  for (const TileData& tile : record.Tiles) {
    // Only Dirt carries an ore.
    std::optional<OreType> ore = tile.Type == TileType::Dirt ? tile.Ore : std::nullopt;
    cells_[Key({tile.Cell.x, tile.Cell.y})] =
        Cell{.type = tile.Type, .shadow = !tile.IsIlluminated, .ore = ore};
    deepest = std::min(deepest, tile.Cell.y);
  }
  deepestRow_ = deepest;
  // Matches Capture's numbering: the top visible row is -1, which puts the lowest visible row at
  // -7.
  highestYScreen_ = -1;
  depth_ = std::max(record.Depth, 0);
  // The count is not part of the record, so up to three more rows with Blanks may come before a
  // full one.
  consecutiveBlankRows_ = 0;
  return true;
}

}  // namespace lf
