/*
 * Lays out the preview: the dialog's own title carries the name and one paragraph the description.
 */
#include "battle/dungeons/popup_preview_dungeon.h"
#include "core/kit/dialog.h"

namespace lf {

void PopupPreviewDungeon::Build(Node& root) {
  kit::Dialog dialog = kit::MakeDialog(root, {.width = 840});
  rootCanvas = dialog.body;
  btnClose = *dialog.close;
  txtName = dialog.title;
  txtDes = kit::Paragraph(*dialog.content, "txtDes");
}

}  // namespace lf
