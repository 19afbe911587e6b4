#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/signal.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer.h"

namespace lf::ui {

// A one-line text entry: a tap focuses it, typing edits it, Return or a tap elsewhere ends the edit.
// The placeholder shows while it is empty; a caret blinks while focused.
class TextField : public Component, public PressHandler, public TextInputHandler {
 public:
  Ref<Label> textLabel;
  Ref<Node> placeholder;
  std::size_t characterLimit = 64;
  Signal<const std::string&> onValueChanged;
  Signal<const std::string&> onEndEdit;

  const std::string& text() const { return text_; }
  void SetText(std::string text);
  bool focused() const;

  void OnPointerClick(const PointerEvent& event) override;
  void OnTextInput(std::string_view text) override;
  void OnKey(std::string_view key) override;
  void OnFocusLost() override;
  void Update() override;

 private:
  void Show();
  std::string text_;
  float blink_ = 0;
};

}  // namespace lf::ui
