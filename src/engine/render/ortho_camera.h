#pragma once

#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include "engine/render/viewport.h"

namespace lf::render {

// World units per SVG unit: a 1920-unit tall picture is 21 camera units tall.
inline constexpr float kWorldUnitsPerSvgUnit = 21.0f / 1920.0f;

// An orthographic camera over the world, y up. `size` is half the visible height in world units; the
// visible width follows from the viewport's shape.
struct OrthoCamera {
  glm::vec2 position{0, 0};
  float size = 10.5f;
  float rotationDegrees = 0;  // about the view axis, counter-clockwise

  glm::mat3 WorldToScreen(const Viewport& viewport) const;
  glm::vec2 ScreenToWorld(glm::vec2 pixel, const Viewport& viewport) const;
  // (0,0) is the bottom left of the view and (1,1) its top right.
  glm::vec2 ViewportToWorld(glm::vec2 fraction, const Viewport& viewport) const;
  glm::vec2 WorldToViewport(glm::vec2 world, const Viewport& viewport) const;
};

// The 2D part of a 3D transform: x and y of each axis and of the translation. A turn about y shows as a
// narrower x axis, which is how a card or a bird flips.
glm::mat3 Flatten(const glm::mat4& transform);

// From a picture's own space (SVG units, y down, origin at its pivot) to world units, y up.
glm::mat3 PictureToWorld();

}  // namespace lf::render
