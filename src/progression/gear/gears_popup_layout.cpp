/*
 * Builds the node tree shared by the weapon and armour popups: the worn gear's panel, the total
 * owned bonus, the grid of tiles and two footer buttons. Build stores the parts in the popup's
 * fields, and the popup's other methods fill them later, so most labels start empty. The gears
 * table has to be set before Build runs, because it decides how many tiles are made.
 */
#include <fmt/format.h>

#include "core/kit/dialog.h"
#include "core/kit/kit.h"
#include "engine/ui/localized_label.h"
#include "progression/collectibles/detail_frame.h"
#include "progression/collectibles/sheet_parts.h"
#include "progression/gear/gears_popup.h"

namespace lf {

namespace {
constexpr float kWidth = 1000;
constexpr glm::vec2 kWornSize{900, 250};
// The panel's parts must fit its 900 width: 24 padding, 190 icon, 28 gap, 620 facts and 24 padding
// make 886.
constexpr float kWornIcon = 190;
constexpr glm::vec2 kGridSize{900, 720};
constexpr glm::vec2 kButtonSize{400, 120};

// A muted name and a value on one line; returns the value.
ui::Label& BonusRow(Node& parent, std::string name, std::string_view key) {
  Node& row = parent.AddChild(name + "Row");
  row.Add<ui::RectTransform>();
  kit::Row(row, 12);
  kit::Size(row, {600, 40});
  ui::Label& label = kit::Text(row, "txtName", kit::Role::Label, "", ui::Align::Left);
  // The name is given by its key and needs no further filling, while the value starts empty and is
  // written by the popup.
  label.node().Add<ui::LocalizedLabel>().key = std::string(key);
  label.color = kit::palette::kMuted;
  kit::Size(label.node(), {250, 40});
  // The string is moved only here, after the row's own name has been made from it.
  ui::Label& value = kit::Text(row, std::move(name), kit::Role::Label, "", ui::Align::Left);
  kit::Size(value.node(), {340, 40});
  return value;
}
}  // namespace

void GearsPopup::Build(Node& root) {
  kit::Dialog dialog = kit::MakeDialog(root, {.width = kWidth});
  rootCanvas = dialog.body;
  btnClose = *dialog.close;
  txtTitle = *dialog.title;

  Node& worn = kit::Box(*dialog.content, "_wornPanel", {0.5f, 0.5f}, {0, 0}, kWornSize);
  kit::Size(worn, kWornSize);
  worn.Add<ui::Image>().SetPicture("ui/panel-dim");
  kit::Row(worn, 28, {24, 24, 24, 24}).align = ui::Align::Left;
  Node& card = kit::Box(worn, "card", {0.5f, 0.5f}, {0, 0}, {kWornIcon, kWornIcon});
  kit::Size(card, {kWornIcon, kWornIcon});
  _frame = card.Add<ui::Image>();
  // Only a starting picture; DisplayEquippedGear replaces it with the worn gear's icon. At 0.68 of
  // 190 it measures about 129, leaving a border of frame around it.
  _icon = kit::Picture(card, "_icon", "icons/plus", {kWornIcon * 0.68f, kWornIcon * 0.68f});
  Node& facts = worn.AddChild("facts");
  facts.Add<ui::RectTransform>();
  kit::Column(facts, 4);
  kit::Size(facts, {620, 200});
  _name = kit::Text(facts, "_name", kit::Role::Name, "", ui::Align::Left);
  kit::Size(_name->node(), {620, 44});
  _level = kit::Text(facts, "_level", kit::Role::Label, "", ui::Align::Left);
  _level->color = kit::palette::kLevel;
  kit::Size(_level->node(), {620, 36});
  kit::Bar bar = kit::MakeBar(facts, "_fragmentBar", "blue", {480, 40});
  // _levelImage is the bar's fill and _fragmentBar the text on it; ShowFragmentPart updates the
  // two together.
  _levelImage = *bar.fill;
  _fragmentBar = *bar.text;
  _ownedEffect = BonusRow(facts, "_ownedEffect", "text_OwnedBonus");
  _equippedEffect = BonusRow(facts, "_equippedEffect", "text_EquippedBonus");
  // Kept so that DisplayEquippedGear can hide the whole panel while nothing is worn.
  _wornPanel = worn;

  Node& total = dialog.content->AddChild("total");
  total.Add<ui::RectTransform>();
  kit::Row(total, 12).align = ui::Align::Centre;
  kit::Size(total, {kGridSize.x, 52});
  ui::Label& totalName = kit::Text(total, "txtTotal", kit::Role::Name, "", ui::Align::Right);
  totalName.node().Add<ui::LocalizedLabel>().key = "text_OwnedBonus";
  kit::Size(totalName.node(), {400, 52});
  _totalOwnedEffect = kit::Text(total, "_totalOwnedEffect", kit::Role::Name, "", ui::Align::Left);
  kit::Size(_totalOwnedEffect->node(), {440, 52});

  Node& area = kit::Box(*dialog.content, "area", {0.5f, 0.5f}, {0, 0}, kGridSize);
  kit::Size(area, kGridSize);
  area.Add<ui::Image>().SetPicture("ui/well");
  kit::List grid = kit::MakeGrid(area, "grid", sheet_parts::kCell, 5, {0, 16});
  _weaponsContainer = *grid.content;
  // One tile for each table row, in table order. OnInit relies on this when it pairs them by
  // index.
  sheet_parts::AddTiles(*grid.content, gearsTable->gearsData.size(), "_gearElements", _gearElements);

  _quickEquipButton =
      ActionButton(*dialog.footer, "_quickEquipButton", kit::Tone::Free, "btn_QuickEquip", kButtonSize);
  _enhanceAllButton =
      ActionButton(*dialog.footer, "_enhanceAllButton", kit::Tone::Confirm, "btn_EnhanceAll", kButtonSize);
}

}  // namespace lf
