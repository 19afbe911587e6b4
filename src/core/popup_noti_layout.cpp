/*
 * Builds the toast's board and the no-advertisement dialog, and sets the refs that their popup
 * code works on.
 */
#include "core/kit/dialog.h"
#include "core/popup_noti.h"
#include "engine/ui/layout.h"
#include "engine/ui/localized_label.h"

namespace lf {
namespace {
constexpr float kToastWidth = 860;
constexpr float kToastY = 260;  // above the screen's middle
}  // namespace

void PopupNoti::Build(Node& root) {
  root.Add<ui::RectTransform>().Stretch();
  // PopupNoti::OnInit reads this position as the end of the rise, so the board must be built
  // before it runs.
  Node& board = kit::Box(root, "board", {0.5f, 0.5f}, {0, kToastY}, {kToastWidth, 140});
  board.Add<ui::SizeFitter>();
  board.Add<ui::Image>().SetPicture("ui/panel");
  kit::Column(board, 0, {40, 40, 32, 32});
  rectTransform = *board.Get<ui::RectTransform>();
  canvasGroup = board.Add<ui::CanvasGroup>();
  // Presses pass through the toast to the controls beneath it.
  canvasGroup->blocksRaycasts = false;
  rootCanvas = board;
  txtDes = kit::Paragraph(board, "txtDes");
}

void PopupNoAd::Build(Node& root) {
  kit::Dialog dialog = kit::MakeDialog(root, {.width = 820, .closeButton = false});
  rootCanvas = dialog.body;
  dialog.title->node().Add<ui::LocalizedLabel>().SetKey("text_NoVideoTitle");
  kit::Paragraph(*dialog.content, "txtDes").node().Add<ui::LocalizedLabel>().SetKey("text_NoVideoDes");
  // Setting btnClose is enough to make it work: Popup::OnCreate connects it, so OnInit can stay
  // empty. The caption is blank because the localized label below supplies it.
  btnClose = kit::Button(*dialog.footer, "btnClose", kit::Tone::Confirm, "", {320, 120});
  kit::ButtonLabel(*btnClose).node().Add<ui::LocalizedLabel>().SetKey("btn_Ok");
}

}  // namespace lf
