/*
 * Places the rectangles below a canvas from the top down. `LayoutChildren` reads a node's finished
 * rectangle, lets a linear group or grid place its children or uses their anchors, then recurses
 * into them. `PreferredWidth` and `PreferredHeight` work the other way, gathering sizes from the
 * leaves for groups and fitters. Width is settled before height, because the height of wrapped
 * text depends on it. The `driven` flag marks children a group has placed, so that the anchor pass
 * leaves them alone.
 */
#include "engine/ui/layout.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/scene/node.h"
#include "engine/ui/canvas.h"

namespace lf::ui {
namespace {

// The placing functions use a child's RectTransform without a null check, relying on this filter.
bool Placed(Node& child) {
  if (!child.activeSelf() || !child.Get<RectTransform>()) return false;
  const LayoutElement* element = child.Get<LayoutElement>();
  return !element || !element->ignoreLayout;
}

std::vector<Node*> PlacedChildren(Node& node, bool reverse) {
  std::vector<Node*> children;
  for (std::size_t i = 0; i < node.childCount(); ++i)
    if (Placed(node.child(i))) children.push_back(&node.child(i));
  if (reverse) std::reverse(children.begin(), children.end());
  return children;
}

// Fraction of the leftover space in front of the children for an alignment, along x and along y (from the
// top).
glm::vec2 AlignShare(Align align) {
  // Needs `Align` to be numbered row by row in threes: value 5 gives (1, 0.5), all the leftover
  // width and half the leftover height.
  const int i = static_cast<int>(align);
  return {static_cast<float>(i % 3) * 0.5f, static_cast<float>(i / 3) * 0.5f};
}

float OwnWidth(Node& node) {
  const RectTransform* rect = node.Get<RectTransform>();
  if (!rect) return 0;
  // With equal anchors `sizeDelta` is the width itself; with stretched ones it is only a
  // difference, so the current rectangle is used.
  return rect->anchorMin.x == rect->anchorMax.x ? rect->sizeDelta.x : rect->size().x;
}

float OwnHeight(Node& node) {
  const RectTransform* rect = node.Get<RectTransform>();
  if (!rect) return 0;
  return rect->anchorMin.y == rect->anchorMax.y ? rect->sizeDelta.y : rect->size().y;
}

// The largest wish wins. `found` stays false when no graphic asks for a width above 0, which tells
// the caller to use the rectangle's own.
float GraphicWidth(Node& node, bool& found) {
  float best = 0;
  for (std::size_t i = 0; i < node.componentCount(); ++i)
    if (auto* g = Node::As<Graphic>(node.component(i))) {
      const float w = g->PreferredWidth();
      if (w > 0) found = true;
      best = std::max(best, w);
    }
  return best;
}

float GraphicHeight(Node& node, float width, bool& found) {
  float best = 0;
  for (std::size_t i = 0; i < node.componentCount(); ++i)
    if (auto* g = Node::As<Graphic>(node.component(i))) {
      const float h = g->PreferredHeight(width);
      if (h > 0) found = true;
      best = std::max(best, h);
    }
  return best;
}

// A child without a LayoutElement takes no share of the spare room.
float Flexible(Node& node, LinearLayout::Axis axis) {
  const LayoutElement* element = node.Get<LayoutElement>();
  if (!element) return 0;
  return axis == LinearLayout::Axis::Horizontal ? element->flexibleWidth : element->flexibleHeight;
}

int GridColumns(const GridLayout& grid, float innerWidth, std::size_t count) {
  if (grid.columns > 0) return grid.columns;
  // n cells have n - 1 gaps, so one spacing is added to the width before dividing: 320 wide with
  // cells of 100 and gaps of 10 gives 330 / 110 = 3.
  const int fit =
      static_cast<int>(std::floor((innerWidth + grid.spacing.x) / (grid.cellSize.x + grid.spacing.x)));
  // At least 1, since callers divide by the result.
  return std::max(1, std::min(fit, static_cast<int>(std::max<std::size_t>(count, 1))));
}

// Measures the children, shares out the spare room, then places them from the left or from the
// top.
void PlaceLinear(Node& node, const LinearLayout& group, const Rect& rect) {
  const bool horizontal = group.axis == LinearLayout::Axis::Horizontal;
  const std::vector<Node*> children = PlacedChildren(node, group.reverse);
  const Padding& pad = group.padding;
  const Rect inner{{rect.min.x + pad.left, rect.min.y + pad.bottom},
                   {rect.max.x - pad.right, rect.max.y - pad.top}};
  // Padding wider than the rectangle leaves 0, not a negative size.
  const glm::vec2 innerSize = glm::max(inner.Size(), glm::vec2(0));
  const glm::vec2 share = AlignShare(group.align);

  // Sizes across the axis first (a column's children wrap their text to its width), then along it.
  std::vector<glm::vec2> sizes(children.size());
  float used = 0, flexTotal = 0;
  for (std::size_t i = 0; i < children.size(); ++i) {
    Node& child = *children[i];
    if (horizontal) {
      // The width comes first because the height may be measured at it.
      const float w = group.controlMain ? PreferredWidth(child) : OwnWidth(child);
      const float h = group.controlCross ? innerSize.y : PreferredHeight(child, w);
      sizes[i] = {w, h};
      used += w;
    } else {
      const float w = group.controlCross ? innerSize.x : PreferredWidth(child);
      const float h = group.controlMain ? PreferredHeight(child, w) : OwnHeight(child);
      sizes[i] = {w, h};
      used += h;
    }
    flexTotal += Flexible(child, group.axis);
  }
  if (!children.empty()) used += group.spacing * static_cast<float>(children.size() - 1);
  const float room = (horizontal ? innerSize.x : innerSize.y) - used;
  float lead = 0;
  // Flexible children take all the spare room, so alignment along the axis matters only without
  // them. If the children overflow, room is negative: they keep their sizes and run past the far
  // end.
  if (room > 0 && flexTotal > 0) {
    for (std::size_t i = 0; i < children.size(); ++i) {
      // Room of 60 with weights 1 and 2 adds 20 and 40.
      const float add = room * Flexible(*children[i], group.axis) / flexTotal;
      (horizontal ? sizes[i].x : sizes[i].y) += add;
    }
  } else if (room > 0) {
    lead = room * (horizontal ? share.x : share.y);
  }

  float cursor = lead;
  for (std::size_t i = 0; i < children.size(); ++i) {
    const glm::vec2 size = sizes[i];
    Rect placed;
    if (horizontal) {
      const float x = inner.min.x + cursor;
      // y points up but the share counts from the top: with 100 inside, a child of 40 and share
      // 0.5, the child starts 30 above the bottom.
      const float y = inner.max.y - (innerSize.y - size.y) * share.y - size.y;
      placed = Rect{{x, y}, {x + size.x, y + size.y}};
      cursor += size.x + group.spacing;
    } else {
      const float top = inner.max.y - cursor;
      const float x = inner.min.x + (innerSize.x - size.x) * share.x;
      placed = Rect{{x, top - size.y}, {x + size.x, top}};
      cursor += size.y + group.spacing;
    }
    auto* childRect = children[i]->Get<RectTransform>();
    // Without this `LayoutChildren` would place the child again by its anchors.
    childRect->driven = true;
    childRect->SetRect(placed);
  }
}

void PlaceGrid(Node& node, const GridLayout& grid, const Rect& rect) {
  const std::vector<Node*> children = PlacedChildren(node, false);
  const Padding& pad = grid.padding;
  const float innerWidth = rect.Size().x - pad.left - pad.right;
  const int columns = GridColumns(grid, innerWidth, children.size());
  // Columns without children don't count towards the aligned width: two cells of 100 with a gap of
  // 10 align as 210, even in a four column grid. A shorter last row starts at the same left edge.
  const int usedColumns = std::min<int>(columns, static_cast<int>(children.size()));
  const float rowWidth = static_cast<float>(usedColumns) * grid.cellSize.x +
                         static_cast<float>(std::max(0, usedColumns - 1)) * grid.spacing.x;
  const float startX =
      rect.min.x + pad.left + std::max(0.0f, innerWidth - rowWidth) * AlignShare(grid.align).x;
  for (std::size_t i = 0; i < children.size(); ++i) {
    // Fills row by row: with 3 columns, index 7 lands in row 2, column 1, both counted from 0.
    const int row = static_cast<int>(i) / columns;
    const int column = static_cast<int>(i) % columns;
    const float x = startX + static_cast<float>(column) * (grid.cellSize.x + grid.spacing.x);
    const float top = rect.max.y - pad.top - static_cast<float>(row) * (grid.cellSize.y + grid.spacing.y);
    auto* childRect = children[i]->Get<RectTransform>();
    childRect->driven = true;
    childRect->SetRect(Rect{{x, top - grid.cellSize.y}, {x + grid.cellSize.x, top}});
  }
}

}  // namespace

// The first source that applies wins: an explicit size of 0 or more, a linear group, a grid, then
// graphics or the node's own width. The minimum is applied only in that last case, as groups and
// grids return earlier.
float PreferredWidth(Node& node) {
  if (const auto* element = node.Get<LayoutElement>(); element && element->preferredWidth >= 0)
    return element->preferredWidth;
  if (const auto* group = node.Get<LinearLayout>()) {
    const auto children = PlacedChildren(node, false);
    float total = group->padding.left + group->padding.right;
    if (group->axis == LinearLayout::Axis::Horizontal) {
      for (Node* c : children) total += PreferredWidth(*c);
      if (!children.empty()) total += group->spacing * static_cast<float>(children.size() - 1);
      return total;
    }
    float widest = 0;
    for (Node* c : children) widest = std::max(widest, PreferredWidth(*c));
    return total + widest;
  }
  if (const auto* grid = node.Get<GridLayout>()) {
    const auto children = PlacedChildren(node, false);
    // No width is known yet, so a grid without fixed columns asks for room for its children in a
    // single row.
    const int columns =
        grid->columns > 0 ? grid->columns : static_cast<int>(std::max<std::size_t>(children.size(), 1));
    return grid->padding.left + grid->padding.right + static_cast<float>(columns) * grid->cellSize.x +
           static_cast<float>(columns - 1) * grid->spacing.x;
  }
  bool found = false;
  const float graphic = GraphicWidth(node, found);
  float width = found ? graphic : OwnWidth(node);
  if (const auto* element = node.Get<LayoutElement>(); element && element->minWidth >= 0)
    width = std::max(width, element->minWidth);
  return width;
}

// Follows the same precedence as `PreferredWidth`, measured at the width given.
float PreferredHeight(Node& node, float width) {
  if (const auto* element = node.Get<LayoutElement>(); element && element->preferredHeight >= 0)
    return element->preferredHeight;
  if (const auto* group = node.Get<LinearLayout>()) {
    const auto children = PlacedChildren(node, false);
    const float inner = width - group->padding.left - group->padding.right;
    float total = group->padding.top + group->padding.bottom;
    if (group->axis == LinearLayout::Axis::Vertical) {
      // Uses the same choice of child width as `PlaceLinear`, so wrapped text is measured at the
      // width it will be given.
      for (Node* c : children) total += PreferredHeight(*c, group->controlCross ? inner : PreferredWidth(*c));
      if (!children.empty()) total += group->spacing * static_cast<float>(children.size() - 1);
      return total;
    }
    float tallest = 0;
    for (Node* c : children) tallest = std::max(tallest, PreferredHeight(*c, PreferredWidth(*c)));
    return total + tallest;
  }
  if (const auto* grid = node.Get<GridLayout>()) {
    const auto children = PlacedChildren(node, false);
    const int columns = GridColumns(*grid, width - grid->padding.left - grid->padding.right, children.size());
    // Division rounded up: 7 children in 3 columns need 3 rows. No children give 0 rows, hence the
    // max(0, ...) on the gaps below.
    const int rows = static_cast<int>((children.size() + columns - 1) / columns);
    return grid->padding.top + grid->padding.bottom + static_cast<float>(rows) * grid->cellSize.y +
           static_cast<float>(std::max(0, rows - 1)) * grid->spacing.y;
  }
  bool found = false;
  const float graphic = GraphicHeight(node, width, found);
  float height = found ? graphic : OwnHeight(node);
  if (const auto* element = node.Get<LayoutElement>(); element && element->minHeight >= 0)
    height = std::max(height, element->minHeight);
  return height;
}

void LayoutChildren(Node& node) {
  const RectTransform* own = node.Get<RectTransform>();
  if (!own) return;
  const Rect rect = own->rect();
  const auto* group = node.Get<LinearLayout>();
  // A linear group takes precedence when a node has both.
  const auto* grid = group ? nullptr : node.Get<GridLayout>();
  // Without a layout group no child is driven, and each child's rectangle is looked up once below.
  if (group || grid) {
    // Cleared for each child first, so one that has since become inactive or ignored by layout
    // doesn't keep an old mark; the placing call then marks those it handles.
    for (std::size_t i = 0; i < node.childCount(); ++i)
      if (auto* child = node.child(i).Get<RectTransform>()) child->driven = false;
    if (group) {
      PlaceLinear(node, *group, rect);
    } else {
      PlaceGrid(node, *grid, rect);
    }
  }
  for (std::size_t i = 0; i < node.childCount(); ++i) {
    Node& child = node.child(i);
    auto* childRect = child.Get<RectTransform>();
    if (!childRect) continue;
    if (!group && !grid) childRect->driven = false;
    if (!child.activeSelf()) continue;  // inactive subtrees cost nothing
    if (!childRect->driven) {
      childRect->PlaceInParent(rect);
      if (const auto* fitter = child.Get<SizeFitter>()) {
        Rect placed = childRect->rect();
        // Read after PlaceInParent has positioned the child and before SetRect, so the fitted
        // rectangle grows about the same pivot point.
        const glm::vec2 pivotAt = glm::vec2(child.localPosition());
        glm::vec2 size = placed.Size();
        if (fitter->fitWidth) size.x = PreferredWidth(child);
        // Measured at the width just fitted, so the two lines can't be swapped.
        if (fitter->fitHeight) size.y = PreferredHeight(child, size.x);
        // `sizeDelta` is the size beyond the anchors' span: 300 wide in a 400 wide parent stores
        // -100 with anchors 0 to 1, or 300 with equal anchors.
        childRect->sizeDelta = size - (childRect->anchorMax - childRect->anchorMin) * rect.Size();
        const glm::vec2 pivot = childRect->pivot;
        // Width 80 with pivot 0.25 at x = 100 spans 80 to 160.
        childRect->SetRect(Rect{pivotAt - size * pivot, pivotAt + size * (glm::vec2(1) - pivot)});
      }
    }
    // Comes last because the child's own children are placed from its finished rectangle.
    LayoutChildren(child);
  }
}

}  // namespace lf::ui
