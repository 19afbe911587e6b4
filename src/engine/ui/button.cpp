/*
 * Turns pointer events into presses, clicks, switches and slider values. Selectable tracks the
 * press and whether its release earned a click; Button and Toggle spend that click through
 * TakeClick. State changes before signals go out, so listeners see the new state.
 */
#include "engine/ui/button.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/scene/node.h"
#include "engine/ui/canvas.h"

namespace lf::ui {

bool Selectable::IsInteractable() const {
  if (!interactable || !isActiveAndEnabled()) return false;
  // The walk begins at the control's own node, so a group there counts too.
  for (const Node* n = &node(); n; n = n->parent())
    if (const auto* group = n->Get<CanvasGroup>(); group && !group->interactable) return false;
  return true;
}

void Selectable::OnPointerDown(const PointerEvent&) {
  if (!IsInteractable()) return;
  pressed_ = true;
  clickEarned_ = false;
  onDown.Emit();
}

void Selectable::OnPointerUp(const PointerEvent&) {
  if (!pressed_) return;
  // Cleared before onUp goes out, so a listener that disables the control cannot cause a second
  // onUp through LetGo.
  pressed_ = false;
  // Switched off since the routing last looked, the control still ends its press here, without a click.
  clickEarned_ = IsInteractable();
  onUp.Emit();
}

void Selectable::LetGo() {
  if (!pressed_) return;
  pressed_ = false;
  clickEarned_ = false;
  onUp.Emit();
}

// The exchange comes first, so the click is spent even when the control no longer takes input.
bool Selectable::TakeClick() { return std::exchange(clickEarned_, false) && IsInteractable(); }

void Button::OnPointerClick(const PointerEvent&) {
  if (TakeClick()) onClick.Emit();
}

void Toggle::SetIsOn(bool isOn, bool notify) {
  if (isOn_ == isOn) return;
  isOn_ = isOn;
  Show();
  if (notify) onValueChanged.Emit(isOn_);
}

void Toggle::OnPointerClick(const PointerEvent&) {
  if (TakeClick()) SetIsOn(!isOn_);
}

void Toggle::Show() {
  if (Node* n = on.get()) n->SetActive(isOn_);
  if (Node* n = off.get()) n->SetActive(!isOn_);
}

float Slider::normalized() const {
  return maxValue > minValue ? std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f) : 0.0f;
}

void Slider::SetValue(float value, bool notify) {
  // The ends are sorted because std::clamp needs its low bound first.
  value = std::clamp(value, std::min(minValue, maxValue), std::max(minValue, maxValue));
  if (wholeNumbers) value = std::round(value);
  if (value == value_) return;
  value_ = value;
  if (notify) onValueChanged.Emit(value_);
}

void Slider::SetFromPoint(glm::vec2 canvasPoint) {
  const RectTransform* rect = node().Get<RectTransform>();
  if (!rect || !IsInteractable()) return;
  const Rect area = rect->CanvasRect();
  const float width = area.Size().x;
  if (width <= 0) return;
  // With the left edge at 100 and a width of 200, x = 150 gives 0.25, or 2.5 on a range of 0 to
  // 10.
  const float t = std::clamp((canvasPoint.x - area.min.x) / width, 0.0f, 1.0f);
  SetValue(minValue + (maxValue - minValue) * t);
}

void Slider::OnPointerDown(const PointerEvent& event) {
  // The press is announced first, so onDown comes before any onValueChanged.
  Selectable::OnPointerDown(event);
  SetFromPoint(event.position);
}

void Slider::OnDrag(const PointerEvent& event) { SetFromPoint(event.position); }

// Rewrites the anchors from the value each time, so changes to the range show without an event.
void Slider::LateUpdate() {
  const float t = normalized();
  if (RectTransform* f = fill.get()) {
    f->anchorMin = {0, 0};
    f->anchorMax = {t, 1};
  }
  if (RectTransform* h = handle.get()) h->anchorMin = h->anchorMax = {t, 0.5f};
}

}  // namespace lf::ui
