/*
 * Draws a collectible's tile and lets a spare tile stand in for another one. OnEnable refreshes
 * the fragments, then shows the tile as owned or locked. Cover copies another tile's look and
 * place onto this one and hides the original, and Uncover reverses that through covered_.
 */
#include "progression/collectibles/collectible_element.h"

#include <fmt/format.h>

#include "core/kit/kit.h"
#include "engine/scene/node.h"
#include "engine/ui/localization.h"
#include "engine/ui/rect_transform.h"
#include "progression/collectibles/collectible_rules.h"

namespace lf {

void CollectibleElement::ShowLook(std::string_view icon, int32_t rarity) {
  _frame->SetPicture(fmt::format("frames/{}", kit::RarityName(rarity)));
  _icon->SetPicture(icon);
}

void CollectibleElement::ShowLevel(std::string_view prefix, int32_t level) {
  txtLevel->SetText(fmt::format("{} {}", prefix, level));
}

void CollectibleElement::ShowFragments(int32_t have, int32_t level,
                                       const std::function<int32_t(int32_t)>& costOf) {
  // At the top level there is no next cost, so costOf is not called and the bar is simply full,
  // without the arrow.
  if (level >= kMaxCollectibleLevel) {
    _fragmentText->SetText(ui::Localization::Get().Localize("btn_Max"));
    _fragmentFill->SetFillAmount(1);
    _fragmentFill->SetPicture("ui/bar-green");
    arrow->SetActive(false);
    return;
  }
  const collectible_rules::FragmentBar bar = collectible_rules::Fragments(have, costOf(level));
  _fragmentText->SetText(bar.text);
  _fragmentFill->SetFillAmount(bar.fill);
  _fragmentFill->SetPicture(bar.ready ? "ui/bar-green" : "ui/bar-blue");
  arrow->SetActive(bar.ready);
}

void CollectibleElement::ShowOwned(bool owned) {
  _lock->SetActive(!owned);
  levelObj->SetActive(owned);
}

void CollectibleElement::ShowEquipped(bool on) { _equipped->SetActive(on); }

void CollectibleElement::SetNoti(bool on) { notiEpuip->SetActive(on); }

bool CollectibleElement::IsNoti() const { return notiEpuip && notiEpuip->activeSelf(); }

void CollectibleElement::OnEnable() {
  if (!HasRow() || Covered()) return;
  UpdateFragmentProcess();
  if (IsOwned()) {
    Unlock();
  } else {
    // On a locked tile the red dot means that advertisements can unlock it.
    SetNoti(IsAdsUnlockable());
    ShowOwned(false);
  }
}

// Uncover before covering another tile: covered_ remembers one tile, and only that one gets its
// scale back.
void CollectibleElement::Cover(CollectibleElement& tile, std::string_view levelPrefix, int32_t level) {
  covered_ = tile;
  _frame->SetPicture(tile._frame->pictureName());
  _icon->SetPicture(tile._icon->pictureName());
  ShowLevel(levelPrefix, level);
  UpdateFragmentProcess();
  ShowOwned(true);
  ShowEquipped(tile._equipped->activeSelf());
  // Both rectangles are placed from the bottom left of the spare tile's parent.
  const ui::Rect over = tile.node().Get<ui::RectTransform>()->CanvasRect();
  const ui::Rect parent = node().parent()->Get<ui::RectTransform>()->CanvasRect();
  // A tile whose corner is at (300, 500), under a parent starting at (100, 200), puts the spare at
  // (200, 300) with the tile's size.
  node().Get<ui::RectTransform>()->Place({0, 0}, over.min - parent.min, over.Size());
  // Scaled to nothing instead of deactivated, the original stays active, and Uncover need not
  // enable it again.
  tile.node().SetLocalScale(glm::vec3(0));
  node().SetActive(true);
}

void CollectibleElement::Uncover() {
  // The covered tile may be gone by now; the spare is put away all the same.
  if (CollectibleElement* tile = covered_.get()) tile->node().SetLocalScale(glm::vec3(1));
  covered_ = {};
  node().SetActive(false);
}

}  // namespace lf
