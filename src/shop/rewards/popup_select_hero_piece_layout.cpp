/*
 * Builds the chooser's window from the shared dialog kit: a row of hero tiles and a confirm
 * button. Each tile gets an ItemHeroFragment wired to the tile's parts and back to the popup,
 * through which a press reaches the selection.
 */
#include "core/kit/dialog.h"
#include "data/heroes/hero_data.h"
#include "engine/ui/layout.h"
#include "shop/rewards/popup_select_hero_piece.h"

namespace lf {

namespace {
constexpr float kCellSize = 152;
constexpr glm::vec2 kButtonSize{320, 120};
}  // namespace

void PopupSelectHeroPiece::Build(Node& root) {
  kit::Dialog dialog = kit::MakeDialog(root, {.width = 960});
  rootCanvas = dialog.body;
  btnClose = *dialog.close;
  txtTitle = *dialog.title;
  Node& row = dialog.content->AddChild("cells");
  row.Add<ui::RectTransform>();
  kit::Row(row, 16);
  for (size_t index = 0; index < itemHeroFragments.size(); ++index) {
    const kit::ItemTile tile =
        kit::MakeItemTile(row, "itemHeroFragment" + std::to_string(index), kCellSize, false);
    auto& cell = tile.button->node().Add<ItemHeroFragment>();
    cell.btn = *tile.button;
    cell.image = *tile.icon;
    cell.text = *tile.level;
    cell.objSelect = *tile.selected;
    cell.popupSelectHeroPiece = *this;
    tile.SetRarity(3);
    // The slot number decides which hero the cell shows, since ShowAll pairs cells and hero types
    // by index.
    itemHeroFragments[index] = cell;
  }
  btnOke = kit::Button(*dialog.footer, "btnOke", kit::Tone::Confirm, "OK", kButtonSize);
}

}  // namespace lf
