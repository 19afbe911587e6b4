#include "core/wallet/popup_confirm_purchase.h"

namespace lf {

void PopupConfirmPurchase::OnInit() {
  btnCancel->onClick.Connect(this, [this] { OnClosePopup(); });
}

void PopupConfirmPurchase::Init(std::string_view title, std::string_view text, ItemType type,
                                const LargeNumber& price, std::function<void()> action) {
  txtName->SetText(title);
  txtDes->SetText(text);
  btnPurchase->SetUpData(type, price);
  // Attached once the kind is known, so the price step comes with it.
  btnPurchase->AddListener(this, &PopupConfirmPurchase::OnPurchaseClick);
  actionDone_ = std::move(action);
}

void PopupConfirmPurchase::OnPurchaseClick() {
  if (actionDone_) actionDone_();
  OnClosePopup();
}

}  // namespace lf
