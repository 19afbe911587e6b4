/*
 * Places a figure in the world by chaining rig space, picture-to-world conversion and the node's
 * transform, and uses that one matrix for drawing and for bones.
 */
#include "engine/anim/world_figure.h"

#include <glm/matrix.hpp>

#include "engine/render/ortho_camera.h"
#include "engine/scene/node.h"

namespace lf {

glm::mat3 WorldFigure::RigToWorld() const {
  return render::Flatten(node().worldMatrix()) * render::PictureToWorld();
}

glm::mat3 WorldFigure::BoneInWorld(int bone) { return RigToWorld() * MatrixOf(Pose().Bone(bone)); }

void WorldFigure::PinBoneInWorld(int bone, const glm::mat3& world) {
  // Undoes `RigToWorld` as it stands at this call, so the node's transform must be invertible; a
  // scale of 0 is not.
  PinBone(bone, AffineOf(glm::inverse(RigToWorld()) * world));
}

void WorldFigure::OnEnable() {
  Drawable::OnEnable();
  Enlist();
}

void WorldFigure::OnDisable() {
  Drawable::OnDisable();
  Unlist();
}

void WorldFigure::Draw(render::DrawContext& context) {
  if (!HasRig() || color.a <= 0) return;
  Paint(context.worldPainter, context.pictures, context.worldToScreen * RigToWorld(),
        Key(sortingLayer, sortingOrder), color);
}

}  // namespace lf
