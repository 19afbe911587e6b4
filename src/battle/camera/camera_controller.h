#pragma once

#include <glm/vec2.hpp>

#include "core/mono_singleton.h"
#include "engine/scene/ref.h"

namespace lf {

class ShakeHandler;
namespace render {
class Camera;
}

// The battle camera's handle: its view corners in world units and the shake that skills,
// critical hits and tools start. On the camera; one per scene.
class CameraController : public MonoSingleton<CameraController> {
 public:
  Ref<ShakeHandler> shakeHandler;

  static render::Camera* Cam();
  static glm::vec2 BottomLeft();
  static glm::vec2 TopRight();
  // Seconds, world units.
  void StartShake(float length, float shakePower);

  void Init() override;

 private:
  Ref<render::Camera> cam_;
};

}  // namespace lf
