/*
 * Builds small pieces of hero screens as child nodes of a given parent, and returns the new label,
 * box, figure or row for the caller to fill.
 */
#include "progression/heroes/hero_layout_parts.h"

#include "engine/ui/layout.h"
#include "engine/ui/localized_label.h"

namespace lf::hero_layout {

ui::Label& KeyedText(Node& parent, std::string name, kit::Role role, std::string_view key, ui::Align align) {
  // The label starts with empty text; the LocalizedLabel on the same node gets the key.
  ui::Label& label = kit::Text(parent, std::move(name), role, {}, align);
  label.node().Add<ui::LocalizedLabel>().SetKey(key);
  return label;
}

Node& Free(Node& parent, std::string name, glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
  Node& box = kit::Box(parent, std::move(name), anchor, position, size);
  // Without this flag a layout on the parent would move the box away from its anchor and position.
  box.Add<ui::LayoutElement>().ignoreLayout = true;
  return box;
}

CanvasFigure& Banner(Node& parent, std::string name, glm::vec2 size, float scale, bool well) {
  Node& box = parent.AddChild(std::move(name));
  box.Add<ui::RectTransform>();
  if (well) box.Add<ui::Image>().SetPicture("ui/well");
  kit::Size(box, size);
  // The figure's feet stand a little above the box's foot.
  Node& figureNode = kit::Box(box, "figure", {0.5f, 0}, {0, size.y * 0.08f}, {size.x, size.y});
  // The pivot at the foot makes the scale grow the figure upward, so its feet stay put at any
  // scale.
  figureNode.Get<ui::RectTransform>()->pivot = {0.5f, 0};
  figureNode.SetLocalScale({scale, scale, 1});
  return figureNode.Add<CanvasFigure>();
}

Node& Row(Node& parent, std::string name, float height, float spacing) {
  Node& row = parent.AddChild(std::move(name));
  row.Add<ui::RectTransform>();
  auto& element = row.Add<ui::LayoutElement>();
  element.preferredHeight = height;
  // The row takes the spare width of its parent while its height stays the preferred one.
  element.flexibleWidth = 1;
  auto& layout = kit::Row(row, spacing);
  layout.align = ui::Align::Centre;
  return row;
}

}  // namespace lf::hero_layout
