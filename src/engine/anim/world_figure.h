#pragma once

#include "engine/anim/figure.h"

namespace lf {

// A figure in the world: the rig's SVG units become camera units (1920 of them make 21) on its node's
// transform, y up, and it sorts among the world's pictures by its layer and order.
class WorldFigure final : public Figure {
 public:
  render::SortKey sortKey;

  // From rig space (SVG units, y down) to the world, through the node's transform.
  glm::mat3 RigToWorld() const;
  // Where the bone is in the world now, and holding it at a place in the world: for ragdoll limbs.
  glm::mat3 BoneInWorld(int bone);
  void PinBoneInWorld(int bone, const glm::mat3& world);

  void Draw(render::Painter& painter, render::Pictures& pictures, const glm::mat3& worldToScreen);
};

}  // namespace lf
