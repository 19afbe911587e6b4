#pragma once

#include <glm/mat3x3.hpp>

#include "engine/anim/figure.h"
#include "engine/render/graphics.h"

namespace lf {

// A figure in the world: the rig's SVG units become camera units (1920 of them make 21) on its node's
// transform, y up, drawn by the main camera in its sorting layer and order (or its sorting group's).
class WorldFigure final : public render::Drawable, public Figure {
 public:
  render::Color color = render::kWhite;  // multiplies every part; its alpha fades the figure
  int sortingLayer = 0;
  int sortingOrder = 0;

  // From rig space (SVG units, y down) to the world, through the node's transform.
  glm::mat3 RigToWorld() const;
  // Where the bone is in the world now, and holding it at a place in the world: for ragdoll limbs.
  glm::mat3 BoneInWorld(int bone);
  void PinBoneInWorld(int bone, const glm::mat3& world);

  void OnEnable() override;
  void OnDisable() override;
  void Draw(render::DrawContext& context) override;
};

}  // namespace lf
