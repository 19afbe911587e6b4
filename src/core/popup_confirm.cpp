/*
 * Keeps the caller's action until the next Init replaces it; OK runs it before the closing
 * animation starts, while Cancel only closes.
 */
#include "core/popup_confirm.h"

namespace lf {

void PopupConfirm::OnInit() {
  btnCancel->onClick.Connect(this, [this] { OnClosePopup(); });
  btnOk->onClick.Connect(this, &PopupConfirm::OnClickOk);
}

void PopupConfirm::Init(std::string_view title, std::string_view text, std::function<void()> action) {
  txtName->SetText(title);
  txtDes->SetText(text);
  okClickAction_ = std::move(action);
}

void PopupConfirm::OnClickOk() {
  // With no action given, OK simply closes.
  if (okClickAction_) okClickAction_();
  OnClosePopup();
}

void PopupConfirm::OnTut() {
  if (spotlightOn && btnOk) spotlightOn(*btnOk);
}

}  // namespace lf
