#pragma once

#include "core/mono_singleton.h"
#include "engine/scene/ref.h"
#include "engine/time/routine.h"
#include "engine/ui/canvas.h"

namespace lf {

// The overlay that covers a scene change: a lantern-lit cover faded in and out in unscaled time.
class LoadingSceneController : public MonoSingleton<LoadingSceneController> {
 public:
  Ref<Node> _logo;
  Ref<ui::CanvasGroup> _canvasGroup;
  float _fadeDuration = 0.35f;

  Task FadeIn();
  Task FadeOut();

  void Init() override;
  void Build(Node& root);

 private:
  Task Fade(float to);
};

}  // namespace lf
