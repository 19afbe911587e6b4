/*
 * Assembles a popup's node tree: a board laid out as a column, with a header row of icon and name
 * above a wrapped description. The board, icon and both texts are kept in member fields, and the
 * icon and name start empty.
 */
#include "core/kit/kit.h"
#include "core/popup_preview_item.h"
#include "engine/ui/layout.h"

namespace lf {
namespace {
constexpr float kBoardWidth = 640;
constexpr float kIconSize = 112;
}  // namespace

void PopupPreviewItem::Build(Node& root) {
  root.Add<ui::RectTransform>().Stretch();
  Node& board = kit::Box(root, "rectBoard", {0, 0}, {540, 960}, {kBoardWidth, 240});
  board.Get<ui::RectTransform>()->pivot = {0.5f, 0.5f};
  board.Add<ui::SizeFitter>();
  board.Add<ui::Image>().SetPicture("ui/tooltip");
  kit::Column(board, 12, {32, 32, 28, 32});
  rectBoard = *board.Get<ui::RectTransform>();
  rootCanvas = board;

  Node& header = board.AddChild("header");
  header.Add<ui::RectTransform>();
  kit::Size(header, {kBoardWidth - 64, kIconSize});
  ui::LinearLayout& row = kit::Row(header, 20);
  row.controlCross = false;
  row.align = ui::Align::Left;
  iconItem = kit::Picture(header, "iconItem", "", {kIconSize, kIconSize});
  iconItem->preserveAspect = true;
  txtName = kit::Text(header, "txtName", kit::Role::Name, "", ui::Align::Left);
  // The name gets what the icon and the row's gap leave of the header: 640 - 64 - 112 - 20 = 444.
  // The 20 repeats the gap given to the row, so change both together.
  kit::Size(txtName->node(), {kBoardWidth - 64 - kIconSize - 20, kIconSize});

  txtDes = kit::Paragraph(board, "txtDes");
  kit::Style(*txtDes, kit::Role::Label, ui::Align::TopLeft);
  txtDes->style.wrap = true;
  for (ui::Label* text : {txtName.get(), txtDes.get()}) {
    // Dark ink on the cream bubble, without the outline light text needs.
    text->style.outline = 0;
    text->style.shadowOffset = {0, 0};
    text->color = kit::palette::kInk;
  }
}

}  // namespace lf
