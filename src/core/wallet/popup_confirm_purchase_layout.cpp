/*
 * Builds the purchase dialog and fills the widget fields, which OnInit and Init use without a null
 * check, so it has to run before them.
 */
#include "core/kit/dialog.h"
#include "core/wallet/popup_confirm_purchase.h"

namespace lf {

void PopupConfirmPurchase::Build(Node& root) {
  kit::Dialog dialog = kit::MakeDialog(root, {.width = 880, .closeButton = false});
  rootCanvas = dialog.body;
  txtName = dialog.title;
  txtDes = kit::Paragraph(*dialog.content, "txtDes");
  btnCancel = kit::Button(*dialog.footer, "btnCancel", kit::Tone::Neutral, "Cancel", {320, 120});
  const kit::CostButton cost =
      kit::MakeCostButton(*dialog.footer, "btnPurchase", kit::Tone::Confirm, "Buy", "", {320, 120});
  // The price behaviour is added to the cost button's own node and borrows its label and icon.
  auto& purchase = cost.button->node().Add<ButtonBaseItemValue>();
  purchase.txtValue = *cost.price;
  purchase.icValue = *cost.icon;
  purchase.toneFollowsWallet = true;
  btnPurchase = purchase;
}

}  // namespace lf
