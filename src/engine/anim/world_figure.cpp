#include "engine/anim/world_figure.h"

#include "engine/render/camera.h"
#include "engine/scene/node.h"

namespace lf {

void WorldFigure::Draw(render::Painter& painter, render::Pictures& pictures, const glm::mat3& worldToScreen) {
  if (!HasRig()) return;
  Paint(painter, pictures, worldToScreen * render::Flatten(node().worldMatrix()) * render::PictureToWorld(),
        sortKey);
}

}  // namespace lf
