/*
 * Poses a rig at one moment of a clip and measures the box its visible parts cover, using an
 * animation state made for that one measurement. Picture sizes come from the shared Graphics,
 * which must exist by then.
 */
#include "tools/gallery/figure_moment.h"

#include "engine/anim/figure_pose.h"
#include "engine/render/graphics.h"

namespace lf::gallery {

void Pose(AnimationState& state, const Moment& moment) {
  if (!moment.skin.empty()) state.SetSkin(moment.skin);
  if (moment.clip == nullptr) return;
  state.SetClip(0, moment.clip->name, false);
  state.Step(moment.time);
}

Bounds BoundsAt(const std::shared_ptr<const Rig>& rig, const Moment& moment) {
  AnimationState state(rig);
  Pose(state, moment);
  FigurePose pose;
  pose.Evaluate(state);
  render::Pictures& pictures = render::Graphics::Get().pictures();
  Bounds bounds;
  for (const PosedPart& part : pose.Parts()) {
    if (part.picture == nullptr || part.alpha <= 0) continue;
    const render::PictureInfo& info = pictures.Info(pictures.Find(part.picture->path));
    // Corners are taken relative to the pivot: width 100 with pivot 30 spans -30 to 70.
    const glm::vec2 low = -info.pivot;
    const glm::vec2 high = info.size - info.pivot;
    // A turned part may have its extremes at any corner, so all four count.
    for (const glm::vec2 corner : {low, high, glm::vec2{low.x, high.y}, glm::vec2{high.x, low.y}}) {
      bounds.Add(part.transform.Apply(corner));
    }
  }
  return bounds;
}

}  // namespace lf::gallery
