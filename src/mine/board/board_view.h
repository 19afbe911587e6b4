#pragma once

#include <cstdint>
#include <string_view>
#include <unordered_map>

#include <glm/vec2.hpp>

#include "engine/render/graphics.h"
#include "engine/scene/ref.h"

namespace lf {

class MineBoard;

// Draws the mine board on the board's node: the cave behind it and the field above the first row, each
// cell's tile with its rims and corners, its ore, its outline or the drop of the walls into a dug-out
// cell, the fog over unlit cells and the aimed tool's highlight. Cells are MineBoard::kCellSize world units
// across; the pieces follow the neighbour rules of the mine's art. Drawn every frame while the scene is up.
class BoardView : public render::Drawable {
 public:
  enum class Highlight : std::uint8_t { Green, Red };

  Ref<MineBoard> board;

  void SetHighlight(std::unordered_map<std::uint64_t, Highlight> cells) { highlights_ = std::move(cells); }
  static std::uint64_t CellKey(glm::ivec2 cell);

  void Draw(render::DrawContext& context) override;

 private:
  std::unordered_map<std::uint64_t, Highlight> highlights_;
};

}  // namespace lf
