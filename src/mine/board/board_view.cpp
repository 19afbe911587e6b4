/*
 * Paints the board afresh from the grid on each Draw, keeping no picture state but the highlights.
 * It works out which rows the view covers from the node's height, then picks the pieces for each
 * cell by comparing its kind with its neighbours' kinds. Sorting orders settle what covers what,
 * so the order of the calls matters only between pieces of equal order.
 */
#include "mine/board/board_view.h"

#include <array>
#include <cmath>
#include <string>

#include "engine/render/ortho_camera.h"
#include "engine/render/painter.h"
#include "engine/render/pictures.h"
#include "mine/board/mine_board.h"

namespace lf {
namespace {

// What the neighbour rules compare: cracked and whole rock are one kind, so no rim appears between
// them.
enum class Kind : std::uint8_t { Blank, Dirt, Rock };

// Sorting orders, back to front.
constexpr int kBackgroundOrder = -300;
constexpr int kSurfaceOrder = -290;
constexpr int kDropOrder = -10;
constexpr int kTileOrder = 0;
constexpr int kOreOrder = 1;
constexpr int kOutlineOrder = 2;
constexpr int kFogOrder = 10;
constexpr int kHighlightOrder = 12;
constexpr int kBackgroundCells = 6;  // the cave picture is one screen, six cells, square

struct Side {
  glm::ivec2 step;
  const char* name;
};
constexpr std::array<Side, 4> kSides{
    Side{{0, 1}, "top"}, {{1, 0}, "right"}, {{0, -1}, "bottom"}, {{-1, 0}, "left"}};
// `a` and `b` are the two side neighbours that meet at the corner, `diagonal` the cell between
// them.
struct Corner {
  glm::ivec2 a, b, diagonal;
  const char* name;
};
constexpr std::array<Corner, 4> kCorners{Corner{{0, 1}, {-1, 0}, {-1, 1}, "tl"},
                                         {{0, 1}, {1, 0}, {1, 1}, "tr"},
                                         {{0, -1}, {-1, 0}, {-1, -1}, "bl"},
                                         {{0, -1}, {1, 0}, {1, -1}, "br"}};

// Indexed by the number of the OreType, so the order here must follow that enum.
constexpr std::array<const char*, 11> kOrePictures{
    "bronze", "silver", "gold", "gem", "shard", "bomb", "chest", "drill", "pickaxe", "mine-cube", "coin"};

Kind KindOf(TileType type) {
  switch (type) {
    case TileType::Dirt:
      return Kind::Dirt;
    case TileType::Rock:
    case TileType::CrackedRock:
      return Kind::Rock;
    default:
      return Kind::Blank;
  }
}

// A neighbour beyond the shaft's walls or below the made rows counts as the cell's own kind.
Kind KindAt(const MineGrid& grid, glm::ivec2 cell, Kind self) {
  // Counting as the cell's own kind means no rim and no drop along the walls: a tile in column 0
  // gets no left edge.
  if (cell.x < 0 || cell.x >= MineGrid::kTilePerRow || cell.y < grid.DeepestRow()) return self;
  return KindOf(grid.GetTileType(cell));
}

// glm matrices are given by columns, so the offset sits in the third one.
glm::mat3 Translate(glm::vec2 at) { return glm::mat3{{1, 0, 0}, {0, 1, 0}, {at.x, at.y, 1}}; }

}  // namespace

std::uint64_t BoardView::CellKey(glm::ivec2 cell) {
  // The row goes through 32 unsigned bits first; a negative row widened directly would overwrite
  // the column. Cell (1, -1) gives 0x00000001FFFFFFFF.
  return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(cell.x)) << 32) |
         static_cast<std::uint32_t>(cell.y);
}

