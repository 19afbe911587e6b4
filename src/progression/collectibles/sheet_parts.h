#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "core/button_base.h"
#include "core/sheet.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"

// The frame that the skill and companion sheets share, from the top down: the panel of slots, the lines
// of totals the sheet adds, the grid of tiles in a well, and quick equip and enhance all at the foot; a
// dim cover and the press-anywhere board for slot picking lie over the grid, below the slots. Canvas units.
namespace lf::sheet_parts {

inline constexpr glm::vec2 kCell{176, 224};

struct Frame {
  Node* content;
  Node* grid;      // the tiles go here
  Node* slotsRow;  // the slots go here
  Node* dim;
  ui::Button* board;
  Node* buttons;
  ButtonBase* quickEquip;
  ButtonBase* enhanceAll;
};

// The sheet frame with its title (a text key); its close button goes back to the battle.
Frame MakeFrame(Sheet& sheet, Node& root, std::string_view titleKey, float slotPanelHeight, float gridTop);

// A sheet's own line of totals goes under the dim cover of slot picking, with the grid.
inline void UnderTheCover(const Frame& frame, Node& node) { node.SetSiblingIndex(frame.dim->siblingIndex()); }

// One tile per row, named after the field that holds them: "_skillElements3".
template <class Tile>
void AddTiles(Node& grid, std::size_t count, std::string_view field, std::vector<Ref<Tile>>& tiles) {
  for (std::size_t i = 0; i < count; ++i) {
    Node& cell = grid.AddChild(fmt::format("{}{}", field, i));
    cell.Add<ui::RectTransform>().sizeDelta = kCell;
    auto& tile = cell.Add<Tile>();
    tile.Build(cell);
    tiles.emplace_back(tile);
  }
}

// The spare tile that shows the item being placed, over everything else of the content.
template <class Tile>
Tile& AddSpare(Node& content, std::string name) {
  Node& node = content.AddChild(std::move(name));
  node.Add<ui::RectTransform>().Place({0, 0}, {0, 0}, kCell);
  auto& tile = node.Add<Tile>();
  tile.Build(node);
  node.SetActive(false);
  return tile;
}

}  // namespace lf::sheet_parts
