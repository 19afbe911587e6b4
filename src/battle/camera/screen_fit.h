#pragma once

#include <glm/vec2.hpp>

#include "engine/scene/component.h"

namespace lf {

// Scales its node from the 1080 x 1920 design to the screen, axis by axis. When it starts.
class AutoScale : public Component {
 public:
  glm::vec2 defaultResolution{1080, 1920};
  void OnBegin() override;
};

// Keeps the visible width of the 9:16 design on portrait screens of any shape, by the camera's size. When
// it starts; the battle camera's, else the main camera.
class ResizeCameraForVerticalScreen : public Component {
 public:
  static constexpr float kDesignAspect = 1920.0f / 1080.0f;
  void OnBegin() override;
};

// Walls just outside the camera's view on the left, right and top (none below), `thickness` world units
// thick, for things that must stay on screen. When it starts.
class ScreenEdgeColliders : public Component {
 public:
  float thickness = 1.0f;
  void OnBegin() override;
};

}  // namespace lf
