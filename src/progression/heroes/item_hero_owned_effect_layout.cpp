/*
 * Builds the milestone tiles and the well that holds them. MakeMilestoneTile creates the nodes and
 * stores them in the component's references, which the tile's SetUp later fills with the real
 * icon, level and lock state. MakeMilestoneGrid sizes a well for the wanted number of tiles and
 * returns them in creation order, the order in which SetUpMilestoneTiles matches them to effects.
 */
#include "core/kit/kit.h"
#include "engine/ui/layout.h"
#include "progression/heroes/item_hero_owned_effect.h"

namespace lf {

ItemHeroOwnedEffect& MakeMilestoneTile(Node& grid, int index, bool promotion) {
  Node& node = grid.AddChild("milestone" + std::to_string(index));
  node.Add<ui::RectTransform>();
  node.Add<ui::Image>().SetPicture("ui/stat-tile-slate");
  node.Add<ui::Button>();
  ItemHeroOwnedEffect& tile =
      promotion ? node.Add<ItemAscensionHeroOwnedEffect>() : node.Add<ItemHeroOwnedEffect>();
  tile.indexStat = index;
  ui::Image& icon = kit::Picture(node, "imageIc", promotion ? "icons/settings/star" : "icons/plus", {60, 60});
  icon.node().Get<ui::RectTransform>()->Place({0.5f, 1}, {0, -6}, {60, 60});
  tile.imageIc = icon;
  // The promotion tile counts stars: its number stands beside a small star, so a hero not yet promoted
  // reads as no stars rather than a bare nought.
  ui::Label& target = kit::Text(node, "txtLevelTarget", kit::Role::Label, "",
                                promotion ? ui::Align::Right : ui::Align::Centre);
  target.node().Get<ui::RectTransform>()->Inset(4, 4, promotion ? 2 : 4, 62);
  // The label ends at the middle of the tile, so the right-aligned number stops there and leaves
  // the other half to the star.
  if (promotion) target.node().Get<ui::RectTransform>()->anchorMax.x = 0.5f;
  target.color = kit::palette::kLevel;
  const kit::LockCover lock = kit::MakeLockCover(node);
  lock.root->Get<ui::RectTransform>()->Inset(0, 30, 0, 0);
  // The cover's own text is switched off because txtLevelTarget already tells the level.
  lock.text->node().SetActive(false);
  // The cover must let taps through to the tile, which answers them even while locked.
  lock.root->Get<ui::Image>()->raycastTarget = false;
  tile.lockObj = *lock.root;
  // The level label stays above the cover.
  target.node().SetAsLastSibling();
  if (promotion) {
    ui::Image& star = kit::Picture(node, "starCount", "icons/settings/star", {30, 30});
    star.node().Get<ui::RectTransform>()->Place({0.5f, 0}, {20, 13}, {28, 28});
  }
  tile.txtLevelTarget = target;
  return tile;
}

std::vector<Ref<ItemHeroOwnedEffect>> MakeMilestoneGrid(Node& parent, int count, int columns, float width) {
  constexpr glm::vec2 kCell{120, 112};
  constexpr float kSpacing = 8;
  constexpr float kPadding = 16;
  // Division rounded up: 11 tiles in 6 columns give (11 + 5) / 6 = 2 rows. `columns` must be above
  // zero.
  const int rows = (count + columns - 1) / columns;
  Node& well = parent.AddChild("itemsHeroOwnedEffects");
  well.Add<ui::RectTransform>();
  well.Add<ui::Image>().SetPicture("ui/well");
  // Each row counts a cell and a gap, and the gap after the last row is taken off again. Two rows
  // make 2 * 120 - 8 + 32 = 264 high.
  kit::Size(well, {width, static_cast<float>(rows) * (kCell.y + kSpacing) - kSpacing + 2 * kPadding});
  Node& grid = kit::Fill(well, "grid", kPadding, kPadding, kPadding, kPadding);
  auto& layout = grid.Add<ui::GridLayout>();
  layout.cellSize = kCell;
  layout.columns = columns;
  layout.spacing = {kSpacing, kSpacing};
  layout.align = ui::Align::Centre;
  std::vector<Ref<ItemHeroOwnedEffect>> tiles;
  for (int i = 0; i < count; ++i) tiles.emplace_back(MakeMilestoneTile(grid, i, false));
  return tiles;
}

}  // namespace lf
