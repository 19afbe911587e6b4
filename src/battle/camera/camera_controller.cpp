/*
 * Answers static queries about the battle view through the scene's controller, with the main
 * camera as fallback, and passes shakes on to the handler wired in the scene.
 */
#include "battle/camera/camera_controller.h"

#include "battle/camera/shake_handler.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"

namespace lf {

void CameraController::Init() { cam_ = node().Get<render::Camera>(); }

render::Camera* CameraController::Cam() {
  const CameraController* controller = Find();
  render::Camera* own = controller ? controller->cam_.get() : nullptr;
  return own ? own : render::Camera::Main();
}

// Without any camera both corners come back as (0, 0), so the view has no extent.
glm::vec2 CameraController::BottomLeft() {
  const render::Camera* cam = Cam();
  return cam ? cam->ViewportToWorld({0, 0}) : glm::vec2(0);
}

glm::vec2 CameraController::TopRight() {
  const render::Camera* cam = Cam();
  return cam ? cam->ViewportToWorld({1, 1}) : glm::vec2(0);
}

void CameraController::StartShake(float length, float shakePower) {
  if (shakeHandler) shakeHandler->StartShake(length, shakePower);
}

}  // namespace lf
