#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/render/color.h"
#include "engine/render/ortho_camera.h"
#include "engine/scene/component.h"

namespace lf::render {

// The orthographic camera of a scene, on a node whose x and y place it and whose turn about z tilts it.
// The first one enabled is the main camera that the world is drawn through. Screen points are viewport
// pixels (y down); viewport points run from (0,0) at the bottom left to (1,1) at the top right.
class Camera : public Component {
 public:
  float orthographicSize = 10.5f;  // half the visible height, world units
  Color background{0.06f, 0.05f, 0.1f, 1};

  void OnEnable() override;
  void OnDisable() override;

  static Camera* Main();

  OrthoCamera View() const;
  // Width over height of the view.
  float aspect() const;
  glm::vec2 WorldToScreen(const glm::vec3& world) const;
  glm::vec2 ScreenToWorld(glm::vec2 pixel) const;
  glm::vec2 ViewportToWorld(glm::vec2 fraction) const;
  glm::vec2 WorldToViewport(const glm::vec3& world) const;
};

}  // namespace lf::render
