#pragma once

#include <functional>
#include <string_view>

#include "core/popup.h"
#include "core/wallet/button_base_item_value.h"
#include "engine/ui/label.h"

namespace lf {

// A question whose OK is a price: the cost button takes the price, then the caller's action runs and the
// popup closes. Without enough, the cost button shows where to get more and the question stays open.
class PopupConfirmPurchase : public Popup {
 public:
  Ref<ui::Label> txtName;
  Ref<ui::Label> txtDes;
  Ref<ui::Button> btnCancel;
  Ref<ButtonBaseItemValue> btnPurchase;

  void Init(std::string_view title, std::string_view text, ItemType type, const LargeNumber& price,
            std::function<void()> action);

  void OnInit() override;
  void Build(Node& root);

 private:
  void OnPurchaseClick();
  std::function<void()> actionDone_;
};

}  // namespace lf
