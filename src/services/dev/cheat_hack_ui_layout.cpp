/*
 * Builds the node tree of the cheat panel and stores the references that the panel's handlers use
 * later. AddCheatPanel makes a canvas, adds the component and calls Build at once, so the
 * references are set as soon as it returns. Order matters twice: buttons are appended in label
 * order, which gives them their index, and later siblings are drawn over earlier ones.
 */
#include "core/kit/kit.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "services/dev/cheat_hack_ui.h"

namespace lf {
namespace {

// Button labels by index, as the panel reads its buttons.
constexpr std::string_view kLabels[] = {
    "Level",      "ATK",   "HP",       "Regen",      "Double", "Triple",     "Crit Dmg",
    "Crit %",     "Quest", "Complete", "Set amount", "ENG",    "THAI",       "INDO",
    "POR",        "SPN",   "KOR",      "CHINA",      "JAP",    "VIE (test)", "Test APK: False",
    "Unlock hero"};
// Labels of the developer grants, in DebugEntry order.
constexpr std::string_view kDebugLabels[] = {"+Coin",    "+Gem",     "+Trait",   "All skills",
                                             "All pets", "Relic on", "Relic off"};
// The 22 labels and 7 grants share one grid, which makes 29 cells, or 10 rows of 3 columns. Three
// cells take 900 of the 952 units left between the panel's margins, so wider cells soon stop
// fitting.
constexpr glm::vec2 kToggleSize{120, 80};
constexpr glm::vec2 kPanelSize{1000, 1300};
constexpr glm::vec2 kFieldSize{600, 110};
constexpr glm::vec2 kCellSize{300, 96};
constexpr int kColumns = 3;
constexpr float kListHeight = 900;

// Builds the field on its background image, with the typed text and the muted hint filling the
// same inset area. The field gets both, the text as a label and the hint as a node.
ui::TextField& MakeTextField(Node& parent, glm::vec2 size) {
  ui::Image& well = kit::Panel(parent, "inputField", "ui/well");
  kit::Size(well.node(), size);
  auto& field = well.node().Add<ui::TextField>();
  Node& inner = kit::Fill(well.node(), "text", 20, 0, 20, 0);
  field.textLabel = kit::Text(inner, "txtInput", kit::Role::Name, {}, ui::Align::Left);
  ui::Label& hint = kit::Text(inner, "placeholder", kit::Role::Name, "number or name", ui::Align::Left);
  hint.color = kit::palette::kMuted;
  field.placeholder = hint.node();
  return field;
}

// The list opens on `over`, a node drawn after the rest of the panel, so that it covers the buttons.
ui::Dropdown& MakeDropdown(Node& parent, Node& over, glm::vec2 size) {
  ui::Image& face = kit::Panel(parent, "dropdown", "ui/panel-dim");
  kit::Size(face.node(), size);
  auto& dropdown = face.node().Add<ui::Dropdown>();
  dropdown.caption = kit::Text(face.node(), "caption", kit::Role::Name);
  Node& list = kit::Fill(over, "list");
  kit::Panel(list, "frame", "ui/window");
  const kit::List rows = kit::MakeList(list, "rows");
  dropdown.list = list;
  dropdown.rows = *rows.content;
  // The size is captured by value because the dropdown keeps this function after MakeDropdown has
  // returned. Each row is 40 narrower than the face: 296 for a face of 336.
  dropdown.makeRow = [size](Node& into, const std::string& option) -> ui::Button& {
    ui::Button& row = kit::Button(into, option, kit::Tone::Neutral, option, {size.x - 40, 96});
    kit::Size(row.node(), {size.x - 40, 96});
    return row;
  };
  return dropdown;
}

}  // namespace

// Everything that hides with the panel goes under the cover node, and the toggle goes directly
// under the root. It appends to the button lists without clearing them, so it is meant to run once
// for each panel.
void CheatHackUI::Build(Node& root) {
  Node& cover = kit::Fill(root, "cheat");
  cheat = cover;
  ui::Image& dim = kit::Backdrop(cover);
  // The backdrop is itself a button, which is how a tap outside closes the panel. It is made
  // before the panel and so lies beneath it.
  outside = dim.node().Add<ui::Button>();
  Node& panel = kit::Box(cover, "panel", {0.5f, 0.5f}, {0, 0}, kPanelSize);
  kit::Panel(panel, "frame", "ui/window");
  Node& column = kit::Fill(panel, "column", 24, 24, 24, 24);
  kit::Column(column, 16);

  Node& inputs = column.AddChild("inputs");
  inputs.Add<ui::RectTransform>();
  kit::Size(inputs, {kPanelSize.x - 48, kFieldSize.y});
  kit::Row(inputs, 16);
  inputField = MakeTextField(inputs, kFieldSize);
  // The list gets the width the field leaves: 1000 - 48 for the margins - 600 - 16 for the gap =
  // 336.
  const glm::vec2 dropdownSize{kPanelSize.x - 48 - kFieldSize.x - 16, kFieldSize.y};

  Node& grid = column.AddChild("buttons");
  grid.Add<ui::RectTransform>();
  kit::Size(grid, {kPanelSize.x - 48, kPanelSize.y - 48 - kFieldSize.y - 16});
  const kit::List cells = kit::MakeGrid(grid, "grid", kCellSize, kColumns);
  // The grants must stay in their own vector although they share the grid, because the two sets of
  // handlers each count from 0.
  for (const std::string_view label : kLabels)
    btn.emplace_back(kit::Button(*cells.content, std::string(label), kit::Tone::Neutral, label, kCellSize));
  for (const std::string_view label : kDebugLabels)
    debugButtons.emplace_back(
        kit::Button(*cells.content, std::string(label), kit::Tone::Bonus, label, kCellSize));
  // Made after the column, so the open list covers the grid. The offset of -134 is the margin of
  // 24 plus the input row's height of 110.
  Node& over =
      kit::Box(panel, "dropdownList", {1, 1}, {-24, -24 - kFieldSize.y}, {dropdownSize.x, kListHeight});
  dropdown = MakeDropdown(inputs, over, dropdownSize);
  btnClose = kit::CloseButton(panel);
  btnClose->node().Get<ui::RectTransform>()->Place({1, 1}, {16, 16}, {96, 96});

  // Made last, so that it stays above the open panel and closes it again.
  btnOn = kit::Button(root, "btnOn", kit::Tone::Danger, "DEV", kToggleSize);
  btnOn->node().Get<ui::RectTransform>()->Place({0.5f, 1}, {0, -290}, kToggleSize);
}

void AddCheatPanel(Scene& scene) {
  static constexpr int kAboveEverything = 500;
  Node& layer = scene.AddRoot("CheatCanvas");
  layer.Add<ui::RectTransform>();
  // The sorting order places the panel over canvases with a lower one, so a canvas that must cover
  // it needs more than 500.
  layer.Add<ui::Canvas>().sortingOrder = kAboveEverything;
  Node& root = layer.AddChild("CheatHackUI");
  root.Add<ui::RectTransform>().Stretch();
  root.Add<CheatHackUI>().Build(root);
}

}  // namespace lf
