/*
 * Creates the nodes of the skill tab and fills the references that the slots and the sheet work
 * with later. SheetSkill::Build needs skillDataSo set beforehand, since it makes one tile per row,
 * and it must run before OnBegin, which initialises those tiles.
 */
#include <fmt/format.h>

#include "core/kit/kit.h"
#include "data/collections/skill_data_manager.h"
#include "engine/ui/layout.h"
#include "engine/ui/localized_label.h"
#include "progression/collectibles/sheet_parts.h"
#include "progression/collectibles/slot_parts.h"
#include "progression/skills/sheet_skill.h"

namespace lf {

namespace {
constexpr float kSlotSize = 124;
constexpr float kSlotSpacing = 18;
constexpr float kSlotPanelHeight = 236;
// The total's label is 56 high and ends at 248 + 56 = 304, leaving 8 before the grid at 312; move
// these values together.
constexpr float kTotalTop = 248;
constexpr float kGridTop = 312;
}  // namespace

void SkillSlot::Build(Node& root) {
  const slot_parts::Disc disc = slot_parts::BuildDisc(root, kSlotSize);
  _back = *disc.back;
  _icon = *disc.icon;
  _iconPlus = *disc.plus;
  _selectingObject = *disc.selecting;
  root.Add<ui::Button>();
  _button = root.Add<ButtonBase>();
  // Matches an empty slot, where the plus shows instead; SkillSlot::ChangeToEquipped turns the
  // icon on.
  _icon->node().SetActive(false);
}

void SheetSkill::Build(Node& root) {
  const sheet_parts::Frame frame =
      sheet_parts::MakeFrame(*this, root, "text_Skills", kSlotPanelHeight, kGridTop);
  _skillElementContainer = *frame.grid;
  sheet_parts::AddTiles(*frame.grid, skillDataSo->rows.size(), "_skillElements", _skillElements);
  _boardSelecting = *frame.board;
  // A slot takes its sibling index as its id, and GetSlotAt uses that same number as a list index.
  // The slots must therefore be the row's first children, added in order.
  for (int32_t i = 0; i < SkillDataManager::SLOT_COUNT; ++i) {
    Node& node = frame.slotsRow->AddChild(fmt::format("_skillSlots{}", i));
    auto& slot = node.Add<SkillSlot>();
    slot.Build(node);
    slot._locks.emplace_back(slot_parts::AddLock(node, SkillDataManager::GetSlotRequirement(i)));
    _skillSlots.emplace_back(slot);
  }
  // Added after the bar's slots so that their ids stay unshifted. It gets no lock and is kept out
  // of _skillSlots, so quick equip and slot selection pass it by.
  Node& unique = frame.slotsRow->AddChild("_uniqueSkillSlot");
  auto& uniqueSlot = unique.Add<UniqueSkillSlot>();
  uniqueSlot.Build(unique);
  _uniqueSkillSlot = uniqueSlot;
  // Room for the hero's own skill after the six of the bar, named over it.
  frame.slotsRow->Get<ui::LinearLayout>()->spacing = kSlotSpacing;
  ui::Label& caption =
      kit::Text(*frame.slotsRow->parent(), "txtUnique", kit::Role::Label, "", ui::Align::Right);
  caption.node().Add<ui::LocalizedLabel>().key = "text_Unique";
  caption.color = kit::palette::kMuted;
  caption.node().Get<ui::RectTransform>()->Place({1, 1}, {-28, -14}, {400, 44});
  ui::Label& total = kit::Text(*frame.content, "_totalOwnedEffect", kit::Role::Name, "");
  total.node().Get<ui::RectTransform>()->Place({0.5f, 1}, {0, -kTotalTop}, {1000, 56});
  _totalOwnedEffect = total;
  sheet_parts::UnderTheCover(frame, total.node());
  _buttonsGroup = *frame.buttons;
  _quickEquipButton = *frame.quickEquip;
  _quickEnhanceButton = *frame.enhanceAll;
  _selectingSkill = sheet_parts::AddSpare<SkillElement>(*frame.content, "_selectingSkill");
}

}  // namespace lf
