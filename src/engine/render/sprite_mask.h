#pragma once

#include <glm/vec2.hpp>

#include "engine/render/draw_list.h"
#include "engine/render/ortho_camera.h"
#include "engine/scene/component.h"

namespace lf::render {

// A rectangle of the world, centred on its node, that world renderers can be shown only inside or only
// outside of. It draws nothing itself. Its area on screen is the bounding box of its turned corners.
class SpriteMask : public Component {
 public:
  glm::vec2 size{1, 1};  // world units, before the node's scale

  void OnEnable() override;
  void OnDisable() override;

  ClipRect ScreenRect(const glm::mat3& worldToScreen) const;
};

}  // namespace lf::render
