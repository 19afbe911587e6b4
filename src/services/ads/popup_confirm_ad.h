#pragma once

#include <functional>
#include <string_view>

#include "core/popup.h"
#include "engine/ui/label.h"
#include "services/ads/button_ads_base.h"

namespace lf {

// A question whose yes is a rewarded advertisement: a completed view runs the caller's action, then
// closes; Cancel only closes. One instance, opened through the popup manager; main thread.
class PopupConfirmAd : public Popup {
 public:
  Ref<ui::Label> txtName;
  Ref<ui::Label> txtDes;
  Ref<ui::Button> btnCancel;
  Ref<ButtonAdsBase> btnAd;

  void Init(std::string_view title, std::string_view text, std::function<void()> action);

  void OnInit() override;
  void Build(Node& root);

 private:
  void OnClickCancel();
  void OnClickOk();
  std::function<void()> okClickAction_;
};

}  // namespace lf
