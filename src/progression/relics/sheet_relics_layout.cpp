/*
 * Builds the node tree of the relic tab and stores the parts it makes in the sheet's fields. Three
 * bands share the content area: a totals strip at the top, a well with one slot per relic type,
 * and a foot with the buttons. BuildSlot wires each ElementRelic to its own tile and press, while
 * the labels for numbers are made empty. Build may run only once on a sheet, since it appends to
 * elements.
 */
#include <fmt/format.h>

#include "core/kit/dialog.h"
#include "core/kit/kit.h"
#include "core/sheet_controller.h"
#include "engine/ui/localized_label.h"
#include "progression/relics/relic_layout_parts.h"
#include "progression/relics/sheet_relics.h"

namespace lf {

namespace {
constexpr float kTotalsHeight = 170;
constexpr float kFootHeight = 132;
constexpr float kSlotTile = 200;
// 70 taller than the tile, which leaves room for the 48-high type name placed 8 above the cell's
// bottom edge.
constexpr glm::vec2 kSlotCell{236, 270};
constexpr int kSlotColumns = 4;
constexpr glm::vec2 kFootButton{300, 120};
constexpr glm::vec2 kFindButton{340, 120};

ui::Label& Localized(Node& parent, std::string name, kit::Role role, std::string_view key) {
  ui::Label& label = kit::Text(parent, std::move(name), role);
  label.node().Add<ui::LocalizedLabel>().SetKey(key);
  return label;
}

ElementRelic& BuildSlot(Node& grid, int32_t index, RelicType type) {
  Node& cell = grid.AddChild(fmt::format("elements{}", index));
  cell.Add<ui::RectTransform>().sizeDelta = kSlotCell;
  auto& slot = cell.Add<ElementRelic>();
  // Equals both the slot's place in elements and its RelicType value, since Build takes all three
  // from one counter.
  slot.idElementRelic = index;
  relic_layout::Tile tile = relic_layout::MakeTile(cell, "tile", kSlotTile);
  tile.tile.button->node().Get<ui::RectTransform>()->Place({0.5f, 1}, {0, 0}, {kSlotTile, kSlotTile});
  tile.tile.frame->SetPicture("frames/rare");
  slot.icRelicSelect = *tile.tile.icon;
  // The icon's node doubles as unlockObj, so switching unlockObj off also hides the picture held
  // by icRelicSelect.
  slot.unlockObj = tile.tile.icon->node();
  // A locked slot still shows which type it waits for, under the lock.
  Node& locked = kit::Fill(tile.tile.frame->node(), "lockObj");
  kit::Picture(locked, "typeIcon", relic_layout::TypePicture(type), {kSlotTile * 0.6f, kSlotTile * 0.6f});
  // Moved under lockObj after the type icon, so that the cover draws above the icon and one switch
  // of lockObj hides both.
  tile.cover->SetParent(&locked, false);
  tile.cover->Get<ui::RectTransform>()->Stretch();
  slot.lockObj = locked;
  slot.arrow = *tile.arrow;
  slot.arrow->SetAsLastSibling();
  Node& waiting =
      kit::Picture(tile.tile.frame->node(), "notiObj", relic_layout::TypePicture(type), {112, 112}).node();
  // Left on, since the badge hangs from notiObj and shows or hides with it.
  kit::Badge(waiting).SetActive(true);
  slot.notiObj = waiting;
  // One button serves both fields, so disabling either disables the other, and its single listener
  // opens the popup once per press.
  auto& press = tile.tile.button->node().Add<ButtonBase>();
  slot.btnSelected = press;
  slot.btnInforNoti = press;
  press.AddListener([&slot] { slot.OpenPopup(); });
  ui::Label& name = kit::Text(cell, "txtType", kit::Role::Label);
  // The key is built from the type's name: changing what ToString returns changes the key that is
  // looked up.
  name.node().Add<ui::LocalizedLabel>().SetKey("relicGroup_" + std::string(ToString(type)));
  name.node().Get<ui::RectTransform>()->Place({0.5f, 0}, {0, 8}, {kSlotCell.x, 48});
  name.color = kit::palette::kMuted;
  slot.txtType = name;
  return slot;
}

}  // namespace

void SheetRelics::Build(Node& root) {
  const kit::SheetFrame frame = relic_layout::TabFrame(*this, root, "tab_Relics");
  Node& content = *frame.content;

  Node& totals = kit::Box(content, "totals", {0.5f, 1}, {0, 0}, {1032, kTotalsHeight});
  totals.Add<ui::Image>().SetPicture("ui/panel-dim");
  ui::Label& heading = Localized(totals, "txtBonus", kit::Role::Label, "text_RelicBonus");
  heading.color = kit::palette::kMuted;
  heading.node().Get<ui::RectTransform>()->Place({0, 1}, {28, -14}, {600, 44});
  ownedEffectAtk = kit::Text(totals, "ownedEffectAtk", kit::Role::Value, "", ui::Align::Left);
  ownedEffectAtk->node().Get<ui::RectTransform>()->Place({0, 0}, {28, 24}, {420, 60});
  ownedEffectAtk->color = kit::palette::kGain;
  ownedEffectHp = kit::Text(totals, "ownedEffectHp", kit::Role::Value, "", ui::Align::Left);
  ownedEffectHp->node().Get<ui::RectTransform>()->Place({0, 0}, {400, 24}, {420, 60});
  ownedEffectHp->color = kit::palette::kGain;
  ui::Label& found = kit::Text(totals, "txtFound", kit::Role::Label, "", ui::Align::Right);
  found.node().Add<ui::LocalizedLabel>().SetKey("text_RelicsFound");
  found.color = kit::palette::kMuted;
  found.node().Get<ui::RectTransform>()->Place({1, 1}, {-28, -14}, {300, 44});
  txtDisCoveredRelic = kit::Text(totals, "txtDisCoveredRelic", kit::Role::Value, "", ui::Align::Right);
  txtDisCoveredRelic->node().Get<ui::RectTransform>()->Place({1, 0}, {-28, 24}, {300, 60});
  txtDisCoveredRelic->color = kit::palette::kLevel;

  // The margins keep 16 clear of each neighbouring band: 132 + 16 = 148 at the bottom and 170 + 16
  // = 186 at the top.
  Node& well = kit::Fill(content, "well", 0, kFootHeight + 16, 0, kTotalsHeight + 16);
  well.Add<ui::Image>().SetPicture("ui/well");
  Node& grid = *kit::MakeGrid(well, "grid", kSlotCell, kSlotColumns, {24, 24}).content;
  // Books has to stay the last type, with values running from 0 without gaps; otherwise a type
  // gets no slot or a slot gets no type.
  for (int32_t i = 0; i < static_cast<int32_t>(RelicType::Books) + 1; ++i)
    elements.emplace_back(BuildSlot(grid, i, static_cast<RelicType>(i)));
  ui::Label& hint = kit::Text(well, "txtHint", kit::Role::Label, "");
  hint.node().Add<ui::LocalizedLabel>().SetKey("text_RelicHint");
  hint.node().Get<ui::RectTransform>()->Place({0.5f, 0}, {0, 40}, {900, 140});
  hint.style.wrap = true;
  hint.Restyle();
  hint.color = kit::palette::kMuted;

  Node& foot = kit::Box(content, "buttons", {0.5f, 0}, {0, 0}, {1032, kFootHeight});
  kit::Row(foot, 24).align = ui::Align::Centre;
  btnCollection = kit::Button(foot, "btnCollection", kit::Tone::Free, "", kFootButton);
  kit::ButtonLabel(*btnCollection).node().Add<ui::LocalizedLabel>().SetKey("text_RelicCollection");
  btnAds = relic_layout::AdButton(foot, "btnAds", "text_FreeFind", AdLocation::FindRelic, kFootButton);
  btnFindRelic = relic_layout::StoneButton(foot, "btnFindRelic", "text_Find Relic", kFindButton);
  txtFindRelic = kit::ButtonLabel(*btnFindRelic->node().Get<ui::Button>());

  // Laid over the sheet's body, last, so that its rim rings a control above every other part and moves
  // with the sheet.
  Node& highlight = frame.body->AddChild("tutorialFocus");
  tutorialFocus = highlight.Add<TutorialFocus>();
  tutorialFocus->Build(highlight);
  // Dereferences btnFindRelic, so the foot has to be built before the highlight.
  tutorialFocus->btnOnClickDone = *btnFindRelic->node().Get<ui::Button>();
}

}  // namespace lf
