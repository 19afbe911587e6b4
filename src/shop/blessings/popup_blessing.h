#pragma once

#include <array>
#include <functional>

#include "core/button_base.h"
#include "core/popup.h"
#include "engine/anim/canvas_figure.h"
#include "shop/blessings/blessing_item.h"
#include "shop/blessings/item_vip.h"

namespace lf {

// The blessings: a cell for each of the three, the VIP cell, and, until the auto-blessing is owned, a
// link to its offer in the shop. It is also where the blessing tutorial lights the first blessing for
// free and points at the VIP rank.
class PopupBlessing : public Popup {
 public:
  static constexpr int32_t kLinkAfterQuest = 11;

  // Set where the template is registered: the VIP table.
  const std::vector<VipBlessingItem>* vipTable = nullptr;
  // Set by the template; the first cell is the one the tutorial points at.
  std::array<Ref<BlessingItem>, 3> items;
  Ref<ButtonBase> btnObtain;
  Ref<ButtonBase> btnVipItem;
  Ref<CanvasFigure> animHelperUi;
  Ref<Node> navPackBlessing;

  Task Show() override;
  void OnObtainClick();
  void OnTut();
  void DoneStep1();
  void DoneStep2();
  Task DelayFrame(std::function<void()> action);

  void OnInit() override;
  void Build(Node& root);
};

}  // namespace lf
