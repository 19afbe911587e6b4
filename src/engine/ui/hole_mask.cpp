/*
 * Paints the cover as up to four bands around the hole and refuses touches inside it. Painting
 * works in the node's space, while the hit test compares canvas points with the hole directly.
 */
#include "engine/ui/hole_mask.h"

#include <algorithm>

#include "engine/render/graphics.h"
#include "engine/scene/node.h"

namespace lf::ui {

void HoleMask::Paint(PaintContext& context, const glm::mat3& toScreen, float alpha) {
  const Rect area = rectTransform().rect();
  const Color shade = color.WithAlpha(color.a * alpha);
  render::Painter painter(context.list, context.graphics.pictures(), *context.graphics.device());
  if (!HasHole()) {
    painter.Solid(area, toScreen, context.NextKey(), shade);
    return;
  }
  // The hole is in canvas units; bring it into this node's space.
  const glm::vec2 lo = glm::vec2(node().InverseTransformPoint({hole.min, 0}));
  const glm::vec2 hi = glm::vec2(node().InverseTransformPoint({hole.max, 0}));
  // Sorted in case the transform flips an axis, and clamped so that no band reaches past the
  // cover.
  const Rect h{glm::clamp(glm::min(lo, hi), area.min, area.max),
               glm::clamp(glm::max(lo, hi), area.min, area.max)};
  // The bands don't overlap, so the translucent shade isn't laid twice. A 40 to 60 hole in a 100
  // square leaves two 100 by 40 bands and two 40 by 20 ones.
  const Rect bands[4] = {
      {{area.min.x, h.max.y}, area.max},            // above
      {area.min, {area.max.x, h.min.y}},            // below
      {{area.min.x, h.min.y}, {h.min.x, h.max.y}},  // left
      {{h.max.x, h.min.y}, {area.max.x, h.max.y}},  // right
  };
  for (const Rect& band : bands)
    if (band.Size().x > 0 && band.Size().y > 0) painter.Solid(band, toScreen, context.NextKey(), shade);
}

bool HoleMask::Hit(glm::vec2 p) const {
  if (!Graphic::Hit(p)) return false;
  if (!HasHole()) return true;
  // The hole's edge counts as inside.
  return !(p.x >= hole.min.x && p.x <= hole.max.x && p.y >= hole.min.y && p.y <= hole.max.y);
}

}  // namespace lf::ui
