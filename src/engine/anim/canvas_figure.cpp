#include "engine/anim/canvas_figure.h"

namespace lf {
namespace {

// Rig space runs y down; the canvas runs y up, one unit for one unit.
const glm::mat3 kRigToCanvas{{1, 0, 0}, {0, -1, 0}, {0, 0, 1}};

}  // namespace

CanvasFigure::CanvasFigure() { raycastTarget = false; }

void CanvasFigure::OnEnable() {
  Graphic::OnEnable();
  Enlist();
}

void CanvasFigure::OnDisable() {
  Graphic::OnDisable();
  Unlist();
}

void CanvasFigure::Paint(ui::PaintContext& context, const glm::mat3& toScreen, float alpha) {
  if (!HasRig() || color.a * alpha <= 0) return;
  render::Graphics& graphics = context.graphics;
  render::Painter painter(context.list, graphics.pictures(), *graphics.device());
  Figure::Paint(painter, graphics.pictures(), toScreen * kRigToCanvas, context.NextKey(),
                color.WithAlpha(color.a * alpha));
}

}  // namespace lf
