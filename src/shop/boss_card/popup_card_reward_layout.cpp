/*
 * Builds the card reward popup: the chest, and above it a holder with the item and its amount,
 * which Reveal switches on.
 */
#include "core/kit/kit.h"
#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"
#include "shop/boss_card/chest_layout.h"
#include "shop/boss_card/popup_card_reward.h"

namespace lf {
namespace {
constexpr glm::vec2 kItemSize{180, 180};
}  // namespace

void PopupCardReward::Build(Node& root) {
  Node& body = boss_card::MakeTapAnywhereBody(*this, root);
  animHelperUi = boss_card::MakeChest(body, {0, -80});

  Node& holder = kit::Box(body, "rewardHolder", {0.5f, 0.5f}, {0, 300}, {400, 280});
  // Added before the item so that it lies behind it. Neither picture catches taps, which leaves
  // them to the close button.
  kit::Picture(holder, "glow", "fx/rays", {400, 400}).raycastTarget = false;
  imgItem = kit::Picture(holder, "imgItem", "icons/gem", kItemSize);
  imgItem->raycastTarget = false;
  txtValue = kit::Text(holder, "txtValue", kit::Role::Critical);
  txtValue->node().Get<ui::RectTransform>()->Place({0.5f, 0}, {0, -60}, {400, 80});
  rewardHolder = holder;
  // Hidden from the start, so the placeholder gem is not seen before the chest opens.
  holder.SetActive(false);
}

}  // namespace lf
