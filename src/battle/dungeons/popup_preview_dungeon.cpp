/*
 * Shows the texts its opener passes to Init, which needs the labels that Build stores.
 */
#include "battle/dungeons/popup_preview_dungeon.h"

namespace lf {

void PopupPreviewDungeon::OnInit() {
  if (btnClose) btnClose->onClick.Connect(this, [this] { OnClosePopup(); });
}

void PopupPreviewDungeon::Init(std::string_view name, std::string_view description) {
  txtName->SetText(name);
  txtDes->SetText(description);
}

}  // namespace lf
