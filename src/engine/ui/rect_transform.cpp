/*
 * Works out a node's rectangle from its parent's and keeps it relative to the pivot, while the
 * pivot's place goes into the node's local position. Hit tests and canvas rectangles read that
 * pair back through the node's transform, so they reflect the last layout step.
 */
#include "engine/ui/rect_transform.h"

#include "engine/scene/node.h"

namespace lf::ui {

// The pivot is left as it was; with no offsets it does not affect the result.
void RectTransform::Stretch() {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  anchoredPosition = {0, 0};
  sizeDelta = {0, 0};
}

void RectTransform::Place(glm::vec2 anchorAndPivot, glm::vec2 position, glm::vec2 size) {
  anchorMin = anchorMax = pivot = anchorAndPivot;
  anchoredPosition = position;
  sizeDelta = size;
}

// In a parent 200 wide, left 10 and right 30 give a position of -10 and a size delta of -40: 160
// wide, from 10 to 170.
void RectTransform::Inset(float left, float bottom, float right, float top) {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  // With the pivot in the middle, the centre shifts by half the difference of opposite insets.
  anchoredPosition = {(left - right) * (0.5f), (bottom - top) * 0.5f};
  pivot = {0.5f, 0.5f};
  sizeDelta = {-(left + right), -(bottom + top)};
}

void RectTransform::SetRect(const Rect& inParent) {
  const glm::vec2 size = inParent.Size();
  const glm::vec2 pivotAt = inParent.min + size * pivot;
  // With a width of 100 and a pivot of 0.25, x runs from -25 to 75.
  rect_ = Rect{-size * pivot, size * (glm::vec2(1) - pivot)};
  const glm::vec3& now = node().localPosition();
  // Writes only on a real change, and keeps the node's depth.
  if (now.x != pivotAt.x || now.y != pivotAt.y) node().SetLocalPosition({pivotAt.x, pivotAt.y, now.z});
}

void RectTransform::PlaceInParent(const Rect& parentRect) {
  const glm::vec2 span = parentRect.Size();
  const glm::vec2 lo = parentRect.min + span * anchorMin;
  const glm::vec2 hi = parentRect.min + span * anchorMax;
  const glm::vec2 size = (hi - lo) + sizeDelta;
  // The reference point lies between the anchors at the pivot's fraction, or on the anchor when
  // both are one point.
  const glm::vec2 pivotAt = lo + (hi - lo) * pivot + anchoredPosition;
  SetRect(Rect{pivotAt - size * pivot, pivotAt + size * (glm::vec2(1) - pivot)});
}

Rect RectTransform::CanvasRect() const {
  // Canvas space is the canvas root's local space; interface nodes sit on a canvas whose root is at 0.
  const glm::vec3 a = node().TransformPoint({rect_.min, 0});
  const glm::vec3 b = node().TransformPoint({rect_.max, 0});
  // Sorting the corners keeps min below max under a negative scale.
  return Rect{glm::min(glm::vec2(a), glm::vec2(b)), glm::max(glm::vec2(a), glm::vec2(b))};
}

// Tests in the node's own space, so its scale is accounted for; the edges count as inside.
bool RectTransform::Contains(glm::vec2 canvasPoint) const {
  const glm::vec3 local = node().InverseTransformPoint({canvasPoint, 0});
  return local.x >= rect_.min.x && local.x <= rect_.max.x && local.y >= rect_.min.y && local.y <= rect_.max.y;
}

}  // namespace lf::ui
