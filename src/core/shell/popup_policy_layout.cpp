/*
 * Builds the policy popup from a dialog with a title and one paragraph, both worded through
 * localization keys, and hands the dialog's body and close button to the Popup fields.
 */
#include "core/kit/dialog.h"
#include "core/kit/kit.h"
#include "core/shell/popup_policy.h"
#include "engine/ui/localized_label.h"

namespace lf {

void PopupPolicy::Build(Node& root) {
  kit::Dialog dialog = kit::MakeDialog(root, {.width = 880});
  rootCanvas = dialog.body;
  btnClose = dialog.close;
  dialog.title->node().Add<ui::LocalizedLabel>().SetKey("text_PolicyTitle");
  kit::Paragraph(*dialog.content, "txtDes").node().Add<ui::LocalizedLabel>().SetKey("text_PolicyDes");
}

}  // namespace lf
