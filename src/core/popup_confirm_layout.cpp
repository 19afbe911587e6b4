/*
 * Builds the question's dialog and sets the refs that Init and OnInit use; btnClose stays unset,
 * as Cancel and OK do the closing.
 */
#include "core/kit/dialog.h"
#include "core/popup_confirm.h"

namespace lf {

void PopupConfirm::Build(Node& root) {
  kit::Dialog dialog = kit::MakeDialog(root, {.width = 880, .closeButton = false});
  rootCanvas = dialog.body;
  txtName = dialog.title;
  txtDes = kit::Paragraph(*dialog.content, "txtDes");
  btnCancel = kit::Button(*dialog.footer, "btnCancel", kit::Tone::Neutral, "Cancel", {320, 120});
  btnOk = kit::Button(*dialog.footer, "btnOk", kit::Tone::Confirm, "OK", {320, 120});
}

}  // namespace lf
