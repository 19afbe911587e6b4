/*
 * Connects the two buttons once, while each Init call replaces the texts and the action that a
 * completed view will run.
 */
#include "services/ads/popup_confirm_ad.h"

namespace lf {

void PopupConfirmAd::OnInit() {
  btnCancel->onClick.Connect(this, &PopupConfirmAd::OnClickCancel);
  btnAd->ActionDone = [this] { OnClickOk(); };
}

void PopupConfirmAd::Init(std::string_view title, std::string_view text, std::function<void()> action) {
  txtName->SetText(title);
  txtDes->SetText(text);
  okClickAction_ = std::move(action);
}

void PopupConfirmAd::OnClickCancel() { OnClosePopup(); }

void PopupConfirmAd::OnClickOk() {
  // An empty action is skipped and the popup still closes.
  if (okClickAction_) okClickAction_();
  OnClosePopup();
}

}  // namespace lf
