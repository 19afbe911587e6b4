#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/signal.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect_transform.h"

namespace lf::ui {

// A viewport over larger content, moved by dragging (also when the drag starts on a button inside it), by
// the wheel, and by inertia after a flick; content pulled past its ends springs back. The content is a
// child of the viewport anchored at its top left.
class ScrollView : public Component, public DragHandler, public ScrollHandler {
 public:
  Ref<RectTransform> viewport;
  Ref<RectTransform> content;
  bool horizontal = false;
  bool vertical = true;
  bool inertia = true;
  // Share of the speed kept after one second of coasting.
  float decelerationRate = 0.135f;
  // Seconds the spring takes to bring overdrawn content back.
  float elasticity = 0.1f;
  // Canvas units per wheel step.
  float wheelStep = 120.0f;
  Signal<glm::vec2> onValueChanged;

  // 0 at the start (top or left), 1 at the end.
  glm::vec2 normalizedPosition() const;
  void SetNormalizedPosition(glm::vec2 position);
  // Moves the content so that `child`'s rectangle lies inside the viewport.
  void Reveal(Node& child);
  // Moves the content so that `child`'s centre comes as near the viewport's centre as the content allows.
  void Centre(Node& child);
  void StopMovement() { velocity_ = {0, 0}; }
  bool dragging() const { return dragging_; }

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnScroll(glm::vec2 delta) override;
  void LateUpdate() override;

 private:
  // How far the content must move to sit within its bounds (zero when it does).
  glm::vec2 Overshoot(glm::vec2 offset) const;
  glm::vec2 ScrollRange() const;
  void SetOffset(glm::vec2 offset);

  glm::vec2 offset_{0, 0};  // the content's anchored position
  glm::vec2 dragStartOffset_{0, 0};
  glm::vec2 dragStartPointer_{0, 0};
  glm::vec2 velocity_{0, 0};
  bool dragging_ = false;
};

}  // namespace lf::ui
