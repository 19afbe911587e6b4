#pragma once

#include <string>
#include <string_view>

#include "core/popup.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace lf {

// A short message that closes itself a second after it has opened (a requirement, a refusal). With its
// picture shown the text sits dark on a cream plate; without it, light on the slate window.
class MessagePopup : public Popup {
 public:
  static constexpr float kShownSeconds = 1.0f;

  Ref<ui::Label> _text;
  Ref<ui::Image> _image;

  void SetText(std::string_view text, bool showImage);

  void OnInit() override {}
  Task Show() override;
  void OnShowDone() override;
  void Build(Node& root);
};

// A button that shows a fixed message: the localized text of its key, on the cream plate.
class ShowMessageButton : public Behaviour {
 public:
  std::string _message;
  Ref<ui::Button> _button;

  void OnCreate() override;
  void OnClick();
};

}  // namespace lf
