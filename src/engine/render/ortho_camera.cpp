/*
 * Converts between world units, viewport fractions and pixels, and brings 3D node transforms and
 * picture space into the same 2D world. The camera's other conversions go through the matrix of
 * WorldToScreen or its inverse, so they agree on scale, turn and y flip.
 */
#include "engine/render/ortho_camera.h"

#include <cmath>

#include <glm/gtc/matrix_inverse.hpp>

namespace lf::render {

glm::mat3 OrthoCamera::WorldToScreen(const Viewport& viewport) const {
  // With size 10.5, a viewport 1920 pixels tall gives 1920 / 21, about 91.4 pixels per unit.
  // `size` must not be zero.
  const float pixelsPerUnit = static_cast<float>(viewport.size.y) / (2 * size);
  // Negated because a camera turning counter-clockwise sees the world turn clockwise.
  const float radians = -rotationDegrees * 3.14159265f / 180.0f;
  const float c = std::cos(radians) * pixelsPerUnit;
  const float s = std::sin(radians) * pixelsPerUnit;
  const glm::vec2 centre = glm::vec2(viewport.size) * 0.5f;
  // Rotate and scale about the camera, flip y, move to the viewport's centre.
  const glm::mat3 view{{c, -s, 0}, {-s, -c, 0}, {0, 0, 1}};
  const glm::vec2 moved = glm::vec2(view * glm::vec3(-position, 0));
  return {view[0], view[1], {centre.x + moved.x, centre.y + moved.y, 1}};
}

glm::vec2 OrthoCamera::ScreenToWorld(glm::vec2 pixel, const Viewport& viewport) const {
  return glm::vec2(glm::inverse(WorldToScreen(viewport)) * glm::vec3(pixel, 1));
}

glm::vec2 OrthoCamera::ViewportToWorld(glm::vec2 fraction, const Viewport& viewport) const {
  const glm::vec2 pixels = glm::vec2(viewport.size);
  // Fractions count up from the bottom and pixels down from the top, so a height of 1 is pixel row
  // 0.
  return ScreenToWorld({fraction.x * pixels.x, (1 - fraction.y) * pixels.y}, viewport);
}

glm::vec2 OrthoCamera::WorldToViewport(glm::vec2 world, const Viewport& viewport) const {
  const glm::vec2 pixel = glm::vec2(WorldToScreen(viewport) * glm::vec3(world, 1));
  const glm::vec2 pixels = glm::vec2(viewport.size);
  return {pixel.x / pixels.x, 1 - pixel.y / pixels.y};
}

glm::mat3 Flatten(const glm::mat4& m) {
  return {{m[0][0], m[0][1], 0}, {m[1][0], m[1][1], 0}, {m[3][0], m[3][1], 1}};
}

glm::mat3 PictureToWorld() {
  return {{kWorldUnitsPerSvgUnit, 0, 0}, {0, -kWorldUnitsPerSvgUnit, 0}, {0, 0, 1}};
}

}  // namespace lf::render
