/*
 * Fades the cover by tweening its canvas group's alpha from its current value to 1 or 0. The task
 * finishes once the tween is inactive, or at once without a group.
 */
#include "core/shell/loading_scene_controller.h"

#include "engine/time/tween.h"

namespace lf {

void LoadingSceneController::Init() {
  if (ui::CanvasGroup* group = _canvasGroup.get()) group->alpha = 0.0f;
}

Task LoadingSceneController::FadeIn() { return Fade(1.0f); }

Task LoadingSceneController::FadeOut() { return Fade(0.0f); }

Task LoadingSceneController::Fade(float to) {
  ui::CanvasGroup* group = _canvasGroup.get();
  if (!group) co_return;
  // Captured in place of the raw pointer, so each tween step checks the group again.
  Ref<ui::CanvasGroup> ref(group);
  const float from = group->alpha;
  Tween fade = tween::Value(*this, from, to, _fadeDuration, [ref](float a) {
                 if (ui::CanvasGroup* g = ref.get()) g->alpha = a;
               }).SetUnscaled();
  co_await WaitUntil{[fade] { return !fade.IsActive(); }};
}

}  // namespace lf
