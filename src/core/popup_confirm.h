#pragma once

#include <functional>
#include <string_view>

#include "core/popup.h"
#include "engine/ui/label.h"

namespace lf {

// A question with OK and Cancel: OK runs the caller's action, then closes.
class PopupConfirm : public Popup {
 public:
  Ref<ui::Label> txtName;
  Ref<ui::Label> txtDes;
  Ref<ui::Button> btnCancel;
  Ref<ui::Button> btnOk;

  void Init(std::string_view title, std::string_view text, std::function<void()> action);
  // The spotlight and hand on OK, for the tutorial that asks for it.
  void OnTut();
  // How a spotlight is put on a control; the tutorial sets it where it is set up.
  static inline std::function<void(ui::Button& target)> spotlightOn;

  void OnInit() override;
  void Build(Node& root);

 private:
  void OnClickOk();
  std::function<void()> okClickAction_;
};

}  // namespace lf
