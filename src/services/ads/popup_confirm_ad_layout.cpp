#include "core/kit/dialog.h"
#include "core/kit/kit.h"
#include "engine/ui/localized_label.h"
#include "services/ads/popup_confirm_ad.h"

namespace lf {

void PopupConfirmAd::Build(Node& root) {
  static constexpr glm::vec2 kButtonSize{320, 120};
  kit::Dialog dialog = kit::MakeDialog(root, {.width = 880, .closeButton = false});
  rootCanvas = dialog.body;
  txtName = dialog.title;
  txtDes = kit::Paragraph(*dialog.content, "txtDes");
  btnCancel = kit::Button(*dialog.footer, "btnCancel", kit::Tone::Neutral, "", kButtonSize);
  kit::ButtonLabel(*btnCancel).node().Add<ui::LocalizedLabel>().SetKey("btn_Cancel");

  // A question asked once has no daily quota; a caller whose placement has one sets it on the button.
  btnAd = *MakeButtonAdsBase(*dialog.footer, "btnAd", "OK", kButtonSize, false).ads;
}

}  // namespace lf
