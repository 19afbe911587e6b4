#pragma once

#include "engine/anim/figure.h"

namespace lf {

// A figure on the interface canvas: one rig unit is one canvas unit, on its node's transform, y up. It is
// drawn where the interface puts it among its own pictures.
class CanvasFigure final : public Figure {
 public:
  void Draw(render::Painter& painter, render::Pictures& pictures, const glm::mat3& canvasToScreen,
            render::SortKey key);
};

}  // namespace lf
