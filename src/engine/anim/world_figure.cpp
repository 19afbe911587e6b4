#include "engine/anim/world_figure.h"

#include <glm/matrix.hpp>

#include "engine/render/camera.h"
#include "engine/scene/node.h"

namespace lf {

glm::mat3 WorldFigure::RigToWorld() const {
  return render::Flatten(node().worldMatrix()) * render::PictureToWorld();
}

glm::mat3 WorldFigure::BoneInWorld(int bone) { return RigToWorld() * MatrixOf(Pose().Bone(bone)); }

void WorldFigure::PinBoneInWorld(int bone, const glm::mat3& world) {
  PinBone(bone, AffineOf(glm::inverse(RigToWorld()) * world));
}

void WorldFigure::Draw(render::Painter& painter, render::Pictures& pictures, const glm::mat3& worldToScreen) {
  if (!HasRig()) return;
  Paint(painter, pictures, worldToScreen * RigToWorld(), sortKey);
}

}  // namespace lf
