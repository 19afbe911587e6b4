#pragma once

#include <glm/glm.hpp>

#include "engine/scene/ref.h"
#include "engine/time/behaviour.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect_transform.h"

namespace lf {

// The slide-to-wake handle of the sleep screen. Dragging it to the right narrows its parent bar (a drag
// event moves it by `dragSpeedLimit` canvas units at most); below a quarter of the bar's starting width
// the game wakes. Let go early, the bar snaps back and the game sleeps on. Main thread.
class DragBtn : public Behaviour, public ui::PressHandler, public ui::DragHandler {
 public:
  static constexpr float kDragSpeedLimit = 100.0f;
  // The share of the starting width below which the slide is done.
  static constexpr float kDoneShare = 0.25f;

  // What one drag event does to the bar: nothing, a new width, or the end of the slide.
  struct Step {
    enum class Kind { Unchanged, Resize, Done } kind;
    float width;
  };
  static Step SlideStep(float width, float startWidth, float dragX, float limit);

  float dragSpeedLimit = kDragSpeedLimit;
  Ref<ui::RectTransform> rectParent;

  void OnCreate() override;
  void OnDisable() override;
  void OnBeginDrag(const ui::PointerEvent& event) override;
  void OnDrag(const ui::PointerEvent& event) override;
  void OnEndDrag(const ui::PointerEvent& event) override;
  void OnDoneSlide();

  bool IsSliding() const { return isSliding_; }

 private:
  void PutBack();

  glm::vec2 originPos_{0, 0};
  glm::vec2 originSizeParent_{0, 0};
  bool isSliding_ = false;
};

}  // namespace lf
