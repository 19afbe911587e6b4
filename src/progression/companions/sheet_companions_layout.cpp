/*
 * Builds the nodes of the companion sheet and its slots in code and stores them in the fields that
 * the sheet's logic uses. The shared frame supplies the grid, board, dim and buttons; slots,
 * totals, warning and owned line are added to it. Values start empty and are filled in when the
 * sheet opens. The table must be set before Build, because its row count decides the number of
 * tiles.
 */
#include <fmt/format.h>

#include "core/kit/kit.h"
#include "data/collections/companions_data_manager.h"
#include "engine/ui/localized_label.h"
#include "progression/collectibles/sheet_parts.h"
#include "progression/collectibles/slot_parts.h"
#include "progression/companions/sheet_companions.h"

namespace lf {

namespace {
constexpr float kMainSlotSize = 190;
constexpr float kSlotSize = 150;
constexpr float kSlotPanelHeight = 300;
// The tops and heights depend on each other: the stats end at 312 + 150 = 462, before the owned
// line at 470, and that line is 52 high and ends at 522, before the grid at 530. A taller part
// means moving those below it.
constexpr float kStatsTop = 312;
constexpr float kStatsHeight = 150;
constexpr float kOwnedTop = 470;
constexpr float kGridTop = 530;
// A pet figure is about 200 rig units tall; it fills the lower part of its disc.
constexpr float kFigureUnits = 200;

// A label and a value side by side: "Team attack  1.2A".
ui::Label& StatPair(Node& parent, std::string name, std::string_view key) {
  Node& row = parent.AddChild(name + "Row");
  row.Add<ui::RectTransform>();
  // The widths add up: 240 + 16 + 220 = 476 fits the row's 480, and two such rows with a gap of 24
  // take 984 of the 1000 in the totals.
  kit::Row(row, 16).align = ui::Align::Centre;
  kit::Size(row, {480, 48});
  ui::Label& label = kit::Text(row, "txtName", kit::Role::Label, "", ui::Align::Right);
  label.node().Add<ui::LocalizedLabel>().key = std::string(key);
  label.color = kit::palette::kMuted;
  kit::Size(label.node(), {240, 48});
  ui::Label& value = kit::Text(row, std::move(name), kit::Role::Name, "", ui::Align::Left);
  kit::Size(value.node(), {220, 48});
  return value;
}
}  // namespace

void CompanionSlot::Build(Node& root, float size) {
  const slot_parts::Disc disc = slot_parts::BuildDisc(root, size);
  // The disc's flat icon is switched off because a slot shows an animated figure in its place.
  disc.icon->node().SetActive(false);
  _back = *disc.back;
  _iconPlus = *disc.plus;
  _selectingObject = *disc.selecting;
  Node& figureNode = kit::Box(root, "figure", {0.5f, 0}, {0, size * 0.12f}, {size, size});
  figureNode.Get<ui::RectTransform>()->pivot = {0.5f, 0};
  // Scales the figure to 82% of the slot: at size 190 this is 155.8 / 200 = 0.779, at 150 it is
  // 0.615. The pivot at the bottom keeps the feet in place at either size.
  figureNode.SetLocalScale(glm::vec3(size * 0.82f / kFigureUnits, size * 0.82f / kFigureUnits, 1));
  _skeletonGraphic = figureNode.Add<CanvasFigure>();
  figureNode.SetActive(false);
  Node& hint = kit::Picture(root, "notification", "ui/new-tag", {72, 40}).node();
  hint.Get<ui::RectTransform>()->Place({0.5f, 1}, {0, 8}, {72, 40});
  hint.SetActive(false);
  _notification = hint;
  root.Add<ui::Button>();
  _button = root.Add<ButtonBase>();
}

void SheetCompanions::Build(Node& root) {
  const sheet_parts::Frame frame =
      sheet_parts::MakeFrame(*this, root, "text_Companions", kSlotPanelHeight, kGridTop);
  Node& content = *frame.content;
  _companionElementsContainer = *frame.grid;
  sheet_parts::AddTiles(*frame.grid, companionsDataSO->rows.size(), "_companionElements", _companionElements);
  _bgBlack = *frame.dim;
  _boardSelecting = *frame.board;
  for (int32_t i = 0; i < CompanionsDataManager::SlotCount; ++i) {
    Node& node = frame.slotsRow->AddChild(fmt::format("_companionSlots{}", i));
    auto& slot = node.Add<CompanionSlot>();
    slot.Build(node, i == 0 ? kMainSlotSize : kSlotSize);
    slot._lock = slot_parts::AddLock(node, CompanionsDataManager::GetSlotRequirement(i));
    _companionSlots.emplace_back(slot);
  }

  Node& stats = kit::Box(content, "_statsGroup", {0.5f, 1}, {0, -kStatsTop}, {1032, kStatsHeight});
  kit::Column(stats, 4).align = ui::Align::Centre;
  Node& totals = stats.AddChild("totals");
  totals.Add<ui::RectTransform>();
  kit::Row(totals, 24).align = ui::Align::Centre;
  kit::Size(totals, {1000, 56});
  _totalAttackText = StatPair(totals, "_totalAttackText", "text_TotalAttack");
  _attackSpeed = StatPair(totals, "_attackSpeed", "text_AttackSpeed");
  _petTraitsDisplay = BuildPetTraits(stats);
  _statsGroup = stats;
  ui::Label& warning = kit::Text(content, "_warning", kit::Role::Label, "");
  warning.node().Add<ui::LocalizedLabel>().key = "text_NoMainCompanion";
  warning.color = kit::palette::kMuted;
  warning.node().Get<ui::RectTransform>()->Place({0.5f, 1}, {0, -kStatsTop - 40}, {1000, 80});
  // The warning lies in the same area as the stats group, and the sheet shows one or the other. It
  // stays hidden until the first opening decides.
  warning.node().SetActive(false);
  _warning = warning.node();

  Node& owned = kit::Box(content, "owned", {0.5f, 1}, {0, -kOwnedTop}, {1000, 52});
  kit::Row(owned, 0).align = ui::Align::Centre;
  ui::Label& ownedName = kit::Text(owned, "txtOwned", kit::Role::Name, "", ui::Align::Right);
  ownedName.node().Add<ui::LocalizedLabel>().key = "text_OwnedBonus";
  kit::Size(ownedName.node(), {400, 52});
  _totalOwnedEffect = kit::Text(owned, "_totalOwnedEffect", kit::Role::Name, "", ui::Align::Left);
  kit::Size(_totalOwnedEffect->node(), {420, 52});
  for (Node* line : {&stats, &warning.node(), &owned}) sheet_parts::UnderTheCover(frame, *line);

  _buttonsGroup = *frame.buttons;
  _quickEquipButton = *frame.quickEquip;
  _quickEnhanceButton = *frame.enhanceAll;
  // This tile is kept out of _companionElements, so the totals, the ranking and enhance all do not
  // count it.
  _selectingCompanion = sheet_parts::AddSpare<CompanionElement>(content, "_selectingCompanion");
}

}  // namespace lf
