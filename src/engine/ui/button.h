#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/signal.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect_transform.h"

namespace lf::ui {

// A control that reacts to presses while it is interactable and no canvas group above it says otherwise.
// Every press it takes ends with one onUp: when the finger lifts or drags away, or when the control stops
// taking presses under the finger (switched off, hidden or turned off). That last is a let-go: like a
// release that lands elsewhere, it never clicks, even if the finger later lifts over the control again.
class Selectable : public Component, public PressHandler {
 public:
  bool interactable = true;
  // Interactable here and in every canvas group above.
  bool IsInteractable() const;
  bool pressed() const { return pressed_; }

  Signal<> onDown;
  Signal<> onUp;

  // Ends the press in progress without a click; nothing when there is none. The input routing calls it
  // for a control that stopped taking presses under the finger.
  void LetGo();

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnDisable() override { LetGo(); }

 protected:
  // True once for a press released by the finger while the control took presses: the click it earned.
  bool TakeClick();

 private:
  bool pressed_ = false;
  bool clickEarned_ = false;
};

// Calls onClick when pressed and released over itself.
class Button : public Selectable {
 public:
  Signal<> onClick;
  void OnPointerClick(const PointerEvent& event) override;
};

// An on/off switch; shows `on` or `off` and tells onValueChanged.
class Toggle : public Selectable {
 public:
  Ref<Node> on;
  Ref<Node> off;
  Signal<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  // Sets the state; quietly leaves onValueChanged out.
  void SetIsOn(bool isOn, bool notify = true);
  void OnPointerClick(const PointerEvent& event) override;
  void OnEnable() override { Show(); }

 private:
  void Show();
  bool isOn_ = false;
};

// A value between two ends, set by pressing or dragging along the control.
class Slider : public Selectable, public DragHandler {
 public:
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  // Stretched from the left to the value.
  Ref<RectTransform> fill;
  // Placed at the value.
  Ref<RectTransform> handle;
  Signal<float> onValueChanged;

  float value() const { return value_; }
  float normalized() const;
  void SetValue(float value, bool notify = true);

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void LateUpdate() override;

 private:
  void SetFromPoint(glm::vec2 canvasPoint);
  float value_ = 0;
};

}  // namespace lf::ui
