/*
 * Registers enabled cameras with Graphics and turns a node's pose into an OrthoCamera, which does
 * the conversions between world, screen and viewport. The view is built anew on each call, so a
 * moved node counts at once.
 */
#include "engine/render/camera.h"

#include <algorithm>

#include "engine/render/graphics.h"
#include "engine/scene/node.h"

namespace lf::render {

void Camera::OnEnable() { Graphics::Get().cameras_.push_back(this); }
void Camera::OnDisable() { std::erase(Graphics::Get().cameras_, this); }

Camera* Camera::Main() { return Graphics::Get().mainCamera(); }

OrthoCamera Camera::View() const {
  const glm::vec3 position = node().position();
  // The tilt is the angle of the turned x axis: a quarter turn about z carries (1,0,0) to (0,1,0),
  // and atan2(1, 0) gives 90 degrees.
  const glm::vec3 forward = node().rotation() * glm::vec3(1, 0, 0);
  const float degrees = glm::degrees(std::atan2(forward.y, forward.x));
  return {{position.x, position.y}, orthographicSize, degrees};
}

float Camera::aspect() const {
  const glm::vec2 size(Graphics::Get().viewport().size);
  return size.x / size.y;
}

glm::vec2 Camera::WorldToScreen(const glm::vec3& world) const {
  return glm::vec2(View().WorldToScreen(Graphics::Get().viewport()) * glm::vec3(world.x, world.y, 1));
}

glm::vec2 Camera::ScreenToWorld(glm::vec2 pixel) const {
  return View().ScreenToWorld(pixel, Graphics::Get().viewport());
}

glm::vec2 Camera::ViewportToWorld(glm::vec2 fraction) const {
  return View().ViewportToWorld(fraction, Graphics::Get().viewport());
}

glm::vec2 Camera::WorldToViewport(const glm::vec3& world) const {
  return View().WorldToViewport({world.x, world.y}, Graphics::Get().viewport());
}

}  // namespace lf::render
