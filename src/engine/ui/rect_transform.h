#pragma once

#include <glm/glm.hpp>

#include "engine/render/painter.h"
#include "engine/scene/component.h"

namespace lf::ui {

using render::Rect;

// The rectangle of an interface node, in canvas units (y up), placed by anchors in its parent's rectangle
// or by the layout group of its parent. The node's local position is its pivot's place in the parent's
// space; the layout step writes it once a frame, after the late updates.
class RectTransform : public Component {
 public:
  glm::vec2 anchorMin{0.5f, 0.5f};
  glm::vec2 anchorMax{0.5f, 0.5f};
  glm::vec2 pivot{0.5f, 0.5f};
  // The pivot's offset from the anchors' reference point.
  glm::vec2 anchoredPosition{0, 0};
  // The size beyond the anchors' span (the whole size when both anchors are one point).
  glm::vec2 sizeDelta{100, 100};

  // Fills the parent: anchors at its corners, no offsets.
  void Stretch();
  // One anchor point and pivot (0..1 of the parent, e.g. {0.5, 1} for the top middle), at that offset.
  void Place(glm::vec2 anchorAndPivot, glm::vec2 position, glm::vec2 size);
  // Anchors on two sides with insets: left, bottom, right, top.
  void Inset(float left, float bottom, float right, float top);

  // The rectangle in the node's own space as of the last layout step: the pivot is (0, 0).
  const Rect& rect() const { return rect_; }
  glm::vec2 size() const { return rect_.Size(); }
  // The rectangle's corners in canvas space, for hit tests and pointing (assumes no rotation).
  Rect CanvasRect() const;
  bool Contains(glm::vec2 canvasPoint) const;

  // The layout step's entry points.
  void SetRect(const Rect& inParent);  // places the node from a rectangle of the parent's space
  void PlaceInParent(const Rect& parentRect);
  // Set by a parent's layout group for this frame.
  bool driven = false;

 private:
  Rect rect_;
};

}  // namespace lf::ui