void BoardView::Draw(render::DrawContext& context) {
  const MineBoard* owner = board.get();
  if (!owner || !owner->isActiveAndEnabled()) return;
  const MineGrid& grid = owner->grid();
  const glm::mat3 toScreen = context.worldToScreen * render::Flatten(node().worldMatrix());
  const glm::mat3 art = render::PictureToWorld();
  const float cell = MineBoard::kCellSize;
  // Read the product from right to left: picture to world units, to its place on the board,
  // through the node to the screen. A picture that is not found is skipped.
  const auto put = [&](std::string_view name, glm::vec2 at, int order) {
    const render::PictureId id = context.pictures.Find(std::string("mine/").append(name));
    if (id) context.worldPainter.Picture(id, toScreen * Translate(at) * art, Key(0, order));
  };
  const auto centre = [cell](glm::ivec2 c) { return (glm::vec2(c) + 0.5f) * cell; };

  // The rows in view where the board is now, also while it slides: world y 0 is the bottom of the view.
  const float lift = node().localPosition().y;
  // One past the highest row in view. With seven rows and the board lifted half a cell, top is 7
  // and bottom is -2, so the rows run from 6 down to -2.
  const int32_t top = static_cast<int32_t>(std::floor((MineGrid::kRowCount * cell - lift) / cell)) + 1;
  // One row more below the view, so a scroll never shows an edge.
  const int32_t bottom = static_cast<int32_t>(std::floor(-lift / cell)) - 1;
  // The introduction shows the board without fog.
  const bool fogged = !owner->InIntroduction();
  // Copy k is placed six cells lower than the one before, starting at row 0. With top -10 and
  // bottom -19, copies 1 to 3 are drawn.
  for (int32_t k = std::max(0, static_cast<int32_t>(std::floor(-top / float(kBackgroundCells))));
       k <= -bottom / kBackgroundCells; ++k)
    put("background", {0, static_cast<float>(-k * kBackgroundCells) * cell}, kBackgroundOrder);
  if (top >= 0) put("surface", {0, 0}, kSurfaceOrder);

  // Limited to the view and also to the rows the grid has, from the top down.
  for (int32_t y = std::min(top - 1, grid.HighestYScreen()); y >= std::max(bottom, grid.DeepestRow()); --y) {
    for (int32_t x = 0; x < MineGrid::kTilePerRow; ++x) {
      const glm::ivec2 at{x, y};
      const TileType type = grid.GetTileType(at);
      const Kind self = KindOf(type);
      const glm::vec2 middle = centre(at);
      // Open means any other kind, not just blank: dirt beside rock gets an edge and an outline
      // too.
      const auto open = [&](glm::ivec2 step) { return KindAt(grid, at + step, self) != self; };
      if (self == Kind::Blank) {
        const auto solid = [&](glm::ivec2 step) { return KindAt(grid, at + step, self) != Kind::Blank; };
        for (const Side& side : kSides)
          if (solid(side.step)) put(std::string("drop-") + side.name, middle, kDropOrder);
        // The inner piece is for a wall touching only at the diagonal; if either side is solid,
        // that side's own drop is already drawn.
        for (const Corner& corner : kCorners)
          if (solid(corner.diagonal) && !solid(corner.a) && !solid(corner.b))
            put(std::string("drop-inner-") + corner.name, middle, kDropOrder);
      } else {
        const std::string kind = self == Kind::Dirt ? "dirt" : "rock";
        // Only the face differs for cracked rock; its edges and corners use the plain rock
        // pictures.
        put(type == TileType::CrackedRock ? "rock-cracked" : kind, middle, kTileOrder);
        for (const Side& side : kSides) {
          if (!open(side.step)) continue;
          put(kind + "-edge-" + side.name, middle, kTileOrder);
          put(std::string("outline-") + side.name, middle, kOutlineOrder);
        }
        // Two open sides make an outer corner. Two closed sides with an open diagonal make an
        // inner one. With just one side open, the edge piece is enough.
        for (const Corner& corner : kCorners) {
          if (open(corner.a) && open(corner.b)) {
            put(kind + "-corner-" + corner.name, middle, kTileOrder);
            put(std::string("outline-corner-") + corner.name, middle, kOutlineOrder);
          } else if (!open(corner.a) && !open(corner.b) && open(corner.diagonal)) {
            put(kind + "-inner-" + corner.name, middle, kTileOrder);
            put(std::string("outline-inner-") + corner.name, middle, kOutlineOrder);
          }
        }
        // An ore number past the end of the picture list draws nothing.
        if (const auto ore = grid.OreAt(at); ore && static_cast<std::size_t>(*ore) < kOrePictures.size())
          put(std::string("ores/") + kOrePictures[static_cast<std::size_t>(*ore)], middle, kOreOrder);
      }
      // Fog and highlight apply to blank and solid cells alike, and the highlight's higher order
      // keeps it visible over fog.
      if (fogged && !grid.IsCellIlluminated(at)) put("fog", middle, kFogOrder);
      if (const auto lit = highlights_.find(CellKey(at)); lit != highlights_.end())
        put(lit->second == Highlight::Green ? "highlight-green" : "highlight-red", middle, kHighlightOrder);
    }
  }
}

}  // namespace lf
