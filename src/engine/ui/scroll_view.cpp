/*
 * Scrolls content inside a viewport by moving the content's anchored position, which mirrors
 * `offset_`. Dragging, the wheel, jumps to a child and the per-frame motion each compute a new
 * offset and pass it to SetOffset, which applies it and sends the change. After a drag, LateUpdate
 * takes over with the velocity the drag left, coasting and springing back from the ends.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"
#include "engine/time/time.h"

namespace lf::ui {
namespace {
// How much of a pull past the end shows: a rubber band that stiffens with distance.
float Rubber(float overStretch, float viewSize) {
  // Guards the division below. With a view of 100, a pull of 100 shows as about 35, and no pull
  // ever shows a full view size.
  if (viewSize <= 0) return 0;
  return (1.0f - 1.0f / (std::abs(overStretch) * 0.55f / viewSize + 1.0f)) * viewSize *
         (overStretch < 0 ? -1 : 1);
}
}  // namespace

// How far the content can travel: 500 in a view of 300 gives 200; content that fits, or a missing
// reference, gives 0.
glm::vec2 ScrollView::ScrollRange() const {
  const RectTransform* v = viewport.get();
  const RectTransform* c = content.get();
  if (!v || !c) return {0, 0};
  return glm::max(c->size() - v->size(), glm::vec2(0));
}

// Returns the correction, not the excess: with a range of 200, a y of 230 gives -30. Adding it to
// the offset clamps it, and an axis that does not scroll stays 0.
glm::vec2 ScrollView::Overshoot(glm::vec2 offset) const {
  // Content anchored top left: x runs 0 to -range.x, y runs 0 to +range.y.
  const glm::vec2 range = ScrollRange();
  glm::vec2 fix{0, 0};
  if (horizontal) fix.x = std::clamp(offset.x, -range.x, 0.0f) - offset.x;
  if (vertical) fix.y = std::clamp(offset.y, 0.0f, range.y) - offset.y;
  return fix;
}

// Does not clamp, since drags and coasting may go past an end; callers that must stay in range add
// Overshoot first.
void ScrollView::SetOffset(glm::vec2 offset) {
  if (!horizontal) offset.x = 0;
  if (!vertical) offset.y = 0;
  // LateUpdate calls this each idle frame too, so an unchanged offset must not send a notice.
  if (offset == offset_) return;
  offset_ = offset;
  if (RectTransform* c = content.get()) c->anchoredPosition = offset_;
  onValueChanged.Emit(normalizedPosition());
}

// 0 is the top left and 1 the far end; x is negated because its offset runs below zero. An axis
// with nothing to scroll gives 0.
glm::vec2 ScrollView::normalizedPosition() const {
  const glm::vec2 range = ScrollRange();
  return {range.x > 0 ? std::clamp(-offset_.x / range.x, 0.0f, 1.0f) : 0.0f,
          range.y > 0 ? std::clamp(offset_.y / range.y, 0.0f, 1.0f) : 0.0f};
}

void ScrollView::SetNormalizedPosition(glm::vec2 position) {
  const glm::vec2 range = ScrollRange();
  SetOffset({-position.x * range.x, position.y * range.y});
  // Otherwise LateUpdate would coast on from the new place.
  velocity_ = {0, 0};
}

// Moves by the least that brings the child into view, using the rectangles of the last layout
// step. A child sticking out on both sides is aligned at its top or left.
void ScrollView::Reveal(Node& child) {
  RectTransform* v = viewport.get();
  const RectTransform* target = child.Get<RectTransform>();
  if (!v || !target) return;
  const Rect view = v->CanvasRect();
  const Rect item = target->CanvasRect();
  glm::vec2 shift{0, 0};
  if (vertical) {
    if (item.max.y > view.max.y)
      shift.y = -(item.max.y - view.max.y);
    else if (item.min.y < view.min.y)
      shift.y = view.min.y - item.min.y;
  }
  if (horizontal) {
    if (item.min.x < view.min.x)
      shift.x = view.min.x - item.min.x;
    else if (item.max.x > view.max.x)
      shift.x = -(item.max.x - view.max.x);
  }
  const glm::vec2 next = offset_ + shift;
  SetOffset(next + Overshoot(next));
  velocity_ = {0, 0};
}

void ScrollView::Centre(Node& child) {
  RectTransform* v = viewport.get();
  const RectTransform* target = child.Get<RectTransform>();
  if (!v || !target) return;
  const glm::vec2 gap = v->CanvasRect().Centre() - target->CanvasRect().Centre();
  const glm::vec2 next = offset_ + glm::vec2(horizontal ? gap.x : 0, vertical ? gap.y : 0);
  // A child near an end stays off centre, as the content does not go past its range.
  SetOffset(next + Overshoot(next));
  velocity_ = {0, 0};
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  dragging_ = true;
  velocity_ = {0, 0};
  // OnDrag measures from these two starting values, so the rubber band acts on the whole pull and
  // does not build up move by move.
  dragStartOffset_ = offset_;
  dragStartPointer_ = event.position;
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!dragging_) return;
  glm::vec2 next = dragStartOffset_ + (event.position - dragStartPointer_);
  const glm::vec2 over = Overshoot(next);
  const glm::vec2 view = viewport ? viewport->size() : glm::vec2(0);
  // Past an end the content follows the finger less and less.
  for (int axis = 0; axis < 2; ++axis)
    if (over[axis] != 0) next[axis] = (next[axis] + over[axis]) + Rubber(-over[axis], view[axis]);
  // Unscaled time keeps this independent of the game's time scale, and the floor avoids dividing
  // by zero.
  const float dt = std::max(Time::Get().unscaledDeltaTime, 1e-4f);
  const glm::vec2 moved = next - offset_;
  // Half old, half new, to smooth jumpy moves: from rest, 10 units in 0.02 s is 500 a second and
  // gives 250.
  velocity_ = glm::mix(velocity_, moved / dt, 0.5f);
  SetOffset(next);
}

void ScrollView::OnEndDrag(const PointerEvent&) {
  dragging_ = false;
  // With inertia on, the velocity is kept for LateUpdate to use.
  if (!inertia) velocity_ = {0, 0};
}

void ScrollView::OnScroll(glm::vec2 delta) {
  // A delta of 120 moves the content by `wheelStep`. The result is clamped, so the wheel never
  // shows the rubber band.
  glm::vec2 next = offset_ + glm::vec2(-delta.x, delta.y) * (wheelStep / 120.0f);
  SetOffset(next + Overshoot(next));
  velocity_ = {0, 0};
}

void ScrollView::LateUpdate() {
  // While a finger holds the content, OnDrag alone sets the offset.
  if (dragging_) return;
  const float dt = Time::Get().unscaledDeltaTime;
  if (dt <= 0) return;
  glm::vec2 next = offset_;
  const glm::vec2 over = Overshoot(next);
  for (int axis = 0; axis < 2; ++axis) {
    if (over[axis] != 0) {
      // Spring back to the end within about `elasticity` seconds.
      const float k = std::min(1.0f, dt / std::max(elasticity, 1e-3f));
      // With an elasticity of 0.1 and a frame of 0.02 s, a fifth of what remains is covered each
      // frame.
      next[axis] += over[axis] * k;
      // A share of the rest would never quite arrive, so within half a unit the full correction is
      // applied.
      if (std::abs(over[axis]) < 0.5f) next[axis] += over[axis] - over[axis] * k;
      velocity_[axis] = 0;
    } else if (inertia && velocity_[axis] != 0) {
      next[axis] += velocity_[axis] * dt;
      // The rate is the part of the speed left after one second; the power makes the slowdown the
      // same at any frame rate.
      velocity_[axis] *= std::pow(decelerationRate, dt);
      // Below one unit a second the coasting ends, as the decay alone would not reach zero.
      if (std::abs(velocity_[axis]) < 1.0f) velocity_[axis] = 0;
      const glm::vec2 stop = Overshoot(next);
      if (stop[axis] != 0 && std::abs(stop[axis]) > 0) {
        // Coasting into an end: stop at the end with a short overshoot left for the spring.
        next[axis] += stop[axis] * 0.5f;
        velocity_[axis] = 0;
      }
    }
  }
  SetOffset(next);
}

}  // namespace lf::ui
