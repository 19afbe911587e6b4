#pragma once

#include "engine/anim/figure.h"
#include "engine/ui/canvas.h"

namespace lf {

// A figure on an interface canvas: one rig unit is one canvas unit, its origin on the node's pivot, y up.
// It is painted in the canvas's hierarchy order like any graphic, tinted by `color` and the canvas groups
// above it. It takes no touches unless `raycastTarget` is set.
class CanvasFigure final : public ui::Graphic, public Figure {
 public:
  CanvasFigure();

  void OnEnable() override;
  void OnDisable() override;
  void Paint(ui::PaintContext& context, const glm::mat3& toScreen, float alpha) override;
};

}  // namespace lf
