/*
 * Edits only queue the cells they may affect; PictureAt and Draw first run that queue through the
 * tile rules and store the chosen picture in each cell. Draw then walks a sorted list of pointers
 * into the cell map. That list must be rebuilt after a cell is erased and before it is read again,
 * since the erased cell's pointer dangles.
 */
#include "engine/render/tile_map.h"

#include <algorithm>
#include <cmath>

#include "engine/render/ortho_camera.h"
#include "engine/scene/node.h"

namespace lf::render {
namespace {

// Choose pairs these with a rule's neighbours by index, so the order must match NeighborPattern; y
// grows upward.
constexpr std::array<glm::ivec2, 8> kNeighborOffsets{
    {{-1, 1}, {0, 1}, {1, 1}, {-1, 0}, {1, 0}, {-1, -1}, {0, -1}, {1, -1}}};

}  // namespace

std::uint64_t TileMap::CellKey(glm::ivec2 cell) {
  // Going through uint32 keeps a negative row from sign-extending over the column's half: (2, -1)
  // packs to 0x00000002FFFFFFFF.
  return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(cell.x)) << 32) |
         static_cast<std::uint32_t>(cell.y);
}

void TileMap::SetTile(glm::ivec3 cell, std::shared_ptr<const Tile> tile) {
  const glm::ivec2 at{cell.x, cell.y};
  if (tile) {
    cells_[CellKey(at)] = {std::move(tile), {}};
  } else if (cells_.erase(CellKey(at)) == 0) {
    // Clearing an empty cell changes no neighbourhood, so nothing is queued.
    return;
  }
  // The queue may hold duplicates and empty cells; Resolve skips the empty ones.
  stale_.push_back(at);
  for (const glm::ivec2 offset : kNeighborOffsets) stale_.push_back(at + offset);
  reorder_ = true;
}

const Tile* TileMap::GetTile(glm::ivec3 cell) const {
  const auto found = cells_.find(CellKey({cell.x, cell.y}));
  return found == cells_.end() ? nullptr : found->second.tile.get();
}

void TileMap::ClearAllTiles() {
  cells_.clear();
  stale_.clear();
  drawOrder_.clear();
}

glm::vec3 TileMap::CellCenterWorld(glm::ivec3 cell) const {
  return node().TransformPoint({(static_cast<float>(cell.x) + 0.5f) * cellSize.x,
                                (static_cast<float>(cell.y) + 0.5f) * cellSize.y, 0});
}

glm::ivec3 TileMap::WorldToCell(const glm::vec3& world) const {
  const glm::vec3 local = node().InverseTransformPoint(world);
  // Rounding down rather than towards zero puts -0.2 in cell -1, not in cell 0.
  return {static_cast<int>(std::floor(local.x / cellSize.x)),
          static_cast<int>(std::floor(local.y / cellSize.y)), 0};
}

PictureId TileMap::Choose(glm::ivec2 cell, const Tile& tile) const {
  for (const TileRule& rule : tile.rules) {
    bool matches = true;
    for (std::size_t i = 0; i < kNeighborOffsets.size() && matches; ++i) {
      if (rule.neighbors[i] == Neighbor::Any) continue;
      const auto found = cells_.find(CellKey(cell + kNeighborOffsets[i]));
      const bool same = found != cells_.end() && found->second.tile.get() == &tile;
      // An empty neighbour is not the same, so it satisfies NotThis; sameness goes by the asset's
      // address, not its name.
      matches = same == (rule.neighbors[i] == Neighbor::This);
    }
    if (matches) return rule.picture;
  }
  return tile.picture;
}

void TileMap::Resolve() {
  for (const glm::ivec2 cell : stale_) {
    const auto found = cells_.find(CellKey(cell));
    // Choose reads the neighbours' tiles, not their shown pictures, so the order of the queue does
    // not matter.
    if (found != cells_.end()) found->second.shown = Choose(cell, *found->second.tile);
  }
  stale_.clear();
}

PictureId TileMap::PictureAt(glm::ivec3 cell) {
  Resolve();
  const auto found = cells_.find(CellKey({cell.x, cell.y}));
  return found == cells_.end() ? PictureId{} : found->second.shown;
}

void TileMap::Draw(DrawContext& context) {
  if (cells_.empty()) return;
  Resolve();
  const glm::mat3 toWorld = context.worldToScreen * Flatten(node().worldMatrix());
  const glm::mat3 art = PictureToWorld();
  const SortKey key = Key(sortingLayer, sortingOrder);
  if (reorder_) {
    drawOrder_.clear();
    for (const auto& [packed, cell] : cells_) {
      drawOrder_.emplace_back(glm::ivec2{static_cast<std::int32_t>(packed >> 32),
                                         static_cast<std::int32_t>(packed & 0xFFFFFFFFu)},
                              &cell);
    }
    // Row 3 comes before row 2, and column 0 before column 1.
    std::ranges::sort(drawOrder_, [](const auto& a, const auto& b) {
      return a.first.y != b.first.y ? a.first.y > b.first.y : a.first.x < b.first.x;
    });
    reorder_ = false;
  }
  context.Masked(maskInteraction, [&] {
    for (const auto& [at, cell] : drawOrder_) {
      if (!cell->shown) continue;
      const glm::vec2 centre = (glm::vec2(at) + 0.5f) * cellSize;
      const glm::mat3 place{{1, 0, 0}, {0, 1, 0}, {centre.x, centre.y, 1}};
      context.worldPainter.Picture(cell->shown, toWorld * place * art, key,
                                   {color * cell->tile->color, false});
    }
  });
}

}  // namespace lf::render
