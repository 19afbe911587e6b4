#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/render/color.h"
#include "engine/render/graphics.h"
#include "engine/render/pictures.h"

namespace lf::render {

// What a rule asks of one neighbour.
enum class Neighbor : std::uint8_t { Any, This, NotThis };

// The eight neighbours of a cell, row by row from the top left: up-left, up, up-right, left, right,
// down-left, down, down-right.
using NeighborPattern = std::array<Neighbor, 8>;

struct TileRule {
  NeighborPattern neighbors{};
  PictureId picture;  // none: the cell is left empty
};

// A tile asset, shared by every cell that holds it. A rule tile draws, in each cell, the picture of its
// first rule that its neighbours match ("this" meaning the same tile), and its own picture when none does.
struct Tile {
  PictureId picture;
  Color color = kWhite;
  std::vector<TileRule> rules;
  std::string name;  // what the game reads a cell back as ("Bronze")
};

// A grid of tiles at its node, y up, each cell `cellSize` world units; a cell is (column, row, 0). Each
// tile's picture has its pivot on its cell's centre. Rule tiles are worked out again for the cells whose
// neighbourhood changed, only when drawn.
class TileMap : public Drawable {
 public:
  glm::vec2 cellSize{1, 1};
  Color color = kWhite;
  int sortingLayer = 0;
  int sortingOrder = 0;
  MaskInteraction maskInteraction = MaskInteraction::None;

  // nullptr clears the cell.
  void SetTile(glm::ivec3 cell, std::shared_ptr<const Tile> tile);
  const Tile* GetTile(glm::ivec3 cell) const;
  bool HasTile(glm::ivec3 cell) const { return GetTile(cell) != nullptr; }
  void ClearAllTiles();
  std::size_t tileCount() const { return cells_.size(); }

  // World position of a cell's centre, and the cell under a world point.
  glm::vec3 CellCenterWorld(glm::ivec3 cell) const;
  glm::ivec3 WorldToCell(const glm::vec3& world) const;
  // The picture a cell shows once its rules are applied.
  PictureId PictureAt(glm::ivec3 cell);

  void Draw(DrawContext& context) override;

 private:
  struct Cell {
    std::shared_ptr<const Tile> tile;
    PictureId shown;
  };
  static std::uint64_t CellKey(glm::ivec2 cell);
  void Resolve();
  PictureId Choose(glm::ivec2 cell, const Tile& tile) const;

  std::unordered_map<std::uint64_t, Cell> cells_;
  std::vector<glm::ivec2> stale_;  // cells whose neighbourhood changed since they were last worked out
  // Top row first, each row left to right, so that overlapping art always overlaps the same way.
  std::vector<std::pair<glm::ivec2, const Cell*>> drawOrder_;
  bool reorder_ = false;
};

}  // namespace lf::render
