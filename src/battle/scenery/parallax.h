#pragma once

#include "core/mono_singleton.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace lf {

// A background layer that scrolls against the battle camera by its effect factor and jumps by its repeat
// width whenever the camera has moved a width away, so that it seems endless. World units; every frame.
class Parallax : public Component {
 public:
  float parallaxEffect = 0.0f;
  float length = 1080.0f * 21.0f / 1920.0f;  // one tile of scenery
  Ref<Node> cam;                             // the battle camera's node; the main camera's when empty

  float StartPos() const { return startPos_; }

  void OnBegin() override;
  void Update() override;

 private:
  float startPos_ = 0.0f;
};

// Knows where the background's middle lies, for skills that place effects there.
class BackgroundManager : public MonoSingleton<BackgroundManager> {
 public:
  // The world y of the first child of the first child.
  float MiddleY() const;
};

}  // namespace lf
