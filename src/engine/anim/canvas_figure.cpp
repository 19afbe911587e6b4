#include "engine/anim/canvas_figure.h"

#include "engine/render/camera.h"
#include "engine/scene/node.h"

namespace lf {
namespace {

// Rig space runs y down; the canvas runs y up, one unit for one unit.
const glm::mat3 kRigToCanvas{{1, 0, 0}, {0, -1, 0}, {0, 0, 1}};

}  // namespace

void CanvasFigure::Draw(render::Painter& painter, render::Pictures& pictures, const glm::mat3& canvasToScreen,
                        render::SortKey key) {
  if (!HasRig()) return;
  Paint(painter, pictures, canvasToScreen * render::Flatten(node().worldMatrix()) * kRigToCanvas, key);
}

}  // namespace lf
