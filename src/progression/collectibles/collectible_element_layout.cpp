/*
 * Builds a tile in one pass: BuildTile has the kit make the shared parts, binds them to the tile's
 * fields, then adds a lock cover and a ready arrow, both starting hidden.
 */
#include "core/kit/kit.h"
#include "progression/collectibles/collectible_element.h"

namespace lf {

namespace {
constexpr float kArrowSize = 44;
}  // namespace

void CollectibleElement::BuildTile(Node& root, float size) {
  kit::ItemTile tile = kit::MakeItemTile(root, root.name(), size);
  _button = *tile.button;
  _frame = *tile.frame;
  _icon = *tile.icon;
  levelObj = tile.level->node();
  txtLevel = *tile.level;
  _fragmentFill = *tile.barFill;
  _fragmentText = *tile.barText;
  _equipped = *tile.equipped;
  notiEpuip = *tile.badge;
  kit::LockCover lock = kit::MakeLockCover(tile.frame->node());
  _lock = *lock.root;
  lock.root->SetActive(false);
  ui::Image& up = kit::Picture(*tile.bar, "arrow", "icons/upgrade", {kArrowSize, kArrowSize});
  // Anchored to the middle of the bar's right end, with an x offset of -44 / 2 + 6 = -16.
  up.node().Get<ui::RectTransform>()->Place({1, 0.5f}, {-kArrowSize / 2 + 6, 4}, {kArrowSize, kArrowSize});
  arrow = up.node();
  arrow->SetActive(false);
}

}  // namespace lf
