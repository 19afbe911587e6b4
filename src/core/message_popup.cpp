#include "core/message_popup.h"

#include "core/kit/kit.h"
#include "core/popup_manager.h"
#include "engine/scene/node.h"
#include "engine/ui/localization.h"

namespace lf {

void MessagePopup::SetText(std::string_view text, bool showImage) {
  ui::Label& label = *_text;
  label.SetText(text);
  _image->node().SetActive(showImage);
  // Dark on the cream plate needs no outline; light on the slate keeps the kit's.
  kit::Style(label, kit::Role::Name, ui::Align::Top);
  label.style.wrap = true;
  if (showImage) {
    label.style.outline = 0;
    label.style.shadowOffset = {0, 0};
  }
  label.color = showImage ? render::Color{0, 0, 0, 1} : render::kWhite;
  label.Restyle();
}

Task MessagePopup::Show() {
  // A message opened again while shown stays its full second after the new opening.
  StopAllRoutines();
  co_await Popup::Show();
}

void MessagePopup::OnShowDone() {
  Popup::OnShowDone();
  StartRoutine([](MessagePopup* self) -> Routine {
    co_await WaitSeconds{kShownSeconds};
    self->OnClosePopup();
  }(this));
}

void ShowMessageButton::OnCreate() {
  if (!_button)
    if (auto* own = node().Get<ui::Button>()) _button = *own;
  if (ui::Button* button = _button.get()) button->onClick.Connect(this, &ShowMessageButton::OnClick);
}

void ShowMessageButton::OnClick() {
  PopupManager* popups = PopupManager::Instance();
  if (!popups) return;
  const std::string text = ui::Localization::Get().Localize(_message);
  popups->OpenPopup<MessagePopup>([text](MessagePopup& popup) { popup.SetText(text, true); });
}

}  // namespace lf
