#pragma once

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"

namespace lf::ui {

// Overrides what a node asks of the layout around it; a negative size means no opinion.
class LayoutElement : public Component {
 public:
  float preferredWidth = -1;
  float preferredHeight = -1;
  float minWidth = -1;
  float minHeight = -1;
  // Share of the space left over, against the siblings' shares.
  float flexibleWidth = 0;
  float flexibleHeight = 0;
  // Not placed by the parent's layout group; placed by its own anchors.
  bool ignoreLayout = false;
};

struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
};

// Where children sit in the space a layout group gives them when they do not fill it.
enum class Align { TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight };

// Places the node's active children one after another in a row or a column, top to bottom and left to
// right, with padding and spacing; children are sized to their preferred size (stretched across the group
// when `controlCross`) and share leftover space by their flexible weights.
class LinearLayout : public Component {
 public:
  enum class Axis { Horizontal, Vertical };
  explicit LinearLayout(Axis axis = Axis::Vertical) : axis(axis) {}
  Axis axis;
  Padding padding;
  float spacing = 0;
  Align align = Align::TopLeft;
  // Children's size along the axis follows their preferred size (else: their own size is kept).
  bool controlMain = true;
  // Children's size across the axis fills the group (else: their preferred or own size, aligned).
  bool controlCross = true;
  bool reverse = false;
};

// Places the node's active children in cells of one size, row by row from the top left.
class GridLayout : public Component {
 public:
  Padding padding;
  glm::vec2 cellSize{100, 100};
  glm::vec2 spacing{0, 0};
  // Cells a row; 0 fits as many as the width takes.
  int columns = 0;
  Align align = Align::Top;
};

// Sizes the node's own rectangle to its preferred size, on either axis.
class SizeFitter : public Component {
 public:
  bool fitWidth = false;
  bool fitHeight = true;
};

// The sizes the layout step asks of a node: what its layout group, graphics and element prefer.
float PreferredWidth(Node& node);
float PreferredHeight(Node& node, float width);
// Lays out the subtree of an interface node whose own rectangle is already set.
void LayoutChildren(Node& node);

}  // namespace lf::ui
