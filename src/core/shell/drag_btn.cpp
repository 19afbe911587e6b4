/*
 * Turns drag events into a narrowing bar. OnCreate records the handle's position and the bar's
 * size, OnDrag applies what SlideStep decides, and PutBack restores both records on release, on
 * completion or when disabled in mid-slide.
 */
#include "core/shell/drag_btn.h"

#include <algorithm>

#include "core/shell/sleep_mode_manager.h"
#include "engine/scene/node.h"

namespace lf {

DragBtn::Step DragBtn::SlideStep(float width, float startWidth, float dragX, float limit) {
  // With a starting width of 400 and a limit of 100, a drag of 150 counts as 100 and leaves 300.
  // From 180, a drag of 90 leaves 90, below the quarter of 100, and is Done; exactly 100 is still
  // a Resize. Dragging left widens the bar again, but a step that would pass 400 changes nothing.
  const float next = width - std::clamp(dragX, -limit, limit);
  if (next > startWidth) return {Step::Kind::Unchanged, width};
  if (next < startWidth * kDoneShare) return {Step::Kind::Done, next};
  return {Step::Kind::Resize, next};
}

void DragBtn::OnCreate() {
  if (!rectParent)
    if (Node* parent = node().parent()) rectParent = parent->Get<ui::RectTransform>();
  if (const auto* own = node().Get<ui::RectTransform>()) originPos_ = own->anchoredPosition;
  if (const ui::RectTransform* bar = rectParent.get()) originSizeParent_ = bar->sizeDelta;
}

void DragBtn::OnDisable() {
  StopAllRoutines();
  if (isSliding_) PutBack();
}

void DragBtn::OnBeginDrag(const ui::PointerEvent&) { isSliding_ = true; }

void DragBtn::OnDrag(const ui::PointerEvent& event) {
  ui::RectTransform* bar = rectParent.get();
  if (!isSliding_ || !bar) return;
  const Step step = SlideStep(bar->sizeDelta.x, originSizeParent_.x, event.delta.x, dragSpeedLimit);
  if (step.kind == Step::Kind::Done)
    OnDoneSlide();
  else if (step.kind == Step::Kind::Resize)
    bar->sizeDelta.x = step.width;
}

void DragBtn::OnEndDrag(const ui::PointerEvent&) { PutBack(); }

void DragBtn::OnDoneSlide() {
  // Clears isSliding_ before waking the game, so further drag events of the same gesture are
  // ignored by OnDrag.
  PutBack();
  if (SleepModeManager* sleep = SleepModeManager::Find()) sleep->ExitSleepMode();
}

void DragBtn::PutBack() {
  isSliding_ = false;
  if (ui::RectTransform* bar = rectParent.get()) bar->sizeDelta = originSizeParent_;
  if (auto* own = node().Get<ui::RectTransform>()) own->anchoredPosition = originPos_;
}

}  // namespace lf
