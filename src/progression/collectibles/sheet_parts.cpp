/*
 * Assembles the common body of a slot-and-grid sheet and returns pointers to the parts that the
 * sheet fills and wires. Children are added from back to front: the well with the grid, the dim
 * cover, the press board, then the slots and the buttons. That order is what keeps the slots
 * reachable while the board covers the grid.
 */
#include "progression/collectibles/sheet_parts.h"

#include "core/kit/dialog.h"
#include "core/kit/kit.h"
#include "core/sheet_controller.h"
#include "engine/ui/image.h"
#include "engine/ui/localized_label.h"
#include "progression/collectibles/detail_frame.h"

namespace lf::sheet_parts {

namespace {
// The sheet stands on the tab bar and leaves the top bar in sight.
constexpr float kSheetTop = 1500;
constexpr float kWidth = 1032;
constexpr float kButtonsHeight = 132;
// Five cells of 176 with four gaps of 20 take 5 * 176 + 4 * 20 = 960, which fits the sheet's 1032.
constexpr int kColumns = 5;
constexpr glm::vec2 kButtonSize{440, 120};
}  // namespace

Frame MakeFrame(Sheet& sheet, Node& root, std::string_view titleKey, float slotPanelHeight, float gridTop) {
  kit::SheetFrame frame = kit::MakeSheetFrame(root, kSheetTop, 0);
  sheet.body = *frame.body->Get<ui::RectTransform>();
  frame.title->node().Add<ui::LocalizedLabel>().key = std::string(titleKey);
  frame.close->onClick.Connect(&sheet, [&sheet] {
    // Closing acts as a press of the attack button, so the controller handles the change of sheet;
    // without a controller or that button the sheet closes itself.
    if (SheetController* sheets = SheetController::Instance(); sheets && sheets->AttackButton()) {
      sheets->AttackButton()->OnClick();
    } else {
      sheet.Close();
    }
  });
  Frame parts{};
  parts.content = frame.content;
  Node& content = *frame.content;

  // The bottom inset of 132 + 16 = 148 keeps the well 16 above the button row.
  Node& well = kit::Fill(content, "well", 0, kButtonsHeight + 16, 0, gridTop);
  well.Add<ui::Image>().SetPicture("ui/well");
  parts.grid = kit::MakeGrid(well, "grid", kCell, kColumns, {20, 16}).content;

  Node& dim = kit::Fill(content, "_bgBlack");
  auto& shade = dim.Add<ui::Image>();
  shade.color = kit::palette::kBackdrop;
  // The cover only darkens; presses are left to the board above it.
  shade.raycastTarget = false;
  dim.SetActive(false);
  parts.dim = &dim;
  // While the player picks a slot, a press anywhere else ends it.
  Node& board = kit::Fill(content, "_boardSelecting");
  // Fully transparent, yet needed: the image gives the button an area to be pressed.
  board.Add<ui::Image>().color = kit::Color{0, 0, 0, 0};
  parts.board = &board.Add<ui::Button>();
  board.SetActive(false);

  Node& slots = kit::Box(content, "slotsPanel", {0.5f, 1}, {0, 0}, {kWidth, slotPanelHeight});
  slots.Add<ui::Image>().SetPicture("ui/panel-dim");
  ui::Label& equipped = kit::Text(slots, "txtEquipped", kit::Role::Label, "", ui::Align::Left);
  equipped.node().Add<ui::LocalizedLabel>().key = "text_Equipped";
  equipped.color = kit::palette::kMuted;
  equipped.node().Get<ui::RectTransform>()->Place({0, 1}, {28, -14}, {400, 44});
  // The row stands 28 above the panel's foot and leaves 76 - 28 = 48 at the top for the caption: a
  // panel of 260 gives a row of 184.
  Node& row = kit::Box(slots, "slots", {0.5f, 0}, {0, 28}, {kWidth - 40, slotPanelHeight - 76});
  auto& line = kit::Row(row, 32);
  line.controlCross = false;
  line.align = ui::Align::Centre;
  parts.slotsRow = &row;

  Node& buttons = kit::Box(content, "_buttonsGroup", {0.5f, 0}, {0, 0}, {kWidth, kButtonsHeight});
  kit::Row(buttons, 40).align = ui::Align::Centre;
  parts.buttons = &buttons;
  parts.quickEquip =
      &ActionButton(buttons, "_quickEquipButton", kit::Tone::Free, "btn_QuickEquip", kButtonSize);
  parts.enhanceAll =
      &ActionButton(buttons, "_quickEnhanceButton", kit::Tone::Confirm, "btn_EnhanceAll", kButtonSize);
  return parts;
}

}  // namespace lf::sheet_parts
