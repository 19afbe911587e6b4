/*
 * Assembles small widgets from kit parts: a button joined to its press behaviour, a centred row,
 * and an icon with its value built on that row.
 */
#include "battle/dungeons/dungeon_layout_parts.h"

#include <algorithm>

#include "engine/ui/layout.h"
#include "engine/ui/localized_label.h"

namespace lf::dungeon_layout {

ButtonBase& GameButton(Node& parent, std::string name, kit::Tone tone, std::string_view textKey,
                       glm::vec2 size) {
  ui::Button& look = kit::Button(parent, std::move(name), tone, "", size);
  // An empty key adds no localisation, and the label keeps its empty text.
  if (!textKey.empty()) kit::ButtonLabel(look).node().Add<ui::LocalizedLabel>().SetKey(std::string(textKey));
  auto& button = look.node().Add<ButtonBase>();
  button.button = look;
  Node& cover = *kit::MakeLockCover(look.node()).root;
  cover.SetActive(false);
  button.disable = cover;
  return button;
}

Node& CentredRow(Node& parent, std::string name, glm::vec2 size, float spacing) {
  Node& row = parent.AddChild(std::move(name));
  row.Add<ui::RectTransform>();
  kit::Size(row, size);
  ui::LinearLayout& layout = kit::Row(row, spacing);
  layout.align = ui::Align::Centre;
  layout.controlCross = false;
  return row;
}

IconValue MakeIconValue(Node& parent, std::string name, std::string_view icon, glm::vec2 size,
                        float iconSize) {
  Node& row = CentredRow(parent, name, size, 12);
  // The name is copied here and moved only at its last use, for the label below.
  ui::Image& picture = kit::Picture(row, name + "Icon", icon, {iconSize, iconSize});
  kit::Size(picture.node(), {iconSize, iconSize});
  ui::Label& value = kit::Text(row, std::move(name), kit::Role::Value, "0");
  kit::Style(value, kit::Role::Value, ui::Align::Left);
  // The 12 is the row's spacing. A width of 400 with a 72 icon leaves 316 for the label, which the
  // cap cuts to 300.
  kit::Size(value.node(), {std::min(size.x - iconSize - 12, 300.0f), size.y});
  return {&picture, &value};
}

}  // namespace lf::dungeon_layout
