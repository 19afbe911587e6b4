/*
 * Builds the node tree of the chest popup inside a dialog 820 wide and stores the parts in the
 * popup's Refs: figure, reward icon, amount, description, close button and advertisement button.
 * Content goes into the dialog's content node from top to bottom, the button into its footer.
 */
#include "core/kit/dialog.h"
#include "core/kit/kit.h"
#include "engine/ui/layout.h"
#include "engine/ui/localized_label.h"
#include "shop/chest_ads/popup_ads_chest.h"

namespace lf {

void PopupAdsChest::Build(Node& root) {
  static constexpr glm::vec2 kButtonSize{420, 128};
  static constexpr glm::vec2 kChestSize{420, 380};
  static constexpr float kRewardIconSize = 120;
  kit::Dialog dialog = kit::MakeDialog(root, {.width = 820});
  rootCanvas = dialog.body;
  btnClose = *dialog.close;
  dialog.title->node().Add<ui::LocalizedLabel>().SetKey("text_FlyChestTitle");

  Node& chest = dialog.content->AddChild("chest");
  chest.Add<ui::RectTransform>();
  kit::Size(chest, kChestSize);
  animHelperUi = chest.Add<CanvasFigure>();

  Node& reward = dialog.content->AddChild("reward");
  reward.Add<ui::RectTransform>();
  kit::Row(reward, 16).align = ui::Align::Centre;
  // The row is exactly as high as the icon, so changing kRewardIconSize resizes both.
  kit::Size(reward, {600, kRewardIconSize});
  icon = kit::Picture(reward, "icon", "icons/coin", {kRewardIconSize, kRewardIconSize});
  txtAmount = kit::Text(reward, "txtAmount", kit::Role::Value);

  txtDes = kit::Paragraph(*dialog.content, "txtDes");
  bottom = *dialog.footer;
  // A chest is offered once a flight; its placements carry no daily quota.
  const AdsButtonParts ad = MakeButtonAdsBase(*dialog.footer, "btnWatchAds", "", kButtonSize, false);
  // The button is made with an empty caption; a localized label on its text node supplies the
  // words by key.
  ad.kit.text->node().Add<ui::LocalizedLabel>().SetKey("btn_OpenChest");
  btnWatchAds = *ad.ads;
}

}  // namespace lf
